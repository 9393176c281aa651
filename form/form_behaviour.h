// What the window does, without a toolkit: the changes it makes to its
// controls when it first shows and when a button is pressed. The quiz
// decides the rules; this turns its effects into changes of named controls
// and adds what the window itself owes (the congratulation's labels, what a
// screen reader is told, the focus, closing). A window layer carries the
// changes out in order and decides nothing.
#pragma once

#include "editions.h"
#include "form_texts.h"
#include "layout.h"
#include "quiz_state.h"

#include <string>
#include <variant>
#include <vector>

namespace nazwij {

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
// A field's text becomes empty; one already empty is left alone.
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

// The row that holds the marks in words.
inline constexpr TControlId IndicatorRowId = ControlId("IndicatorRow");

class TFormBehaviour {
public:
    explicit TFormBehaviour(const TEdition& edition);

    // Everything the window sets before it first shows, beyond what its
    // controls are made with: which controls show, picture 1 with field 1
    // open, seven white circles, "Nie sprawdzono", and the focus in Edit1.
    TFormChanges Start() const;

    // The changes of pressing a button, given the texts of Edit1..Edit7 in
    // that order, open or not. A control that is not a button changes nothing.
    TFormChanges Press(TControlId button, const TTexts& fieldTexts);

    const TQuiz& Quiz() const { return quiz_; }

    // The quiz's effects as changes of the window's controls, in their order.
    static void AppendEffects(const TQuizEffects& effects, TFormChanges& changes);

private:
    const TEdition& edition_;
    TQuiz quiz_;
};

} // namespace nazwij
