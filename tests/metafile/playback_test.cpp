// The drawing rules every player follows, without a toolkit: where a window
// lands, which pen draws, and which shapes are filled and closed.
#include "metafile_writer.h"
#include "playback.h"

#include <gtest/gtest.h>

#include <vector>

namespace nazwij {
namespace {

TEST(Playback, TheWindowIsMappedOntoTheTargetAsGdiMapsItOntoTheViewport)
{
    // A window from (100, 200), 1000 x 500 units, onto 50 x 25 pixels at (10, 20).
    const TAffine map = WindowToTarget({100, 200}, {1000, 500}, {10, 20, 50, 25});
    EXPECT_DOUBLE_EQ(map.ScaleX, 0.05);
    EXPECT_DOUBLE_EQ(map.ScaleY, 0.05);
    // The window's origin lands on the target's corner, its far corner on the other.
    EXPECT_DOUBLE_EQ(100 * map.ScaleX + map.OffsetX, 10);
    EXPECT_DOUBLE_EQ(200 * map.ScaleY + map.OffsetY, 20);
    EXPECT_DOUBLE_EQ(1100 * map.ScaleX + map.OffsetX, 60);
    EXPECT_DOUBLE_EQ(700 * map.ScaleY + map.OffsetY, 45);
    // A negative extent turns the picture over.
    const TAffine flipped = WindowToTarget({0, 0}, {100, -100}, {0, 0, 10, 10});
    EXPECT_DOUBLE_EQ(flipped.ScaleY, -0.1);
}

TEST(Playback, PenWidthsFollowGdisOnePixelRule)
{
    struct {
        const char* Name;
        TPen Pen;
        double PixelsPerUnit;
        bool Drawn;
        bool OnePixel;
        double Width;
    } const rows[] = {
        {"a null pen draws nothing", {true, 40, {}}, 1.0, false, false, 0},
        {"width 0 is one pixel", {false, 0, {}}, 10.0, true, true, 1},
        {"thinner than a pixel is one pixel", {false, 40, {}}, 0.02, true, true, 1},
        {"exactly one pixel keeps its width", {false, 50, {}}, 0.02, true, false, 50},
        {"a wide pen keeps its width", {false, 300, {}}, 0.0125, true, false, 300},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const std::optional<TPlayPen> pen = PlayPen(row.Pen, row.PixelsPerUnit);
        ASSERT_EQ(pen.has_value(), row.Drawn);
        if (!pen)
            continue;
        EXPECT_EQ(pen->OnePixel, row.OnePixel);
        EXPECT_DOUBLE_EQ(pen->Width, row.Width);
    }
}

TEST(Playback, PolylinesAreNeverFilledAndPolyPolygonRingsAreClosed)
{
    TMetafileWriter writer(0, 0, 1000, 1000, 1000);
    writer.SetWindowOrg(0, 0);
    writer.SetWindowExt(1000, 1000);
    writer.SelectObject(writer.CreatePenIndirect(0, 20, {1, 2, 3}));
    writer.SelectObject(writer.CreateBrushIndirect(0, {200, 100, 50}));
    const std::vector<TPoint16> line{{0, 0}, {500, 500}, {900, 100}};
    writer.Polyline(line);
    writer.Polygon(line);
    writer.PolyPolygon({{{0, 0}, {100, 0}, {100, 100}}, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}});
    const TMetafileReadResult read = TMetafile::Read(writer.Finish());
    ASSERT_TRUE(read.Ok()) << read.Error().Detail;

    std::vector<TPlayShape> shapes;
    // 96 x 96 pixels for 1000 units: a 20-unit pen is 1.92 pixels wide.
    PlayShapes(read.Value(), {0, 0, 96, 96}, 1.0, [&](const TPlayShape& shape) { shapes.push_back(shape); });
    ASSERT_EQ(shapes.size(), 3u);

    EXPECT_EQ(shapes[0].Kind, TShapeKind::Polyline);
    EXPECT_FALSE(shapes[0].Brush.has_value());
    EXPECT_FALSE(shapes[0].CloseEachRing);
    EXPECT_EQ(shapes[0].Points.size(), 3u);
    ASSERT_TRUE(shapes[0].Pen.has_value());
    EXPECT_FALSE(shapes[0].Pen->OnePixel);
    EXPECT_EQ(shapes[0].Pen->Colour, (TColourRef{1, 2, 3}));

    EXPECT_EQ(shapes[1].Kind, TShapeKind::Polygon);
    EXPECT_EQ(shapes[1].Brush, (TColourRef{200, 100, 50}));

    EXPECT_EQ(shapes[2].Kind, TShapeKind::PolyPolygon);
    EXPECT_TRUE(shapes[2].CloseEachRing);
    EXPECT_EQ(std::vector<std::uint32_t>(shapes[2].RingSizes.begin(), shapes[2].RingSizes.end()),
              (std::vector<std::uint32_t>{3, 4}));
    EXPECT_EQ(shapes[2].Points.size(), 7u);
    EXPECT_EQ(shapes[2].Points[3], (TPoint16{10, 10}));

    // The same pen on a target ten times smaller is thinner than a pixel.
    shapes.clear();
    PlayShapes(read.Value(), {0, 0, 9.6, 9.6}, 1.0, [&](const TPlayShape& shape) { shapes.push_back(shape); });
    EXPECT_TRUE(shapes[0].Pen->OnePixel);
    // ... unless the screen has ten device pixels to each of its pixels.
    shapes.clear();
    PlayShapes(read.Value(), {0, 0, 9.6, 9.6}, 10.0, [&](const TPlayShape& shape) { shapes.push_back(shape); });
    EXPECT_FALSE(shapes[0].Pen->OnePixel);
}

} // namespace
} // namespace nazwij
