// Each row runs a sequence of operations on a fresh insects quiz and compares
// the effect list of the last operation, and the state after it, whole: the
// order of the effects is what the window relies on.
#include "design_colours.h"
#include "editions.h"
#include "quiz_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace nazwij {
namespace {

using C = TColour;

enum class Op { Next, Check, Clear };

struct Step {
    Op op;
    TTexts texts{};
};

const TTexts Right{U"mucha", U"biedronka", U"pszczoła", U"komar", U"pająk", U"motyl", U"mrówka"};

TTexts With(TTexts texts, int k, std::u32string text)
{
    texts[k - 1] = std::move(text);
    return texts;
}

Step Next()
{
    return {Op::Next};
}
Step Check(TTexts texts)
{
    return {Op::Check, std::move(texts)};
}
Step Clear()
{
    return {Op::Clear};
}

TQuizEffects Paints(const std::vector<C>& colours)
{
    TQuizEffects effects;
    for (int k = 1; k <= 7; ++k)
        effects.push_back(PaintIndicator{k, colours[k - 1]});
    return effects;
}

TQuizEffects Concat(TQuizEffects a, const TQuizEffects& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<C> AllYellow(7, C::clYellow);
const std::vector<C> AllRed(7, C::clRed);

const TQuizEffects PerfectEffects = Concat(Paints(AllYellow), {ShowCongratulation{}});

TQuizEffects MoveEffects(int from, int to)
{
    return {HidePicture{from},
            ShowPicture{to},
            DisableField{from},
            EnableField{to},
            FieldColour{from, C::clSilver},
            FieldColour{to, C::clWindow}};
}

const TQuizEffects ClearEffects = {
    EmptyField{1},
    EmptyField{2},
    EmptyField{3},
    EmptyField{4},
    EmptyField{5},
    EmptyField{6},
    EmptyField{7},
    PaintIndicator{1, C::clWhite},
    PaintIndicator{2, C::clWhite},
    PaintIndicator{3, C::clWhite},
    PaintIndicator{4, C::clWhite},
    PaintIndicator{5, C::clWhite},
    PaintIndicator{6, C::clWhite},
    PaintIndicator{7, C::clWhite},
    ShowPicture{1},
    HidePicture{2},
    HidePicture{3},
    HidePicture{4},
    HidePicture{5},
    HidePicture{6},
    HidePicture{7},
    EnableField{1},
    DisableField{2},
    DisableField{3},
    DisableField{4},
    DisableField{5},
    DisableField{6},
    DisableField{7},
    FieldColour{1, C::clWindow},
    FieldColour{2, C::clSilver},
    FieldColour{3, C::clSilver},
    FieldColour{4, C::clSilver},
    FieldColour{5, C::clSilver},
    FieldColour{6, C::clSilver},
    FieldColour{7, C::clSilver},
};

struct Row {
    std::string name;
    std::vector<Step> steps;
    TQuizEffects lastEffects;
    int currentPicture;
    TQuiz::TResults results;
    bool perfect;
};

std::vector<Row> Rows()
{
    const TQuiz::TResults none{};
    const TQuiz::TResults all{1, 1, 1, 1, 1, 1, 1};
    std::vector<Step> sevenNext(7, Next());
    std::vector<Step> threeNextThenCheck = {Next(), Next(), Check(With(With(TTexts{}, 1, U"mucha"), 3, U"pszczoła"))};
    return {
        {"FirstNextMovesFromOneToTwo", {Next()}, MoveEffects(1, 2), 2, none, false},
        {"SeventhNextWrapsFromSevenToOne", sevenNext, MoveEffects(7, 1), 1, none, false},
        {"EmptyCheckPaintsSevenRed", {Check(TTexts{})}, Paints(AllRed), 1, none, false},
        {"PerfectCheckPaintsYellowAndCongratulates", {Check(Right)}, PerfectEffects, 1, all, true},
        {"SecondPerfectCheckRepeatsTheSameList", {Check(Right), Check(Right)}, PerfectEffects, 1, all, true},
        {"OnlySeventhWrongIsTheLastRedAndNoCongratulation",
         {Check(With(Right, 7, U"mrowka"))},
         Paints({C::clYellow, C::clYellow, C::clYellow, C::clYellow, C::clYellow, C::clYellow, C::clRed}),
         1,
         {1, 1, 1, 1, 1, 1, 0},
         false},
        {"CapitalLetterIsWrong",
         {Check(With(Right, 1, U"Mucha"))},
         Paints({C::clRed, C::clYellow, C::clYellow, C::clYellow, C::clYellow, C::clYellow, C::clYellow}),
         1,
         {0, 1, 1, 1, 1, 1, 1},
         false},
        {"TrailingSpaceIsWrong",
         {Check(With(Right, 1, U"mucha "))},
         Paints({C::clRed, C::clYellow, C::clYellow, C::clYellow, C::clYellow, C::clYellow, C::clYellow}),
         1,
         {0, 1, 1, 1, 1, 1, 1},
         false},
        {"LeadingSpaceIsWrong",
         {Check(With(Right, 1, U" mucha"))},
         Paints({C::clRed, C::clYellow, C::clYellow, C::clYellow, C::clYellow, C::clYellow, C::clYellow}),
         1,
         {0, 1, 1, 1, 1, 1, 1},
         false},
        {"PlainLetterForPolishLetterIsWrong",
         {Check(With(Right, 3, U"pszczola"))},
         Paints({C::clYellow, C::clYellow, C::clRed, C::clYellow, C::clYellow, C::clYellow, C::clYellow}),
         1,
         {1, 1, 0, 1, 1, 1, 1},
         false},
        // "mrówka" with o followed by U+0301 COMBINING ACUTE ACCENT looks the
        // same on screen but is another sequence of code points.
        {"DecomposedLetterIsWrong",
         {Check(With(Right, 7, U"mro\u0301wka"))},
         Paints({C::clYellow, C::clYellow, C::clYellow, C::clYellow, C::clYellow, C::clYellow, C::clRed}),
         1,
         {1, 1, 1, 1, 1, 1, 0},
         false},
        {"WrongCheckAfterPerfectKeepsPerfect",
         {Check(Right), Check(With(Right, 4, U"mucha"))},
         Paints({C::clYellow, C::clYellow, C::clYellow, C::clRed, C::clYellow, C::clYellow, C::clYellow}),
         1,
         {1, 1, 1, 0, 1, 1, 1},
         true},
        {"ClearAfterPerfectKeepsPerfectAndMarks", {Check(Right), Next(), Next(), Clear()}, ClearEffects, 1, all, true},
        {"ClearRestartsTheCycle", {Next(), Next(), Clear(), Next()}, MoveEffects(1, 2), 2, none, false},
        {"ClearOnFreshQuizGivesTheWholeList", {Clear()}, ClearEffects, 1, none, false},
        {"CheckMidCycleMarksUnvisitedRedAndStays",
         threeNextThenCheck,
         Paints({C::clYellow, C::clRed, C::clYellow, C::clRed, C::clRed, C::clRed, C::clRed}),
         3,
         {1, 0, 1, 0, 0, 0, 0},
         false},
        {"HugeAndStrangeTextsAreMarkedWrong",
         {Check(With(With(Right, 2, std::u32string(100000, U'\U0001F41E')), 5, std::u32string(U"\u202Epająk")))},
         Paints({C::clYellow, C::clRed, C::clYellow, C::clYellow, C::clRed, C::clYellow, C::clYellow}),
         1,
         {1, 0, 1, 1, 0, 1, 1},
         false},
    };
}

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

class QuizSequence : public testing::TestWithParam<Row> {};

TEST_P(QuizSequence, LastEffectsAndStateAreExact)
{
    const Row& row = GetParam();
    TQuiz quiz(Editions[0].AnswerTexts());
    TQuizEffects last;
    for (const Step& step : row.steps) {
        switch (step.op) {
        case Op::Next: last = quiz.Next(); break;
        case Op::Check: last = quiz.Check(step.texts); break;
        case Op::Clear: last = quiz.Clear(); break;
        }
    }
    EXPECT_EQ(last, row.lastEffects);
    EXPECT_EQ(quiz.CurrentPicture(), row.currentPicture);
    EXPECT_EQ(quiz.Results(), row.results);
    EXPECT_EQ(quiz.Perfect(), row.perfect);
}

INSTANTIATE_TEST_SUITE_P(Rows, QuizSequence, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

TEST(Quiz, StartsOnPictureOneWithNoMarks)
{
    const TQuiz quiz(Editions[0].AnswerTexts());
    EXPECT_EQ(quiz.CurrentPicture(), 1);
    EXPECT_EQ(quiz.Results(), TQuiz::TResults{});
    EXPECT_FALSE(quiz.Perfect());
}

// Every colour of the window has the design's RGB, the three system colours
// included: they do not follow a desktop theme.
TEST(Colours, EachHasTheDesignsRgb)
{
    for (int value = 0; value <= static_cast<int>(C::clBlack); ++value) {
        const auto colour = static_cast<C>(value);
        SCOPED_TRACE(NameOf(colour));
        const std::optional<TRgb> rgb = test::DesignRgb(colour);
        ASSERT_TRUE(rgb.has_value()) << "a colour that the design does not name";
        EXPECT_EQ(RgbOf(colour), *rgb);
    }
}

// The state the window first shows: seven white circles, picture 1 with
// field 1 open, the others hidden, closed and silver. Asking again later
// gives the same list and changes nothing.
TEST(Quiz, StartIsTheStateTheWindowFirstShows)
{
    TQuiz quiz(Editions[0].AnswerTexts());
    TQuizEffects expected;
    for (int k = 1; k <= 7; ++k)
        expected.push_back(PaintIndicator{k, C::clWhite});
    expected.push_back(ShowPicture{1});
    for (int k = 2; k <= 7; ++k)
        expected.push_back(HidePicture{k});
    expected.push_back(EnableField{1});
    for (int k = 2; k <= 7; ++k)
        expected.push_back(DisableField{k});
    expected.push_back(FieldColour{1, C::clWindow});
    for (int k = 2; k <= 7; ++k)
        expected.push_back(FieldColour{k, C::clSilver});
    EXPECT_EQ(quiz.Start(), expected);
    quiz.Next();
    EXPECT_EQ(quiz.Start(), expected);
    EXPECT_EQ(quiz.CurrentPicture(), 2);
}

} // namespace
} // namespace nazwij
