#include "metafile.h"
#include "metafile_cases.h"
#include "metafile_player.h"
#include "metafile_writer.h"
#include "wmf_format.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace nazwij::test {
namespace {

const QColor Background(Qt::white);

TMetafile Checked(const TBytes& bytes)
{
    auto result = TMetafile::Read(bytes);
    if (!result.Ok()) {
        ADD_FAILURE() << NameOf(result.Error().Code) << ": " << result.Error().Detail;
        return TMetafile::Read(ValidPicture()).TakeValue();
    }
    return result.TakeValue();
}

QImage Render(const TBytes& bytes, QSize size, QRectF target, double devicePixelRatio = 1.0)
{
    const TMetafile metafile = Checked(bytes);
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Background);
    QPainter painter(&image);
    PlayMetafile(metafile, painter, target);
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

struct TMappingCase {
    const char* Name;
    TPoint16 Origin;
    TPoint16 Extent;
    QRect ExpectedPixels; // the device pixels the rectangle must cover exactly
};

class Mapping : public ::testing::TestWithParam<TMappingCase> {};

// The rectangle (150, 200)-(250, 300) drawn into the target (10, 20, 100 x 80).
TEST_P(Mapping, PlacesTheWindowOnTheTargetAsGdiDoes)
{
    const auto& row = GetParam();
    const QColor fill(200, 100, 50);
    const QImage image = Render(RectanglePicture(row.Origin, row.Extent, {150, 200}, {250, 300}, {200, 100, 50}),
                                QSize(130, 110), QRectF(10, 20, 100, 80));
    const QRect inside = row.ExpectedPixels;
    EXPECT_EQ(image.pixelColor(inside.topLeft()), fill);
    EXPECT_EQ(image.pixelColor(inside.bottomRight()), fill);
    EXPECT_EQ(image.pixelColor(inside.topLeft() - QPoint(1, 0)), Background);
    EXPECT_EQ(image.pixelColor(inside.topLeft() - QPoint(0, 1)), Background);
    EXPECT_EQ(image.pixelColor(inside.bottomRight() + QPoint(1, 0)), Background);
    EXPECT_EQ(image.pixelColor(inside.bottomRight() + QPoint(0, 1)), Background);
}

// Dx = (Lx - OrgX) * 100 / ExtX + 10 and Dy = (Ly - OrgY) * 80 / ExtY + 20.
INSTANTIATE_TEST_SUITE_P(
    Table, Mapping,
    ::testing::Values(TMappingCase{"shifted_origin", {-100, -200}, {1000, 800}, QRect(QPoint(35, 60), QPoint(44, 69))},
                      TMappingCase{"half_window_doubles", {0, 0}, {500, 400}, QRect(QPoint(40, 60), QPoint(59, 79))},
                      TMappingCase{
                          "negative_height_flips", {0, 800}, {1000, -800}, QRect(QPoint(25, 70), QPoint(34, 79))}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TPenBrushCase {
    const char* Name;
    bool NullPen;
    bool NullBrush;
    QColor ExpectedInside;
    QColor ExpectedJustOutside;
};

class PenAndBrush : public ::testing::TestWithParam<TPenBrushCase> {};

TEST_P(PenAndBrush, NullDrawsNothing)
{
    const auto& row = GetParam();
    TMetafileWriter writer(0, 0, 1000, 800, 1000);
    writer.SetWindowExt(1000, 800);
    // A pen 60 units (6 pixels) wide reaches 3 pixels outside the edge.
    writer.SelectObject(writer.CreatePenIndirect(row.NullPen ? wmf::PenNull : wmf::PenSolid, 60, {0, 0, 255}));
    writer.SelectObject(writer.CreateBrushIndirect(row.NullBrush ? wmf::BrushNull : wmf::BrushSolid, {0, 255, 0}));
    const TPoint16 square[] = {{200, 200}, {800, 200}, {800, 600}, {200, 600}};
    writer.Polygon(square);
    const QImage image = Render(writer.Finish(), QSize(100, 80), QRectF(0, 0, 100, 80));
    EXPECT_EQ(image.pixelColor(50, 40), row.ExpectedInside);
    EXPECT_EQ(image.pixelColor(18, 40), row.ExpectedJustOutside);
}

INSTANTIATE_TEST_SUITE_P(Table, PenAndBrush,
                         ::testing::Values(TPenBrushCase{"solid_pen_solid_brush", false, false, QColor(0, 255, 0),
                                                         QColor(0, 0, 255)},
                                           TPenBrushCase{"null_pen", true, false, QColor(0, 255, 0), Background},
                                           TPenBrushCase{"null_brush", false, true, Background, QColor(0, 0, 255)},
                                           TPenBrushCase{"both_null", true, true, Background, Background}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MetafilePlayer, AlternateLeavesTheStarCentreEmptyAndWindingFillsIt)
{
    for (const auto mode : {wmf::FillAlternate, wmf::FillWinding}) {
        TMetafileWriter writer(0, 0, 1000, 1000, 1000);
        writer.SetWindowExt(1000, 1000);
        writer.SelectObject(writer.CreatePenIndirect(wmf::PenNull, 0, {}));
        writer.SelectObject(writer.CreateBrushIndirect(wmf::BrushSolid, {255, 0, 0}));
        writer.SetPolyFillMode(mode);
        writer.Polygon(Star());
        const QImage image = Render(writer.Finish(), QSize(100, 100), QRectF(0, 0, 100, 100));
        SCOPED_TRACE(mode == wmf::FillWinding ? "winding" : "alternate");
        EXPECT_EQ(image.pixelColor(50, 15), QColor(255, 0, 0)); // the top point
        EXPECT_EQ(image.pixelColor(50, 55), mode == wmf::FillWinding ? QColor(255, 0, 0) : Background);
    }
}

TEST(MetafilePlayer, PolyPolygonRingsCutHoles)
{
    TMetafileWriter writer(0, 0, 1000, 1000, 1000);
    writer.SetWindowExt(1000, 1000);
    writer.SelectObject(writer.CreatePenIndirect(wmf::PenNull, 0, {}));
    writer.SelectObject(writer.CreateBrushIndirect(wmf::BrushSolid, {0, 0, 0}));
    writer.PolyPolygon(
        {{{100, 100}, {900, 100}, {900, 900}, {100, 900}}, {{400, 400}, {600, 400}, {600, 600}, {400, 600}}});
    const QImage image = Render(writer.Finish(), QSize(100, 100), QRectF(0, 0, 100, 100));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(50, 50), Background);
}

class LineWidth : public ::testing::TestWithParam<TLineWidthCase> {};

TEST_P(LineWidth, PaintsTheExpectedRows)
{
    const auto& row = GetParam();
    const QSize size(100 * row.Scale, 80 * row.Scale);
    const QImage image = Render(HorizontalLine(row.PenWidth), size, QRectF(QPointF(0, 0), size));
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(50 * row.Scale, y) != Background)
            ++painted;
    EXPECT_EQ(painted, row.ExpectedRows);
}

INSTANTIATE_TEST_SUITE_P(Table, LineWidth, ::testing::ValuesIn(LineWidthCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MetafilePlayer, DrawsAtDeviceResolutionOnAHighDensityImage)
{
    // The rectangle's left edge lies at 35.5 logical pixels: device pixel 71
    // is fully inside and 70 fully outside. A picture drawn at logical
    // resolution and scaled up would make both half-covered.
    const TBytes bytes = RectanglePicture({0, 0}, {1000, 800}, {355, 200}, {600, 600}, {0, 0, 0});
    const QImage image = Render(bytes, QSize(100, 80), QRectF(0, 0, 100, 80), 2.0);
    EXPECT_EQ(image.pixelColor(71, 80), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(70, 80), Background);
}

TEST(MetafilePlayer, LeavesThePainterAsItFoundIt)
{
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    painter.translate(3, 4);
    painter.setPen(QPen(Qt::green, 2));
    painter.setBrush(Qt::yellow);
    const TMetafile metafile = Checked(GoodCases()[1].Build());
    PlayMetafile(metafile, painter, QRectF(0, 0, 40, 40));
    EXPECT_EQ(painter.transform(), QTransform::fromTranslate(3, 4));
    EXPECT_EQ(painter.pen(), QPen(Qt::green, 2));
    EXPECT_EQ(painter.brush(), QBrush(Qt::yellow));
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
}

TEST(MetafilePlayer, DrawsInsideTheTransformAlreadyOnThePainter)
{
    const TBytes bytes = SolidRectanglePicture(100, 100, 1000, {0, 0, 255});
    const TMetafile metafile = Checked(bytes);
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    painter.translate(20, 30);
    PlayMetafile(metafile, painter, QRectF(0, 0, 10, 10));
    painter.end();
    EXPECT_EQ(image.pixelColor(20, 30), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(29, 39), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(19, 30), Background);
    EXPECT_EQ(image.pixelColor(30, 39), Background);
}

} // namespace
} // namespace nazwij::test

int main(int argc, char** argv)
{
    // Drawing into images needs no screen, and test discovery runs without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
