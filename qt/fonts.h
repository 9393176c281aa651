// The fonts of the window: the layout's face in the sizes of its font roles,
// built into every program so that every machine shows the same texts at
// the same widths.
#pragma once

#include "layout.h"

#include <QFont>

namespace nazwij {

QFont FontFor(TFontRole role);

// Registers the built-in font files with Qt; to be called once, after the
// application object exists and before any window is made.
void RegisterBuiltInFonts();

} // namespace nazwij
