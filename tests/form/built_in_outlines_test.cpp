// The outlines the build stores for the layers that draw the texts as
// images (Windows, the web page): every letter of every text is there in its role's face, and each is
// the outline whose heights the table's hinting was measured on.
#include "built_in_outlines.h"
#include "text_places.h"
#include "text_utf16.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace nazwij {
namespace {

TEST(BuiltInOutlines, HoldEachLetterOfTheTextsOnceInItsFaceAndNoOther)
{
    std::set<std::pair<bool, char16_t>> used;
    for (const TTextPlaces& text : AllTextPlaces())
        for (const char16_t letter : Utf16(text.Text))
            used.insert({FontStyle(text.Font).Bold, letter});
    std::set<std::pair<bool, char16_t>> stored;
    for (const TStoredOutline& outline : StoredOutlines()) {
        EXPECT_TRUE(stored.insert({outline.Bold, outline.Letter}).second)
            << "letter " << int(outline.Letter) << " is stored twice";
        EXPECT_EQ(outline.Points.size() % 3, 0u) << "letter " << int(outline.Letter);
        EXPECT_TRUE(IsWellFormed(OutlineOf(outline))) << "letter " << int(outline.Letter);
    }
    EXPECT_EQ(stored, used);
}

// The table's hinting lists every height a letter's points have, read from
// the same face: the stored outline has exactly those, so it is that
// letter in that face (a bold letter is stored in the bold face).
TEST(BuiltInOutlines, HaveTheHeightsTheHintingWasMeasuredOn)
{
    TBuiltInOutlines outlines;
    ASSERT_FALSE(AllLetterHinting().empty());
    for (const TLetterHinting& hinting : AllLetterHinting()) {
        const TGlyphOutline* outline = outlines.Outline(hinting.Font, hinting.Letter);
        ASSERT_NE(outline, nullptr) << "letter " << int(hinting.Letter);
        std::set<double> heights;
        for (const TOutlinePoint& point : outline->Points)
            heights.insert(point.Y);
        std::set<double> hinted;
        for (const THintedHeight& height : hinting.Heights)
            hinted.insert(height.Design);
        EXPECT_EQ(heights, hinted) << "letter " << int(hinting.Letter) << " in role " << int(hinting.Font);
        // The same object each time: a layer draws from it while it lives.
        EXPECT_EQ(outlines.Outline(hinting.Font, hinting.Letter), outline);
    }
}

TEST(BuiltInOutlines, OfALetterNoTextOfTheFaceUsesIsNone)
{
    TBuiltInOutlines outlines;
    EXPECT_EQ(outlines.Outline(TFontRole::Default, u'\u4E2D'), nullptr);
    // A letter stored for one face only is none in the other face's roles.
    int oneFaceOnly = 0;
    for (const TStoredOutline& stored : StoredOutlines()) {
        bool inOther = false;
        for (const TStoredOutline& other : StoredOutlines())
            inOther = inOther || (other.Bold != stored.Bold && other.Letter == stored.Letter);
        if (inOther)
            continue;
        ++oneFaceOnly;
        const TFontRole otherRole = stored.Bold ? TFontRole::Default : TFontRole::Congratulation;
        ASSERT_NE(FontStyle(otherRole).Bold, stored.Bold);
        EXPECT_EQ(outlines.Outline(otherRole, stored.Letter), nullptr) << "letter " << int(stored.Letter);
    }
    EXPECT_GT(oneFaceOnly, 0);
}

} // namespace
} // namespace nazwij
