// The named colours of the window, and the colour the window gives each
// state the quiz reports: an open or closed field, an unmarked, right or
// wrong circle.
#pragma once

#include "quiz_state.h"

#include <cstdint>

namespace nazwij {

// The three system colours (the face, an open field, text) have one value on
// every desktop, like the others: the programs do not follow a desktop
// theme, so every machine shows the same window.
enum class TColour : std::uint8_t {
    clBtnFace,
    clWindow,
    clWindowText,
    clSilver,
    clYellow,
    clRed,
    clWhite,
    clMaroon,
    clBlue,
    clBlack,
};

struct TRgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend constexpr bool operator==(TRgb, TRgb) = default;
};

// The RGB value every window layer draws a colour with. The face is a light
// grey, open fields are white and text is black.
constexpr TRgb RgbOf(TColour colour)
{
    switch (colour) {
    case TColour::clBtnFace: return {239, 239, 239};
    case TColour::clWindow: return {255, 255, 255};
    case TColour::clWindowText: return {0, 0, 0};
    case TColour::clSilver: return {192, 192, 192};
    case TColour::clYellow: return {255, 255, 0};
    case TColour::clRed: return {255, 0, 0};
    case TColour::clWhite: return {255, 255, 255};
    case TColour::clMaroon: return {128, 0, 0};
    case TColour::clBlue: return {0, 0, 255};
    case TColour::clBlack: return {0, 0, 0};
    }
    return {};
}

const char* NameOf(TColour colour);

// An open field has the window colour, a closed one is silver.
constexpr TColour FieldColourOf(TFieldState state)
{
    return state == TFieldState::Open ? TColour::clWindow : TColour::clSilver;
}

// A circle is white until a check marks it yellow for right, red for wrong.
constexpr TColour CircleColourOf(TMark mark)
{
    switch (mark) {
    case TMark::Unmarked: return TColour::clWhite;
    case TMark::Right: return TColour::clYellow;
    case TMark::Wrong: return TColour::clRed;
    }
    return TColour::clWhite;
}

} // namespace nazwij
