#include "painting.h"

#include "raster_player.h"

namespace nazwij::win32 {

namespace {

TColourRef ColourRefOf(TRgb rgb)
{
    return {rgb.Red, rgb.Green, rgb.Blue};
}

// Puts an image on the DC with its top-left corner at (left, top).
void Blit(HDC dc, int left, int top, const TRasterImage& image)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.Width();
    info.bmiHeader.biHeight = -image.Height(); // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(image.Width()), static_cast<DWORD>(image.Height()), 0, 0, 0,
                      static_cast<UINT>(image.Height()), image.Bytes().data(), &info, DIB_RGB_COLORS);
}

} // namespace

void PaintPictureBox(HDC dc, SIZE boxSize, const TMetafile& picture, double scale)
{
    const TRasterPixel face = OpaquePixel(ColourRefOf(RgbOf(TColour::clBtnFace)));
    TRasterImage image(boxSize.cx, boxSize.cy, face);
    const TLayoutSize box{static_cast<int>(boxSize.cx / scale + 0.5), static_cast<int>(boxSize.cy / scale + 0.5)};
    const TPixelSize natural = picture.NaturalSize(LayoutPixelsPerInch);
    const TLayoutRect place = PictureInBox({natural.Width, natural.Height}, box);
    PlayMetafile(picture, image,
                 {static_cast<double>(place.Left), static_cast<double>(place.Top),
                  static_cast<double>(place.Width), static_cast<double>(place.Height)},
                 scale, {0, 0, static_cast<double>(box.Width), static_cast<double>(box.Height)});
    Blit(dc, 0, 0, image);
}

void PaintIndicatorRow(HDC dc, const RECT& row, const std::array<TColour, PictureCount>& colours, double scale)
{
    const TRasterPixel face = OpaquePixel(ColourRefOf(RgbOf(TColour::clBtnFace)));
    TRasterImage image(row.right - row.left, row.bottom - row.top, face);
    const TLayoutRect first = IndicatorCircle(1);
    for (int k = 1; k <= PictureCount; ++k) {
        const TLayoutRect circle = IndicatorCircle(k);
        TRasterCircle drawn;
        drawn.Bounds = {static_cast<double>(circle.Left - first.Left), static_cast<double>(circle.Top - first.Top),
                        static_cast<double>(circle.Width), static_cast<double>(circle.Height)};
        drawn.Fill = ColourRefOf(RgbOf(colours[static_cast<std::size_t>(k - 1)]));
        drawn.Outline = ColourRefOf(RgbOf(IndicatorOutline));
        drawn.OutlineWidth = IndicatorOutlineWidth;
        drawn.Inset = IndicatorOutlineInset;
        DrawCircle(image, drawn, scale);
    }
    Blit(dc, row.left, row.top, image);
}

} // namespace nazwij::win32
