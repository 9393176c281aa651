// The images a window layer shows as they are: the picture box and the row
// of circles at 96, 120, 144 and 192 pixels per inch, checked by exact
// pixels in both byte orders; an edition's icon scaled into its square.
#include "metafile_fixtures.h"
#include "window_image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace nazwij {
namespace {

using TBytes4 = std::array<std::uint8_t, 4>;

constexpr TBytes4 FaceBytes{239, 239, 239, 255};
constexpr std::array<int, 4> Resolutions{96, 120, 144, 192};

TBytes4 PixelBytes(const TWindowImage& image, int x, int y)
{
    const std::size_t at = (static_cast<std::size_t>(y) * image.Width + x) * 4;
    return {image.Bytes.at(at), image.Bytes.at(at + 1), image.Bytes.at(at + 2), image.Bytes.at(at + 3)};
}

// The bytes of an opaque colour in an order.
TBytes4 BytesOf(TColour colour, TPixelOrder order)
{
    const TRgb rgb = RgbOf(colour);
    return order == TPixelOrder::BlueGreenRedAlpha ? TBytes4{rgb.Blue, rgb.Green, rgb.Red, 255}
                                                   : TBytes4{rgb.Red, rgb.Green, rgb.Blue, 255};
}

TMetafile SolidPicture(std::int16_t width, std::int16_t height, TColourRef colour)
{
    return TMetafile::Read(test::SolidRectanglePicture(width, height, 96, colour)).TakeValue();
}

constexpr std::array<TColour, PictureCount> MixedColours{TColour::clWhite, TColour::clYellow, TColour::clRed,
                                                         TColour::clYellow, TColour::clWhite, TColour::clRed,
                                                         TColour::clRed};

TEST(WindowImage, TheRowIsItsDeviceSizeAndEachCircleCoversExactlyItsRectangle)
{
    for (const int dpi : Resolutions) {
        SCOPED_TRACE(std::to_string(dpi) + " per inch");
        const TWindowImage image = IndicatorRowImage(MixedColours, dpi, TPixelOrder::BlueGreenRedAlpha);
        const TDeviceRect row = DeviceRect(IndicatorRowRect(), dpi);
        ASSERT_EQ(image.Width, row.Width());
        ASSERT_EQ(image.Height, row.Height());
        ASSERT_EQ(image.Bytes.size(), 4u * image.Width * image.Height);
        for (int k = 1; k <= PictureCount; ++k) {
            SCOPED_TRACE("circle " + std::to_string(k));
            const TDeviceRect circle = DeviceIndicatorCircleInRow(k, dpi);
            EXPECT_EQ(PixelBytes(image, (circle.Left + circle.Right) / 2, (circle.Top + circle.Bottom) / 2),
                      BytesOf(MixedColours[k - 1], TPixelOrder::BlueGreenRedAlpha));
            // Every pixel that is not the face, between the circle's left
            // edge and the next circle's, lies in the circle's rectangle
            // and reaches each of its edges.
            const int next = k < PictureCount ? DeviceIndicatorCircleInRow(k + 1, dpi).Left : image.Width;
            TDeviceRect inked{image.Width, image.Height, 0, 0};
            for (int y = 0; y < image.Height; ++y)
                for (int x = circle.Left; x < next; ++x)
                    if (PixelBytes(image, x, y) != FaceBytes) {
                        inked.Left = std::min(inked.Left, x);
                        inked.Top = std::min(inked.Top, y);
                        inked.Right = std::max(inked.Right, x + 1);
                        inked.Bottom = std::max(inked.Bottom, y + 1);
                    }
            EXPECT_EQ(inked, circle);
            // The square's corners keep the face.
            EXPECT_EQ(PixelBytes(image, circle.Left, circle.Top), FaceBytes);
            EXPECT_EQ(PixelBytes(image, circle.Right - 1, circle.Bottom - 1), FaceBytes);
        }
    }
}

TEST(WindowImage, ACanvasImageIsTheWindowsImageWithRedAndBlueSwapped)
{
    std::array<TColour, PictureCount> colours{};
    colours.fill(TColour::clYellow);
    colours[0] = TColour::clRed;
    for (const int dpi : {96, 144}) {
        SCOPED_TRACE(std::to_string(dpi) + " per inch");
        const TWindowImage windows = IndicatorRowImage(colours, dpi, TPixelOrder::BlueGreenRedAlpha);
        const TWindowImage canvas = IndicatorRowImage(colours, dpi, TPixelOrder::RedGreenBlueAlpha);
        EXPECT_EQ(windows.Order, TPixelOrder::BlueGreenRedAlpha);
        EXPECT_EQ(canvas.Order, TPixelOrder::RedGreenBlueAlpha);
        const TDeviceRect first = DeviceIndicatorCircleInRow(1, dpi);
        const int x = (first.Left + first.Right) / 2, y = (first.Top + first.Bottom) / 2;
        EXPECT_EQ(PixelBytes(windows, x, y), (TBytes4{0, 0, 255, 255}));
        EXPECT_EQ(PixelBytes(canvas, x, y), (TBytes4{255, 0, 0, 255}));
        ASSERT_EQ(canvas.Bytes.size(), windows.Bytes.size());
        for (std::size_t i = 0; i < canvas.Bytes.size(); i += 4) {
            ASSERT_EQ(canvas.Bytes[i], windows.Bytes[i + 2]) << "pixel " << i / 4;
            ASSERT_EQ(canvas.Bytes[i + 1], windows.Bytes[i + 1]) << "pixel " << i / 4;
            ASSERT_EQ(canvas.Bytes[i + 2], windows.Bytes[i]) << "pixel " << i / 4;
            ASSERT_EQ(canvas.Bytes[i + 3], 255) << "pixel " << i / 4;
        }
    }
}

TEST(WindowImage, APictureSitsCentredInItsBoxAtEveryResolution)
{
    // 96 x 48 pixels in a 241 x 177 box: 72 pixels in from the left and 64
    // from the top, in layout pixels, whatever the resolution.
    const TMetafile picture = SolidPicture(96, 48, {0, 0, 255});
    const TLayoutRect box{106, 64, 241, 177};
    for (const TPixelOrder order : {TPixelOrder::BlueGreenRedAlpha, TPixelOrder::RedGreenBlueAlpha}) {
        for (const int dpi : Resolutions) {
            SCOPED_TRACE(std::to_string(dpi) + " per inch");
            const TWindowImage image = PictureBoxImage(picture, box, dpi, order);
            const TDeviceRect device = DeviceRect(box, dpi);
            ASSERT_EQ(image.Width, device.Width());
            ASSERT_EQ(image.Height, device.Height());
            const int left = DevicePixels(72, dpi), top = DevicePixels(64, dpi);
            const int right = DevicePixels(72 + 96, dpi), bottom = DevicePixels(64 + 48, dpi);
            const TBytes4 blue = BytesOf(TColour::clBlue, order);
            const TBytes4 face = BytesOf(TColour::clBtnFace, order);
            EXPECT_EQ(PixelBytes(image, left, top), blue);
            EXPECT_EQ(PixelBytes(image, right - 1, bottom - 1), blue);
            EXPECT_EQ(PixelBytes(image, left - 1, top), face);
            EXPECT_EQ(PixelBytes(image, left, top - 1), face);
            EXPECT_EQ(PixelBytes(image, right, bottom - 1), face);
            EXPECT_EQ(PixelBytes(image, right - 1, bottom), face);
            EXPECT_EQ(PixelBytes(image, 0, 0), face);
        }
    }
    // At 120 per inch this box is 301 x 221 pixels by its edges
    // (132.5 .. 433.75 and 80 .. 301.25).
    const TWindowImage scaled = PictureBoxImage(picture, box, 120, TPixelOrder::BlueGreenRedAlpha);
    EXPECT_EQ(scaled.Width, 301);
    EXPECT_EQ(scaled.Height, 221);
}

TEST(WindowImage, APictureLargerThanItsBoxIsCutAtTheBox)
{
    // 250 x 192 in a 241 x 177 box: it starts 4 pixels left of the box and
    // 7 above it, and covers the whole box.
    const TMetafile picture = SolidPicture(250, 192, {255, 0, 0});
    for (const int dpi : {96, 192}) {
        SCOPED_TRACE(std::to_string(dpi) + " per inch");
        const TWindowImage image = PictureBoxImage(picture, {136, 64, 241, 177}, dpi, TPixelOrder::RedGreenBlueAlpha);
        EXPECT_EQ(image.Width, DevicePixels(241, dpi));
        EXPECT_EQ(image.Height, DevicePixels(177, dpi));
        const TBytes4 red{255, 0, 0, 255};
        EXPECT_EQ(PixelBytes(image, 0, 0), red);
        EXPECT_EQ(PixelBytes(image, image.Width - 1, image.Height - 1), red);
    }
}

TEST(WindowImage, AnIconFillsItsSquareByItsLongerSideCentredOnNothing)
{
    // Each picture fills the square by its longer side, the other centred
    // with transparent pixels each side: 96 x 48 in 64 is 64 x 32 from row
    // 16; at 192 (a ratio of 3) it is 192 x 96 from row 48.
    struct TCase {
        std::int16_t Width, Height;
        int Side;
        int Left, Top, Right, Bottom; // the drawn pixels, right and bottom excluded
    };
    const TCase cases[] = {
        {96, 48, 64, 0, 16, 64, 48},
        {96, 48, 192, 0, 48, 192, 144},
        {48, 96, 128, 32, 0, 96, 128},
        {30, 30, 64, 0, 0, 64, 64},
        {300, 200, 96, 0, 16, 96, 80},
    };
    const TBytes4 none{0, 0, 0, 0};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height) + " in " + std::to_string(c.Side));
        const TMetafile picture = SolidPicture(c.Width, c.Height, {0, 0, 255});
        for (const TPixelOrder order : {TPixelOrder::BlueGreenRedAlpha, TPixelOrder::RedGreenBlueAlpha}) {
            const TWindowImage image = IconImage(picture, c.Side, order);
            ASSERT_EQ(image.Width, c.Side);
            ASSERT_EQ(image.Height, c.Side);
            ASSERT_EQ(image.Order, order);
            const TBytes4 blue = BytesOf(TColour::clBlue, order);
            EXPECT_EQ(PixelBytes(image, c.Left, c.Top), blue);
            EXPECT_EQ(PixelBytes(image, c.Right - 1, c.Bottom - 1), blue);
            EXPECT_EQ(PixelBytes(image, (c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2), blue);
            if (c.Top > 0) {
                EXPECT_EQ(PixelBytes(image, c.Left, c.Top - 1), none);
                EXPECT_EQ(PixelBytes(image, c.Right - 1, c.Bottom), none);
            }
            if (c.Left > 0) {
                EXPECT_EQ(PixelBytes(image, c.Left - 1, c.Top), none);
                EXPECT_EQ(PixelBytes(image, c.Right, c.Bottom - 1), none);
            }
        }
    }
}

TEST(WindowImage, AnIconOfNoSideIsEmpty)
{
    const TMetafile picture = SolidPicture(96, 48, {0, 0, 255});
    for (const int side : {0, -3}) {
        const TWindowImage image = IconImage(picture, side, TPixelOrder::RedGreenBlueAlpha);
        EXPECT_EQ(image.Width, 0);
        EXPECT_EQ(image.Height, 0);
        EXPECT_TRUE(image.Bytes.empty());
    }
}

} // namespace
} // namespace nazwij
