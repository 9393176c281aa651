// The SVG-to-metafile converter: exact output for simple shapes, clipping to
// the viewBox, curve flattening, fill rules, pen and brush reuse, refusals,
// determinism.
#include "metafile.h"
#include "metafile_player.h"
#include "metafile_records.h"
#include "recording_paint_device.h"
#include "svg_to_wmf.h"
#include "wmf_format.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace nazwij {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Ring = std::vector<TPoint16>;

// The macro is a string literal, so the directory and the slash are joined at compile time. The
// function returns a value, which rules out the ASSERT macros; a file that won't open is therefore
// recorded as a failure and the function carries on.
QByteArray ReadFixture(const char* name)
{
    QFile file(QStringLiteral(NAZWIJ_FIXTURES_DIR "/") + QLatin1StringView(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// An SVG of the given size in inches whose user unit is 1/1000 inch.
QByteArray Svg(const std::string& body, const char* width = "1.000in", const char* height = "1.000in",
               const char* viewBox = "0 0 1000 1000")
{
    return QByteArray::fromStdString(std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") + width +
                                     "\" height=\"" + height + "\" viewBox=\"" + viewBox + "\">" + body + "</svg>");
}

// For input that must convert. An error is recorded as a test failure with the converter's own
// message, and the empty result then goes on to the reader, so a test may report a second failure
// that merely follows from the first.
Bytes Convert(const QByteArray& svg)
{
    const TConversion conversion = ConvertSvgToWmf(svg, QStringLiteral("test.svg"));
    if (const QString* error = std::get_if<QString>(&conversion)) {
        ADD_FAILURE() << error->toStdString();
        return {};
    }
    return std::get<Bytes>(conversion);
}

// The counterpart of Convert for input that must be refused. An empty string means that the
// conversion succeeded, so callers have to check for emptiness before they look into the message.
QString Refusal(const QByteArray& svg)
{
    const TConversion conversion = ConvertSvgToWmf(svg, QStringLiteral("bad.svg"));
    const QString* error = std::get_if<QString>(&conversion);
    return error ? *error : QString();
}

// ADD_FAILURE doesn't end the test, and the callers go on to use the metafile. After a refusal
// they get a tiny stand-by metafile with a single triangle and null pen and brush, so there is
// still a valid object to query while the failure stays on record.
TMetafile Read(const Bytes& bytes)
{
    TMetafileReadResult result = TMetafile::Read(bytes);
    if (!result.Ok()) {
        ADD_FAILURE() << "reader refused the output: " << NameOf(result.Error().Code) << " " << result.Error().Detail;
        return TMetafile::Read(WriteMetafile(GeometryFor(1, 1),
                                             {{TShapeKind::Polygon, {{{0, 0}, {1, 0}, {1, 1}}}, NullPen, NullBrush}}))
            .TakeValue();
    }
    return result.TakeValue();
}

// The points of all shapes lie in one flat list and the ring sizes in another, so a ring is found
// by adding up the sizes before it. With FirstPoint 4 and ring sizes 4 and 3, the rings are points
// 4 to 7 and 8 to 10.
std::vector<Ring> RingsOf(const TMetafile& metafile, const TShape& shape)
{
    std::vector<Ring> rings;
    std::size_t point = shape.FirstPoint;
    for (std::uint32_t r = 0; r < shape.RingCount; ++r) {
        const std::uint32_t size = metafile.RingSizes()[shape.FirstRing + r];
        rings.emplace_back(metafile.Points().begin() + static_cast<std::ptrdiff_t>(point),
                           metafile.Points().begin() + static_cast<std::ptrdiff_t>(point + size));
        point += size;
    }
    return rings;
}

// Checks the output twice: through the reader for geometry and colours, and through the raw
// records for the objects and state around the polygon.
TEST(Svg2Wmf, RectangleGivesItsExactPolygonColoursAndRecords)
{
    const Bytes bytes = Convert(ReadFixture("rectangle.svg"));
    const TMetafile metafile = Read(bytes);

    // 1 x 0.5 in: box 1000 x 500 units, window 16000 x 8000, so 16 window
    // units per SVG unit.
    EXPECT_EQ(metafile.BoundingBox().Left, 0);
    EXPECT_EQ(metafile.BoundingBox().Top, 0);
    EXPECT_EQ(metafile.BoundingBox().Right, 1000);
    EXPECT_EQ(metafile.BoundingBox().Bottom, 500);
    EXPECT_EQ(metafile.UnitsPerInch(), 1000);
    ASSERT_EQ(metafile.Shapes().size(), 1u);
    const TShape& shape = metafile.Shapes()[0];
    EXPECT_EQ(shape.Kind, TShapeKind::Polygon);
    EXPECT_EQ(shape.WindowOrigin, (TPoint16{0, 0}));
    EXPECT_EQ(shape.WindowExtent, (TPoint16{16000, 8000}));
    // Divided by 16, the corners are (100, 100), (500, 100), (500, 300) and (100, 300) in SVG
    // units. The comparison also fixes the starting corner and the direction, and shows that the
    // first point isn't repeated at the end.
    EXPECT_EQ(RingsOf(metafile, shape), (std::vector<Ring>{{{1600, 1600}, {8000, 1600}, {8000, 4800}, {1600, 4800}}}));
    // A width of 320 window units is 20 SVG units at 16 to one. The first member of the pen and of
    // the brush is the null flag, so false means that it really draws.
    EXPECT_EQ(shape.Pen, (TPen{false, 320, {0x10, 0x20, 0x30}}));
    EXPECT_EQ(shape.Brush, (TBrush{false, {0xFF, 0x80, 0x00}}));

    namespace r = wmf::record;
    std::vector<std::uint16_t> functions;
    for (const test::TRecord& record : test::Records(bytes))
        functions.push_back(record.Function);
    // The whole sequence is compared, so a needless extra record fails the test even where the
    // picture would look the same. Each object is selected right after it is created and before
    // the polygon uses it, and both are deleted before the end record.
    EXPECT_EQ(functions,
              (std::vector<std::uint16_t>{r::SetWindowOrg, r::SetWindowExt, r::CreatePenIndirect, r::SelectObject,
                                          r::CreateBrushIndirect, r::SelectObject, r::SetPolyFillMode, r::Polygon,
                                          r::DeleteObject, r::DeleteObject, r::Eof}));
}

// Every point lies in the window the shape is drawn in.
void ExpectInsideItsWindow(const TMetafile& metafile)
{
    for (const TShape& shape : metafile.Shapes())
        for (const Ring& ring : RingsOf(metafile, shape))
            for (const TPoint16 point : ring) {
                EXPECT_TRUE(point.X >= shape.WindowOrigin.X && point.X <= shape.WindowOrigin.X + shape.WindowExtent.X &&
                            point.Y >= shape.WindowOrigin.Y && point.Y <= shape.WindowOrigin.Y + shape.WindowExtent.Y)
                    << "(" << point.X << ", " << point.Y << ") outside the window";
            }
}

struct TClippedShape {
    TShapeKind Kind;
    bool PenNull;
    std::vector<Ring> Rings;
    friend bool operator==(const TClippedShape&, const TClippedShape&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TClippedShape& shape)
    {
        out << "{kind " << int(shape.Kind) << (shape.PenNull ? ", no pen" : ", pen");
        for (const Ring& ring : shape.Rings) {
            out << ", ring";
            for (const TPoint16 point : ring)
                out << " (" << point.X << ", " << point.Y << ")";
        }
        return out << "}";
    }
};

TEST(Svg2Wmf, WhatLiesOutsideTheViewBoxIsClippedAway)
{
    // 1 x 0.5 in: a window of 16000 x 8000, 16 window units per SVG unit.
    const TMetafile metafile = Read(Convert(ReadFixture("outside.svg")));
    ExpectInsideItsWindow(metafile);

    std::vector<TClippedShape> shapes;
    for (const TShape& shape : metafile.Shapes())
        shapes.push_back({shape.Kind, shape.Pen.Null, RingsOf(metafile, shape)});
    constexpr auto Polygon = TShapeKind::Polygon;
    constexpr auto Polyline = TShapeKind::Polyline;
    const std::vector<TClippedShape> expected{
        // A background past every edge: the whole window, and no outline,
        // which lies wholly outside.
        {Polygon, true, {{{0, 8000}, {0, 0}, {16000, 0}, {16000, 8000}}}},
        // A fill across the left edge: the part from x = 0.
        {Polygon, true, {{{0, 1600}, {3200, 1600}, {3200, 4800}, {0, 4800}}}},
        // A ring and its hole across the left edge: both rings stay, so the
        // hole stays a hole.
        {TShapeKind::PolyPolygon,
         true,
         {{{0, 5600}, {4800, 5600}, {4800, 7680}, {0, 7680}}, {{0, 6080}, {3200, 6080}, {3200, 7200}, {0, 7200}}}},
        // A filled and outlined rectangle across the bottom edge: the fill,
        // then its outline as one line that does not run along the edge.
        {Polygon, true, {{{9600, 4800}, {12800, 4800}, {12800, 8000}, {9600, 8000}}}},
        {Polyline, false, {{{9600, 8000}, {9600, 4800}, {12800, 4800}, {12800, 8000}}}},
        // A line through the right edge ends on it.
        {Polyline, false, {{{8000, 4000}, {16000, 4000}}}},
        // A line that leaves through the bottom and comes back is two lines.
        {Polyline, false, {{{14400, 7200}, {14400, 8000}}}},
        {Polyline, false, {{{14800, 8000}, {15200, 7200}}}},
        // A line that only touches the corner and a fill that only touches
        // the left edge draw nothing. Edges at -0.5 and 16000.5 would round
        // to -1 and 16001: they are clipped to 0 and 16000.
        {Polygon, true, {{{0, 160}, {1600, 160}, {1600, 320}, {0, 320}}}},
        {Polygon, true, {{{14400, 480}, {16000, 480}, {16000, 640}, {14400, 640}}}},
        // A circle wholly outside draws nothing; the square wholly inside is
        // as drawn.
        {Polygon, true, {{{4800, 800}, {6400, 800}, {6400, 2400}, {4800, 2400}}}},
    };
    EXPECT_EQ(shapes, expected);
    ASSERT_EQ(metafile.Shapes().size(), expected.size());
    EXPECT_EQ(metafile.Shapes()[2].FillMode, TFillMode::Alternate);
    EXPECT_EQ(metafile.Shapes()[4].Pen.Width, 320);
}

// The SVG renderer fills and strokes in two calls; a painter that does both
// in one gets no outline along the window's edge either.
TEST(Svg2Wmf, OneCallThatFillsAndStrokesPastTheWindowLeavesTheEdgeUnstroked)
{
    TRecordingPaintDevice device(1000, 1000, 1.0);
    {
        QPainter painter(&device);
        painter.setPen(QPen(Qt::black, 10));
        painter.setBrush(Qt::red);
        // An outline wholly outside, then one with a side inside.
        painter.drawPolygon(QPolygonF({{-100, -100}, {1100, -100}, {1100, 1100}, {-100, 1100}}));
        painter.drawPolygon(QPolygonF({{-100, -100}, {1100, -100}, {1100, 500}, {-100, 500}}));
    }
    ASSERT_FALSE(device.Error().has_value()) << device.Error()->toStdString();
    ASSERT_EQ(device.Shapes().size(), 3u);
    for (const TRecordedShape& fill : {device.Shapes()[0], device.Shapes()[1]}) {
        EXPECT_TRUE(fill.Pen.Null);
        EXPECT_EQ(fill.Brush, (TBrush{false, {255, 0, 0}}));
    }
    EXPECT_EQ(device.Shapes()[0].Rings, (std::vector<Ring>{{{0, 1000}, {0, 0}, {1000, 0}, {1000, 1000}}}));
    EXPECT_EQ(device.Shapes()[1].Rings, (std::vector<Ring>{{{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}}));
    const TRecordedShape& outline = device.Shapes()[2];
    EXPECT_EQ(outline.Kind, TShapeKind::Polyline);
    EXPECT_EQ(outline.Pen, (TPen{false, 10, {0, 0, 0}}));
    EXPECT_EQ(outline.Rings, (std::vector<Ring>{{{1000, 500}, {0, 500}}}));
}

// Clipping keeps all that shows: fills across the corner and the edges, with
// either fill rule, draw as the SVG renderer draws them inside the viewBox,
// up to the curves' flattening.
TEST(Svg2Wmf, ClippedFillsDrawWhatTheSvgShows)
{
    const QByteArray svg = Svg("<circle cx=\"0\" cy=\"0\" r=\"250\" fill=\"#ff0000\"/>"
                               "<path d=\"M950 200 L1126 743 L665 407 L1235 407 L774 743 Z\" fill=\"#0000ff\" "
                               "fill-rule=\"evenodd\"/>"
                               "<path d=\"M500 650 L676 1193 L215 857 L785 857 L324 1193 Z\" fill=\"#00a000\"/>");
    const TMetafile metafile = Read(Convert(svg));
    ExpectInsideItsWindow(metafile);

    // At 200 x 200 pixels, about twice the natural size.
    const QSize size(200, 200);
    QImage drawn(size, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QImage expected = drawn;
    {
        QPainter painter(&drawn);
        PlayMetafile(metafile, painter, QRectF(QPointF(0, 0), size));
    }
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(svg).render(&painter, QRectF(QPointF(0, 0), size));
    }
    int differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y), b = expected.pixelColor(x, y);
            const int difference = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                             std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
            differing += difference > 128;
        }
    EXPECT_EQ(differing, 0);
}

// One row of the size table. The box is in thousandths of an inch; the window extent has the same
// proportions with its longer side stretched to 16000.
struct TSizeCase {
    const char* Name;
    const char* Width;
    const char* Height;
    std::int16_t BoxRight, BoxBottom;
    TPoint16 WindowExtent;
    TPixelSize NaturalSize; // at 96 pixels per inch
};

// The class is empty because TEST_P needs just a named type that carries the parameter type; the
// same goes for the other parameterised classes below.
class Svg2WmfSize : public testing::TestWithParam<TSizeCase> {};

// The rectangle is there to give the metafile a shape, since the window extent is read from the
// first one. The viewBox stays square while the size varies, so the test compares sizes and leaves
// the points alone.
TEST_P(Svg2WmfSize, BoxWindowAndNaturalSizeFollowTheSvgSize)
{
    const TSizeCase& row = GetParam();
    const TMetafile metafile =
        Read(Convert(Svg("<rect width=\"1000\" height=\"1000\" fill=\"#000000\"/>", row.Width, row.Height)));
    EXPECT_EQ(metafile.BoundingBox().Right, row.BoxRight);
    EXPECT_EQ(metafile.BoundingBox().Bottom, row.BoxBottom);
    EXPECT_EQ(metafile.UnitsPerInch(), 1000);
    // Indexing an empty list would be undefined, so the test must stop here if no shape came out.
    ASSERT_FALSE(metafile.Shapes().empty());
    EXPECT_EQ(metafile.Shapes()[0].WindowExtent, row.WindowExtent);
    EXPECT_EQ(metafile.NaturalSize(96), row.NaturalSize);
}

// The first row traced: 2.270 in gives 2270 units and a window side of 16000; the other side is
// 16000 * 1607 / 2270 = 11326.9, rounded to 11327. In the row with two roundings, 2099 units are
// 5331.46 and so 5331 hundredths of a millimetre, which make 201.49 pixels and so 201; going
// straight to pixels would give 201.5 and round up. The last argument turns each Name into part of
// the test's name, so names must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Svg2WmfSize,
    testing::Values(TSizeCase{"wide_in_inches", "2.270in", "1.607in", 2270, 1607, {16000, 11327}, {218, 154}},
                    TSizeCase{"tall_in_inches", "1.002in", "1.108in", 1002, 1108, {14469, 16000}, {96, 106}},
                    TSizeCase{"long_in_millimetres", "56.718mm", "17.069mm", 2233, 672, {16000, 4815}, {214, 65}},
                    // Two roundings (hundredths of a millimetre, then pixels) make it 201, not 202.
                    TSizeCase{"two_roundings", "2.099in", "0.903in", 2099, 903, {16000, 6883}, {201, 87}},
                    TSizeCase{"square", "1in", "1in", 1000, 1000, {16000, 16000}, {96, 96}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Bounds the flattening from both sides: too few points would show corners, too many would swell
// the file. For evenly spread points the two limits let through roughly 37 to 110 of them.
TEST(Svg2Wmf, CircleIsFlattenedWithinTheToleranceAndNoFiner)
{
    // Radius 400 of 1000 user units: 6400 window units around (8000, 8000).
    const TMetafile metafile = Read(Convert(Svg("<circle cx=\"500\" cy=\"500\" r=\"400\" fill=\"#00ff00\"/>")));
    ASSERT_EQ(metafile.Shapes().size(), 1u);
    const Ring ring = RingsOf(metafile, metafile.Shapes()[0]).at(0);
    const double radius = 6400;
    // The picture is one inch wide, so 16000 window units cover 192 pixels at twice the natural
    // size, about 83.3 units per pixel. A quarter of a pixel is then about 20.8 units.
    const double unitsPerPixelAtTwice = 16000.0 / (2 * 96);

    // The flat edge is farthest from the true circle at its middle, so the gap there measures the
    // error of each facet.
    double largestGap = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The remainder leads from the last point back to the first, so the closing edge is
        // measured too.
        const TPoint16 a = ring[i], b = ring[(i + 1) % ring.size()];
        // Points are whole numbers, so they can't lie exactly on the circle; three units leave
        // room for the rounding.
        EXPECT_NEAR(std::hypot(a.X - 8000.0, a.Y - 8000.0), radius, 3.0) << "vertex " << i;
        const double middle = std::hypot((a.X + b.X) / 2.0 - 8000, (a.Y + b.Y) / 2.0 - 8000);
        largestGap = std::max(largestGap, radius - middle);
    }
    // The same three units, about 0.036 pixel, are added to the quarter pixel, which puts the
    // limit near 23.8 window units.
    EXPECT_LT(largestGap / unitsPerPixelAtTwice, 0.25 + 3 / unitsPerPixelAtTwice)
        << "a facet would show at twice the natural size";
    // The lower limit is 1/32 pixel, about 2.6 window units.
    EXPECT_GT(largestGap / unitsPerPixelAtTwice, 0.25 / 8)
        << "flattened much finer than needed (" << ring.size() << " points)";
}

// Attribute is spliced into the path element as text; an empty one leaves the rule unstated, which
// tests the default.
struct TFillRuleCase {
    const char* Name;
    const char* Attribute;
    TFillMode Expected;
};

class Svg2WmfFillRule : public testing::TestWithParam<TFillRuleCase> {};

// Both squares run in the same direction, so the inner one has winding number 2. Alternate leaves
// it as a hole and winding fills it, which means that a wrong mode would visibly change the
// picture although the points are the same.
TEST_P(Svg2WmfFillRule, RingsGoIntoOnePolyPolygonWithTheMatchingMode)
{
    const TFillRuleCase& row = GetParam();
    const TMetafile metafile = Read(
        Convert(Svg(std::string("<path d=\"M100 100 H900 V900 H100 Z M300 300 H700 V700 H300 Z\" fill=\"#0000ff\" ") +
                    row.Attribute + "/>")));
    ASSERT_EQ(metafile.Shapes().size(), 1u);
    const TShape& shape = metafile.Shapes()[0];
    EXPECT_EQ(shape.Kind, TShapeKind::PolyPolygon);
    EXPECT_EQ(shape.RingCount, 2u);
    EXPECT_EQ(shape.FillMode, row.Expected);
}

// The last row rests on the SVG rule that a path without fill-rule is filled as nonzero.
INSTANTIATE_TEST_SUITE_P(
    Table, Svg2WmfFillRule,
    testing::Values(TFillRuleCase{"evenodd_is_alternate", "fill-rule=\"evenodd\"", TFillMode::Alternate},
                    TFillRuleCase{"nonzero_is_winding", "fill-rule=\"nonzero\"", TFillMode::Winding},
                    TFillRuleCase{"default_is_nonzero", "", TFillMode::Winding}),
    [](const auto& info) { return std::string(info.param.Name); });

// The part of a shape that the element table cares about: which record draws it, whether pen and
// brush take part, and how many rings it has. Coordinates and colours are left out on purpose of a
// short table.
struct TExpectedShape {
    TShapeKind Kind;
    bool PenNull;
    bool BrushNull;
    std::uint32_t Rings;
    friend bool operator==(const TExpectedShape&, const TExpectedShape&) = default;
    // Lets GoogleTest print a mismatch in words; without it the message would show the raw bytes
    // of the struct.
    friend std::ostream& operator<<(std::ostream& out, const TExpectedShape& shape)
    {
        return out << "{kind " << int(shape.Kind) << (shape.PenNull ? ", no pen" : ", pen")
                   << (shape.BrushNull ? ", no brush" : ", brush") << ", " << shape.Rings << " rings}";
    }
};

// Body is placed inside a group that sets a stroke, so an element is outlined unless it says
// stroke="none". Expected leaves out the marker shape that the test adds by itself.
struct TShapeCase {
    const char* Name;
    const char* Body;
    std::vector<TExpectedShape> Expected;
};

class Svg2WmfShapes : public testing::TestWithParam<TShapeCase> {};

TEST_P(Svg2WmfShapes, EachElementBecomesTheRecordsThatDrawIt)
{
    const TShapeCase& row = GetParam();
    const TMetafile metafile =
        Read(Convert(Svg(std::string("<g stroke=\"#222222\" stroke-width=\"16\">") + row.Body +
                         "<rect x=\"1\" y=\"1\" width=\"9\" height=\"9\" fill=\"#ffffff\" stroke=\"none\"/></g>")));
    // Reduces what was read to the compared fields, in drawing order, so a fill that came after
    // its outline would fail.
    std::vector<TExpectedShape> shapes;
    // A polyline fills nothing, whatever brush happens to be selected.
    for (const TShape& shape : metafile.Shapes())
        shapes.push_back(
            {shape.Kind, shape.Pen.Null, shape.Kind == TShapeKind::Polyline || shape.Brush.Null, shape.RingCount});
    // The last shape is the white marker that keeps every drawing non-empty.
    std::vector<TExpectedShape> expected = row.Expected;
    // The marker overrides the group's stroke, hence a null pen with a real brush.
    expected.push_back({TShapeKind::Polygon, true, false, 1});
    EXPECT_EQ(shapes, expected);
}

constexpr auto Polygon = TShapeKind::Polygon;
constexpr auto PolyPolygon = TShapeKind::PolyPolygon;
constexpr auto Polyline = TShapeKind::Polyline;

// The fields of an expected shape are kind, no pen, no brush, rings: {Polygon, true, false, 1} is
// a fill without outline. A closed shape gets fill and outline from one record, while an open one
// needs two, because a polygon record with a pen would also draw the closing edge. Zero opacity is
// accepted, unlike the partial values in the refusal table: the element, or just its fill, drops
// out.
INSTANTIATE_TEST_SUITE_P(
    Table, Svg2WmfShapes,
    testing::Values(
        TShapeCase{"filled_and_outlined_in_one_record",
                   "<rect x=\"100\" y=\"100\" width=\"500\" height=\"300\" fill=\"#ff0000\"/>",
                   {{Polygon, false, false, 1}}},
        TShapeCase{"fill_without_stroke",
                   "<circle cx=\"500\" cy=\"500\" r=\"200\" fill=\"#ff0000\" stroke=\"none\"/>",
                   {{Polygon, true, false, 1}}},
        TShapeCase{"closed_outline_only",
                   "<ellipse cx=\"500\" cy=\"500\" rx=\"300\" ry=\"200\" fill=\"none\"/>",
                   {{Polygon, false, true, 1}}},
        TShapeCase{
            "open_stroke", "<path d=\"M100 100 Q500 900 900 100\" fill=\"none\"/>", {{Polyline, false, true, 1}}},
        TShapeCase{"line_element", "<line x1=\"100\" y1=\"100\" x2=\"900\" y2=\"900\"/>", {{Polyline, false, true, 1}}},
        // Filled as if closed, but the closing edge is not outlined.
        TShapeCase{"open_path_filled_and_stroked",
                   "<path d=\"M100 100 L900 100 L500 900\" fill=\"#ff0000\"/>",
                   {{Polygon, true, false, 1}, {Polyline, false, true, 1}}},
        TShapeCase{"filled_polyline_element",
                   "<polyline points=\"100,100 900,100 500,900\" fill=\"#ff0000\"/>",
                   {{Polygon, true, false, 1}, {Polyline, false, true, 1}}},
        TShapeCase{"polygon_element",
                   "<polygon points=\"100,100 900,100 500,900\" fill=\"#ff0000\"/>",
                   {{Polygon, false, false, 1}}},
        TShapeCase{"two_closed_subpaths",
                   "<path d=\"M100 100 H400 V400 Z M600 600 H900 V900 Z\" fill=\"#ff0000\"/>",
                   {{PolyPolygon, false, false, 2}}},
        TShapeCase{"opacity_zero_draws_nothing",
                   "<rect x=\"100\" y=\"100\" width=\"500\" height=\"300\" fill=\"#ff0000\" opacity=\"0\"/>",
                   {}},
        TShapeCase{"fill_opacity_zero_keeps_the_outline",
                   "<rect x=\"100\" y=\"100\" width=\"500\" height=\"300\" fill=\"#ff0000\" fill-opacity=\"0\"/>",
                   {{Polygon, false, true, 1}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Svg2Wmf, TransformsMovePointsAndScalePenWidths)
{
    // scale(2) then 16 window units per user unit: the rectangle's corner at
    // (50, 50) lands on (1600, 1600) and its 10-unit stroke is 320 wide.
    const TMetafile metafile = Read(Convert(Svg("<g transform=\"translate(0 0) scale(2)\">"
                                                "<rect x=\"50\" y=\"50\" width=\"100\" height=\"100\" fill=\"#000000\" "
                                                "stroke=\"#ffffff\" stroke-width=\"10\"/></g>")));
    ASSERT_EQ(metafile.Shapes().size(), 1u);
    // The translation is zero, so the scale alone produces these numbers: 50 * 2 * 16 = 1600 for
    // the corner and 10 * 2 * 16 = 320 for the pen.
    EXPECT_EQ(RingsOf(metafile, metafile.Shapes()[0]).at(0).front(), (TPoint16{1600, 1600}));
    EXPECT_EQ(metafile.Shapes()[0].Pen.Width, 320);
}

// The picture would look the same if each shape had its own pen and brush, so sharing can be
// proved just by counting raw records. Three shapes are red and the last is green, all with one
// outline.
TEST(Svg2Wmf, ShapesDrawnAlikeShareTheirPenAndBrush)
{
    const Bytes bytes = Convert(Svg("<g stroke=\"#000000\" stroke-width=\"10\" fill=\"#ff0000\">"
                                    "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\"/>"
                                    "<rect x=\"200\" y=\"0\" width=\"100\" height=\"100\"/>"
                                    "<circle cx=\"500\" cy=\"500\" r=\"50\"/>"
                                    "<rect x=\"0\" y=\"600\" width=\"100\" height=\"100\" fill=\"#00ff00\"/></g>"));
    const TMetafile metafile = Read(bytes);
    ASSERT_EQ(metafile.Shapes().size(), 4u);
    EXPECT_EQ(metafile.Shapes()[3].Brush.Colour, (TColourRef{0, 255, 0}));

    const auto records = test::Records(bytes);
    EXPECT_EQ(test::CountOf(records, wmf::record::CreatePenIndirect), 1u);
    EXPECT_EQ(test::CountOf(records, wmf::record::CreateBrushIndirect), 2u);
    // One selection for the pen and one for each of the two brushes; selecting again before each
    // shape would raise this to eight.
    EXPECT_EQ(test::CountOf(records, wmf::record::SelectObject), 3u);
    // The mode is state that lasts from shape to shape, so one record serves all four.
    EXPECT_EQ(test::CountOf(records, wmf::record::SetPolyFillMode), 1u);
    // The red brush is freed when the green one replaces it; the rest at the end.
    EXPECT_EQ(test::CountOf(records, wmf::record::DeleteObject), 3u);
    // The header must announce no more object slots than the three objects created.
    EXPECT_LE(test::Word16(bytes, wmf::NumberOfObjectsOffset), 3);
}

// One refused construct. Element is the tag with its id, or with its line if it has none, and
// Reason is a fragment, so the rest of the message can be reworded freely.
struct TRefusalCase {
    const char* Name;
    const char* Body;
    const char* Element; // as the message names it
    const char* Reason; // a word of the reason
};

class Svg2WmfRefusal : public testing::TestWithParam<TRefusalCase> {};

TEST_P(Svg2WmfRefusal, NamesTheFileTheElementAndTheReason)
{
    const TRefusalCase& row = GetParam();
    const QString message = Refusal(Svg(row.Body));
    // Stops here on an empty message, since the two checks below would merely repeat the failure.
    ASSERT_FALSE(message.isEmpty()) << "converted although it holds " << row.Name;
    EXPECT_TRUE(message.startsWith(QStringLiteral("bad.svg: element ") + QLatin1StringView(row.Element)))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1StringView(row.Reason))) << message.toStdString();
}

// Several rows hold definitions that nothing refers to, or an empty group that draws nothing. They
// must be refused all the same, so the presence of the construct decides and not its effect on the
// picture.
INSTANTIATE_TEST_SUITE_P(
    Table, Svg2WmfRefusal,
    testing::Values(
        TRefusalCase{"linear_gradient", "<linearGradient id=\"sky\"/><rect width=\"9\" height=\"9\" fill=\"#000\"/>",
                     "linearGradient (id=sky)", "gradient"},
        TRefusalCase{"radial_gradient", "<radialGradient id=\"sun\"/>", "radialGradient (id=sun)", "gradient"},
        TRefusalCase{"paint_server_reference", "<rect id=\"box\" width=\"9\" height=\"9\" fill=\"url(#sky)\"/>",
                     "rect (id=box)", "paint server"},
        TRefusalCase{"pattern", "<pattern id=\"dots\"/>", "pattern (id=dots)", "pattern"},
        TRefusalCase{"image", "<image id=\"photo\" width=\"9\" height=\"9\"/>", "image (id=photo)", "image"},
        TRefusalCase{"text", "<text id=\"label\">A</text>", "text (id=label)", "text"},
        TRefusalCase{"filter_element", "<filter id=\"blur\"/>", "filter (id=blur)", "filter"},
        TRefusalCase{"filter_attribute", "<rect id=\"box\" width=\"9\" height=\"9\" filter=\"url(#blur)\"/>",
                     "rect (id=box)", "filter"},
        TRefusalCase{"clip_path", "<clipPath id=\"cut\"/>", "clipPath (id=cut)", "clip"},
        TRefusalCase{"mask", "<mask id=\"veil\"/>", "mask (id=veil)", "mask"},
        TRefusalCase{"marker", "<marker id=\"arrow\"/>", "marker (id=arrow)", "marker"},
        TRefusalCase{"dashes", "<line id=\"dash\" x2=\"9\" stroke=\"#000\" stroke-dasharray=\"4 2\"/>",
                     "line (id=dash)", "dashed"},
        TRefusalCase{"half_opacity", "<g id=\"ghost\" opacity=\"0.5\"/>", "g (id=ghost)", "opacity"},
        TRefusalCase{"half_fill_opacity", "<circle id=\"eye\" r=\"9\" fill-opacity=\"0.4\"/>", "circle (id=eye)",
                     "opacity"},
        TRefusalCase{"half_stroke_opacity", "<path id=\"leg\" d=\"M0 0 L9 9\" stroke-opacity=\".9\"/>", "path (id=leg)",
                     "opacity"},
        TRefusalCase{"style_attribute", "<rect id=\"box\" width=\"9\" height=\"9\" style=\"fill:red\"/>",
                     "rect (id=box)", "style"},
        TRefusalCase{"style_sheet", "<style>rect { fill: red }</style>", "style (line 1)", "style"},
        TRefusalCase{"use_reference", "<use id=\"copy\" href=\"#box\"/>", "use (id=copy)", "shared definitions"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The height stays valid, so the width alone causes the refusal. Centimetres are metric but are
// refused like pixels, bare numbers and an empty value.
TEST(Svg2Wmf, RefusesASizeThatIsNotInInchesOrMillimetres)
{
    for (const char* width : {"100px", "100", "10cm", ""}) {
        const QString message = Refusal(Svg("<rect width=\"9\" height=\"9\"/>", width, "1in"));
        EXPECT_TRUE(message.startsWith(QStringLiteral("bad.svg: element svg")))
            << width << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("inches"))) << message.toStdString();
    }
}

// The paint engine's own checks catch what reaches it past the source check.
struct TEngineCase {
    const char* Name;
    // A plain function pointer is enough because the lambdas in the table capture nothing and so
    // convert to it.
    void (*Paint)(QPainter&);
};

class Svg2WmfEngineRefusal : public testing::TestWithParam<TEngineCase> {};

// Paints straight onto the recording device, without any SVG, and asks just whether an error was
// recorded, not which one.
TEST_P(Svg2WmfEngineRefusal, RecordingDeviceRefusesWhatAMetafileCannotHold)
{
    TRecordingPaintDevice device(1000, 1000, 1.0);
    {
        // The inner block ends the painting before the error is read, and also makes sure that the
        // painter is gone before its device.
        QPainter painter(&device);
        GetParam().Paint(painter);
    }
    EXPECT_TRUE(device.Error().has_value());
}

// Half opacity and a translucent colour are separate rows because they reach an engine by
// different ways: one as painter state, the other as the alpha of the brush colour.
INSTANTIATE_TEST_SUITE_P(
    Table, Svg2WmfEngineRefusal,
    testing::Values(
        TEngineCase{"gradient_brush", [](QPainter& p) { p.fillRect(QRectF(0, 0, 9, 9), QLinearGradient(0, 0, 9, 9)); }},
        TEngineCase{"pattern_brush",
                    [](QPainter& p) { p.fillRect(QRectF(0, 0, 9, 9), QBrush(Qt::black, Qt::Dense4Pattern)); }},
        TEngineCase{"dashed_pen",
                    [](QPainter& p) {
                        // A drawing call follows each change of state, since a Qt paint engine may
                        // be told of the new state only along with the next drawing.
                        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
                        p.drawLine(0, 0, 9, 9);
                    }},
        TEngineCase{"half_opacity",
                    [](QPainter& p) {
                        p.setOpacity(0.5);
                        p.fillRect(QRectF(0, 0, 9, 9), Qt::red);
                    }},
        TEngineCase{"translucent_colour", [](QPainter& p) { p.fillRect(QRectF(0, 0, 9, 9), QColor(255, 0, 0, 128)); }},
        TEngineCase{"image", [](QPainter& p) { p.drawImage(QPointF(0, 0), QImage(4, 4, QImage::Format_RGB32)); }},
        TEngineCase{"clipping",
                    [](QPainter& p) {
                        // The fill is larger than the clip, so ignoring the clip would paint too
                        // much.
                        p.setClipRect(0, 0, 5, 5);
                        p.fillRect(QRectF(0, 0, 9, 9), Qt::red);
                    }}),
    [](const auto& info) { return std::string(info.param.Name); });

// Runs the converter as a separate program and returns its standard output. A crash is reported as
// -1, so it can't pass for the exit code 1 of a refusal.
QByteArray RunTool(const QStringList& arguments, int* exitCode, QByteArray* errors = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(NAZWIJ_SVG2WMF), arguments);
    // The process runs on its own after start, so the exit code and the output are read after this
    // wait.
    process.waitForFinished(30000);
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (errors)
        *errors = process.readAllStandardError();
    return process.readAllStandardOutput();
}

// Two separate processes are needed here: anything that changes from one process to the next, such
// as the seed of QHash, would not show up in two conversions within one run.
TEST(Svg2WmfTool, SameSourceGivesTheSameBytesEveryRun)
{
    QTemporaryDir dir;
    const QString source = QStringLiteral(NAZWIJ_FIXTURES_DIR "/flower.svg");
    int exitCode = 0;
    RunTool({source, dir.filePath("a.wmf")}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    RunTool({source, dir.filePath("b.wmf")}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    QFile a(dir.filePath("a.wmf")), b(dir.filePath("b.wmf"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray first = a.readAll();
    // The first file's bytes are kept in a variable because readAll leaves the file at its end and
    // they are needed again below.
    EXPECT_EQ(first, b.readAll());

    // The file the tool wrote is a picture the reader accepts, with the hole
    // of the flower's centre and the open stem.
    const Bytes bytes(first.begin(), first.end());
    const TMetafile metafile = Read(bytes);
    bool hasHole = false, hasStem = false;
    // The flags gather over all shapes, so neither the order nor the number of the other shapes
    // matters.
    for (const TShape& shape : metafile.Shapes()) {
        hasHole |= shape.Kind == TShapeKind::PolyPolygon && shape.FillMode == TFillMode::Alternate;
        hasStem |= shape.Kind == TShapeKind::Polyline;
    }
    EXPECT_TRUE(hasHole);
    EXPECT_TRUE(hasStem);
    // At 1000 units per inch, 25.4 mm is exactly 1000, and 20 mm is 787.4, rounded to 787.
    EXPECT_EQ(metafile.BoundingBox().Right, 1000); // 25.4 mm
    EXPECT_EQ(metafile.BoundingBox().Bottom, 787); // 20 mm
}

// A failed run must leave no output behind, not even a partial file that a later step could take
// for a picture.
TEST(Svg2WmfTool, RefusalExitsWithTheMessageAndWritesNothing)
{
    QTemporaryDir dir;
    int exitCode = 0;
    QByteArray errors;
    RunTool({QStringLiteral(NAZWIJ_FIXTURES_DIR "/gradient.svg"), dir.filePath("out.wmf")}, &exitCode, &errors);
    EXPECT_EQ(exitCode, 1);
    // The tool was given a full path, so the test looks for the message anywhere in the error text
    // instead of at its start.
    EXPECT_TRUE(errors.contains("gradient.svg: element linearGradient (id=sky)")) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("out.wmf")));
}

} // namespace
} // namespace nazwij

// A core application suffices because nothing here opens a window, so the tests need no display.
// It is created first and outlives the test run; InitGoogleTest then takes its own flags out of
// the arguments.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
