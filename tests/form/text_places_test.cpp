// The generated table of text places against places worked out here from
// the faces' design advances and ascender and the hinting of two letters
// as the Linux window draws them, and where a layer that draws the letters
// itself puts them at its resolution.
#include "editions.h"
#include "layout.h"
#include "text_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nazwij {
namespace {

// The design advances of Liberation Sans (the same as Arial's, in 2048ths
// of an em) of the letters of the two texts below, written out from the
// faces' metrics rather than read from them.
const std::map<char32_t, int> RegularAdvances{
    {U'P', 1366}, {U'o', 1139}, {U'm', 1706}, {U'y', 1024}, {U's', 1024}, {U'ł', 455},
    {U':', 569},  {U' ', 569},  {U'z', 1024}, {U'k', 1024}, {U'l', 455},  {U'n', 1139},
    {U'e', 1139}, {U'g', 1139}, {U'a', 1139}, {U'd', 1139}, {U'w', 1479}, {U'i', 455},
};
const std::map<char32_t, int> BoldAdvances{
    {U'D', 1479}, {U'o', 1251}, {U's', 1139}, {U'k', 1139}, {U'n', 1251},
    {U'a', 1139}, {U'l', 569},  {U'e', 1139}, {U' ', 569},  {U'!', 682},
};

// Qt places each letter one design advance, at the font's pixel size and
// cut to whole 64ths of a pixel, after the one before; neither text has a
// pair that the faces kern.
std::vector<std::int32_t> DesignPlaces(std::u32string_view text, const std::map<char32_t, int>& advances, int pixelSize)
{
    std::vector<std::int32_t> places{0};
    for (const char32_t letter : text)
        places.push_back(places.back() + advances.at(letter) * pixelSize * PlaceUnitsPerPixel / 2048);
    return places;
}

struct TOracleCase {
    const char* Name;
    std::u32string_view Text;
    TFontRole Font;
    const std::map<char32_t, int>* Advances;
    int PixelSize;
    bool Bold;
    int ExpectedFittedWidth; // the advance rounded: neither last letter's ink reaches past it
};

class TTextPlacesOracle : public testing::TestWithParam<TOracleCase> {};

TEST_P(TTextPlacesOracle, PlacesAreTheDesignAdvancesAtTheFontsSize)
{
    const TOracleCase& c = GetParam();
    // The sizes the design gives these roles.
    ASSERT_EQ(FontStyle(c.Font).PixelSize, c.PixelSize);
    ASSERT_EQ(FontStyle(c.Font).Bold, c.Bold);
    const TTextPlaces* places = TextPlaces(c.Text, c.Font);
    ASSERT_NE(places, nullptr);
    const std::vector<std::int32_t> expected = DesignPlaces(c.Text, *c.Advances, c.PixelSize);
    EXPECT_EQ(std::vector<std::int32_t>(places->Places.begin(), places->Places.end()), expected);
    EXPECT_EQ(places->FittedWidth, c.ExpectedFittedWidth);
    EXPECT_EQ((expected.back() + PlaceUnitsPerPixel / 2) / PlaceUnitsPerPixel, c.ExpectedFittedWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TTextPlacesOracle,
    testing::Values(
        // 8951 64ths: 139.9 pixels.
        TOracleCase{"idea_credit", U"Pomysł: szkolne zgadywanki", TFontRole::Default, &RegularAdvances, 11, false, 140},
        // 14990 64ths: 234.2 pixels.
        TOracleCase{"congratulation", U"Doskonale !!!", TFontRole::Congratulation, &BoldAdvances, 37, true, 234}),
    [](const testing::TestParamInfo<TOracleCase>& info) { return std::string(info.param.Name); });

TEST(TextPlaces, AreFoundByTextAndFontRoleTogether)
{
    const TTextPlaces* places = TextPlaces(U"Doskonale !!!", TFontRole::Congratulation);
    ASSERT_NE(places, nullptr);
    EXPECT_EQ(places->Font, TFontRole::Congratulation);
    EXPECT_EQ(TextPlaces(U"Doskonale !!!", TFontRole::Default), nullptr);
    EXPECT_EQ(TextPlaces(U"Doskonale", TFontRole::Congratulation), nullptr);
    EXPECT_EQ(TextPlaces(ControlPlace("LabelDoskonale")->Text, TFontRole::Congratulation), places);
}

std::size_t Utf16Length(std::u32string_view text)
{
    std::size_t length = 0;
    for (const char32_t c : text)
        length += c >= 0x10000 ? 2 : 1;
    return length;
}

// Every text a window draws itself, in every edition, is in the table in
// its control's font, with a place for each UTF-16 unit and its end; a
// glossary word of an edition without a glossary is not drawn, and takes
// no width.
TEST(TextPlaces, HoldEveryStaticTextOfEveryEdition)
{
    for (const TEdition& edition : Editions)
        for (const TControlPlace& place : WindowLayout) {
            if (place.Kind != TControlKind::Text)
                continue;
            SCOPED_TRACE(std::string(edition.Key) + " " + std::string(place.Name));
            const TTextPlaces* places = TextPlaces(place, edition);
            if (ControlText(place, edition).empty()) {
                EXPECT_EQ(places, nullptr);
                EXPECT_EQ(FittedWidthOf(place, edition), 0);
                continue;
            }
            ASSERT_NE(places, nullptr);
            EXPECT_EQ(places->Font, place.Font);
            EXPECT_EQ(places->Text, ControlText(place, edition));
            ASSERT_EQ(places->Places.size(), Utf16Length(places->Text) + 1);
            EXPECT_EQ(places->Places.front(), 0);
            for (std::size_t i = 1; i < places->Places.size(); ++i)
                EXPECT_GT(places->Places[i], places->Places[i - 1]) << "letter " << i;
            // At least the advance, rounded; a little more where the last
            // letter's ink reaches past it ("r" by a pixel and a half).
            const int advance = (places->Places.back() + PlaceUnitsPerPixel / 2) / PlaceUnitsPerPixel;
            EXPECT_GE(places->FittedWidth, advance);
            EXPECT_LE(places->FittedWidth, advance + 3);
        }
}

// The face's ascender, 1854 of its 2048 units (Liberation Sans's, as
// Arial's), written out here: Qt's ascent of each role is it at the role's
// pixel size, to the nearest 64th.
TEST(TextPlaces, AscentsAreTheFacesAscenderAtEachRolesSize)
{
    for (const TFontRole role : {TFontRole::Default, TFontRole::Big, TFontRole::Instruction,
                                 TFontRole::GlossaryHeading, TFontRole::GlossaryWord, TFontRole::Congratulation}) {
        const int pixels = FontStyle(role).PixelSize;
        EXPECT_EQ(AscentOf(role), (1854 * pixels * PlaceUnitsPerPixel + 1024) / 2048) << "at " << pixels << " pixels";
    }
}

struct TLetterLeftCase {
    const char* Name;
    int ControlLeft;
    std::int32_t Place;
    int Dpi;
    double Left;
};

class TLetterLeft : public testing::TestWithParam<TLetterLeftCase> {};

TEST_P(TLetterLeft, IsOnAQuarterPixelAsQtDrawsIt)
{
    const TLetterLeftCase& c = GetParam();
    EXPECT_EQ(DeviceLetterLeft(c.ControlLeft, c.Place, c.Dpi), c.Left);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, TLetterLeft,
    testing::Values(
        TLetterLeftCase{"first_letter", 280, 0, 96, 0},
        // 100 64ths: 1.5625 pixels, down to the quarter.
        TLetterLeftCase{"down_to_the_quarter", 280, 100, 96, 1.5},
        // 111 64ths: 1.734, and the 64th Qt adds takes it to 1.75.
        TLetterLeftCase{"a_64th_below_a_quarter", 280, 111, 96, 1.75},
        TLetterLeftCase{"a_64th_below_a_pixel", 280, 127, 96, 2},
        // The control at 30 layout pixels lies at 37.5 device pixels and is drawn from 38.
        TLetterLeftCase{"control_between_pixels", 30, 0, 120, -0.5},
        TLetterLeftCase{"letter_in_a_control_between_pixels", 30, 96, 120, 1.25},
        // 150 64ths: 2.34 pixels.
        TLetterLeftCase{"at_144", 30, 100, 144, 2.25},
        // The credit line's "o", 469 64ths: 14.66 pixels at 192 per inch.
        TLetterLeftCase{"at_192", 280, 469, 192, 14.5}),
    [](const testing::TestParamInfo<TLetterLeftCase>& info) { return std::string(info.param.Name); });

struct TBaselineCase {
    const char* Name;
    int ControlTop;
    std::int32_t Ascent;
    int Dpi;
    int Baseline;
};

class TBaseline : public testing::TestWithParam<TBaselineCase> {};

TEST_P(TBaseline, IsTheNearestRowToTheScaledAscentBelowTheTop)
{
    const TBaselineCase& c = GetParam();
    EXPECT_EQ(DeviceBaseline(c.ControlTop, c.Ascent, c.Dpi), c.Baseline);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, TBaseline,
    testing::Values(
        // The instruction: 8 + 17.2 = 25.2 rows, 25, which is 17 below its top.
        TBaselineCase{"instruction_at_96", 8, 1101, 96, 17},
        // 31.5 rows (31.504): 32, less the top at 10.
        TBaselineCase{"instruction_at_120", 8, 1101, 120, 22},
        // 6 + 33.5 = 39.5 rows: halves go down a row.
        TBaselineCase{"congratulation_half_a_row", 6, 2144, 96, 34},
        // A glossary word at 90: 130.6 rows, 131, less its top at 112.5, drawn from 113.
        TBaselineCase{"top_between_pixels", 90, 927, 120, 18},
        TBaselineCase{"credit_at_192", 345, 637, 192, 20}),
    [](const testing::TestParamInfo<TBaselineCase>& info) { return std::string(info.param.Name); });

// What the Linux window's hinting does to two letters at the layout's
// resolution, as its screen shows them: the capitals of the 11-pixel
// credit lines stand 8 rows tall (7.6 unhinted), and the small letters of
// the 16-pixel glossary 9 rows (8.45 unhinted); the baseline stays.
TEST(LetterHinting, PutsTheHeightsOnWholeRowsAsLinuxDrawsThem)
{
    struct TCase {
        TFontRole Font;
        char16_t Letter;
        std::int32_t Design;
        std::int32_t Hinted;
    };
    for (const TCase& c : {TCase{TFontRole::Default, u'N', 0, 0}, TCase{TFontRole::Default, u'N', 1409, 8 * 64},
                           TCase{TFontRole::GlossaryWord, u'z', 0, 0},
                           TCase{TFontRole::GlossaryWord, u'z', 1082, 9 * 64}}) {
        const TLetterHinting* hinting = LetterHinting(c.Font, c.Letter);
        ASSERT_NE(hinting, nullptr) << char(c.Letter);
        const auto height = std::find_if(hinting->Heights.begin(), hinting->Heights.end(),
                                         [&](const THintedHeight& h) { return h.Design == c.Design; });
        ASSERT_NE(height, hinting->Heights.end()) << char(c.Letter) << " " << c.Design;
        EXPECT_EQ(height->Hinted, c.Hinted) << char(c.Letter) << " " << c.Design;
    }
    EXPECT_EQ(LetterHinting(TFontRole::Default, u' '), nullptr);
    EXPECT_EQ(LetterHinting(TFontRole::Big, u'N'), nullptr);
}

struct TRoleBaselineCase {
    const char* Name;
    TFontRole Font;
    int Dpi;
    int Baseline;
};

class TBaselineBelowTop : public testing::TestWithParam<TRoleBaselineCase> {};

TEST_P(TBaselineBelowTop, IsTheAscentInQtsSixtyFourthsThenRounded)
{
    const TRoleBaselineCase& c = GetParam();
    EXPECT_EQ(BaselineBelowTop(c.Font, c.Dpi), c.Baseline);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, TBaselineBelowTop,
    testing::Values(
        // 1854/2048 of 11 pixels: 9.958, 637 64ths.
        TRoleBaselineCase{"default_at_96", TFontRole::Default, 96, 10},
        // 14.484 pixels, 927 64ths: 14.48 rounds down.
        TRoleBaselineCase{"glossary_word_at_96", TFontRole::GlossaryWord, 96, 14},
        TRoleBaselineCase{"instruction_at_96", TFontRole::Instruction, 96, 17},
        // 33.495 pixels are 2143.7 64ths, so 2144: 33.5, which rounds up.
        // The fault of rounding the ascent once, which gives 33.
        TRoleBaselineCase{"congratulation_at_96_rounds_twice", TFontRole::Congratulation, 96, 34},
        // 74 pixels: 66.99, 4287 64ths, 66.98.
        TRoleBaselineCase{"congratulation_at_192", TFontRole::Congratulation, 192, 67},
        // 23.75 pixels: 21.4996, 1376 64ths = 21.5, up to 22 (once: 21).
        TRoleBaselineCase{"instruction_at_120_rounds_twice", TFontRole::Instruction, 120, 22},
        // 16.5 pixels: 14.937, 956 64ths.
        TRoleBaselineCase{"default_at_144", TFontRole::Default, 144, 15}),
    [](const testing::TestParamInfo<TRoleBaselineCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace nazwij
