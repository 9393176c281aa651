#include "form_behaviour.h"

#include "overloaded.h"

#include <algorithm>

namespace nazwij {

using namespace form_change;

namespace {

// The congratulation takes the place of the two-line instruction.
constexpr TControlId Label1 = ControlId("Label1");
constexpr TControlId Label2 = ControlId("Label2");
constexpr TControlId LabelDoskonale = ControlId("LabelDoskonale");

} // namespace

TFormBehaviour::TFormBehaviour(const TEdition& edition) : edition_(edition), quiz_(edition.AnswerTexts()) {}

void TFormBehaviour::AppendEffects(const TQuizEffects& effects, TFormChanges& changes)
{
    for (const TQuizEffect& effect : effects) {
        std::visit(Overloaded{
                       [&](const ShowPicture& item) { changes.push_back(SetShown{ImageId(item.k), true}); },
                       [&](const HidePicture& item) { changes.push_back(SetShown{ImageId(item.k), false}); },
                       [&](const EnableField& item) { changes.push_back(SetEnabled{EditId(item.k), true}); },
                       [&](const DisableField& item) { changes.push_back(SetEnabled{EditId(item.k), false}); },
                       [&](const FieldColour& item) {
                           changes.push_back(SetFieldColour{EditId(item.k), FieldColourOf(item.state)});
                       },
                       [&](const EmptyField& item) { changes.push_back(EmptyText{EditId(item.k)}); },
                       [&](const PaintIndicator& item) { changes.push_back(PaintCircle{item.k, CircleColourOf(item.mark)}); },
                       [&](const ShowCongratulation&) {
                           changes.push_back(SetShown{Label1, false});
                           changes.push_back(SetShown{Label2, false});
                           changes.push_back(SetShown{LabelDoskonale, true});
                       },
                   },
                   effect);
    }
}

TFormChanges TFormBehaviour::Start() const
{
    TFormChanges changes;
    // Room for every change at once: one per control row, the quiz's start,
    // the description and the focus.
    changes.reserve(WindowLayout.size() + 4 * PictureCount + 2);
    for (TControlId id = 0; id < WindowLayout.size(); ++id) {
        const TControlPlace& place = WindowLayout[id];
        if (place.Shown != TShownAtStart::ByQuiz)
            changes.emplace_back(SetShown{id, ShownAtStart(place, edition_)});
    }
    AppendEffects(quiz_.Start(), changes);
    changes.push_back(SetDescription{IndicatorRowId, UncheckedDescription()});
    changes.push_back(MoveFocus{TabOrder.front()});
    return changes;
}

TFormChanges TFormBehaviour::Press(TControlId button, const TTexts& fieldTexts)
{
    TFormChanges changes;
    changes.reserve(5 * PictureCount + 2);
    if (button >= WindowLayout.size())
        return changes;
    switch (WindowLayout[button].Operation) {
    case TFormOperation::None: break;
    case TFormOperation::Next: AppendEffects(quiz_.Next(), changes); break;
    case TFormOperation::Check: {
        const TQuizEffects effects = quiz_.Check(fieldTexts);
        AppendEffects(effects, changes);
        const bool congratulated = std::any_of(effects.begin(), effects.end(), [](const TQuizEffect& effect) {
            return std::holds_alternative<ShowCongratulation>(effect);
        });
        changes.push_back(SetDescription{IndicatorRowId, ResultsDescription(quiz_.Results())});
        changes.push_back(Announce{CheckAnnouncement(
            quiz_.Results(), congratulated ? TCongratulation::BroughtUp : TCongratulation::Absent)});
        break;
    }
    case TFormOperation::Clear:
        AppendEffects(quiz_.Clear(), changes);
        std::erase_if(changes, [&](const TFormChange& change) {
            const auto* empty = std::get_if<EmptyText>(&change);
            return empty && fieldTexts.at(static_cast<std::size_t>(WindowLayout[empty->Control].Number - 1)).empty();
        });
        changes.push_back(SetDescription{IndicatorRowId, UncheckedDescription()});
        changes.push_back(Announce{UncheckedDescription()});
        break;
    case TFormOperation::Close: changes.push_back(CloseWindow{}); break;
    }
    return changes;
}

} // namespace nazwij
