#include "window_layer.h"

namespace nazwij {

TForm::TForm(const TEdition& edition, TWindowLayer& layer) : edition_(edition), layer_(layer), behaviour_(edition) {}

void TForm::Make()
{
    const bool glossary = edition_.ShowsGlossary();
    for (TControlId id = 0; id < WindowLayout.size(); ++id) {
        const TControlPlace& place = WindowLayout[id];
        const TControlToMake control{id, place, place.Rect(glossary), ControlText(place, edition_)};
        switch (place.Kind) {
        case TControlKind::Picture: layer_.MakePicture(control); break;
        case TControlKind::Text: layer_.MakeText(control); break;
        case TControlKind::Field: layer_.MakeField(control); break;
        case TControlKind::Button: layer_.MakeButton(control); break;
        case TControlKind::IndicatorRow: layer_.MakeIndicatorRow(control); break;
        }
    }
    Apply(behaviour_.Start());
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
