// The window's layout table against the design's own numbers and texts,
// written here as literals: a slip in the table fails here, whichever window
// layer would have carried it out.
#include "editions.h"
#include "layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace nazwij {
namespace {

std::string Utf8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

const TEdition& Owady()
{
    return *EditionForKey("owady");
}

const TEdition& Wildbirds()
{
    return *EditionForKey("wildbirds");
}

struct TTextRow {
    const char* Name;
    const char* Text; // in owady
    TFontRole Font;
    TColour Ink;
    bool ShownWithGlossary;
    bool ShownWithout;
};

TEST(FormLayout, EachTextHasItsWordsFontInkAndStartState)
{
    const TTextRow rows[] = {
        {"Label1", "W białych polach wpisz nazwy", TFontRole::Instruction, TColour::clRed, true, true},
        {"Label2", " wyświetlanych owadów", TFontRole::Instruction, TColour::clRed, true, true},
        {"Label3", "Słowniczek", TFontRole::GlossaryHeading, TColour::clMaroon, true, false},
        {"Label4", "biedronka", TFontRole::GlossaryWord, TColour::clBlue, true, false},
        {"Label10", "pająk", TFontRole::GlossaryWord, TColour::clBlue, true, false},
        {"LabelDoskonale", "Doskonale !!!", TFontRole::Congratulation, TColour::clRed, false, false},
        {"Label11", "Program: zespół Nazwij", TFontRole::Default, TColour::clMaroon, true, true},
        {"Label12", "Pomysł: szkolne zgadywanki", TFontRole::Default, TColour::clMaroon, true, true},
    };
    for (const TTextRow& row : rows) {
        SCOPED_TRACE(row.Name);
        const TControlPlace* place = ControlPlace(row.Name);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->Kind, TControlKind::Text);
        EXPECT_EQ(Utf8(ControlText(*place, Owady())), row.Text);
        EXPECT_EQ(place->Font, row.Font);
        EXPECT_EQ(place->Ink, row.Ink);
        EXPECT_EQ(ShownAtStart(*place, Owady()), row.ShownWithGlossary);
        EXPECT_EQ(ShownAtStart(*place, Wildbirds()), row.ShownWithout);
        EXPECT_EQ(place->TabStop, NoTabStop);
    }
    // A plain edition's glossary labels have no words to show.
    EXPECT_EQ(ControlText(*ControlPlace("Label4"), Wildbirds()), U"");
    EXPECT_EQ(Utf8(ControlText(*ControlPlace("Label2"), Wildbirds())), " wyświetlanych ptaków");
}

TEST(FormLayout, FontsHaveTheDesignsHeightsAndWeights)
{
    struct {
        TFontRole Role;
        int PixelSize;
        bool Bold;
    } const rows[] = {
        {TFontRole::Default, 11, false},     {TFontRole::Big, 16, false},
        {TFontRole::Instruction, 19, false}, {TFontRole::GlossaryHeading, 16, true},
        {TFontRole::GlossaryWord, 16, false}, {TFontRole::Congratulation, 37, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.Role));
        EXPECT_EQ(FontStyle(row.Role).PixelSize, row.PixelSize);
        EXPECT_EQ(FontStyle(row.Role).Bold, row.Bold);
    }
    EXPECT_EQ(FontFamily, "Liberation Sans");
}

TEST(FormLayout, ButtonsHaveCaptionsTabStopsAndOperations)
{
    struct {
        const char* Name;
        const char* Caption;
        int TabStop;
        TFormOperation Operation;
        TFontRole Font;
    } const rows[] = {
        {"ButtonNastepny", "Następny obrazek", 7, TFormOperation::Next, TFontRole::Big},
        {"ButtonWyczysc", "Wyczyść", 8, TFormOperation::Clear, TFontRole::Default},
        {"ButtonZakoncz", "Zakończ", 9, TFormOperation::Close, TFontRole::Default},
        {"ButtonSprawdz", "Sprawdź", 10, TFormOperation::Check, TFontRole::Big},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TControlPlace* place = ControlPlace(row.Name);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->Kind, TControlKind::Button);
        EXPECT_EQ(Utf8(ControlText(*place, Owady())), row.Caption);
        EXPECT_EQ(Utf8(place->AccessibleName), row.Caption);
        EXPECT_EQ(place->Role, TAccessibleRole::PushButton);
        EXPECT_EQ(place->TabStop, row.TabStop);
        EXPECT_EQ(place->Operation, row.Operation);
        EXPECT_EQ(place->Font, row.Font);
    }
}

