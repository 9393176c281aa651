// The window's layout: every control's name, kind, place, font, ink, text,
// start state, tab stop, accessible name and role, in one table without a
// toolkit. Every window layer builds its controls from it, and the drivers
// of the end-to-end tests, the memory check and the contact sheet read the
// same places. Places are relative to the top-left corner of the client
// area, in logical pixels at 96 per inch.
#pragma once

#include "editions.h"
#include "quiz_state.h"
#include "window_colours.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace nazwij {

// The resolution the layout is drawn at: one layout pixel is one screen
// pixel at 96 pixels per inch, and pictures take their natural size there.
inline constexpr int LayoutPixelsPerInch = 96;

enum class TFontRole {
    Default, // credit lines, small buttons, every control without a font of its own
    Big, // answer fields, big buttons
    Instruction, // the red two-line instruction
    GlossaryHeading,
    GlossaryWord,
    Congratulation,
};

inline constexpr std::array<TFontRole, 6> FontRoles{TFontRole::Default,         TFontRole::Big,
                                                    TFontRole::Instruction,     TFontRole::GlossaryHeading,
                                                    TFontRole::GlossaryWord,    TFontRole::Congratulation};

// Both layers draw every text with the same built-in faces, so the texts
// have the same widths everywhere.
inline constexpr std::string_view FontFamily = "Liberation Sans";

struct TFontStyle {
    int PixelSize = 0; // character height in pixels at 96 pixels per inch
    bool Bold = false;
};

constexpr TFontStyle FontStyle(TFontRole role)
{
    switch (role) {
    case TFontRole::Default: return {11, false};
    case TFontRole::Big: return {16, false};
    case TFontRole::Instruction: return {19, false};
    case TFontRole::GlossaryHeading: return {16, true};
    case TFontRole::GlossaryWord: return {16, false};
    case TFontRole::Congratulation: return {37, true};
    }
    return {};
}

struct TLayoutPoint {
    int X = 0;
    int Y = 0;

    friend constexpr bool operator==(const TLayoutPoint&, const TLayoutPoint&) = default;
};

struct TLayoutSize {
    int Width = 0;
    int Height = 0;

