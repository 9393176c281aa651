#include "quiz_state.h"

#include "overloaded.h"

#include <utility>

namespace nazwij {

const char* NameOf(TColour colour)
{
    switch (colour) {
    case TColour::clBtnFace: return "clBtnFace";
    case TColour::clWindow: return "clWindow";
    case TColour::clWindowText: return "clWindowText";
    case TColour::clSilver: return "clSilver";
    case TColour::clYellow: return "clYellow";
    case TColour::clRed: return "clRed";
    case TColour::clWhite: return "clWhite";
    case TColour::clMaroon: return "clMaroon";
    case TColour::clBlue: return "clBlue";
    case TColour::clBlack: return "clBlack";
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
                   [&](const FieldColour& e) { out << "FieldColour(" << e.k << ", " << NameOf(e.colour) << ")"; },
                   [&](const EmptyField& e) { out << "EmptyField(" << e.k << ")"; },
                   [&](const PaintIndicator& e) { out << "PaintIndicator(" << e.k << ", " << NameOf(e.colour) << ")"; },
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
        FieldColour{old, TColour::clSilver},
        FieldColour{next, TColour::clWindow},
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
        effects.push_back(PaintIndicator{i + 1, results_[i] == 1 ? TColour::clYellow : TColour::clRed});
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
    effects.push_back(FieldColour{1, TColour::clWindow});
    for (int k = 2; k <= PictureCount; ++k)
        effects.push_back(FieldColour{k, TColour::clSilver});
}

} // namespace

TQuizEffects TQuiz::Start() const
{
    TQuizEffects effects;
    effects.reserve(4 * PictureCount);
    for (int k = 1; k <= PictureCount; ++k)
        effects.push_back(PaintIndicator{k, TColour::clWhite});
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
        effects.push_back(PaintIndicator{k, TColour::clWhite});
    AppendFirstPictureOpen(effects);
    currentPicture_ = 1;
    return effects;
}

} // namespace nazwij
