// The fonts of the window. The classic sans-serif faces the layout was drawn
// with are not found on Linux; Liberation Sans, metric-compatible with Arial,
// is built into every program so that every machine shows the same texts.
#pragma once

#include <QFont>

namespace nazwij {

inline constexpr const char* FontFamily = "Liberation Sans";

// Character heights in pixels at 96 pixels per inch.
enum class TFontRole {
    Default,        // 11: credit lines, small buttons, every control without a font of its own
    Big,            // 16: answer fields, big buttons
    Instruction,    // 19: the red two-line instruction
    GlossaryHeading, // 16 bold
    GlossaryWord,   // 16
    Congratulation, // 37 bold
};

QFont FontFor(TFontRole role);

// Registers the built-in font files with Qt; to be called once, after the
// application object exists and before any window is made.
void RegisterBuiltInFonts();

} // namespace nazwij
