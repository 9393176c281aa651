// The window's colours as the design names them, written here as literals:
// the oracle that a slip in the quiz's colour table fails, through the quiz
// tests and through every window test that compares a pixel with Rgb().
// Qt-free, so that the quiz tests can use it.
#pragma once

#include "window_colours.h"

#include <optional>

namespace nazwij::test {

// The fixed colours and their RGB values.
struct TDesignColour {
    TColour Colour;
    TRgb Rgb;
};
// The three system colours (the face, an open field, text) do not follow a
// desktop theme: the programs draw them in the light grey, white and black
// they have always shown.
inline constexpr TDesignColour FixedColours[] = {
    {TColour::clBtnFace, {239, 239, 239}}, {TColour::clWindow, {255, 255, 255}}, {TColour::clWindowText, {0, 0, 0}},
    {TColour::clSilver, {192, 192, 192}},  {TColour::clYellow, {255, 255, 0}},   {TColour::clRed, {255, 0, 0}},
    {TColour::clWhite, {255, 255, 255}},   {TColour::clMaroon, {128, 0, 0}},     {TColour::clBlue, {0, 0, 255}},
    {TColour::clBlack, {0, 0, 0}},
};

// The design's RGB of a colour.
constexpr std::optional<TRgb> DesignRgb(TColour colour)
{
    for (const TDesignColour& fixed : FixedColours)
        if (fixed.Colour == colour)
            return fixed.Rgb;
    return std::nullopt;
}

} // namespace nazwij::test
