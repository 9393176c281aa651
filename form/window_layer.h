// What a window layer provides, and what it reports. A layer makes the
// controls the form asks for, each at its place and in its start state,
// carries out each change, shows the images the form draws (TForm::Image:
// the picture boxes and the row of circles, at the layer's resolution and in
// its byte order), and reports keys, clicks and closing to the form; it
// decides nothing. The Qt, Win32 and headless layers implement it, each in a
// main_window.h/.cpp of its own folder.
#pragma once

#include "editions.h"
#include "form_behaviour.h"
#include "form_changes.h"
#include "form_model.h"
#include "keys.h"
#include "layout.h"
#include "metafile.h"
#include "window_image.h"

#include <string_view>
#include <vector>

namespace nazwij {

// One control to make: its row of the layout table, its rectangle in layout
// pixels at 96 per inch, the text it shows (empty for pictures, fields and
// the row of circles), and the state it shows in when the window first
// shows, which the model already holds.
struct TControlToMake {
    TControlId Id;
    const TControlPlace& Place;
    TLayoutRect Rect;
    std::u32string_view Text;
    const TControlState& State;
};

class TWindowLayer {
public:
    virtual ~TWindowLayer() = default;

    // Making each kind of control, once each, in the layout's order, which is
    // stacking order, before the window first shows: at its place, shown or
    // hidden, enabled or not and in its colour as the start state has it, so
    // that nothing is made twice or moved before the first frame.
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
    // `pictures` are the edition's seven pictures, in order, already read;
    // fewer leave the last picture boxes empty.
    TForm(const TEdition& edition, std::vector<TMetafile> pictures, TWindowLayer& layer);
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // Makes every control through the layer in the state the window first
    // shows, then gives the screen reader its description and the focus.
    void Make();

    // Picture k, k = 1..7, or null where there is none.
    const TMetafile* Picture(int k) const;
    // What a picture box or the row of circles shows, drawn by the software
    // player at the layer's resolution; an empty image for other controls.
    TWindowImage Image(TControlId control, int devicePixelsPerInch, TPixelOrder order) const;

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
    std::vector<TMetafile> pictures_;
    TWindowLayer& layer_;
    TFormBehaviour behaviour_;
    TFormModel model_;
};

} // namespace nazwij
