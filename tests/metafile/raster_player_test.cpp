// The software player and circle drawing, pixel by pixel, on small
// pictures whose edges lie on pixel edges or pixel centres, so that every
// checked pixel is either fully inside or fully outside.
#include "metafile.h"
#include "metafile_cases.h"
#include "metafile_writer.h"
#include "raster_player.h"
#include "wmf_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nazwij::test {
namespace {

constexpr TRasterPixel White{255, 255, 255, 255};
constexpr TRasterPixel Black{0, 0, 0, 255};

TMetafile Checked(const TBytes& bytes)
{
    auto result = TMetafile::Read(bytes);
    if (!result.Ok()) {
        ADD_FAILURE() << NameOf(result.Error().Code) << ": " << result.Error().Detail;
        return TMetafile::Read(ValidPicture()).TakeValue();
    }
    return result.TakeValue();
}

// Plays onto a white image of width x height logical pixels.
TRasterImage Render(const TBytes& bytes, int width, int height, TTargetRect target, double scale = 1.0)
{
    TRasterImage image(int(width * scale), int(height * scale), White);
    PlayMetafile(Checked(bytes), image, target, scale, {0, 0, double(width), double(height)});
    return image;
}

// A 1000 x 800 picture with the given window and one filled rectangle.
TBytes RectanglePicture(TPoint16 origin, TPoint16 extent, TPoint16 from, TPoint16 to, TColourRef colour)
{
    TMetafileWriter writer(0, 0, 1000, 800, 1000);
    writer.SetWindowOrg(origin.X, origin.Y);
    writer.SetWindowExt(extent.X, extent.Y);
    writer.SelectObject(writer.CreatePenIndirect(wmf::PenNull, 0, {}));
    writer.SelectObject(writer.CreateBrushIndirect(wmf::BrushSolid, colour));
    const TPoint16 corners[] = {from, {to.X, from.Y}, to, {from.X, to.Y}};
    writer.Polygon(corners);
    return writer.Finish();
}

TEST(RasterImage, IsATopDownDibOfBlueGreenRedAlpha)
{
    TRasterImage image(2, 2, {1, 2, 3, 4});
    // The whole picture lands on pixel (1, 0) alone.
    PlayMetafile(Checked(RectanglePicture({0, 0}, {1000, 800}, {0, 0}, {1000, 800}, {250, 20, 10})), image,
                 {1, 0, 1, 1}, 1.0, {0, 0, 2, 2});
    const std::vector<std::uint8_t> expected{1, 2, 3, 4, 10, 20, 250, 255, 1, 2, 3, 4, 1, 2, 3, 4};
    EXPECT_EQ(std::vector<std::uint8_t>(image.Bytes().begin(), image.Bytes().end()), expected);
    EXPECT_EQ(image.Pixel(1, 0), (TRasterPixel{10, 20, 250, 255}));
}

struct TMappingCase {
    const char* Name;
    TPoint16 Origin;
    TPoint16 Extent;
    int Left, Top, Right, Bottom; // the device pixels the rectangle must cover exactly, inclusive
    double Scale;
};

class RasterMapping : public ::testing::TestWithParam<TMappingCase> {};

// The rectangle (150, 200)-(250, 300) drawn into the target (10, 20, 100 x 80).
TEST_P(RasterMapping, PlacesTheWindowOnTheTargetAsGdiDoes)
{
    const auto& row = GetParam();
    const TRasterPixel fill{50, 100, 200, 255};
    const TRasterImage image = Render(RectanglePicture(row.Origin, row.Extent, {150, 200}, {250, 300}, {200, 100, 50}),
                                      130, 110, {10, 20, 100, 80}, row.Scale);
    EXPECT_EQ(image.Pixel(row.Left, row.Top), fill);
    EXPECT_EQ(image.Pixel(row.Right, row.Bottom), fill);
    EXPECT_EQ(image.Pixel(row.Left - 1, row.Top), White);
    EXPECT_EQ(image.Pixel(row.Left, row.Top - 1), White);
    EXPECT_EQ(image.Pixel(row.Right + 1, row.Bottom), White);
    EXPECT_EQ(image.Pixel(row.Right, row.Bottom + 1), White);
}

// Dx = ((Lx - OrgX) * 100 / ExtX + 10) * scale, Dy = ((Ly - OrgY) * 80 / ExtY + 20) * scale.
INSTANTIATE_TEST_SUITE_P(Table, RasterMapping,
                         ::testing::Values(TMappingCase{"shifted_origin", {-100, -200}, {1000, 800}, 35, 60, 44, 69, 1},
                                           TMappingCase{"half_window_doubles", {0, 0}, {500, 400}, 40, 60, 59, 79, 1},
                                           TMappingCase{"negative_height_flips", {0, 800}, {1000, -800}, 25, 70, 34,
                                                        79, 1},
                                           TMappingCase{"device_scale_two", {0, 0}, {1000, 800}, 50, 80, 69, 99, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RasterPlayer, DrawsAtDeviceResolutionNotAsAScaledBitmap)
{
    // The left edge lies at 35.5 logical pixels: device pixel 71 is fully
    // inside and 70 fully outside at scale 2.
    const TRasterImage image =
        Render(RectanglePicture({0, 0}, {1000, 800}, {355, 200}, {600, 600}, {0, 0, 0}), 100, 80, {0, 0, 100, 80}, 2);
    EXPECT_EQ(image.Pixel(71, 80), Black);
    EXPECT_EQ(image.Pixel(70, 80), White);
}

struct TPenBrushCase {
    const char* Name;
    bool NullPen;
    bool NullBrush;
    TRasterPixel ExpectedInside;
    TRasterPixel ExpectedJustOutside;
};

class RasterPenAndBrush : public ::testing::TestWithParam<TPenBrushCase> {};

TEST_P(RasterPenAndBrush, FillsInsideAndOutlinesOverTheEdge)
{
    const auto& row = GetParam();
    TMetafileWriter writer(0, 0, 1000, 800, 1000);
    writer.SetWindowExt(1000, 800);
    // A pen 60 units (6 pixels) wide reaches 3 pixels outside the edge.
    writer.SelectObject(writer.CreatePenIndirect(row.NullPen ? wmf::PenNull : wmf::PenSolid, 60, {0, 0, 255}));
    writer.SelectObject(writer.CreateBrushIndirect(row.NullBrush ? wmf::BrushNull : wmf::BrushSolid, {0, 255, 0}));
    const TPoint16 square[] = {{200, 200}, {800, 200}, {800, 600}, {200, 600}};
    writer.Polygon(square);
    const TRasterImage image = Render(writer.Finish(), 100, 80, {0, 0, 100, 80});
    EXPECT_EQ(image.Pixel(50, 40), row.ExpectedInside);
    EXPECT_EQ(image.Pixel(18, 40), row.ExpectedJustOutside);
    EXPECT_EQ(image.Pixel(16, 40), White); // past the pen
}

constexpr TRasterPixel Green{0, 255, 0, 255};
constexpr TRasterPixel Blue{255, 0, 0, 255};

INSTANTIATE_TEST_SUITE_P(Table, RasterPenAndBrush,
                         ::testing::Values(TPenBrushCase{"solid_pen_solid_brush", false, false, Green, Blue},
                                           TPenBrushCase{"null_pen", true, false, Green, White},
                                           TPenBrushCase{"null_brush", false, true, White, Blue},
                                           TPenBrushCase{"both_null", true, true, White, White}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RasterPlayer, AlternateLeavesTheStarCentreEmptyAndWindingFillsIt)
{
    for (const auto mode : {wmf::FillAlternate, wmf::FillWinding}) {
        TMetafileWriter writer(0, 0, 1000, 1000, 1000);
        writer.SetWindowExt(1000, 1000);
        writer.SelectObject(writer.CreatePenIndirect(wmf::PenNull, 0, {}));
        writer.SelectObject(writer.CreateBrushIndirect(wmf::BrushSolid, {255, 0, 0}));
        writer.SetPolyFillMode(mode);
        writer.Polygon(Star());
        const TRasterImage image = Render(writer.Finish(), 100, 100, {0, 0, 100, 100});
        SCOPED_TRACE(mode == wmf::FillWinding ? "winding" : "alternate");
        const TRasterPixel red{0, 0, 255, 255};
        EXPECT_EQ(image.Pixel(50, 15), red); // the top point
        EXPECT_EQ(image.Pixel(50, 55), mode == wmf::FillWinding ? red : White);
    }
}

struct TOpenClosedCase {
    const char* Name;
    bool Polyline;
    TRasterPixel ExpectedCentre;
    TRasterPixel ExpectedClosingEdge;
};

class RasterOpenAndClosed : public ::testing::TestWithParam<TOpenClosedCase> {};

// The square (20.5, 20.5)-(80.5, 60.5) in pixels, drawn with a thin black
// pen and a green brush: its edges run along pixel centres.
TEST_P(RasterOpenAndClosed, APolylineIsNeverFilledNorClosed)
{
    const auto& row = GetParam();
    TMetafileWriter writer(0, 0, 1000, 800, 1000);
    writer.SetWindowExt(1000, 800);
    writer.SelectObject(writer.CreatePenIndirect(wmf::PenSolid, 0, {0, 0, 0}));
    writer.SelectObject(writer.CreateBrushIndirect(wmf::BrushSolid, {0, 255, 0}));
    const TPoint16 square[] = {{205, 205}, {805, 205}, {805, 605}, {205, 605}};
    if (row.Polyline)
        writer.Polyline(square);
    else
        writer.Polygon(square);
    const TRasterImage image = Render(writer.Finish(), 100, 80, {0, 0, 100, 80});
    EXPECT_EQ(image.Pixel(50, 40), row.ExpectedCentre);
    EXPECT_EQ(image.Pixel(50, 20), Black); // the first edge
    EXPECT_EQ(image.Pixel(20, 40), row.ExpectedClosingEdge);
}

INSTANTIATE_TEST_SUITE_P(Table, RasterOpenAndClosed,
                         ::testing::Values(TOpenClosedCase{"polygon", false, Green, Black},
                                           TOpenClosedCase{"polyline", true, White, White}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RasterPlayer, PolyPolygonRingsCutHolesAndAreEachOutlinedAllRound)
{
    TMetafileWriter writer(0, 0, 1000, 1000, 1000);
    writer.SetWindowExt(1000, 1000);
    writer.SelectObject(writer.CreatePenIndirect(wmf::PenSolid, 0, {0, 0, 255}));
    writer.SelectObject(writer.CreateBrushIndirect(wmf::BrushSolid, {0, 0, 0}));
    writer.PolyPolygon(
        {{{105, 105}, {905, 105}, {905, 905}, {105, 905}}, {{405, 405}, {605, 405}, {605, 605}, {405, 605}}});
    const TRasterImage image = Render(writer.Finish(), 100, 100, {0, 0, 100, 100});
    EXPECT_EQ(image.Pixel(20, 20), Black);
    EXPECT_EQ(image.Pixel(50, 50), White); // the hole
    // The last edge of each ring, back to its first point.
    EXPECT_EQ(image.Pixel(10, 50), Blue);
    EXPECT_EQ(image.Pixel(40, 50), Blue);
}

class RasterLineWidth : public ::testing::TestWithParam<TLineWidthCase> {};

TEST_P(RasterLineWidth, PaintsTheExpectedRows)
{
    const auto& row = GetParam();
    const TRasterImage image = Render(HorizontalLine(row.PenWidth), 100, 80, {0, 0, 100, 80}, row.Scale);
    int painted = 0;
    bool fullRow = false;
    for (int y = 0; y < image.Height(); ++y) {
        painted += image.Pixel(50 * row.Scale, y) != White;
        fullRow = fullRow || image.Pixel(50 * row.Scale, y) == Black;
    }
    EXPECT_EQ(painted, row.ExpectedRows);
    EXPECT_TRUE(fullRow) << "no row is drawn in the pen's full colour";
}

INSTANTIATE_TEST_SUITE_P(Table, RasterLineWidth, ::testing::ValuesIn(LineWidthCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A pen 12 pixels wide along (20, 40) -> (60, 40) -> (60, 70): every pixel
// checked is more than half a pixel inside or outside the pen's path.
TEST(RasterPlayer, WidePensHaveRoundEndsAndRoundJoins)
{
    TMetafileWriter writer(0, 0, 1000, 800, 1000);
    writer.SetWindowExt(1000, 800);
    writer.SelectObject(writer.CreatePenIndirect(wmf::PenSolid, 120, {0, 0, 0}));
    const TPoint16 line[] = {{200, 400}, {600, 400}, {600, 700}};
    writer.Polyline(line);
    const TRasterImage image = Render(writer.Finish(), 100, 80, {0, 0, 100, 80});
    struct TProbe {
        const char* Where;
        int X, Y;
        TRasterPixel Expected;
    };
    const TProbe probes[] = {
        {"start cap on the line", 15, 40, Black},     {"start cap's square corner", 14, 34, White},
        {"join's arc", 64, 38, Black},                {"join's miter corner", 65, 34, White},
        {"end cap on the line", 60, 74, Black},       {"end cap's square corner", 65, 75, White},
        {"inside corner", 55, 45, Black},
    };
    for (const TProbe& probe : probes)
        EXPECT_EQ(image.Pixel(probe.X, probe.Y), probe.Expected) << probe.Where;
}

TEST(RasterPlayer, DrawsNothingOutsideTheClipOrTheImage)
{
    const TBytes bytes = RectanglePicture({0, 0}, {1000, 800}, {0, 0}, {1000, 800}, {0, 0, 0});
    TRasterImage image(60, 60, White);
    // The target reaches past every edge of the image.
    PlayMetafile(Checked(bytes), image, {-20, -20, 100, 100}, 1.0, {30, 30, 20, 20});
    EXPECT_EQ(image.Pixel(30, 30), Black);
    EXPECT_EQ(image.Pixel(49, 49), Black);
    EXPECT_EQ(image.Pixel(29, 30), White);
    EXPECT_EQ(image.Pixel(30, 29), White);
    EXPECT_EQ(image.Pixel(50, 49), White);
    EXPECT_EQ(image.Pixel(49, 50), White);

    TRasterImage whole(60, 60, White);
    PlayMetafile(Checked(bytes), whole, {-20, -20, 100, 100}, 1.0, {-100, -100, 300, 300});
    EXPECT_EQ(whole.Pixel(0, 0), Black);
    EXPECT_EQ(whole.Pixel(59, 59), Black);
}

constexpr TRasterPixel Grey{239, 239, 239, 255};

// A circle inscribed in a 24 x 24 square whose corner is 10 pixels in from
// the left of a 60 x 24 image, filled yellow with a black outline.
TEST(RasterCircle, FillsTheCircleOutlinesItAndStaysInsideItsSquare)
{
    for (const int scale : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        TRasterImage image(60 * scale, 24 * scale, Grey);
        DrawCircle(image, {{10, 0, 24, 24}, {255, 255, 0}, {0, 0, 0}, 1.0, 0.5}, scale);
        const TRasterPixel yellow{0, 255, 255, 255};
        EXPECT_EQ(image.Pixel(22 * scale, 12 * scale), yellow);
        // The outline's top, one pixel wide at scale 1 and two at scale 2,
        // on the circle's topmost rows (at scale 1 a thin line of chords,
        // all but black at the top).
        EXPECT_LE(image.Pixel(22 * scale, scale - 1).Red, 16);
        if (scale == 2) {
            EXPECT_EQ(image.Pixel(44, 1), Black) << "in the wide outline's middle";
        }
        EXPECT_EQ(image.Pixel(22 * scale, 2 * scale), yellow);
        // What was there before stays in the square's corners and outside it.
        EXPECT_EQ(image.Pixel(10 * scale, 0), Grey);
        EXPECT_EQ(image.Pixel(34 * scale - 1, 24 * scale - 1), Grey);
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                if (x < 10 * scale || x >= 34 * scale) {
                    ASSERT_EQ(image.Pixel(x, y), Grey) << x << "," << y;
                }
            }
        for (int x = 10 * scale; x < 34 * scale; ++x)
            ASSERT_NE(image.Pixel(x, 12 * scale), Grey) << "a gap in the circle's middle row at " << x;
    }
}

} // namespace
} // namespace nazwij::test
