// Each row runs a sequence of operations on a fresh insects quiz and compares
// the effect list of the last operation, and the state after it, whole: the
// order of the effects is what the window relies on.
#include "editions.h"
#include "quiz_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace nazwij {
namespace {

using M = TMark;
using F = TFieldState;

// What a step can do to the quiz; the switch in QuizSequence turns each value into the call of the
// same name.
enum class Op { Next, Check, Clear };

struct Step {
    Op op;
    // Read only for Check; Next and Clear leave the seven texts empty.
    TTexts texts{};
};

// The answers of Editions[0] in picture order, the edition that the sequences below run on.
const TTexts Right{U"mucha", U"biedronka", U"pszczoła", U"komar", U"pająk", U"motyl", U"mrówka"};

// Replaces the text for picture k, counted from 1 to 7, in a copy. Because the texts are taken by
// value, Right stays as it is and calls can be nested to change several fields.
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

TQuizEffects Paints(const std::vector<M>& marks)
{
    TQuizEffects effects;
    for (int k = 1; k <= 7; ++k)
        effects.push_back(PaintIndicator{k, marks[k - 1]});
    return effects;
}

TQuizEffects Concat(TQuizEffects a, const TQuizEffects& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<M> AllRight(7, M::Right);
const std::vector<M> AllWrong(7, M::Wrong);

const TQuizEffects PerfectEffects = Concat(Paints(AllRight), {ShowCongratulation{}});

TQuizEffects MoveEffects(int from, int to)
{
    return {HidePicture{from},
            ShowPicture{to},
            DisableField{from},
            EnableField{to},
            FieldColour{from, F::Closed},
            FieldColour{to, F::Open}};
}

const TQuizEffects ClearEffects = {
    EmptyField{1},
    EmptyField{2},
    EmptyField{3},
    EmptyField{4},
    EmptyField{5},
    EmptyField{6},
    EmptyField{7},
    PaintIndicator{1, M::Unmarked},
    PaintIndicator{2, M::Unmarked},
    PaintIndicator{3, M::Unmarked},
    PaintIndicator{4, M::Unmarked},
    PaintIndicator{5, M::Unmarked},
    PaintIndicator{6, M::Unmarked},
    PaintIndicator{7, M::Unmarked},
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
    FieldColour{1, F::Open},
    FieldColour{2, F::Closed},
    FieldColour{3, F::Closed},
    FieldColour{4, F::Closed},
    FieldColour{5, F::Closed},
    FieldColour{6, F::Closed},
    FieldColour{7, F::Closed},
};

// One sequence and what must be seen after it. Only the effects of its last step are compared,
// while the other three values describe the quiz at the end.
struct Row {
    std::string name;
    std::vector<Step> steps;
    TQuizEffects lastEffects;
    int currentPicture;
    // One mark per picture, 1 for a right answer and 0 for a wrong one or for none yet.
    TQuiz::TResults results;
    // Stays true once a check has been perfect; neither a later wrong check nor Clear takes it
    // back.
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
        {"EmptyCheckPaintsSevenRed", {Check(TTexts{})}, Paints(AllWrong), 1, none, false},
        {"PerfectCheckPaintsYellowAndCongratulates", {Check(Right)}, PerfectEffects, 1, all, true},
        {"SecondPerfectCheckRepeatsTheSameList", {Check(Right), Check(Right)}, PerfectEffects, 1, all, true},
        {"OnlySeventhWrongIsTheLastRedAndNoCongratulation",
         {Check(With(Right, 7, U"mrowka"))},
         Paints({M::Right, M::Right, M::Right, M::Right, M::Right, M::Right, M::Wrong}),
         1,
         {1, 1, 1, 1, 1, 1, 0},
         false},
        {"CapitalLetterIsWrong",
         {Check(With(Right, 1, U"Mucha"))},
         Paints({M::Wrong, M::Right, M::Right, M::Right, M::Right, M::Right, M::Right}),
         1,
         {0, 1, 1, 1, 1, 1, 1},
         false},
        {"TrailingSpaceIsWrong",
         {Check(With(Right, 1, U"mucha "))},
         Paints({M::Wrong, M::Right, M::Right, M::Right, M::Right, M::Right, M::Right}),
         1,
         {0, 1, 1, 1, 1, 1, 1},
         false},
        {"LeadingSpaceIsWrong",
         {Check(With(Right, 1, U" mucha"))},
         Paints({M::Wrong, M::Right, M::Right, M::Right, M::Right, M::Right, M::Right}),
         1,
         {0, 1, 1, 1, 1, 1, 1},
         false},
        {"PlainLetterForPolishLetterIsWrong",
         {Check(With(Right, 3, U"pszczola"))},
         Paints({M::Right, M::Right, M::Wrong, M::Right, M::Right, M::Right, M::Right}),
         1,
         {1, 1, 0, 1, 1, 1, 1},
         false},
        // "mrówka" with o followed by U+0301 COMBINING ACUTE ACCENT looks the
        // same on screen but is another sequence of code points.
        {"DecomposedLetterIsWrong",
         {Check(With(Right, 7, U"mro\u0301wka"))},
         Paints({M::Right, M::Right, M::Right, M::Right, M::Right, M::Right, M::Wrong}),
         1,
         {1, 1, 1, 1, 1, 1, 0},
         false},
        {"WrongCheckAfterPerfectKeepsPerfect",
         {Check(Right), Check(With(Right, 4, U"mucha"))},
         Paints({M::Right, M::Right, M::Right, M::Wrong, M::Right, M::Right, M::Right}),
         1,
         {1, 1, 1, 0, 1, 1, 1},
         true},
        {"ClearAfterPerfectKeepsPerfectAndMarks", {Check(Right), Next(), Next(), Clear()}, ClearEffects, 1, all, true},
        {"ClearRestartsTheCycle", {Next(), Next(), Clear(), Next()}, MoveEffects(1, 2), 2, none, false},
        {"ClearOnFreshQuizGivesTheWholeList", {Clear()}, ClearEffects, 1, none, false},
        {"CheckMidCycleMarksUnvisitedRedAndStays",
         threeNextThenCheck,
         Paints({M::Right, M::Wrong, M::Right, M::Wrong, M::Wrong, M::Wrong, M::Wrong}),
         3,
         {1, 0, 1, 0, 0, 0, 0},
         false},
        {"HugeAndStrangeTextsAreMarkedWrong",
         {Check(With(With(Right, 2, std::u32string(100000, U'\U0001F41E')), 5, std::u32string(U"\u202Epająk")))},
         Paints({M::Right, M::Wrong, M::Right, M::Right, M::Wrong, M::Right, M::Right}),
         1,
         {1, 0, 1, 1, 0, 1, 1},
         false},
    };
}

// GoogleTest finds this through the namespace of Row and prints the name of a failing row; without
// it the raw bytes of the structure would be printed.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

class QuizSequence : public testing::TestWithParam<Row> {};

TEST_P(QuizSequence, LastEffectsAndStateAreExact)
{
    const Row& row = GetParam();
    TQuiz quiz(Editions[0].AnswerTexts());
    // Overwritten by each step, so after the loop it holds the effects of the last one; a row
    // without steps would compare an empty list.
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

// The names are passed on unchanged, so they have to be different and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, QuizSequence, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

TEST(Quiz, StartsOnPictureOneWithNoMarks)
{
    const TQuiz quiz(Editions[0].AnswerTexts());
    EXPECT_EQ(quiz.CurrentPicture(), 1);
    EXPECT_EQ(quiz.Results(), TQuiz::TResults{});
    EXPECT_FALSE(quiz.Perfect());
}

// The state the window first shows: seven unmarked circles, picture 1 with
// field 1 open, the others hidden and closed. Asking again later
// gives the same list and changes nothing.
TEST(Quiz, StartIsTheStateTheWindowFirstShows)
{
    TQuiz quiz(Editions[0].AnswerTexts());
    TQuizEffects expected;
    for (int k = 1; k <= 7; ++k)
        expected.push_back(PaintIndicator{k, M::Unmarked});
    expected.push_back(ShowPicture{1});
    for (int k = 2; k <= 7; ++k)
        expected.push_back(HidePicture{k});
    expected.push_back(EnableField{1});
    for (int k = 2; k <= 7; ++k)
        expected.push_back(DisableField{k});
    expected.push_back(FieldColour{1, F::Open});
    for (int k = 2; k <= 7; ++k)
        expected.push_back(FieldColour{k, F::Closed});
    EXPECT_EQ(quiz.Start(), expected);
    quiz.Next();
    EXPECT_EQ(quiz.Start(), expected);
    EXPECT_EQ(quiz.CurrentPicture(), 2);
}

} // namespace
} // namespace nazwij
