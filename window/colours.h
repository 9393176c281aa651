// The one place where a quiz colour becomes a Qt colour.
#pragma once

#include "quiz_state.h"

#include <QColor>
#include <QPalette>

namespace nazwij {

// System colours come from the palette the window is drawn with (the face
// colour is its Window role, an open field's background its Base role, text
// its WindowText role); the other colours have fixed RGB values.
QColor ColourOf(TColour colour, const QPalette& palette);

} // namespace nazwij
