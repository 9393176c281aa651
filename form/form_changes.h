// The changes the form makes to the window's controls, in order: what a
// window layer carries out, and what the form model keeps.
#pragma once

#include "layout.h"
#include "window_colours.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace nazwij {

// What moved the focus: the form itself (when the window first shows) or a
// key. A key that moves the focus into a field selects all its text, so
// that what is typed next takes the text's place, and the window shows
// where the keyboard's focus is.
enum class TFocusBy : std::uint8_t { Form, Keyboard };

namespace form_change {

struct SetShown {
    TControlId Control;
    bool Shown;
    friend bool operator==(const SetShown&, const SetShown&) = default;
};
// A field that is closed keeps and shows its text, and takes no focus.
struct SetEnabled {
    TControlId Control;
    bool Enabled;
    friend bool operator==(const SetEnabled&, const SetEnabled&) = default;
};
// The background of a field, at its next repaint.
struct SetFieldColour {
    TControlId Control;
    TColour Colour;
    friend bool operator==(const SetFieldColour&, const SetFieldColour&) = default;
};
// A field's text becomes empty. Only a field that holds text is emptied,
// so that one already empty keeps its undo history and tells no one of a
// change.
struct EmptyText {
    TControlId Control;
    friend bool operator==(const EmptyText&, const EmptyText&) = default;
};
// Circle k takes the colour and is drawn on screen at once.
struct PaintCircle {
    int k;
    TColour Colour;
    friend bool operator==(const PaintCircle&, const PaintCircle&) = default;
};
// What a screen reader reads as the control's description.
struct SetDescription {
    TControlId Control;
    std::u32string Text;
    friend bool operator==(const SetDescription&, const SetDescription&) = default;
};
// Spoken by a screen reader wherever the focus is; the same text twice is
// spoken twice.
struct Announce {
    std::u32string Text;
    friend bool operator==(const Announce&, const Announce&) = default;
};
struct MoveFocus {
    TControlId Control;
    TFocusBy By = TFocusBy::Form;
    friend bool operator==(const MoveFocus&, const MoveFocus&) = default;
};
// Ends the program, by the same path as every other way of closing.
struct CloseWindow {
    friend bool operator==(const CloseWindow&, const CloseWindow&) = default;
};

} // namespace form_change

using TFormChange = std::variant<form_change::SetShown, form_change::SetEnabled, form_change::SetFieldColour,
                                 form_change::EmptyText, form_change::PaintCircle, form_change::SetDescription,
                                 form_change::Announce, form_change::MoveFocus, form_change::CloseWindow>;
using TFormChanges = std::vector<TFormChange>;

} // namespace nazwij
