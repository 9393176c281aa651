// What a window layer provides, and what it reports. A layer makes the
// controls the form asks for, carries out each change, shows the images the
// form draws, and reports keys, clicks and closing to the form; it decides
// nothing. The Qt, Win32 and headless layers implement it, each in a
// main_window.h/.cpp of its own folder.
#pragma once

#include "editions.h"
#include "form_behaviour.h"
#include "form_changes.h"
#include "form_model.h"
#include "keys.h"
#include "layout.h"

#include <string_view>

namespace nazwij {

// One control to make: its row of the layout table, its rectangle in layout
// pixels at 96 per inch (a text that fits itself already has its width),
// and the text it shows, empty for pictures, fields and the row of circles.
struct TControlToMake {
    TControlId Id;
    const TControlPlace& Place;
    TLayoutRect Rect;
    std::u32string_view Text;
};

class TWindowLayer {
public:
    virtual ~TWindowLayer() = default;

    // Making each kind of control, once each, in the layout's order, which is
    // stacking order, before the window first shows.
    virtual void MakePicture(const TControlToMake& control) = 0;
    virtual void MakeText(const TControlToMake& control) = 0;
    virtual void MakeField(const TControlToMake& control) = 0;
    virtual void MakeButton(const TControlToMake& control) = 0;
    virtual void MakeIndicatorRow(const TControlToMake& control) = 0;

    // Carries out one change; the model already holds its result.
    virtual void Apply(const TFormChange& change, const TFormModel& model) = 0;

    // What the learner has typed into a field.
    virtual TText FieldText(TControlId field) const = 0;
};

// The form a layer reports to: it owns the quiz's behaviour and the model,
// and hands every change to the layer as it makes it.
class TForm {
public:
    TForm(const TEdition& edition, TWindowLayer& layer);
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // Makes every control through the layer, then sets the state the window
    // first shows.
    void Make();

    // A key went to the control with the focus. True when the form took it;
    // false leaves it to the toolkit (typing into a field, Space on a button).
    bool Key(TControlId focused, TKey key, TKeyModifiers modifiers, TKeyRepeat repeat);
    // A control was clicked, or pressed by the toolkit's own key (Space on a
    // button); only what acts does something.
    void Click(TControlId control);
    // The toolkit moved the focus itself, as a click into a field does.
    void FocusTaken(TControlId control) { model_.FocusTaken(control); }
    // The window is closing, by whatever way; nothing is kept.
    void Closing() { model_.Apply(form_change::CloseWindow{}); }

    const TFormModel& Model() const { return model_; }
    const TQuiz& Quiz() const { return behaviour_.Quiz(); }
    const TEdition& Edition() const { return edition_; }

private:
    void Apply(const TFormChanges& changes);

    const TEdition& edition_;
    TWindowLayer& layer_;
    TFormBehaviour behaviour_;
    TFormModel model_;
};

} // namespace nazwij
