#include "form_model.h"

#include "overloaded.h"

#include <algorithm>

namespace nazwij {

using namespace form_change;

TFormModel::TFormModel()
{
    circles_.fill(TColour::clWhite);
}

void TFormModel::Apply(const TFormChange& change)
{
    std::visit(Overloaded{
                   [this](const SetShown& item) { states_.at(item.Control).Shown = item.Shown; },
                   [this](const SetEnabled& item) { states_.at(item.Control).Enabled = item.Enabled; },
                   [this](const SetFieldColour& item) { states_.at(item.Control).FieldColour = item.Colour; },
                   [](const EmptyText&) {},
                   [this](const PaintCircle& item) { circles_.at(static_cast<std::size_t>(item.k - 1)) = item.Colour; },
                   [this](const SetDescription& item) { states_.at(item.Control).Description = item.Text; },
                   [](const Announce&) {},
                   [this](const MoveFocus& item) { focus_ = item.Control; },
                   [this](const CloseWindow&) { closeAsked_ = true; },
               },
               change);
}

void TFormModel::FocusTaken(TControlId control)
{
    if (control < WindowLayout.size())
        focus_ = control;
}

bool TFormModel::TakesFocus(TControlId control) const
{
    if (control >= WindowLayout.size() || WindowLayout[control].TabStop == NoTabStop)
        return false;
    const TControlState& state = states_[control];
    return state.Shown && state.Enabled;
}

TControlId TFormModel::NextFocus(TControlId from, TFocusDirection direction) const
{
    const std::size_t count = TabOrder.size();
    const auto found = std::find(TabOrder.begin(), TabOrder.end(), from);
    // From outside the tab order, the search starts just before the first
    // stop (going on) or just after the last (going back).
    std::size_t position = found != TabOrder.end() ? static_cast<std::size_t>(found - TabOrder.begin())
                                                   : (direction == TFocusDirection::Next ? count - 1 : 0);
    for (std::size_t step = 0; step < count; ++step) {
        position = direction == TFocusDirection::Next ? (position + 1) % count : (position + count - 1) % count;
        if (TakesFocus(TabOrder[position]))
            return TabOrder[position];
    }
    return from;
}

TRgb TFormModel::FieldInk(TControlId field) const
{
    return State(field).Enabled ? RgbOf(TColour::clWindowText) : ClosedFieldText;
}

bool TFormModel::Acts(TControlId control) const
{
    if (control >= WindowLayout.size() || WindowLayout[control].Operation == TFormOperation::None)
        return false;
    const TControlState& state = states_[control];
    return state.Shown && state.Enabled;
}

} // namespace nazwij