TEST(FormLayout, PicturesAndFieldsAreNumberedNamedAndOrdered)
{
    for (int k = 1; k <= PictureCount; ++k) {
        SCOPED_TRACE(k);
        const TControlPlace& image = WindowLayout[ImageId(k)];
        EXPECT_EQ(image.Number, k);
        EXPECT_EQ(Utf8(image.AccessibleName), "Obrazek " + std::to_string(k) + " z 7");
        EXPECT_EQ(image.Role, TAccessibleRole::Graphic);
        EXPECT_EQ(image.TabStop, NoTabStop);
        const TControlPlace& field = WindowLayout[EditId(k)];
        EXPECT_EQ(field.Number, k);
        EXPECT_EQ(Utf8(field.AccessibleName), "Odpowiedź " + std::to_string(k));
        EXPECT_EQ(field.Role, TAccessibleRole::EditableText);
        EXPECT_EQ(field.TabStop, k - 1);
        EXPECT_EQ(field.Font, TFontRole::Big);
    }
    const TControlPlace& row = WindowLayout[ControlId("IndicatorRow")];
    EXPECT_EQ(Utf8(row.AccessibleName), "Wyniki");
    EXPECT_EQ(row.Role, TAccessibleRole::StatusBar);
    EXPECT_EQ(row.TabStop, NoTabStop);

    // Tab stops 0..10 are each taken exactly once.
    std::vector<int> stops;
    for (const TControlPlace& place : WindowLayout)
        if (place.TabStop != NoTabStop)
            stops.push_back(place.TabStop);
    std::sort(stops.begin(), stops.end());
    EXPECT_EQ(stops, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(FormLayout, TabMovesThroughTheFieldsThenTheButtons)
{
    std::vector<std::string_view> names;
    for (TControlId id : TabOrder)
        names.push_back(WindowLayout[id].Name);
    EXPECT_EQ(names, (std::vector<std::string_view>{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                                    "ButtonNastepny", "ButtonWyczysc", "ButtonZakoncz",
                                                    "ButtonSprawdz"}));
}

TEST(FormLayout, APictureSitsCentredInItsBoxWithTheOddPixelRightAndBelow)
{
    struct {
        TLayoutSize Natural;
        TLayoutRect Expected;
    } const rows[] = {
        {{96, 106}, {72, 35, 96, 106}},
        {{191, 175}, {25, 1, 191, 175}},
        {{241, 177}, {0, 0, 241, 177}},
        {{250, 192}, {-4, -7, 250, 192}}, // larger than the box: cut on both sides
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Natural.Width);
        EXPECT_EQ(PictureInBox(row.Natural, {241, 177}), row.Expected);
    }
}

TEST(FormLayout, CirclesAndColoursOfTheWindow)
{
    EXPECT_EQ(IndicatorCircle(1), (TLayoutRect{136, 306, 24, 24}));
    EXPECT_EQ(IndicatorCircle(7), (TLayoutRect{352, 306, 24, 24}));
    EXPECT_EQ(IndicatorOutline, TColour::clBlack);
    EXPECT_EQ(IndicatorOutlineWidth, 1);
    EXPECT_EQ(IndicatorOutlineInset, 0.5);
    EXPECT_EQ(ClosedFieldText, (TRgb{96, 96, 96}));
    // The window's face is the light grey the programs have always shown.
    EXPECT_EQ(RgbOf(TColour::clBtnFace), (TRgb{239, 239, 239}));
    EXPECT_EQ(RgbOf(TColour::clWindow), (TRgb{255, 255, 255}));
    EXPECT_EQ(RgbOf(TColour::clWindowText), (TRgb{0, 0, 0}));
}

TEST(FormLayout, SizesOfTheWindowAndOfTextsThatFitThemselves)
{
    // The window is 544 x 390 with its frame: a frame of 8 x 27 pixels leaves
    // the client area 536 x 363. A frame too thick for that to hold the
    // controls' 516 x 358 leaves them exactly that, so no scroll bar shows.
    const struct {
        TLayoutSize Frame, Client;
    } frames[] = {
        {{8, 27}, {536, 363}}, {{0, 0}, {544, 390}},  {{28, 32}, {516, 358}},
        {{8, 34}, {536, 358}}, {{16, 39}, {528, 358}}, {{40, 60}, {516, 358}},
    };
    for (const auto& row : frames) {
        SCOPED_TRACE(std::to_string(row.Frame.Width) + " x " + std::to_string(row.Frame.Height));
        EXPECT_EQ(ClientSizeInFrame(row.Frame), row.Client);
    }
    // At 120 pixels per inch a window layer gives the scaled sizes.
    EXPECT_EQ(ClientSizeInFrame({8, 32}, {680, 488}, {645, 448}), (TLayoutSize{672, 456}));
    EXPECT_EQ(ClientSizeInFrame({8, 44}, {680, 488}, {645, 448}), (TLayoutSize{672, 448}));
    // The last letter's ink may reach past the advance.
    EXPECT_EQ(FittedTextWidth(200, 198), 200);
    EXPECT_EQ(FittedTextWidth(200, 199), 200);
    EXPECT_EQ(FittedTextWidth(200, 200), 201);
}

} // namespace
} // namespace nazwij
