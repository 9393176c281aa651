// The window's layout: every control's name, place, font and ink, in one
// table without a toolkit, so the window, the drivers of the end-to-end
// tests, the memory check and the contact sheet all read the same places.
// Places are relative to the top-left corner of the client area, in logical
// pixels at 96 per inch.
#pragma once

#include "quiz_state.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace nazwij {

// Character heights in pixels at 96 pixels per inch.
enum class TFontRole {
    Default, // 11: credit lines, small buttons, every control without a font of its own
    Big, // 16: answer fields, big buttons
    Instruction, // 19: the red two-line instruction
    GlossaryHeading, // 16 bold
    GlossaryWord, // 16
    Congratulation, // 37 bold
};

struct TLayoutPoint {
    int X = 0;
    int Y = 0;

    friend constexpr bool operator==(const TLayoutPoint&, const TLayoutPoint&) = default;
};

struct TLayoutRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    // The pixel at the middle, rounded towards the top-left for an even size.
    constexpr TLayoutPoint Centre() const { return {Left + (Width - 1) / 2, Top + (Height - 1) / 2}; }
    friend constexpr bool operator==(const TLayoutRect&, const TLayoutRect&) = default;
};

enum class TControlKind { Picture, Text, Field, Button, IndicatorRow };

// A text control either keeps the width written here or takes the width of
// its text (written as 0 here).
enum class TLayoutWidth { Fixed, FitsText };

struct TControlPlace {
    std::string_view Name;
    TControlKind Kind;
    TLayoutRect Plain; // in an edition without a glossary
    TLayoutRect WithGlossary; // in an edition with one: the picture and the button under it move right
    TFontRole Font = TFontRole::Default;
    // The colour of a text's letters; fields and buttons have the style's.
    std::optional<TColour> Ink;
    TLayoutWidth Width = TLayoutWidth::Fixed;
    // A text that is the same in every edition; empty for the texts that
    // come from the edition, and for pictures and fields.
    std::u32string_view Text;

    constexpr const TLayoutRect& Rect(bool glossary) const { return glossary ? WithGlossary : Plain; }
};

inline constexpr TLayoutRect WindowOuterRect{0, 0, 544, 390};
// The extent of the controls: the client area scrolls when it is smaller.
inline constexpr TLayoutRect ControlsRect{0, 0, 516, 358};

// Circle k of the indicator row, k = 1..7, lies inscribed in this rectangle.
constexpr TLayoutRect IndicatorCircle(int k)
{
    return {136 + 36 * (k - 1), 306, 24, 24};
}

// The names of the pictures, the fields and the glossary words, k = 1..7.
inline constexpr std::array<std::string_view, PictureCount> ImageNames{"Image1", "Image2", "Image3", "Image4",
                                                                       "Image5", "Image6", "Image7"};
inline constexpr std::array<std::string_view, PictureCount> EditNames{"Edit1", "Edit2", "Edit3", "Edit4",
                                                                      "Edit5", "Edit6", "Edit7"};
inline constexpr std::array<std::string_view, PictureCount> GlossaryNames{"Label4", "Label5", "Label6", "Label7",
                                                                          "Label8", "Label9", "Label10"};

namespace layout_detail {

constexpr TControlPlace Same(std::string_view name, TControlKind kind, TLayoutRect rect, TFontRole font,
                             std::optional<TColour> ink, TLayoutWidth width = TLayoutWidth::Fixed,
                             std::u32string_view text = {})
{
    return {name, kind, rect, rect, font, ink, width, text};
}

constexpr std::size_t ControlCount = 3 * PictureCount + 11;

constexpr std::array<TControlPlace, ControlCount> MakeLayout()
{
    using enum TControlKind;
    std::array<TControlPlace, ControlCount> table{};
    std::size_t n = 0;
    for (int k = 1; k <= PictureCount; ++k)
        table[n++] = {ImageNames[k - 1],  Picture,      {106, 64, 241, 177}, {136, 64, 241, 177},
                      TFontRole::Default, std::nullopt, TLayoutWidth::Fixed, {}};
    table[n++] = Same("Label1", Text, {60, 8, 258, 24}, TFontRole::Instruction, TColour::clRed);
    table[n++] = Same("Label2", Text, {92, 32, 0, 24}, TFontRole::Instruction, TColour::clRed, TLayoutWidth::FitsText);
    table[n++] = Same("Label3", Text, {16, 64, 95, 20}, TFontRole::GlossaryHeading, TColour::clMaroon,
                      TLayoutWidth::Fixed, U"Słowniczek");
    for (int j = 1; j <= PictureCount; ++j)
        table[n++] = Same(GlossaryNames[j - 1], Text, {30, 90 + 20 * (j - 1), 0, 20}, TFontRole::GlossaryWord,
                          TColour::clBlue, TLayoutWidth::FitsText);
    table[n++] = Same("LabelDoskonale", Text, {80, 6, 233, 44}, TFontRole::Congratulation, TColour::clRed,
                      TLayoutWidth::Fixed, U"Doskonale !!!");
    // Credit lines along the bottom edge: who made the program, and where
    // the idea came from.
    table[n++] = Same("Label12", Text, {280, 345, 0, 13}, TFontRole::Default, TColour::clMaroon, TLayoutWidth::FitsText,
                      U"Pomysł: szkolne zgadywanki");
    table[n++] = Same("Label11", Text, {120, 345, 0, 13}, TFontRole::Default, TColour::clMaroon, TLayoutWidth::FitsText,
                      U"Program: zespół Nazwij");
    for (int k = 1; k <= PictureCount; ++k)
        table[n++] = Same(EditNames[k - 1], Field, {395, 16 + 36 * (k - 1), 121, 28}, TFontRole::Big, std::nullopt);
    table[n++] = {"ButtonNastepny", Button,       {146, 256, 151, 33}, {176, 256, 151, 33},
                  TFontRole::Big,   std::nullopt, TLayoutWidth::Fixed, U"Następny obrazek"};
    table[n++] = Same("ButtonWyczysc", Button, {16, 264, 73, 25}, TFontRole::Default, std::nullopt, TLayoutWidth::Fixed,
                      U"Wyczyść");
    table[n++] = Same("ButtonZakoncz", Button, {16, 304, 73, 25}, TFontRole::Default, std::nullopt, TLayoutWidth::Fixed,
                      U"Zakończ");
    table[n++] = Same("ButtonSprawdz", Button, {408, 288, 97, 33}, TFontRole::Big, std::nullopt, TLayoutWidth::Fixed,
                      U"Sprawdź");
    const TLayoutRect first = IndicatorCircle(1), last = IndicatorCircle(PictureCount);
    table[n++] =
        Same("IndicatorRow", IndicatorRow, {first.Left, first.Top, last.Left + last.Width - first.Left, first.Height},
             TFontRole::Default, std::nullopt);
    // Reached while the table is made at compile time, this stops the build.
    if (n != ControlCount)
        throw "the layout has a row too few or too many";
    return table;
}

} // namespace layout_detail

// Every control of the window, in creation order, which is stacking order:
// later controls lie above earlier ones.
inline constexpr std::array<TControlPlace, layout_detail::ControlCount> WindowLayout = layout_detail::MakeLayout();

// The row of the control with this name, if there is one.
constexpr const TControlPlace* ControlPlace(std::string_view name)
{
    for (const TControlPlace& place : WindowLayout)
        if (place.Name == name)
            return &place;
    return nullptr;
}

} // namespace nazwij
