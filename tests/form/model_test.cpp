// The form model: the state it keeps from the changes, and what it answers
// in place of a toolkit (the focus moves, a field's ink, which controls act).
#include "form_behaviour.h"
#include "form_model.h"
#include "text_utf16.h"
#include "window_layer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace nazwij {
namespace {

using namespace form_change;

const TEdition& Owady()
{
    return *EditionForKey("owady");
}

TControlId Id(std::string_view name)
{
    return ControlId(name);
}

// A model after the window's start, with only the fields in `open` open and
// the controls in `hidden` hidden.
TFormModel ModelWith(std::initializer_list<int> open, std::initializer_list<std::string_view> hidden = {})
{
    TFormModel model;
    for (const TFormChange& change : TFormBehaviour(Owady()).Start())
        model.Apply(change);
    for (int k = 1; k <= PictureCount; ++k)
        model.Apply(SetEnabled{EditId(k), false});
    for (int k : open)
        model.Apply(SetEnabled{EditId(k), true});
    for (std::string_view name : hidden)
        model.Apply(SetShown{Id(name), false});
    return model;
}

struct TFocusRow {
    const char* Name;
    std::initializer_list<int> Open;
    std::initializer_list<std::string_view> Hidden;
    std::string_view From;
    TFocusDirection Direction;
    std::string_view Expected;
};

constexpr auto Next = TFocusDirection::Next;
constexpr auto Previous = TFocusDirection::Previous;

const TFocusRow FocusRows[] = {
    {"from the open field on to the next-picture button", {1}, {}, "Edit1", Next, "ButtonNastepny"},
    {"back from the next-picture button to the open field, past closed ones", {3}, {}, "ButtonNastepny", Previous,
     "Edit3"},
    {"on through the buttons in tab order", {1}, {}, "ButtonWyczysc", Next, "ButtonZakoncz"},
    {"from the check button round to the open field", {1}, {}, "ButtonSprawdz", Next, "Edit1"},
    {"round past closed fields to a later open one", {5}, {}, "ButtonSprawdz", Next, "Edit5"},
    {"back from the first open field round to the check button", {1}, {}, "Edit1", Previous, "ButtonSprawdz"},
    {"with every field closed, round from the check button to the buttons", {}, {}, "ButtonSprawdz", Next,
     "ButtonNastepny"},
    {"from a closed field, as after Next, on to the next open stop", {2}, {}, "Edit1", Next, "Edit2"},
    {"a hidden button is skipped", {1}, {"ButtonWyczysc"}, "ButtonNastepny", Next, "ButtonZakoncz"},
    {"from a control that takes no focus, on to the first that can", {4}, {}, "Image1", Next, "Edit4"},
    {"from a control that takes no focus, back to the last that can", {4}, {}, "Image1", Previous,
     "ButtonSprawdz"},
    {"nowhere else to go: the focus stays",
     {1},
     {"ButtonNastepny", "ButtonWyczysc", "ButtonZakoncz", "ButtonSprawdz"},
     "Edit1",
     Next,
     "Edit1"},
};

TEST(FormModel, FocusMovesSkipWhatTakesNoFocusAndWrapRound)
{
    for (const TFocusRow& row : FocusRows) {
        SCOPED_TRACE(row.Name);
        const TFormModel model = ModelWith(row.Open, row.Hidden);
        EXPECT_EQ(WindowLayout[model.NextFocus(Id(row.From), row.Direction)].Name, row.Expected);
    }
}

struct TFieldRow {
    const char* Name;
    bool Open;
    TRgb Ink;
    bool TakesFocus;
};

const TFieldRow FieldRows[] = {
    {"an open field has black letters and takes the focus", true, {0, 0, 0}, true},
    {"a closed field keeps its letters in a dark grey and takes no focus", false, {96, 96, 96}, false},
};

TEST(FormModel, FieldRules)
{
    for (const TFieldRow& row : FieldRows) {
        SCOPED_TRACE(row.Name);
        const TFormModel model = row.Open ? ModelWith({2}) : ModelWith({});
        EXPECT_EQ(model.FieldInk(EditId(2)), row.Ink);
        EXPECT_EQ(model.TakesFocus(EditId(2)), row.TakesFocus);
        EXPECT_FALSE(model.Acts(EditId(2))) << "a field is never pressed";
    }
    EXPECT_FALSE(FieldLengthLimit.has_value()) << "every text is an answer, however long";
}

struct TActsRow {
    std::string_view Control;
    std::initializer_list<std::string_view> Hidden;
    bool Acts;
};

const TActsRow ActsRows[] = {
    {"ButtonNastepny", {}, true},  {"ButtonWyczysc", {}, true},           {"ButtonZakoncz", {}, true},
    {"ButtonSprawdz", {}, true},   {"ButtonSprawdz", {"ButtonSprawdz"}, false},
    {"Image1", {}, false},         {"Label1", {}, false},                  {"IndicatorRow", {}, false},
};

TEST(FormModel, OnlyShownButtonsWithAnOperationAct)
{
    for (const TActsRow& row : ActsRows) {
        SCOPED_TRACE(std::string(row.Control));
        EXPECT_EQ(ModelWith({1}, row.Hidden).Acts(Id(row.Control)), row.Acts);
    }
    EXPECT_FALSE(TFormModel().Acts(WindowLayout.size())) << "a row past the table";
}

TEST(FormModel, KeepsTheStateTheStartSets)
{
    TFormModel model;
    for (const TFormChange& change : TFormBehaviour(Owady()).Start())
        model.Apply(change);
    EXPECT_TRUE(model.State(EditId(1)).Enabled);
    EXPECT_EQ(model.State(EditId(1)).FieldColour, TColour::clWindow);
    for (int k = 2; k <= PictureCount; ++k) {
        EXPECT_FALSE(model.State(EditId(k)).Enabled) << k;
        EXPECT_EQ(model.State(EditId(k)).FieldColour, TColour::clSilver) << k;
        EXPECT_FALSE(model.State(ImageId(k)).Shown) << k;
    }
    for (int k = 1; k <= PictureCount; ++k)
        EXPECT_EQ(model.CircleColour(k), TColour::clWhite) << k;
    EXPECT_FALSE(model.State(Id("LabelDoskonale")).Shown);
    EXPECT_EQ(model.State(Id("IndicatorRow")).Description, U"Nie sprawdzono");
    EXPECT_EQ(model.Focus(), EditId(1));

    model.Apply(PaintCircle{3, TColour::clRed});
    EXPECT_EQ(model.CircleColour(3), TColour::clRed);
    EXPECT_FALSE(model.CloseAsked());
    model.Apply(CloseWindow{});
    EXPECT_TRUE(model.CloseAsked());
}

// A layer that keeps what it is asked to do, and holds the fields' texts.
class TRecordingLayer : public TWindowLayer {
public:
    void MakePicture(const TControlToMake& control) override { Made(control); }
    void MakeText(const TControlToMake& control) override { Made(control); }
    void MakeField(const TControlToMake& control) override { Made(control); }
    void MakeButton(const TControlToMake& control) override { Made(control); }
    void MakeIndicatorRow(const TControlToMake& control) override { Made(control); }
    void Apply(const TFormChange& change, const TFormModel&) override { applied.push_back(change); }
    TText FieldText(TControlId field) const override { return texts.at(WindowLayout[field].Number - 1); }

