// The one place where a colour of the window becomes a Qt colour.
#pragma once

#include "window_colours.h"

#include <QColor>
#include <QPalette>

namespace nazwij {

QColor ColourOf(TRgb rgb);
QColor ColourOf(TColour colour);

// The palette the window and its controls are drawn with: Qt's Fusion
// palette, with the face, open fields and text in the window's own colours.
QPalette WindowPalette(const QPalette& fusion);

} // namespace nazwij
