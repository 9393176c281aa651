// What the window does at start and for each button, as the ordered changes
// of named controls that every window layer carries out.
#include "form_behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace nazwij {
namespace {

using namespace form_change;

const TEdition& Owady()
{
    return *EditionForKey("owady");
}

TTexts Answers(const TEdition& edition)
{
    return edition.AnswerTexts();
}

TQuiz::TResults Marks(std::initializer_list<int> wrong)
{
    TQuiz::TResults results;
    results.fill(1);
    for (int k : wrong)
        results.at(k - 1) = 0;
    return results;
}

TEST(FormTexts, ResultsAreToldInWords)
{
    struct {
        const char* Name;
        TQuiz::TResults Results;
        std::u32string Description;
    } const rows[] = {
        {"all right", Marks({}), U"7 z 7 dobrze"},
        {"first wrong", Marks({1}), U"6 z 7 dobrze; źle: 1"},
        {"last wrong", Marks({7}), U"6 z 7 dobrze; źle: 7"},
        {"two wrong", Marks({3, 6}), U"5 z 7 dobrze; źle: 3, 6"},
        {"all wrong", Marks({1, 2, 3, 4, 5, 6, 7}), U"0 z 7 dobrze; źle: 1, 2, 3, 4, 5, 6, 7"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(ResultsDescription(row.Results), row.Description);
    }
    EXPECT_EQ(UncheckedDescription(), U"Nie sprawdzono");
    EXPECT_EQ(CheckAnnouncement(Marks({}), TCongratulation::BroughtUp), U"7 z 7 dobrze. Doskonale !!!");
    EXPECT_EQ(CheckAnnouncement(Marks({}), TCongratulation::Absent), U"7 z 7 dobrze");
    EXPECT_EQ(CheckAnnouncement(Marks({2}), TCongratulation::Absent), U"6 z 7 dobrze; źle: 2");
}

// Whether a change list shows or hides this control, and how, the last time.
std::optional<bool> LastShown(const TFormChanges& changes, const char* name)
{
    std::optional<bool> shown;
    for (const TFormChange& change : changes)
        if (const auto* item = std::get_if<SetShown>(&change); item && item->Control == ControlId(name))
            shown = item->Shown;
    return shown;
}

TEST(FormBehaviour, StartShowsTheFirstPictureOpenFieldAndWhiteCircles)
{
    struct {
        const char* Key;
        bool Glossary;
    } const editions[] = {{"owady", true}, {"wildbirds", false}};
    for (const auto& edition : editions) {
        SCOPED_TRACE(edition.Key);
        const TFormChanges changes = TFormBehaviour(*EditionForKey(edition.Key)).Start();
        for (const char* name : {"Label1", "Label2", "Label11", "Label12"})
            EXPECT_EQ(LastShown(changes, name), true) << name;
        EXPECT_EQ(LastShown(changes, "LabelDoskonale"), false);
        for (const char* name : {"Label3", "Label4", "Label10"})
            EXPECT_EQ(LastShown(changes, name), edition.Glossary) << name;
        EXPECT_EQ(LastShown(changes, "Image1"), true);
        for (const char* name : {"Image2", "Image7"})
            EXPECT_EQ(LastShown(changes, name), false) << name;
        for (int k = 1; k <= PictureCount; ++k) {
            SCOPED_TRACE(k);
            const bool open = k == 1;
            EXPECT_NE(std::find(changes.begin(), changes.end(), TFormChange{SetEnabled{EditId(k), open}}),
                      changes.end());
            EXPECT_NE(std::find(changes.begin(), changes.end(),
                                TFormChange{SetFieldColour{EditId(k), open ? TColour::clWindow : TColour::clSilver}}),
                      changes.end());
            EXPECT_NE(std::find(changes.begin(), changes.end(), TFormChange{PaintCircle{k, TColour::clWhite}}),
                      changes.end());
        }
        ASSERT_GE(changes.size(), 2u);
        EXPECT_EQ(changes[changes.size() - 2], (TFormChange{SetDescription{ControlId("IndicatorRow"), U"Nie sprawdzono"}}));
        EXPECT_EQ(changes.back(), (TFormChange{MoveFocus{ControlId("Edit1")}}));
    }
}

TEST(FormBehaviour, APerfectCheckBringsUpTheCongratulationAndSaysSo)
{
    TFormBehaviour behaviour(Owady());
    const TFormChanges changes = behaviour.Press(ControlId("ButtonSprawdz"), Answers(Owady()));
    TFormChanges expected;
    expected.reserve(PictureCount + 5);
    for (int k = 1; k <= PictureCount; ++k)
        expected.emplace_back(PaintCircle{k, TColour::clYellow});
    expected.emplace_back(SetShown{ControlId("Label1"), false});
    expected.emplace_back(SetShown{ControlId("Label2"), false});
    expected.emplace_back(SetShown{ControlId("LabelDoskonale"), true});
    expected.push_back(SetDescription{ControlId("IndicatorRow"), U"7 z 7 dobrze"});
    expected.push_back(Announce{U"7 z 7 dobrze. Doskonale !!!"});
    EXPECT_EQ(changes, expected);
    EXPECT_TRUE(behaviour.Quiz().Perfect());
}

TEST(FormBehaviour, ACheckWithMistakesTellsWhichAndKeepsTheInstruction)
{
    TFormBehaviour behaviour(Owady());
    TTexts texts = Answers(Owady());
    texts[2] = U"pszczola";
    texts[5] = U"";
    const TFormChanges changes = behaviour.Press(ControlId("ButtonSprawdz"), texts);
    ASSERT_EQ(changes.size(), 9u);
    EXPECT_EQ(changes[2], (TFormChange{PaintCircle{3, TColour::clRed}}));
    EXPECT_EQ(changes[6], (TFormChange{PaintCircle{7, TColour::clYellow}}));
    EXPECT_EQ(changes[7], (TFormChange{SetDescription{ControlId("IndicatorRow"), U"5 z 7 dobrze; źle: 3, 6"}}));
    EXPECT_EQ(changes[8], (TFormChange{Announce{U"5 z 7 dobrze; źle: 3, 6"}}));
}

TEST(FormBehaviour, ClearEmptiesReturnsToPictureOneAndSaysNotChecked)
{
    TFormBehaviour behaviour(Owady());
    behaviour.Press(ControlId("ButtonSprawdz"), Answers(Owady()));
    behaviour.Press(ControlId("ButtonNastepny"), {});
    TTexts typed{};
    typed[0] = U"mucha";
    typed[2] = U"x";
    const TFormChanges changes = behaviour.Press(ControlId("ButtonWyczysc"), typed);
    // Only the fields that hold text are emptied: one already empty keeps its
    // undo history.
    std::vector<TFormChange> emptied;
    std::copy_if(changes.begin(), changes.end(), std::back_inserter(emptied),
                 [](const TFormChange& change) { return std::holds_alternative<EmptyText>(change); });
    EXPECT_EQ(emptied, (std::vector<TFormChange>{EmptyText{ControlId("Edit1")}, EmptyText{ControlId("Edit3")}}));
    EXPECT_EQ(changes.front(), (TFormChange{EmptyText{ControlId("Edit1")}}));
    EXPECT_EQ(LastShown(changes, "Image1"), true);
    EXPECT_EQ(LastShown(changes, "Image2"), false);
    // The congratulation stays.
    EXPECT_EQ(LastShown(changes, "LabelDoskonale"), std::nullopt);
    EXPECT_EQ(LastShown(changes, "Label1"), std::nullopt);
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes[changes.size() - 2], (TFormChange{SetDescription{ControlId("IndicatorRow"), U"Nie sprawdzono"}}));
    EXPECT_EQ(changes.back(), (TFormChange{Announce{U"Nie sprawdzono"}}));
    EXPECT_EQ(behaviour.Quiz().CurrentPicture(), 1);
}

TEST(FormBehaviour, NextMovesToTheFollowingPictureAndLeavesTheFocus)
{
    TFormBehaviour behaviour(Owady());
    const TFormChanges changes = behaviour.Press(ControlId("ButtonNastepny"), {});
    const TFormChanges expected{
        SetShown{ControlId("Image1"), false},
        SetShown{ControlId("Image2"), true},
        SetEnabled{ControlId("Edit1"), false},
        SetEnabled{ControlId("Edit2"), true},
        SetFieldColour{ControlId("Edit1"), TColour::clSilver},
        SetFieldColour{ControlId("Edit2"), TColour::clWindow},
    };
    EXPECT_EQ(changes, expected);
}

TEST(FormBehaviour, ZakonczClosesAndWhatIsNoButtonDoesNothing)
{
    TFormBehaviour behaviour(Owady());
    EXPECT_EQ(behaviour.Press(ControlId("ButtonZakoncz"), {}), (TFormChanges{CloseWindow{}}));
    EXPECT_TRUE(behaviour.Press(ControlId("Edit1"), {}).empty());
    EXPECT_TRUE(behaviour.Press(ControlId("Label1"), {}).empty());
    EXPECT_TRUE(behaviour.Press(WindowLayout.size(), {}).empty());
    EXPECT_EQ(behaviour.Quiz().CurrentPicture(), 1);
}

} // namespace
} // namespace nazwij
