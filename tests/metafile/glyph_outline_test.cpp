// Glyph outlines refused where their contours do not add up to their
// points, and drawn by the software rasterizer, on outlines whose edges
// lie on pixel edges, so that every checked pixel is fully inside or fully
// outside, and on curves whose area is known.
#include "glyph_outline.h"
#include "glyph_raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace nazwij::test {
namespace {

struct TWellFormedCase {
    const char* Name;
    std::size_t Points;
    std::vector<std::uint32_t> Sizes;
    bool WellFormed;
};

class TOutlineWellFormed : public testing::TestWithParam<TWellFormedCase> {};

TEST_P(TOutlineWellFormed, WhenItsContoursAddUpToItsPoints)
{
    const TWellFormedCase& c = GetParam();
    TGlyphOutline outline;
    outline.Points.resize(c.Points);
    outline.ContourSizes = c.Sizes;
    EXPECT_EQ(IsWellFormed(outline), c.WellFormed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TOutlineWellFormed,
    testing::Values(TWellFormedCase{"contours_add_up", 7, {3, 4}, true},
                    TWellFormedCase{"no_points", 0, {}, true},
                    TWellFormedCase{"a_point_left_over", 8, {3, 4}, false},
                    TWellFormedCase{"contours_past_the_points", 6, {3, 4}, false},
                    // Sizes whose sum wraps round to the count.
                    TWellFormedCase{"sizes_that_wrap", 2, {3, 0xFFFFFFFF}, false},
                    TWellFormedCase{"points_past_the_limit", MaxGlyphOutlinePoints + 1, {MaxGlyphOutlinePoints + 1}, false}),
    [](const testing::TestParamInfo<TWellFormedCase>& info) { return std::string(info.param.Name); });

constexpr TRasterPixel White{255, 255, 255, 255};
constexpr TColourRef Ink{200, 0, 0};
constexpr TRasterPixel InkPixel{0, 0, 200, 255};

// A square from (left, bottom) to (right, top) in the outline's units, y upwards.
TGlyphOutline Square(double left, double bottom, double right, double top)
{
    return {{{left, bottom, true}, {right, bottom, true}, {right, top, true}, {left, top, true}}, {4}};
}

// How much ink the image holds, in pixels' worth: a fully inked pixel is 1.
double InkArea(const TRasterImage& image)
{
    double area = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            area += (255 - image.Pixel(x, y).Green) / 255.0;
    return area;
}

TEST(GlyphFill, PutsTheOriginOnTheBaselineWithHeightsUpwards)
{
    // Units 1..2 across and 1..2 up, from an origin at (1, 4): pixel (2, 2).
    TRasterImage image(5, 5, White);
    FillGlyph(image, Square(1, 1, 2, 2), {1, 4, 1}, Ink);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(image.Pixel(x, y), (x == 2 && y == 2) ? InkPixel : White) << x << "," << y;
}

TEST(GlyphFill, ScalesFromTheOrigin)
{
    // 100 units a pixel: 100..300 across and 0..100 up is pixels 1 and 2 of the row above the baseline.
    TRasterImage image(4, 3, White);
    FillGlyph(image, Square(100, 0, 300, 100), {0, 2, 0.01}, Ink);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.Pixel(x, y), (y == 1 && (x == 1 || x == 2)) ? InkPixel : White) << x << "," << y;
}

TEST(GlyphFill, HalfAPixelOfInkIsHalfTheColour)
{
    TRasterImage image(2, 1, White);
    FillGlyph(image, Square(0, 0, 0.5, 1), {0, 1, 1}, Ink);
    const TRasterPixel half = image.Pixel(0, 0);
    EXPECT_NEAR(half.Green, 128, 1);
    EXPECT_NEAR(half.Red, 228, 1);
    EXPECT_EQ(image.Pixel(1, 0), White);
}

TEST(GlyphFill, FillsInsideContoursThatTurnTheSameWayAndNotInHoles)
{
    // An outer square and, turning the other way, a hole: the non-zero rule
    // leaves the hole empty; a second square turning the same way as the
    // outer one fills as one.
    TGlyphOutline ring = Square(0, 0, 3, 3);
    const TGlyphOutline hole = Square(1, 1, 2, 2);
    ring.Points.insert(ring.Points.end(), hole.Points.rbegin(), hole.Points.rend());
    ring.ContourSizes.push_back(4);
    TRasterImage image(3, 3, White);
    FillGlyph(image, ring, {0, 3, 1}, Ink);
    EXPECT_EQ(image.Pixel(1, 1), White);
    EXPECT_EQ(image.Pixel(0, 0), InkPixel);
    EXPECT_EQ(image.Pixel(2, 2), InkPixel);
}

TEST(GlyphFill, BendsThroughControlPoints)
{
    // (0, 0) to (2, 0) bent by the control point (1, 2): the parabola's
    // segment over its chord is two thirds of the triangle under the
    // control point, 4/3 units, 85.3 pixels at 8 pixels a unit. A straight
    // line through the control point would give the whole triangle, 128.
    const TGlyphOutline arch{{{0, 0, true}, {1, 2, false}, {2, 0, true}}, {3}};
    TRasterImage image(20, 20, White);
    FillGlyph(image, arch, {2, 18, 8}, Ink);
    EXPECT_NEAR(InkArea(image), 4.0 / 3 * 64, 0.5);
}

TEST(GlyphFill, PutsACurvePointBetweenTwoControlPoints)
{
    // Four control points and no point on the curve: the curve runs through
    // the midpoints between them, a square of area 1 with a parabolic
    // segment of 1/6 on each side, 5/3 units; 166.7 pixels at 10 a unit.
    // The lines the curve is cut into stray inside it by up to a sixteenth
    // of a pixel along its 45 pixels: under 2 pixels of area. Taken as
    // points on the curve, the four would give a diamond of 200.
    const TGlyphOutline round{{{1, 0, false}, {0, 1, false}, {-1, 0, false}, {0, -1, false}}, {4}};
    TRasterImage image(24, 24, White);
    FillGlyph(image, round, {12, 12, 10}, Ink);
    EXPECT_NEAR(InkArea(image), 5.0 / 3 * 100, 2);
}

TEST(GlyphFill, StaysInsideTheImage)
{
    TRasterImage image(3, 3, White);
    FillGlyph(image, Square(-100, -100, 100, 100), {1, 1, 1}, Ink);
    EXPECT_EQ(image.Pixel(0, 0), InkPixel);
    EXPECT_EQ(image.Pixel(2, 2), InkPixel);
}

TEST(GlyphFill, DrawsNothingOfAMalformedOutline)
{
    TGlyphOutline outline = Square(0, 0, 2, 2);
    outline.ContourSizes = {5};
    TRasterImage image(2, 2, White);
    FillGlyph(image, outline, {0, 2, 1}, Ink);
    EXPECT_EQ(InkArea(image), 0);
}

} // namespace
} // namespace nazwij::test