    void Made(const TControlToMake& control)
    {
        made.push_back(control.Id);
        states.push_back(control.State);
    }

    std::vector<TControlId> made;
    std::vector<TControlState> states;
    TFormChanges applied;
    TTexts texts{};
};

TEST(Form, MakesEveryControlInOrderAndInItsStartState)
{
    TRecordingLayer layer;
    TForm form(Owady(), {}, layer);
    form.Make();
    ASSERT_EQ(layer.made.size(), WindowLayout.size());
    for (TControlId id = 0; id < WindowLayout.size(); ++id)
        EXPECT_EQ(layer.made[id], id);
    ASSERT_EQ(layer.states.size(), WindowLayout.size());
    EXPECT_TRUE(layer.states[EditId(1)].Enabled);
    EXPECT_EQ(layer.states[EditId(1)].FieldColour, TColour::clWindow);
    EXPECT_FALSE(layer.states[EditId(2)].Enabled);
    EXPECT_EQ(layer.states[EditId(2)].FieldColour, TColour::clSilver);
    EXPECT_TRUE(layer.states[ImageId(1)].Shown);
    EXPECT_FALSE(layer.states[ImageId(2)].Shown);
    EXPECT_FALSE(layer.states[Id("LabelDoskonale")].Shown);
    // What no control is made with follows: the row's description, then
    // the focus in field 1.
    EXPECT_EQ(layer.applied, (TFormChanges{SetDescription{Id("IndicatorRow"), U"Nie sprawdzono"},
                                           MoveFocus{EditId(1), TFocusBy::Form}}));
}

TEST(Form, DrawsThePictureBoxesAndTheRowAsImages)
{
    TRecordingLayer layer;
    TForm form(Owady(), {}, layer);
    form.Make();
    const TWindowImage row = form.Image(Id("IndicatorRow"), 192, TPixelOrder::RedGreenBlueAlpha);
    EXPECT_EQ(row.Width, 2 * WindowLayout[Id("IndicatorRow")].Plain.Width);
    EXPECT_EQ(row.Order, TPixelOrder::RedGreenBlueAlpha);
    // A box with no picture shows the face alone, at its device size.
    const TWindowImage box = form.Image(ImageId(1), 96, TPixelOrder::BlueGreenRedAlpha);
    ASSERT_EQ(box.Width, WindowLayout[ImageId(1)].WithGlossary.Width);
    const TRgb face = RgbOf(TColour::clBtnFace);
    EXPECT_EQ(box.Bytes.at(0), face.Blue);
    EXPECT_EQ(box.Bytes.at(2), face.Red);
    EXPECT_EQ(form.Picture(1), nullptr);
    EXPECT_TRUE(form.Image(Id("Label1"), 96, TPixelOrder::BlueGreenRedAlpha).Bytes.empty());
}

TEST(Form, KeysMoveTheFocusByTheModelAndPressButtons)
{
    TRecordingLayer layer;
    TForm form(Owady(), {}, layer);
    form.Make();
    layer.applied.clear();

    // Tab from field 1 to the next-picture button; Enter presses it.
    EXPECT_TRUE(form.Key(EditId(1), TKey::Tab, TKeyModifiers::None, TKeyRepeat::First));
    EXPECT_EQ(layer.applied, (TFormChanges{MoveFocus{Id("ButtonNastepny"), TFocusBy::Keyboard}}));
    EXPECT_TRUE(form.Key(Id("ButtonNastepny"), TKey::Return, TKeyModifiers::None, TKeyRepeat::First));
    EXPECT_EQ(form.Quiz().CurrentPicture(), 2);

    // Shift+Tab back lands in field 2, the open one, with its text selected.
    layer.applied.clear();
    EXPECT_TRUE(form.Key(Id("ButtonNastepny"), TKey::Tab, TKeyModifiers::Shift, TKeyRepeat::First));
    EXPECT_EQ(layer.applied, (TFormChanges{MoveFocus{EditId(2), TFocusBy::Keyboard}}));
    EXPECT_EQ(form.Model().Focus(), EditId(2));

    // Typing is the toolkit's.
    EXPECT_FALSE(form.Key(EditId(2), TKey::Other, TKeyModifiers::None, TKeyRepeat::First));

    // Check reads the fields through the layer.
    layer.texts = Owady().AnswerTexts();
    form.Click(Id("ButtonSprawdz"));
    EXPECT_TRUE(form.Quiz().Perfect());
    EXPECT_EQ(form.Model().CircleColour(7), TColour::clYellow);

    // Esc presses the close button wherever the focus is.
    EXPECT_TRUE(form.Key(EditId(2), TKey::Escape, TKeyModifiers::None, TKeyRepeat::First));
    EXPECT_TRUE(form.Model().CloseAsked());
}

TEST(Form, ClicksOnWhatDoesNotActChangeNothing)
{
    TRecordingLayer layer;
    TForm form(Owady(), {}, layer);
    form.Make();
    layer.applied.clear();
    for (std::string_view name : {"Image1", "Label1", "Edit1", "IndicatorRow"})
        form.Click(Id(name));
    form.Click(WindowLayout.size());
    EXPECT_TRUE(layer.applied.empty());
}

struct TUtf16Row {
    const char* Name;
    std::u32string Text;
    std::u16string Utf16;
};

const TUtf16Row Utf16Rows[] = {
    {"Polish letters are one unit each", U"żółć", u"żółć"},
    {"a letter past the first plane is a surrogate pair", U"a\U0001F41Dz", u"a\xD83D\xDC1Dz"},
    {"nothing is nothing", U"", u""},
};

TEST(Utf16, TextsConvertBothWays)
{
    for (const TUtf16Row& row : Utf16Rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Utf16(row.Text), row.Utf16);
        EXPECT_EQ(FromUtf16(row.Utf16), row.Text);
    }
}

TEST(Utf16, WhatHasNoUtf16FormBecomesTheReplacementCharacter)
{
    EXPECT_EQ(Utf16(std::u32string{U'a', char32_t{0x110000}, U'b'}), u"a\uFFFDb");
    EXPECT_EQ(Utf16(std::u32string{char32_t{0xD800}}), u"\uFFFD");
}

TEST(Utf16, ALoneSurrogateStaysAndMatchesNoWord)
{
    const std::u16string typed{u'm', char16_t{0xD83D}, u'x'};
    const TText text = FromUtf16(typed);
    EXPECT_EQ(text, (TText{U'm', char32_t{0xD83D}, U'x'}));
}

} // namespace
} // namespace nazwij
