// The generated table of text places against places worked out here from
// the faces' design advances, and the letter steps a window takes from it
// at its resolution.
#include "editions.h"
#include "layout.h"
#include "text_places.h"

#include <gtest/gtest.h>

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

struct TStepsCase {
    const char* Name;
    std::vector<std::int32_t> Places;
    int Dpi;
    std::vector<int> Steps;
};

class TLetterSteps : public testing::TestWithParam<TStepsCase> {};

TEST_P(TLetterSteps, RoundEachStartThenTakeDifferences)
{
    const TStepsCase& c = GetParam();
    EXPECT_EQ(LetterSteps(c.Places, c.Dpi), c.Steps);
}

// Three letters a pixel and a half wide: 96, 192, 288 64ths.
INSTANTIATE_TEST_SUITE_P(Worked, TLetterSteps,
                         testing::Values(
                             // Starts 1.5, 3, 4.5 round to 2, 3, 5; rounding each width would give 2, 2, 2.
                             TStepsCase{"halves_round_up_at_96", {0, 96, 192, 288}, 96, {2, 1, 2}},
                             // Starts 2.25, 4.5, 6.75 round to 2, 5, 7.
                             TStepsCase{"at_144", {0, 96, 192, 288}, 144, {2, 3, 2}},
                             TStepsCase{"at_192_each_width_doubles", {0, 96, 192, 288}, 192, {3, 3, 3}},
                             TStepsCase{"no_letters_no_steps", {0}, 144, {}},
                             // "Dosk" of the congratulation at 37 pixels: starts 0, 1710, 3156,
                             // 4472, 5788 64ths. At 96: 26.7, 49.3, 69.9, 90.4 pixels.
                             TStepsCase{"congratulation_at_96", {0, 1710, 3156, 4472, 5788}, 96, {27, 22, 21, 20}},
                             // At 144: 40.1, 74.0, 104.8, 135.7 pixels.
                             TStepsCase{"congratulation_at_144", {0, 1710, 3156, 4472, 5788}, 144, {40, 34, 31, 31}}),
                         [](const testing::TestParamInfo<TStepsCase>& info) { return std::string(info.param.Name); });

TEST(LetterSteps, OfATableTextAddUpToItsAdvanceAtTheResolution)
{
    const TTextPlaces& places = *TextPlaces(U"Doskonale !!!", TFontRole::Congratulation);
    const std::vector<int> at96 = LetterSteps(places.Places, 96);
    const std::vector<int> at144 = LetterSteps(places.Places, 144);
    ASSERT_EQ(at96.size(), places.Text.size());
    ASSERT_EQ(at144.size(), places.Text.size());
    int sum96 = 0, sum144 = 0;
    for (std::size_t i = 0; i < at96.size(); ++i) {
        sum96 += at96[i];
        sum144 += at144[i];
    }
    // 14990 64ths: 234.2 pixels at 96 per inch, 351.3 at 144.
    EXPECT_EQ(sum96, 234);
    EXPECT_EQ(sum144, 351);
}

struct TBaselineCase {
    const char* Name;
    TFontRole Font;
    int Dpi;
    int Baseline;
};

class TBaselineBelowTop : public testing::TestWithParam<TBaselineCase> {};

TEST_P(TBaselineBelowTop, IsTheAscentInQtsSixtyFourthsThenRounded)
{
    const TBaselineCase& c = GetParam();
    EXPECT_EQ(BaselineBelowTop(c.Font, c.Dpi), c.Baseline);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, TBaselineBelowTop,
    testing::Values(
        // 1854/2048 of 11 pixels: 9.958, 637 64ths.
        TBaselineCase{"default_at_96", TFontRole::Default, 96, 10},
        // 14.484 pixels, 927 64ths: 14.48 rounds down.
        TBaselineCase{"glossary_word_at_96", TFontRole::GlossaryWord, 96, 14},
        TBaselineCase{"instruction_at_96", TFontRole::Instruction, 96, 17},
        // 33.495 pixels are 2143.7 64ths, so 2144: 33.5, which rounds up.
        // The fault of rounding the ascent once, which gives 33.
        TBaselineCase{"congratulation_at_96_rounds_twice", TFontRole::Congratulation, 96, 34},
        // 74 pixels: 66.99, 4287 64ths, 66.98.
        TBaselineCase{"congratulation_at_192", TFontRole::Congratulation, 192, 67},
        // 23.75 pixels: 21.4996, 1376 64ths = 21.5, up to 22 (once: 21).
        TBaselineCase{"instruction_at_120_rounds_twice", TFontRole::Instruction, 120, 22},
        // 16.5 pixels: 14.937, 956 64ths.
        TBaselineCase{"default_at_144", TFontRole::Default, 144, 15}),
    [](const testing::TestParamInfo<TBaselineCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace nazwij
