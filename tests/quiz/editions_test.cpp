/*
 * Compares the table of quiz editions with copies of its contents typed out here, so that a slip
 * in the table shows up as a difference. One copy holds window position and glossary flag and is
 * matched by index; the other holds the words and is matched through EditionForKey. A new or moved
 * edition therefore has to be entered at the same place in the first copy and under its key in the
 * second. The remaining tests pin the lookup and the exact code points of some Polish words.
 */
#include "editions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace nazwij {
namespace {

// Row i belongs to Editions[i]; the key is there to prove that both tables are in the same order.
struct Expected {
    std::string_view key;
    int left;
    int top;
    bool glossary;
};

// Position and layout variant of every edition.
constexpr Expected Table[] = {
    {"owady", 202, 109, true},      {"wildbirds", 192, 107, false},   {"owoce", 202, 109, false},
    {"farmbirds", 192, 107, false}, {"critters", 192, 107, true},     {"warzywa", 202, 109, true},
    {"bigbeasts", 192, 107, false}, {"farmanimals", 192, 107, false}, {"savanna", 192, 107, false},
};

TEST(Editions, EveryRowIsCompleteAndConsistent)
{
    // Both tables are indexed with the same i below, so different lengths must stop the test
    // first.
    ASSERT_EQ(std::size(Table), Editions.size());
    std::set<std::string_view> keys;
    for (std::size_t i = 0; i < Editions.size(); ++i) {
        const TEdition& edition = Editions[i];
        SCOPED_TRACE(std::string(edition.Key));
        // insert() reports false in its second member when the key is already in the set.
        EXPECT_TRUE(keys.insert(edition.Key).second) << "duplicate key";
        EXPECT_EQ(edition.Key, Table[i].key);
        EXPECT_EQ(edition.WindowLeft, Table[i].left);
        EXPECT_EQ(edition.WindowTop, Table[i].top);
        EXPECT_EQ(edition.HasGlossary, Table[i].glossary);
        // The flag and the optional word list say the same thing twice and must not drift apart.
        EXPECT_EQ(edition.Glossary.has_value(), edition.HasGlossary);
        EXPECT_FALSE(edition.Caption.empty());
        // Calling front() on an empty text is undefined, hence the assertion before it.
        ASSERT_FALSE(edition.InstructionLine2.empty());
        EXPECT_EQ(edition.InstructionLine2.front(), U' ');
        // Catches a row that was given the picture set of another edition.
        EXPECT_EQ(edition.Pictures.Key, edition.Key);
        EXPECT_FALSE(edition.Desktop.Subject.empty());
        EXPECT_FALSE(edition.Desktop.CommentPl.empty());
        // Pictures are numbered from 1, so 0 is as wrong as PictureCount + 1.
        EXPECT_GE(edition.Desktop.IconPicture, 1);
        EXPECT_LE(edition.Desktop.IconPicture, PictureCount);

        // A set drops repeated words, so fewer than seven entries mean that two pictures share an
        // answer.
        std::set<std::u32string_view> answers(edition.Answers.begin(), edition.Answers.end());
        EXPECT_EQ(answers.size(), 7u) << "answers must be seven different words";
        for (std::u32string_view answer : edition.Answers) {
            EXPECT_FALSE(answer.empty());
            // Answers are compared with case, so a capital here would have to be typed by the
            // player. Only A to Z is looked at; a capital such as Ł is left to the comparison with
            // ExactWords.
            EXPECT_TRUE(std::none_of(answer.begin(), answer.end(), [](char32_t c) { return c >= U'A' && c <= U'Z'; }));
        }
        if (edition.Glossary) {
            std::set<std::u32string_view> glossary(edition.Glossary->begin(), edition.Glossary->end());
            // Compared as sets: the glossary has to offer exactly the answer words, but may list
            // them in another order.
            EXPECT_EQ(glossary, answers);
        }
    }
}

// Every caption and answer word, letter for letter: the end-to-end tests
// type the answers from the table itself, and the desktop entries take the
// caption from it, so only this catches a typo in it. The icon is named by
// the answer of its picture, so a renumbered picture cannot turn another one
// into the program's icon.
struct Words {
    std::string_view key;
    std::u32string_view caption;
    std::u32string_view line2;
    // In picture order: answers[k - 1] is the word for picture k.
    TWords answers;
    std::u32string_view icon;
};

// The comparison goes code point by code point, so accented letters have to be typed here as
// single characters, ó as U+00F3 and not as o with a combining accent.
const Words ExactWords[] = {
    {"owady",
     U"Owady",
     U" wyświetlanych owadów",
     {U"mucha", U"biedronka", U"pszczoła", U"komar", U"pająk", U"motyl", U"mrówka"},
     U"biedronka"},
    {"wildbirds",
     U"Ptaki dzikie",
     U" wyświetlanych ptaków",
     {U"orzeł", U"bocian", U"sowa", U"łabędź", U"dzięcioł", U"pingwin", U"struś"},
     U"bocian"},
    {"owoce",
     U"Owoce",
     U" wyświetlanych owoców",
     {U"jabłko", U"banan", U"gruszka", U"truskawka", U"cytryna", U"wiśnie", U"maliny"},
     U"jabłko"},
    {"farmbirds",
     U"Ptaki domowe",
     U" wyświetlanych ptaków",
     {U"kogut", U"gęś", U"indyk", U"kura", U"gołąb", U"kaczka", U"kurczak"},
     U"kogut"},
    {"critters",
     U"Zwierzęta 4",
     U" wyświetlanych zwierząt",
     {U"ślimak", U"żółw", U"ryba", U"wąż", U"żaba", U"rak", U"mysz"},
     U"żółw"},
    {"warzywa",
     U"Warzywa",
     U" wyświetlanych warzyw",
     {U"pomidor", U"cebula", U"kukurydza", U"kapusta", U"ziemniaki", U"marchewka", U"ogórek"},
     U"marchewka"},
    {"bigbeasts",
     U"Zwierzęta dzikie 3",
     U" wyświetlanych zwierząt",
     {U"tygrys", U"hipopotam", U"krokodyl", U"nosorożec", U"łoś", U"niedźwiedź", U"żubr"},
     U"łoś"},
    {"farmanimals",
     U"Zwierzęta domowe",
     U" wyświetlanych zwierząt",
     {U"kot", U"koza", U"krowa", U"owca", U"pies", U"świnia", U"koń"},
     U"krowa"},
    {"savanna",
     U"Zwierzęta dzikie",
     U" wyświetlanych zwierząt",
     {U"lew", U"słoń", U"kangur", U"zebra", U"wielbłąd", U"żyrafa", U"małpa"},
     U"żyrafa"},
};

TEST(Editions, CaptionsAndAnswersAreExact)
{
    for (const Words& expected : ExactWords) {
        SCOPED_TRACE(std::string(expected.key));
        const TEdition* edition = EditionForKey(expected.key);
        // The edition is dereferenced on the next lines, so an unknown key must stop the test.
        ASSERT_NE(edition, nullptr);
        EXPECT_TRUE(edition->Caption == expected.caption);
        EXPECT_TRUE(edition->InstructionLine2 == expected.line2);
        for (int k = 1; k <= PictureCount; ++k)
            EXPECT_TRUE(edition->Answers[k - 1] == expected.answers[k - 1]) << "answer " << k;
        // These two bounds protect the index in the last check of the loop.
        ASSERT_GE(edition->Desktop.IconPicture, 1);
        ASSERT_LE(edition->Desktop.IconPicture, PictureCount);
        // For owady the icon word is biedronka, the second answer, so IconPicture has to be 2.
        EXPECT_TRUE(edition->Answers[edition->Desktop.IconPicture - 1] == expected.icon) << "the icon's picture";
    }
}

TEST(Editions, LookupByKey)
{
    // Evaluated by the compiler, so IsEditionKey must stay usable in constant expressions. The key
    // has to match whole and with case: "Owady" is a caption, not a key.
    static_assert(IsEditionKey("owady") && IsEditionKey("savanna"));
    static_assert(!IsEditionKey("ptaki") && !IsEditionKey("Owady") && !IsEditionKey(""));
    // Addresses are compared: the lookup returns a pointer into the table itself, here to the
    // first and the last of its nine rows.
    EXPECT_EQ(EditionForKey("owady"), &Editions[0]);
    EXPECT_EQ(EditionForKey("savanna"), &Editions[8]);
    EXPECT_EQ(EditionForKey("ptaki"), nullptr);
    EXPECT_EQ(EditionForKey("warzywa")->Caption, U"Warzywa");
    EXPECT_EQ(EditionForKey("critters")->Caption, U"Zwierzęta 4");
    EXPECT_EQ(EditionForKey("bigbeasts")->Caption, U"Zwierzęta dzikie 3");
}

TEST(Editions, PolishTextsAreExact)
{
    EXPECT_EQ(EditionForKey("owady")->InstructionLine2, U" wyświetlanych owadów");
    EXPECT_EQ(EditionForKey("owoce")->InstructionLine2, U" wyświetlanych owoców");
    EXPECT_EQ(EditionForKey("warzywa")->InstructionLine2, U" wyświetlanych warzyw");
    // Spelled with escapes, so the expected code points do not depend on how this source file is
    // encoded. Index 3 is the answer for picture 4.
    EXPECT_EQ(EditionForKey("wildbirds")->Answers[3], U"\u0142ab\u0119d\u017A"); // łabędź
    EXPECT_EQ(EditionForKey("bigbeasts")->Answers[5], U"nied\u017Awied\u017A"); // niedźwiedź
    EXPECT_EQ(EditionForKey("critters")->Answers[1], U"\u017C\u00F3\u0142w"); // żółw
}

} // namespace
} // namespace nazwij
