// What the window does, without a toolkit: the changes it makes to its
// controls when it first shows and when a button is pressed. The quiz
// decides the rules; this turns its effects into changes of named controls
// and adds what the window itself owes (the congratulation's labels, what a
// screen reader is told, the focus, closing). A window layer carries the
// changes out in order and decides nothing.
#pragma once

#include "editions.h"
#include "form_changes.h"
#include "form_texts.h"
#include "layout.h"
#include "quiz_state.h"


namespace nazwij {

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
    // that order, open or not. A control that is not a button changes
    // nothing, and a field that is already empty is not emptied again.
    TFormChanges Press(TControlId button, const TTexts& fieldTexts);

    const TQuiz& Quiz() const { return quiz_; }

    // The quiz's effects as changes of the window's controls, in their order.
    static void AppendEffects(const TQuizEffects& effects, TFormChanges& changes);

private:
    const TEdition& edition_;
    TQuiz quiz_;
};

} // namespace nazwij