    friend constexpr bool operator==(const TLayoutSize&, const TLayoutSize&) = default;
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

// Where a control's text comes from.
enum class TTextSource {
    None, // pictures, fields and the indicator row
    Same, // the Text column: the same in every edition
    InstructionLine2, // the edition's second instruction line
    GlossaryWord, // the edition's glossary word of the row's Number
};

// Whether a control shows when the window first shows. Pictures and fields
// take their start state from the quiz's start (picture 1 on show, field 1
// open); the others from this column.
enum class TShownAtStart {
    Always,
    WithGlossary, // only in an edition that shows the glossary
    Never, // until a change shows it
    ByQuiz,
};

// What a control is to assistive technology such as a screen reader.
enum class TAccessibleRole { Graphic, StaticText, EditableText, PushButton, StatusBar };

// What pressing a button does.
enum class TFormOperation { None, Next, Check, Clear, Close };

inline constexpr int NoTabStop = -1;

struct TControlPlace {
    std::string_view Name;
    TControlKind Kind = TControlKind::Text;
    TLayoutRect Plain; // in an edition without a glossary
    TLayoutRect WithGlossary; // in an edition with one: the picture and the button under it move right
    TFontRole Font = TFontRole::Default;
    // The colour of a text's letters; fields and buttons have the style's.
    std::optional<TColour> Ink;
    TLayoutWidth Width = TLayoutWidth::Fixed;
    TTextSource Source = TTextSource::None;
    // The text of a Same source: the same in every edition.
    std::u32string_view Text;
    TShownAtStart Shown = TShownAtStart::Always;
    // The picture, field or glossary word k = 1..7 the row is; 0 for the others.
    int Number = 0;
    // Position in tab order, from 0; NoTabStop for controls that take no focus.
    int TabStop = NoTabStop;
    // The name a screen reader says; empty where it is the control's text.
    std::u32string_view AccessibleName;
    TAccessibleRole Role = TAccessibleRole::StaticText;
    TFormOperation Operation = TFormOperation::None;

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

// The circles' outline: a solid black line one pixel wide, drawn
// anti-aliased along the centres of the rectangle's outermost pixels (half
// a pixel in from its edges), so a circle covers exactly its 24 x 24 pixels.
inline constexpr TColour IndicatorOutline = TColour::clBlack;
inline constexpr int IndicatorOutlineWidth = 1;
inline constexpr double IndicatorOutlineInset = 0.5;

// A closed field keeps showing its text in this grey: a toolkit's own grey
// for disabled text would all but vanish on silver.
inline constexpr TRgb ClosedFieldText{96, 96, 96};

// The width a text that fits itself takes: its advance, or further where
// anti-aliasing lets the last letter's ink reach past the advance.
constexpr int FittedTextWidth(int advance, int inkRight)
{
    return advance > inkRight + 1 ? advance : inkRight + 1;
}

// The client size that gives the window its outer size once a frame of
// this size (the frame's width and height together) is around it, but never
// less than the controls' extent: a frame thicker than the window's outer
// size allows for (a modern title bar, a large caption font) makes the
// window that much larger instead of opening with scroll bars. The outer
// size and the extent are given at the window's resolution; at 96 pixels
// per inch they are the layout's own.
constexpr TLayoutSize ClientSizeInFrame(TLayoutSize frame,
                                        TLayoutSize outer = {WindowOuterRect.Width, WindowOuterRect.Height},
                                        TLayoutSize extent = {ControlsRect.Width, ControlsRect.Height})
{
    return {std::max(outer.Width - frame.Width, extent.Width), std::max(outer.Height - frame.Height, extent.Height)};
}

// Where a picture of this natural size sits inside a picture box of this
// size, in the box's coordinates: centred, never scaled, with the odd pixel
// of a margin going to the right and bottom (a margin of 83.5 is 83 on the
// left and 84 on the right). A picture larger than the box gets a negative
// offset and is cut on both sides: the box draws only inside itself, and
// draws no background.
constexpr TLayoutRect PictureInBox(TLayoutSize natural, TLayoutSize box)
{
    return {(box.Width - natural.Width) / 2, (box.Height - natural.Height) / 2, natural.Width, natural.Height};
}

// The names of the pictures, the fields and the glossary words, k = 1..7.
inline constexpr std::array<std::string_view, PictureCount> ImageNames{"Image1", "Image2", "Image3", "Image4",
                                                                       "Image5", "Image6", "Image7"};
inline constexpr std::array<std::string_view, PictureCount> EditNames{"Edit1", "Edit2", "Edit3", "Edit4",
                                                                      "Edit5", "Edit6", "Edit7"};
inline constexpr std::array<std::string_view, PictureCount> GlossaryNames{"Label4", "Label5", "Label6", "Label7",
                                                                          "Label8", "Label9", "Label10"};
// What a screen reader calls picture box k and answer field k.
inline constexpr std::array<std::u32string_view, PictureCount> ImageAccessibleNames{
    U"Obrazek 1 z 7", U"Obrazek 2 z 7", U"Obrazek 3 z 7", U"Obrazek 4 z 7",
    U"Obrazek 5 z 7", U"Obrazek 6 z 7", U"Obrazek 7 z 7"};
inline constexpr std::array<std::u32string_view, PictureCount> EditAccessibleNames{
    U"Odpowiedź 1", U"Odpowiedź 2", U"Odpowiedź 3", U"Odpowiedź 4", U"Odpowiedź 5", U"Odpowiedź 6", U"Odpowiedź 7"};

namespace layout_detail {

// A static text that stands in the same place in both layout variants.
constexpr TControlPlace Text(std::string_view name, TLayoutRect rect, TFontRole font, TColour ink, TLayoutWidth width,
                             TTextSource source, std::u32string_view text, TShownAtStart shown, int number = 0)
{
    TControlPlace place;
    place.Name = name;
    place.Kind = TControlKind::Text;
    place.Plain = place.WithGlossary = rect;
    place.Font = font;
    place.Ink = ink;
    place.Width = width;
    place.Source = source;
    place.Text = text;
    place.Shown = shown;
    place.Number = number;
    return place;
}

constexpr TControlPlace Button(std::string_view name, TLayoutRect plain, TLayoutRect withGlossary, TFontRole font,
                               std::u32string_view caption, int tabStop, TFormOperation operation)
{
    TControlPlace place;
    place.Name = name;
    place.Kind = TControlKind::Button;
    place.Plain = plain;
    place.WithGlossary = withGlossary;
    place.Font = font;
    place.Source = TTextSource::Same;
    place.Text = caption;
    place.TabStop = tabStop;
    place.AccessibleName = caption;
    place.Role = TAccessibleRole::PushButton;
    place.Operation = operation;
    return place;
}

constexpr std::size_t ControlCount = 3 * PictureCount + 11;

constexpr std::array<TControlPlace, ControlCount> MakeLayout()
{
    using enum TTextSource;
    using enum TShownAtStart;
    using enum TLayoutWidth;
    std::array<TControlPlace, ControlCount> table{};
    std::size_t n = 0;
    for (int k = 1; k <= PictureCount; ++k) {
        TControlPlace& place = table[n++];
        place.Name = ImageNames[k - 1];
        place.Kind = TControlKind::Picture;
        place.Plain = {106, 64, 241, 177};
        place.WithGlossary = {136, 64, 241, 177};
        place.Shown = ByQuiz;
        place.Number = k;
        place.AccessibleName = ImageAccessibleNames[k - 1];
        place.Role = TAccessibleRole::Graphic;
    }
    table[n++] = Text("Label1", {60, 8, 258, 24}, TFontRole::Instruction, TColour::clRed, Fixed, Same,
                      InstructionLine1, Always);
    table[n++] = Text("Label2", {92, 32, 0, 24}, TFontRole::Instruction, TColour::clRed, FitsText, InstructionLine2,
                      {}, Always);
    table[n++] = Text("Label3", {16, 64, 95, 20}, TFontRole::GlossaryHeading, TColour::clMaroon, Fixed, Same,
                      U"Słowniczek", WithGlossary);
    for (int j = 1; j <= PictureCount; ++j)
        table[n++] = Text(GlossaryNames[j - 1], {30, 90 + 20 * (j - 1), 0, 20}, TFontRole::GlossaryWord,
                          TColour::clBlue, FitsText, GlossaryWord, {}, WithGlossary, j);
    table[n++] = Text("LabelDoskonale", {80, 6, 233, 44}, TFontRole::Congratulation, TColour::clRed, Fixed, Same,
                      U"Doskonale !!!", Never);
    // Credit lines along the bottom edge: who made the program, and where
    // the idea came from.
    table[n++] = Text("Label12", {280, 345, 0, 13}, TFontRole::Default, TColour::clMaroon, FitsText, Same,
                      U"Pomysł: szkolne zgadywanki", Always);
    table[n++] = Text("Label11", {120, 345, 0, 13}, TFontRole::Default, TColour::clMaroon, FitsText, Same,
                      U"Program: zespół Nazwij", Always);
    for (int k = 1; k <= PictureCount; ++k) {
        TControlPlace& place = table[n++];
        place.Name = EditNames[k - 1];
        place.Kind = TControlKind::Field;
        place.Plain = place.WithGlossary = {395, 16 + 36 * (k - 1), 121, 28};
        place.Font = TFontRole::Big;
        place.Shown = ByQuiz;
        place.Number = k;
        place.TabStop = k - 1;
        place.AccessibleName = EditAccessibleNames[k - 1];
        place.Role = TAccessibleRole::EditableText;
    }
    table[n++] = Button("ButtonNastepny", {146, 256, 151, 33}, {176, 256, 151, 33}, TFontRole::Big,
                        U"Następny obrazek", 7, TFormOperation::Next);
    table[n++] = Button("ButtonWyczysc", {16, 264, 73, 25}, {16, 264, 73, 25}, TFontRole::Default, U"Wyczyść", 8,
                        TFormOperation::Clear);
    table[n++] = Button("ButtonZakoncz", {16, 304, 73, 25}, {16, 304, 73, 25}, TFontRole::Default, U"Zakończ", 9,
                        TFormOperation::Close);
    table[n++] = Button("ButtonSprawdz", {408, 288, 97, 33}, {408, 288, 97, 33}, TFontRole::Big, U"Sprawdź", 10,
                        TFormOperation::Check);
    {
        const TLayoutRect first = IndicatorCircle(1), last = IndicatorCircle(PictureCount);
        TControlPlace& place = table[n++];
        place.Name = "IndicatorRow";
        place.Kind = TControlKind::IndicatorRow;
        place.Plain = place.WithGlossary = {first.Left, first.Top, last.Left + last.Width - first.Left,
                                            first.Height};
        place.AccessibleName = U"Wyniki";
        place.Role = TAccessibleRole::StatusBar;
    }
    // Reached while the table is made at compile time, this stops the build.
    if (n != ControlCount)
        throw "the layout has a row too few or too many";
    return table;
}

} // namespace layout_detail

// Every control of the window, in creation order, which is stacking order:
// later controls lie above earlier ones.
inline constexpr std::array<TControlPlace, layout_detail::ControlCount> WindowLayout = layout_detail::MakeLayout();

// A control of the window: its row in WindowLayout.
using TControlId = std::size_t;

// The row of the control with this name, if there is one.
constexpr const TControlPlace* ControlPlace(std::string_view name)
{
    for (const TControlPlace& place : WindowLayout)
        if (place.Name == name)
            return &place;
    return nullptr;
}

// The row number of the control with this name; a name that is not in the
// table stops a build that asks at compile time.
constexpr TControlId ControlId(std::string_view name)
{
    for (TControlId id = 0; id < WindowLayout.size(); ++id)
        if (WindowLayout[id].Name == name)
            return id;
    throw "there is no control of that name in the layout";
}

constexpr TControlId ImageId(int k)
{
    return ControlId(ImageNames.at(k - 1));
}

constexpr TControlId EditId(int k)
{
    return ControlId(EditNames.at(k - 1));
}

namespace layout_detail {

constexpr std::size_t TabStopCount()
{
    std::size_t count = 0;
    for (const TControlPlace& place : WindowLayout)
        count += place.TabStop != NoTabStop ? 1 : 0;
    return count;
}

// Tab stop n is taken by exactly one control, for every n below the count;
// a gap or a stop taken twice stops the build.
constexpr std::array<TControlId, TabStopCount()> MakeTabOrder()
{
    std::array<TControlId, TabStopCount()> order{};
    for (std::size_t stop = 0; stop < order.size(); ++stop) {
        std::size_t found = 0;
        for (TControlId id = 0; id < WindowLayout.size(); ++id)
            if (WindowLayout[id].TabStop == static_cast<int>(stop)) {
                order[stop] = id;
                ++found;
            }
        if (found != 1)
            throw "each tab stop is taken by exactly one control";
    }
    return order;
}

} // namespace layout_detail

// The controls that take the focus, in the order Tab moves it; the first has
// the focus when the window shows.
inline constexpr auto TabOrder = layout_detail::MakeTabOrder();

// The text a control shows in an edition; empty for those that show none.
constexpr std::u32string_view ControlText(const TControlPlace& place, const TEdition& edition)
{
    switch (place.Source) {
    case TTextSource::None: return {};
    case TTextSource::Same: return place.Text;
    case TTextSource::InstructionLine2: return edition.InstructionLine2;
    case TTextSource::GlossaryWord:
        return edition.ShowsGlossary() ? edition.Glossary->at(place.Number - 1) : std::u32string_view{};
    }
    return {};
}

// Whether a control that the quiz does not decide shows when the window
// first shows, in an edition.
constexpr bool ShownAtStart(const TControlPlace& place, const TEdition& edition)
{
    switch (place.Shown) {
    case TShownAtStart::Always: return true;
    case TShownAtStart::WithGlossary: return edition.ShowsGlossary();
    case TShownAtStart::Never: return false;
    case TShownAtStart::ByQuiz: return true;
    }
    return true;
}

} // namespace nazwij
