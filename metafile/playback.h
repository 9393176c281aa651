// How a checked metafile is drawn, without a toolkit: the rules every
// player follows, so that the pictures look the same whatever draws them.
// `PlayShapes` walks the display list and hands each shape to a painter of
// a toolkit with everything decided: where the window lands, which pen and
// brush draw it, and whether its rings are closed. Playing cannot fail:
// everything that could go wrong was refused when the file was read.
#pragma once

#include "metafile.h"

#include <cmath>
#include <optional>
#include <span>

namespace nazwij {

struct TTargetRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// x' = x * ScaleX + OffsetX, y' = y * ScaleY + OffsetY.
struct TAffine {
    double ScaleX = 1;
    double ScaleY = 1;
    double OffsetX = 0;
    double OffsetY = 0;
};

// GDI's mapping of the window onto the viewport, the target rectangle:
// Dx = (Lx - WindowOrgX) * ViewportExtX / WindowExtX + ViewportOrgX.
constexpr TAffine WindowToTarget(TPoint16 windowOrigin, TPoint16 windowExtent, const TTargetRect& target)
{
    const double scaleX = target.Width / windowExtent.X;
    const double scaleY = target.Height / windowExtent.Y;
    return {scaleX, scaleY, target.Left - windowOrigin.X * scaleX, target.Top - windowOrigin.Y * scaleY};
}

// A pen as drawn: always with round ends and joins, as GDI draws wide pens.
// A pen of width 0, or one that would come out thinner than a device pixel,
// draws a line one device pixel wide whatever the scale (OnePixel); any
// other is Width logical units wide.
struct TPlayPen {
    TColourRef Colour;
    bool OnePixel = false;
    double Width = 0;
};

// `devicePixelsPerUnit`: how many device pixels one logical unit covers
// (the square root of the mapping's area scale, the screen's scale included).
constexpr std::optional<TPlayPen> PlayPen(const TPen& pen, double devicePixelsPerUnit)
{
    if (pen.Null)
        return std::nullopt;
    if (pen.Width == 0 || pen.Width * devicePixelsPerUnit < 1.0)
        return TPlayPen{pen.Colour, true, 1.0};
    return TPlayPen{pen.Colour, false, static_cast<double>(pen.Width)};
}

// One shape, ready to draw.
struct TPlayShape {
    TShapeKind Kind = TShapeKind::Polygon;
    TAffine Map; // from the shape's logical units to the target's
    std::optional<TPlayPen> Pen; // none: no outline
    std::optional<TColourRef> Brush; // none: not filled; a polyline never is
    TFillMode FillMode = TFillMode::Alternate;
    // The points of every ring, one after another, and each ring's size.
    std::span<const TPoint16> Points;
    std::span<const std::uint32_t> RingSizes;
    // Each ring of a poly-polygon is closed back to its first point, so its
    // outline is drawn all round; a polygon is closed by nature, a polyline
    // never.
    bool CloseEachRing = false;
};

// Anti-aliasing is always on: the pictures are drawn, not scaled bitmaps.
inline constexpr bool PlayAntialiased = true;

// Calls `draw(const TPlayShape&)` for each shape in drawing order.
// `devicePixelsPerTargetUnit` is how many device pixels one unit of the
// target rectangle covers (the screen's scale, and any scale the painter
// already has).
template <class Draw>
void PlayShapes(const TMetafile& metafile, const TTargetRect& target, double devicePixelsPerTargetUnit, Draw&& draw)
{
    const auto points = metafile.Points();
    const auto rings = metafile.RingSizes();
    for (const TShape& shape : metafile.Shapes()) {
        TPlayShape played;
        played.Kind = shape.Kind;
        played.Map = WindowToTarget(shape.WindowOrigin, shape.WindowExtent, target);
        const double scale = std::sqrt(std::abs(played.Map.ScaleX * played.Map.ScaleY)) * devicePixelsPerTargetUnit;
        played.Pen = PlayPen(shape.Pen, scale);
        if (shape.Kind != TShapeKind::Polyline && !shape.Brush.Null)
            played.Brush = shape.Brush.Colour;
        played.FillMode = shape.FillMode;
        played.RingSizes = rings.subspan(shape.FirstRing, shape.RingCount);
        std::size_t count = 0;
        for (const std::uint32_t size : played.RingSizes)
            count += size;
        played.Points = points.subspan(shape.FirstPoint, count);
        played.CloseEachRing = shape.Kind == TShapeKind::PolyPolygon;
        draw(played);
    }
}

} // namespace nazwij
