// Draws a checked metafile, and filled outlined circles, into an image in
// memory without a toolkit: a software rasterizer, built from the header-only
// parts of the Anti-Grain Geometry library, that follows the rules of
// playback.h and antialiases as QPainter does. It serves a window layer whose
// own drawing services draw no antialiased shapes. Playing cannot fail:
// everything that could go wrong was refused when the file was read.
//
// Coordinates: a target or clip rectangle is given in logical pixels; the
// image has `deviceScale` device pixels per logical pixel (1 at 96 pixels
// per inch, 2 at 192), so logical (x, y) lands on image pixel
// (x * deviceScale, y * deviceScale), and pixel (i, j) covers the square from
// (i, j) to (i + 1, j + 1) in device units.
#pragma once

#include "metafile.h"
#include "playback.h"

#include <cstdint>
#include <span>
#include <vector>

namespace nazwij {

// One pixel as the image stores it: blue, green, red, alpha, in that byte
// order, with straight (not premultiplied) alpha.
struct TRasterPixel {
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;
    std::uint8_t Alpha = 0;
    friend bool operator==(TRasterPixel, TRasterPixel) = default;
};

constexpr TRasterPixel OpaquePixel(TColourRef colour)
{
    return {colour.Blue, colour.Green, colour.Red, 255};
}

// A 32-bit image laid out as a top-down 32-bit Windows DIB section: Width x
// Height pixels of TRasterPixel, the top row first, each row 4 * Width bytes
// with no padding. A DIB made with a negative height and BI_RGB takes
// Bytes() as it is (GDI ignores the alpha byte there).
class TRasterImage {
public:
    // A size below 0 is taken as 0.
    TRasterImage(int width, int height, TRasterPixel fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<std::uint8_t> Bytes() { return bytes_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

    // Only for 0 <= x < Width() and 0 <= y < Height().
    TRasterPixel Pixel(int x, int y) const;
    void Fill(TRasterPixel pixel);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
};

// A rectangle of the image in logical pixels; a drawing is cut to it.
struct TRasterClip {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// Plays the display list onto `target` (logical pixels) over what the image
// holds, by the rules of PlayShapes: the file's window mapped onto the
// target as GDI maps it, a shape's fill before its outline, wide pens with
// round ends and joins, pens that would be thinner than a device pixel drawn
// one device pixel wide, rings of a poly-polygon closed, polylines never
// filled, the alternate and winding fill rules, all antialiased. Nothing is
// drawn outside `clip` (logical pixels) or the image.
void PlayMetafile(const TMetafile& metafile, TRasterImage& image, const TTargetRect& target, double deviceScale,
                  const TRasterClip& clip);

// A circle inscribed in Bounds (logical pixels): filled with Fill, and
// outlined with Outline in a line OutlineWidth logical pixels wide whose
// centre runs Inset logical pixels in from the edges of Bounds.
struct TRasterCircle {
    TTargetRect Bounds;
    TColourRef Fill;
    TColourRef Outline;
    double OutlineWidth = 1;
    double Inset = 0.5;
};

// Draws the circle antialiased over what the image holds, as QPainter's
// drawEllipse does with the outline's pen and the fill's brush.
void DrawCircle(TRasterImage& image, const TRasterCircle& circle, double deviceScale);

} // namespace nazwij
