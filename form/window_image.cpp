#include "window_image.h"

#include <algorithm>
#include <utility>

namespace nazwij {

TColourRef ColourRefOf(TColour colour)
{
    const TRgb rgb = RgbOf(colour);
    return {rgb.Red, rgb.Green, rgb.Blue};
}

// The software player draws in blue, green, red, alpha order; a canvas
// takes red first.
TWindowImage WindowImageOf(const TRasterImage& image, TPixelOrder order)
{
    const auto bytes = image.Bytes();
    TWindowImage finished{image.Width(), image.Height(), order, {bytes.begin(), bytes.end()}};
    if (order == TPixelOrder::RedGreenBlueAlpha)
        for (std::size_t i = 0; i + 3 < finished.Bytes.size(); i += 4)
            std::swap(finished.Bytes[i], finished.Bytes[i + 2]);
    return finished;
}

namespace {

TRasterImage FaceImage(const TDeviceRect& size)
{
    return TRasterImage(size.Width(), size.Height(), OpaquePixel(ColourRefOf(TColour::clBtnFace)));
}

} // namespace

TWindowImage PictureBoxImage(const TMetafile& picture, const TLayoutRect& box, int devicePixelsPerInch,
                             TPixelOrder order)
{
    TRasterImage image = FaceImage(DeviceRect(box, devicePixelsPerInch));
    const TPixelSize natural = picture.NaturalSize(LayoutPixelsPerInch);
    const TLayoutRect place = PictureInBox({natural.Width, natural.Height}, {box.Width, box.Height});
    PlayMetafile(picture, image,
                 {double(place.Left), double(place.Top), double(place.Width), double(place.Height)},
                 DeviceScale(devicePixelsPerInch), {0, 0, double(box.Width), double(box.Height)});
    return WindowImageOf(image, order);
}

TWindowImage EmptyPictureBoxImage(const TLayoutRect& box, int devicePixelsPerInch, TPixelOrder order)
{
    return WindowImageOf(FaceImage(DeviceRect(box, devicePixelsPerInch)), order);
}

TWindowImage IconImage(const TMetafile& picture, int side, TPixelOrder order)
{
    TRasterImage image(side, side);
    const TPixelSize natural = picture.NaturalSize(LayoutPixelsPerInch);
    if (side > 0 && natural.Width > 0 && natural.Height > 0) {
        const double fit = double(side) / std::max(natural.Width, natural.Height);
        const double width = natural.Width * fit, height = natural.Height * fit;
        PlayMetafile(picture, image, {(side - width) / 2, (side - height) / 2, width, height}, 1,
                     {0, 0, double(side), double(side)});
    }
    return WindowImageOf(image, order);
}

TWindowImage IndicatorRowImage(const std::array<TColour, PictureCount>& colours, int devicePixelsPerInch,
                               TPixelOrder order)
{
    TRasterImage image = FaceImage(DeviceRect(IndicatorRowRect(), devicePixelsPerInch));
    const double scale = DeviceScale(devicePixelsPerInch);
    for (int k = 1; k <= PictureCount; ++k) {
        // The circle is drawn into its rounded device rectangle, so that it
        // covers exactly the pixels the geometry gives it at any resolution
        // (at 96, 120, 144 and 192 per inch that is its layout rectangle
        // scaled, to the bit).
        const TDeviceRect place = DeviceIndicatorCircleInRow(k, devicePixelsPerInch);
        TRasterCircle circle;
        circle.Bounds = {place.Left / scale, place.Top / scale, place.Width() / scale, place.Height() / scale};
        circle.Fill = ColourRefOf(colours[static_cast<std::size_t>(k - 1)]);
        circle.Outline = ColourRefOf(IndicatorOutline);
        circle.OutlineWidth = IndicatorOutlineWidth;
        circle.Inset = IndicatorOutlineInset;
        DrawCircle(image, circle, scale);
    }
    return WindowImageOf(image, order);
}

} // namespace nazwij
