#include "quiz_state.h"

#include "overloaded.h"

#include <utility>

namespace nazwij {

const char* NameOf(TFieldState state)
{
    switch (state) {
    case TFieldState::Closed: return "Closed";
    case TFieldState::Open: return "Open";
    }
    return "?";
}

const char* NameOf(TMark mark)
{
    switch (mark) {
    case TMark::Unmarked: return "Unmarked";
    case TMark::Right: return "Right";
    case TMark::Wrong: return "Wrong";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, const TQuizEffect& effect)
{
    std::visit(Overloaded{
                   [&](const ShowPicture& e) { out << "ShowPicture(" << e.k << ")"; },
                   [&](const HidePicture& e) { out << "HidePicture(" << e.k << ")"; },
                   [&](const EnableField& e) { out << "EnableField(" << e.k << ")"; },
                   [&](const DisableField& e) { out << "DisableField(" << e.k << ")"; },
                   [&](const FieldColour& e) { out << "FieldColour(" << e.k << ", " << NameOf(e.state) << ")"; },
                   [&](const EmptyField& e) { out << "EmptyField(" << e.k << ")"; },
                   [&](const PaintIndicator& e) { out << "PaintIndicator(" << e.k << ", " << NameOf(e.mark) << ")"; },
                   [&](const ShowCongratulation&) { out << "ShowCongratulation"; },
               },
               effect);
    return out;
}

TQuiz::TQuiz(TTexts answers) : answers_(std::move(answers)) {}

TQuizEffects TQuiz::Next()
{
    const int old = currentPicture_;
    const int next = old == PictureCount ? 1 : old + 1;
    currentPicture_ = next;
    return {
        HidePicture{old},
        ShowPicture{next},
        DisableField{old},
        EnableField{next},
        FieldColour{old, TFieldState::Closed},
        FieldColour{next, TFieldState::Open},
    };
}

TQuizEffects TQuiz::Check(const TTexts& texts)
{
    TQuizEffects effects;
    effects.reserve(PictureCount + 1);
    int score = 0;
    for (int i = 0; i < PictureCount; ++i) {
        results_[i] = texts[i] == answers_[i] ? 1 : 0;
        score += results_[i];
    }
    for (int i = 0; i < PictureCount; ++i)
        effects.push_back(PaintIndicator{i + 1, results_[i] == 1 ? TMark::Right : TMark::Wrong});
    if (score == PictureCount) {
        perfect_ = true;
        effects.push_back(ShowCongratulation{});
    }
    return effects;
}

namespace {

// Picture 1 on show and field 1 open, the others hidden and closed.
void AppendFirstPictureOpen(TQuizEffects& effects)
{
    effects.push_back(ShowPicture{1});
    for (int k = 2; k <= PictureCount; ++k)
        effects.push_back(HidePicture{k});
    effects.push_back(EnableField{1});
    for (int k = 2; k <= PictureCount; ++k)
        effects.push_back(DisableField{k});
    effects.push_back(FieldColour{1, TFieldState::Open});
    for (int k = 2; k <= PictureCount; ++k)
        effects.push_back(FieldColour{k, TFieldState::Closed});
}

} // namespace

TQuizEffects TQuiz::Start() const
{
    TQuizEffects effects;
    effects.reserve(4 * PictureCount);
    for (int k = 1; k <= PictureCount; ++k)
        effects.push_back(PaintIndicator{k, TMark::Unmarked});
    AppendFirstPictureOpen(effects);
    return effects;
}

TQuizEffects TQuiz::Clear()
{
    TQuizEffects effects;
    effects.reserve(5 * PictureCount);
    for (int k = 1; k <= PictureCount; ++k)
        effects.push_back(EmptyField{k});
    for (int k = 1; k <= PictureCount; ++k)
        effects.push_back(PaintIndicator{k, TMark::Unmarked});
    AppendFirstPictureOpen(effects);
    currentPicture_ = 1;
    return effects;
}

} // namespace nazwij
