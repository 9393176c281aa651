// The picture box and the row of circles as images at a window's
// resolution, drawn by the software player (metafile/raster_player.h): what
// a window layer whose own drawing does not antialias puts on the screen as
// it is, so that it draws nothing itself. Each image is the control's
// device size at that resolution, on the window's face colour; an icon is
// a square of its own, on nothing.
#pragma once

#include "geometry.h"
#include "metafile.h"
#include "quiz_state.h"
#include "raster_player.h"

#include <array>
#include <cstdint>
#include <vector>

namespace nazwij {

// The byte order of an image's pixels. Alpha is 255 but in an icon.
enum class TPixelOrder {
    BlueGreenRedAlpha, // a top-down 32-bit Windows DIB (BI_RGB)
    RedGreenBlueAlpha, // a browser canvas's ImageData
};

// Width x Height pixels, the top row first, four bytes a pixel in Order,
// rows with no padding: Bytes.size() is 4 * Width * Height.
struct TWindowImage {
    int Width = 0;
    int Height = 0;
    TPixelOrder Order = TPixelOrder::BlueGreenRedAlpha;
    std::vector<std::uint8_t> Bytes;
};

// A window colour as the software player takes it.
TColourRef ColourRefOf(TColour colour);

// The software player's image, in blue, green, red, alpha order, as a
// window image in `order`.
TWindowImage WindowImageOf(const TRasterImage& image, TPixelOrder order);

// Picture box `box` (its rectangle in the layout) with `picture` where
// PictureInBox places it, cut at the box, at `devicePixelsPerInch`; a box
// with no picture shows the face alone.
TWindowImage PictureBoxImage(const TMetafile& picture, const TLayoutRect& box, int devicePixelsPerInch,
                             TPixelOrder order);
TWindowImage EmptyPictureBoxImage(const TLayoutRect& box, int devicePixelsPerInch, TPixelOrder order);

// An edition's icon: `picture` scaled, its proportions kept, until its
// longer side fills a square of `side` device pixels, and centred in it, on
// transparent pixels (alpha 0), so that it shows on whatever lies beneath.
// A side below 1 gives an empty image.
TWindowImage IconImage(const TMetafile& picture, int side, TPixelOrder order);

// The indicator row, circle k filled with colours[k - 1], at
// `devicePixelsPerInch`. Each circle fills its device rectangle
// (DeviceIndicatorCircleInRow), outline included.
TWindowImage IndicatorRowImage(const std::array<TColour, PictureCount>& colours, int devicePixelsPerInch,
                               TPixelOrder order);

} // namespace nazwij
