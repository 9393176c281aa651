// Everything that differs between the nine programs. Each program is built
// with one edition key; `EditionForKey` finds its row at compile time, so a
// program cannot be built for a key that is not in the table.
#pragma once

#include "quiz_state.h"

#include <array>
#include <optional>
#include <string_view>

namespace nazwij {

using TWords = std::array<std::u32string_view, PictureCount>;

// The seven pictures of an edition are built into its program and named by
// the edition's key and their number k = 1..7 (assets/<key>/<k>-<word>.svg);
// each window layer finds them in its own kind of resource by that name.
struct TPictureAssets {
    std::string_view Key;
};

// How the desktop presents a program: its name in English ("<Subject>: Polish
// words"; the Polish name is the caption), a one-line Polish comment, and
// which of its pictures serves as its icon. The quiz and the window never
// read it; the build writes it into the desktop entries and the metadata,
// and the web page's index draws that picture as the edition's icon.
struct TDesktopEntry {
    std::string_view Subject;
    std::u32string_view CommentPl;
    int IconPicture = 1;
};

struct TEdition {
    std::string_view Key;
    std::u32string_view Caption;
    int WindowLeft = 0;
    int WindowTop = 0;
    std::u32string_view InstructionLine2;
    bool HasGlossary = false;
    std::optional<TWords> Glossary;
    TWords Answers;
    TPictureAssets Pictures;
    TDesktopEntry Desktop{};

    TTexts AnswerTexts() const;
    // Whether the window shows the glossary column, and the picture box and
    // the next-picture button moved right to make room for it.
    constexpr bool ShowsGlossary() const { return HasGlossary && Glossary.has_value(); }
};

inline constexpr std::u32string_view InstructionLine1 = U"W białych polach wpisz nazwy";

inline constexpr std::array<TEdition, 9> Editions{{
    {"owady",
     U"Owady",
     202,
     109,
     U" wyświetlanych owadów",
     true,
     TWords{U"biedronka", U"komar", U"motyl", U"mrówka", U"mucha", U"pszczoła", U"pająk"},
     TWords{U"mucha", U"biedronka", U"pszczoła", U"komar", U"pająk", U"motyl", U"mrówka"},
     {"owady"},
     {"Insects", U"Nazwij po polsku owady z obrazków", 2}},
    {"wildbirds",
     U"Ptaki dzikie",
     192,
     107,
     U" wyświetlanych ptaków",
     false,
     std::nullopt,
     TWords{U"orzeł", U"bocian", U"sowa", U"łabędź", U"dzięcioł", U"pingwin", U"struś"},
     {"wildbirds"},
     {"Wild birds", U"Nazwij po polsku dzikie ptaki z obrazków", 2}},
    {"owoce",
     U"Owoce",
     202,
     109,
     U" wyświetlanych owoców",
     false,
     std::nullopt,
     TWords{U"jabłko", U"banan", U"gruszka", U"truskawka", U"cytryna", U"wiśnie", U"maliny"},
     {"owoce"},
     {"Fruit", U"Nazwij po polsku owoce z obrazków", 1}},
    {"farmbirds",
     U"Ptaki domowe",
     192,
     107,
     U" wyświetlanych ptaków",
     false,
     std::nullopt,
     TWords{U"kogut", U"gęś", U"indyk", U"kura", U"gołąb", U"kaczka", U"kurczak"},
     {"farmbirds"},
     {"Farm birds", U"Nazwij po polsku ptaki domowe z obrazków", 1}},
    {"critters",
     U"Zwierzęta 4",
     192,
     107,
     U" wyświetlanych zwierząt",
     true,
     TWords{U"mysz", U"rak", U"ryba", U"ślimak", U"wąż", U"żaba", U"żółw"},
     TWords{U"ślimak", U"żółw", U"ryba", U"wąż", U"żaba", U"rak", U"mysz"},
     {"critters"},
     {"Small animals", U"Nazwij po polsku małe zwierzęta z obrazków", 2}},
    {"warzywa",
     U"Warzywa",
     202,
     109,
     U" wyświetlanych warzyw",
     true,
     TWords{U"cebula", U"kapusta", U"kukurydza", U"marchewka", U"ogórek", U"pomidor", U"ziemniaki"},
     TWords{U"pomidor", U"cebula", U"kukurydza", U"kapusta", U"ziemniaki", U"marchewka", U"ogórek"},
     {"warzywa"},
     {"Vegetables", U"Nazwij po polsku warzywa z obrazków", 6}},
    {"bigbeasts",
     U"Zwierzęta dzikie 3",
     192,
     107,
     U" wyświetlanych zwierząt",
     false,
     std::nullopt,
     TWords{U"tygrys", U"hipopotam", U"krokodyl", U"nosorożec", U"łoś", U"niedźwiedź", U"żubr"},
     {"bigbeasts"},
     {"Big wild animals", U"Nazwij po polsku duże dzikie zwierzęta z obrazków", 5}},
    {"farmanimals",
     U"Zwierzęta domowe",
     192,
     107,
     U" wyświetlanych zwierząt",
     false,
     std::nullopt,
     TWords{U"kot", U"koza", U"krowa", U"owca", U"pies", U"świnia", U"koń"},
     {"farmanimals"},
     {"Farm animals", U"Nazwij po polsku zwierzęta domowe z obrazków", 3}},
    {"savanna",
     U"Zwierzęta dzikie",
     192,
     107,
     U" wyświetlanych zwierząt",
     false,
     std::nullopt,
     TWords{U"lew", U"słoń", U"kangur", U"zebra", U"wielbłąd", U"żyrafa", U"małpa"},
     {"savanna"},
     {"Wild animals", U"Nazwij po polsku dzikie zwierzęta z obrazków", 6}},
}};

// The row for a key, or nullptr. Usable in constant expressions.
constexpr const TEdition* EditionForKey(std::string_view key)
{
    for (const TEdition& edition : Editions)
        if (edition.Key == key)
            return &edition;
    return nullptr;
}

// Whether a key names an edition, for static_assert: GCC does not treat a
// pointer compared with nullptr as a constant in a sanitizer build, so this
// compares the keys themselves.
constexpr bool IsEditionKey(std::string_view key)
{
    for (const TEdition& edition : Editions)
        if (edition.Key == key)
            return true;
    return false;
}

} // namespace nazwij
