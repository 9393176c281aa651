#include "window_layer.h"

namespace nazwij {

TForm::TForm(const TEdition& edition, std::vector<TMetafile> pictures, TWindowLayer& layer)
    : edition_(edition), pictures_(std::move(pictures)), layer_(layer), behaviour_(edition)
{
}

void TForm::Make()
{
    // The start state is the model's before any control is made, so each is
    // made in it; what a control is not made with (what a screen reader is
    // told, the focus) follows once all are made.
    const TFormChanges start = behaviour_.Start();
    for (const TFormChange& change : start)
        model_.Apply(change);
    const bool glossary = edition_.ShowsGlossary();
    for (TControlId id = 0; id < WindowLayout.size(); ++id) {
        const TControlPlace& place = WindowLayout[id];
        const TControlToMake control{id, place, place.Rect(glossary), ControlText(place, edition_),
                                     model_.State(id)};
        switch (place.Kind) {
        case TControlKind::Picture: layer_.MakePicture(control); break;
        case TControlKind::Text: layer_.MakeText(control); break;
        case TControlKind::Field: layer_.MakeField(control); break;
        case TControlKind::Button: layer_.MakeButton(control); break;
        case TControlKind::IndicatorRow: layer_.MakeIndicatorRow(control); break;
        }
    }
    for (const TFormChange& change : start)
        if (std::holds_alternative<form_change::SetDescription>(change) ||
            std::holds_alternative<form_change::MoveFocus>(change))
            layer_.Apply(change, model_);
}

const TMetafile* TForm::Picture(int k) const
{
    return k >= 1 && static_cast<std::size_t>(k) <= pictures_.size() ? &pictures_[static_cast<std::size_t>(k - 1)]
                                                                    : nullptr;
}

TWindowImage TForm::Image(TControlId control, int devicePixelsPerInch, TPixelOrder order) const
{
    if (control >= WindowLayout.size())
        return {};
    const TControlPlace& place = WindowLayout[control];
    switch (place.Kind) {
    case TControlKind::Picture: {
        const TLayoutRect box = place.Rect(edition_.ShowsGlossary());
        if (const TMetafile* picture = Picture(place.Number))
            return PictureBoxImage(*picture, box, devicePixelsPerInch, order);
        return EmptyPictureBoxImage(box, devicePixelsPerInch, order);
    }
    case TControlKind::IndicatorRow: return IndicatorRowImage(model_.CircleColours(), devicePixelsPerInch, order);
    default: return {};
    }
}

bool TForm::Key(TControlId focused, TKey key, TKeyModifiers modifiers, TKeyRepeat repeat)
{
    if (focused >= WindowLayout.size())
        return false;
    model_.FocusTaken(focused);
    const TKeyAction action = KeyAction(key, modifiers, WindowLayout[focused].Kind, repeat);
    switch (action) {
    case TKeyAction::Default: return false;
    case TKeyAction::PressCancelButton: Click(CancelButton); return true;
    case TKeyAction::PressFocusedButton: Click(focused); return true;
    case TKeyAction::Swallow: return true;
    case TKeyAction::FocusPrevious:
    case TKeyAction::FocusNext: {
        const TControlId to = model_.NextFocus(
            focused, action == TKeyAction::FocusNext ? TFocusDirection::Next : TFocusDirection::Previous);
        Apply({form_change::MoveFocus{to, TFocusBy::Keyboard}});
        return true;
    }
    }
    return false;
}

void TForm::Click(TControlId control)
{
    if (!model_.Acts(control))
        return;
    TTexts texts;
    for (int k = 1; k <= PictureCount; ++k)
        texts.at(static_cast<std::size_t>(k - 1)) = layer_.FieldText(EditId(k));
    Apply(behaviour_.Press(control, texts));
}

void TForm::Apply(const TFormChanges& changes)
{
    for (const TFormChange& change : changes) {
        model_.Apply(change);
        layer_.Apply(change, model_);
    }
}

} // namespace nazwij
