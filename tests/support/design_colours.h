// The window's colours as the design names them, written here as literals:
// the oracle that a slip in the quiz's colour table fails, through the quiz
// tests and through every window test that compares a pixel with Rgb().
// Qt-free, so that the quiz tests can use it.
#pragma once

#include "quiz_state.h"

#include <optional>

namespace nazwij::test {

// The fixed colours and their RGB values.
struct TDesignColour {
    TColour Colour;
    TRgb Rgb;
};
inline constexpr TDesignColour FixedColours[] = {
    {TColour::clSilver, {192, 192, 192}}, {TColour::clYellow, {255, 255, 0}}, {TColour::clRed, {255, 0, 0}},
    {TColour::clWhite, {255, 255, 255}},  {TColour::clMaroon, {128, 0, 0}},   {TColour::clBlue, {0, 0, 255}},
    {TColour::clBlack, {0, 0, 0}},
};

// The colours that come from the desktop theme.
inline constexpr TColour ThemeColours[] = {TColour::clBtnFace, TColour::clWindow, TColour::clWindowText};

// The design's RGB of a fixed colour; none for a theme colour.
constexpr std::optional<TRgb> DesignRgb(TColour colour)
{
    for (const TDesignColour& fixed : FixedColours)
        if (fixed.Colour == colour)
            return fixed.Rgb;
    return std::nullopt;
}

} // namespace nazwij::test
