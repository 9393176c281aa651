// The fonts of the window: Liberation Sans in the sizes of the layout's font
// roles, built into every program so that every machine shows the same texts
// at the same widths.
#pragma once

#include "layout.h"

#include <QFont>

namespace nazwij {

inline constexpr const char* FontFamily = "Liberation Sans";

QFont FontFor(TFontRole role);

// Registers the built-in font files with Qt; to be called once, after the
// application object exists and before any window is made.
void RegisterBuiltInFonts();

} // namespace nazwij
