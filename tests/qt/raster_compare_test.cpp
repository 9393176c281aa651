// The software player against the Qt layer's drawing: every edition picture,
// and the indicator row's image (form/window_image.h) with its circles in
// each colour the quiz paints them, drawn both ways onto the window's face
// at natural size and at twice that, must look the same: a mean difference
// of at most 3 of 255 in every channel. The worst figures are printed, so
// that a drift shows before it fails.
#include "controls.h"
#include "editions.h"
#include "layout.h"
#include "metafile.h"
#include "metafile_player.h"
#include "raster_player.h"
#include "window_image.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace nazwij {
namespace {

constexpr TRgb Face = RgbOf(TColour::clBtnFace);
constexpr double MaxMeanDifference = 3.0;
constexpr std::array<double, 2> Scales{1.0, 2.0};

QImage FaceImage(int width, int height, double scale)
{
    QImage image(int(width * scale), int(height * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(Face.Red, Face.Green, Face.Blue));
    return image;
}

TRasterImage FaceRaster(int width, int height, double scale)
{
    return TRasterImage(int(width * scale), int(height * scale), OpaquePixel({Face.Red, Face.Green, Face.Blue}));
}

struct TDifference {
    double WorstChannelMean = 0; // the largest of the three channels' mean absolute differences
    int MaxPixel = 0; // the largest difference in any channel of any pixel
};

// `pixel(x, y)` is the software player's TRasterPixel at (x, y).
template <class Pixel>
TDifference Compare(const QImage& qt, int width, int height, Pixel&& pixel)
{
    EXPECT_EQ(qt.width(), width);
    EXPECT_EQ(qt.height(), height);
    if (qt.width() != width || qt.height() != height)
        return {255, 255};
    std::array<double, 3> sums{};
    TDifference result;
    for (int y = 0; y < qt.height(); ++y) {
        for (int x = 0; x < qt.width(); ++x) {
            const QRgb q = qt.pixel(x, y);
            const TRasterPixel r = pixel(x, y);
            EXPECT_EQ(r.Alpha, 255) << "at " << x << "," << y;
            const std::array<int, 3> d{std::abs(qRed(q) - r.Red), std::abs(qGreen(q) - r.Green),
                                       std::abs(qBlue(q) - r.Blue)};
            for (int c = 0; c < 3; ++c) {
                sums[c] += d[c];
                result.MaxPixel = std::max(result.MaxPixel, d[c]);
            }
        }
    }
    const double pixels = double(qt.width()) * qt.height();
    for (const double sum : sums)
        result.WorstChannelMean = std::max(result.WorstChannelMean, sum / pixels);
    return result;
}

TDifference Compare(const QImage& qt, const TRasterImage& raster)
{
    return Compare(qt, raster.Width(), raster.Height(), [&](int x, int y) { return raster.Pixel(x, y); });
}

TDifference Compare(const QImage& qt, const TWindowImage& image)
{
    EXPECT_EQ(image.Order, TPixelOrder::BlueGreenRedAlpha);
    return Compare(qt, image.Width, image.Height, [&](int x, int y) {
        const std::uint8_t* p = image.Bytes.data() + (static_cast<std::size_t>(y) * image.Width + x) * 4;
        return TRasterPixel{p[0], p[1], p[2], p[3]};
    });
}

std::vector<std::uint8_t> FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(RasterAgainstQt, EveryEditionPictureLooksTheSame)
{
    for (const double scale : Scales) {
        TDifference worst;
        std::string worstName;
        for (const TEdition& edition : Editions) {
            for (int k = 1; k <= PictureCount; ++k) {
                const std::string name = std::string(edition.Key) + "/" + std::to_string(k) + ".wmf";
                SCOPED_TRACE(name + " at scale " + std::to_string(scale));
                const auto read = TMetafile::Read(FileBytes(NAZWIJ_PICTURES_DIR "/" + name));
                ASSERT_TRUE(read.Ok()) << name;
                const TMetafile& picture = read.Value();
                const TPixelSize size = picture.NaturalSize(LayoutPixelsPerInch);

                QImage qt = FaceImage(size.Width, size.Height, scale);
                {
                    QPainter painter(&qt);
                    painter.setClipRect(QRect(0, 0, size.Width, size.Height));
                    PlayMetafile(picture, painter, QRectF(0, 0, size.Width, size.Height));
                }
                TRasterImage raster = FaceRaster(size.Width, size.Height, scale);
                PlayMetafile(picture, raster, {0, 0, double(size.Width), double(size.Height)}, scale,
                             {0, 0, double(size.Width), double(size.Height)});

                const TDifference difference = Compare(qt, raster);
                EXPECT_LE(difference.WorstChannelMean, MaxMeanDifference);
                if (difference.WorstChannelMean > worst.WorstChannelMean)
                    worstName = name;
                worst.WorstChannelMean = std::max(worst.WorstChannelMean, difference.WorstChannelMean);
                worst.MaxPixel = std::max(worst.MaxPixel, difference.MaxPixel);
            }
        }
        std::printf("pictures at scale %.0f: worst channel mean %.3f (%s), largest pixel difference %d\n", scale,
                    worst.WorstChannelMean, worstName.c_str(), worst.MaxPixel);
    }
}

TEST(RasterAgainstQt, IndicatorCirclesLookTheSame)
{
    const TLayoutRect row = ControlPlace("IndicatorRow")->Plain;
    QWidget parent;
    TFormModel model;
    TIndicatorRow indicators(QRect(row.Left, row.Top, row.Width, row.Height), model, &parent);

    for (const double scale : Scales) {
        for (const TColour colour : {TColour::clWhite, TColour::clYellow, TColour::clRed}) {
            SCOPED_TRACE(std::string(NameOf(colour)) + " at scale " + std::to_string(scale));
            for (int k = 1; k <= PictureCount; ++k)
                model.Apply(form_change::PaintCircle{k, colour});
            QImage qt = FaceImage(row.Width, row.Height, scale);
            {
                QPainter painter(&qt);
                indicators.FormPaint(painter);
            }
            std::array<TColour, PictureCount> colours{};
            colours.fill(colour);
            const TWindowImage raster = IndicatorRowImage(
                colours, static_cast<int>(LayoutPixelsPerInch * scale), TPixelOrder::BlueGreenRedAlpha);

            const TDifference difference = Compare(qt, raster);
            EXPECT_LE(difference.WorstChannelMean, MaxMeanDifference);
            std::printf("circles %s at scale %.0f: worst channel mean %.3f, largest pixel difference %d\n",
                        NameOf(colour), scale, difference.WorstChannelMean, difference.MaxPixel);
        }
    }
}

} // namespace
} // namespace nazwij

int main(int argc, char** argv)
{
    // Drawing into images needs no screen, and test discovery runs without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
