// The window's own texts as images, drawn from hand-made outlines: a
// square for every letter, whose edges show where each letter starts, where
// the baseline lies and how high the letter stands.
#include "editions.h"
#include "geometry.h"
#include "layout.h"
#include "text_image.h"
#include "text_places.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace nazwij {
namespace {

// Every letter but a space is a square `width` units wide and `height`
// high, standing on the baseline at the letter's start.
class TSquares final : public TGlyphOutlines {
public:
    TSquares(double width, double height)
        : square_{{{0, 0, true}, {width, 0, true}, {width, height, true}, {0, height, true}}, {4}}
    {
    }

    const TGlyphOutline* Outline(TFontRole, char16_t letter) override { return letter == u' ' ? nullptr : &square_; }

private:
    TGlyphOutline square_;
};

struct TRgbPixel {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    friend bool operator==(const TRgbPixel&, const TRgbPixel&) = default;
};

TRgbPixel PixelOf(const TWindowImage& image, int x, int y)
{
    const std::uint8_t* p = image.Bytes.data() + (static_cast<std::size_t>(y) * image.Width + x) * 4;
    return image.Order == TPixelOrder::BlueGreenRedAlpha ? TRgbPixel{p[2], p[1], p[0]} : TRgbPixel{p[0], p[1], p[2]};
}

TRgbPixel RgbPixel(TColour colour)
{
    const TRgb rgb = RgbOf(colour);
    return {rgb.Red, rgb.Green, rgb.Blue};
}

const TEdition& Owoce()
{
    return *EditionForKey("owoce");
}

const TControlPlace& IdeaCredit()
{
    return *ControlPlace("Label12");
}

// At 192 per inch nothing is hinted, and the layout doubles: the credit
// line "Pomysł: szkolne zgadywanki", 11 pixels, at (280, 345) with the
// table's width of 140, is 280 x 26 device pixels. Its baseline is the
// ascent of 637 64ths below its top, (345 + 9.95) x 2 = 709.9 rows, 710,
// which is 20 rows into the control. "o" follows "P" at P's design advance,
// 1366 of 2048 at 11 pixels: 469 64ths, 14.66 device pixels, drawn from
// 14.5. A square of 256 by 1024 units is 2.75 x 11 device pixels.
TEST(TextImage, PutsEachLetterAtItsPlaceOnTheBaselineAt192)
{
    TSquares squares(256, 1024);
    const TWindowImage image = TextImage(IdeaCredit(), Owoce(), 192, TPixelOrder::BlueGreenRedAlpha, squares);
    ASSERT_EQ(image.Width, 280);
    ASSERT_EQ(image.Height, 26);
    ASSERT_EQ(image.Bytes.size(), 280u * 26 * 4);
    const TRgbPixel ink = RgbPixel(TColour::clMaroon), face = RgbPixel(TColour::clBtnFace);
    // "P" from 0 to 2.75, "o" from 14.5 to 17.25; rows 9 to 19.
    for (const int x : {0, 1, 15, 16}) {
        EXPECT_EQ(PixelOf(image, x, 9), ink) << x;
        EXPECT_EQ(PixelOf(image, x, 19), ink) << x;
        EXPECT_EQ(PixelOf(image, x, 8), face) << x;
        EXPECT_EQ(PixelOf(image, x, 20), face) << x;
    }
    for (const int x : {3, 13, 18})
        EXPECT_EQ(PixelOf(image, x, 15), face) << x;
    // Half of pixel 14 is "o"'s: half of maroon's red over the face's.
    const TRgbPixel half = PixelOf(image, 14, 15);
    EXPECT_NEAR(half.Red, (ink.Red + face.Red) / 2, 1);
    EXPECT_NEAR(half.Blue, (ink.Blue + face.Blue) / 2, 1);
}

// At the layout's resolution the Linux window's hinting stands the
// credit line's capitals 8 rows tall, from its baseline at 10 (345 + 9.95
// rows, 355, less the top at 345) up to row 2: a square as tall as the
// face's capitals (1409 units) fills row 2 with ink. Unhinted, at 120 per
// inch, it stands 9.46 rows tall and the top row it reaches is half inked.
TEST(TextImage, HintsTheHeightsAtTheLayoutsResolutionOnly)
{
    TSquares squares(1024, 1409);
    const TRgbPixel ink = RgbPixel(TColour::clMaroon), face = RgbPixel(TColour::clBtnFace);
    const TWindowImage at96 = TextImage(IdeaCredit(), Owoce(), 96, TPixelOrder::BlueGreenRedAlpha, squares);
    EXPECT_EQ(PixelOf(at96, 1, 2), ink);
    EXPECT_EQ(PixelOf(at96, 1, 9), ink);
    EXPECT_EQ(PixelOf(at96, 1, 1), face);
    EXPECT_EQ(PixelOf(at96, 1, 10), face);

    // At 120 the baseline is 443.7 rows, 444, 13 into the control at 431;
    // the square reaches up to 3.54.
    const TWindowImage at120 = TextImage(IdeaCredit(), Owoce(), 120, TPixelOrder::BlueGreenRedAlpha, squares);
    EXPECT_EQ(PixelOf(at120, 1, 12), ink);
    EXPECT_EQ(PixelOf(at120, 1, 4), ink);
    const TRgbPixel top = PixelOf(at120, 1, 3);
    EXPECT_NE(top, ink);
    EXPECT_NE(top, face);
    EXPECT_EQ(PixelOf(at120, 1, 2), face);
}

TEST(TextImage, ComesInTheOrderAsked)
{
    TSquares squares(1024, 1024);
    const TWindowImage image = TextImage(IdeaCredit(), Owoce(), 96, TPixelOrder::RedGreenBlueAlpha, squares);
    ASSERT_EQ(image.Order, TPixelOrder::RedGreenBlueAlpha);
    EXPECT_EQ(PixelOf(image, 1, 9), RgbPixel(TColour::clMaroon));
    EXPECT_EQ(image.Bytes[(9 * image.Width + 1) * 4], RgbOf(TColour::clMaroon).Red);
    EXPECT_EQ(image.Bytes[(9 * image.Width + 1) * 4 + 3], 255);
}

// A glossary word of an edition without a glossary shows nothing, and
// takes no width; a text with no outlines at all is the face alone.
TEST(TextImage, OfNoTextOrNoOutlinesIsTheFace)
{
    TSquares squares(1024, 1024);
    const TWindowImage none = TextImage(*ControlPlace("Label4"), Owoce(), 96, TPixelOrder::BlueGreenRedAlpha, squares);
    EXPECT_EQ(none.Width, 0);
    EXPECT_TRUE(none.Bytes.empty());

    class TNoOutlines final : public TGlyphOutlines {
    public:
        const TGlyphOutline* Outline(TFontRole, char16_t) override { return nullptr; }
    } nothing;
    const TWindowImage blank = TextImage(IdeaCredit(), Owoce(), 96, TPixelOrder::BlueGreenRedAlpha, nothing);
    ASSERT_EQ(blank.Width, 140);
    for (int y = 0; y < blank.Height; ++y)
        for (int x = 0; x < blank.Width; ++x)
            ASSERT_EQ(PixelOf(blank, x, y), RgbPixel(TColour::clBtnFace)) << x << "," << y;
}

} // namespace
} // namespace nazwij
