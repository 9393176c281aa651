#include "raster_player.h"

// The library's headers predate C++20 and mix enumerations with each other
// and with floating point, which C++20 deprecates; the warnings are theirs,
// not ours, so they are silenced for these headers alone (the cross compiler
// sees them as ordinary headers, not as system ones).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-enum-enum-conversion"
#pragma GCC diagnostic ignored "-Wdeprecated-enum-float-conversion"
#include <agg_basics.h>
#include <agg_ellipse.h>
#include <agg_math_stroke.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nazwij {

TRasterImage::TRasterImage(int width, int height, TRasterPixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
{
    Fill(fill);
}

TRasterPixel TRasterImage::Pixel(int x, int y) const
{
    const std::uint8_t* p = bytes_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void TRasterImage::Fill(TRasterPixel pixel)
{
    for (std::size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = pixel.Blue;
        bytes_[i + 1] = pixel.Green;
        bytes_[i + 2] = pixel.Red;
        bytes_[i + 3] = pixel.Alpha;
    }
}

namespace {

using TPixelFormat = agg::pixfmt_bgra32_plain;
using TRendererBase = agg::renderer_base<TPixelFormat>;

agg::rgba8 AggColour(TColourRef colour)
{
    return agg::rgba8(colour.Red, colour.Green, colour.Blue, 255);
}

// A pixel box in device pixels, the right and bottom edges excluded.
struct TDeviceBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool Empty() const { return Right <= Left || Bottom <= Top; }
};

// The renderer, the rasterizer and the scanline for one image, all cut to
// one box of it.
class TCanvas {
public:
    TCanvas(TRasterImage& image, TDeviceBox box)
        : buffer_(image.Bytes().data(), static_cast<unsigned>(image.Width()), static_cast<unsigned>(image.Height()),
                  image.Width() * 4),
          pixels_(buffer_), renderer_(pixels_), box_(box)
    {
        renderer_.clip_box(box.Left, box.Top, box.Right - 1, box.Bottom - 1);
        // The rasterizer keeps no cells outside the box (plus a pixel for the
        // antialiased edge), however far a shape reaches.
        rasterizer_.clip_box(box.Left - 1, box.Top - 1, box.Right + 1, box.Bottom + 1);
    }

    agg::rasterizer_scanline_aa<>& Rasterizer() { return rasterizer_; }
    const TDeviceBox& Box() const { return box_; }

    void Render(TColourRef colour)
    {
        agg::render_scanlines_aa_solid(rasterizer_, scanline_, renderer_, AggColour(colour));
        rasterizer_.reset();
    }

    // Blends one pixel with `coverage` in [0, 1]; outside the box it is dropped.
    void Blend(int x, int y, TColourRef colour, double coverage)
    {
        const int cover = static_cast<int>(std::lround(coverage * 255));
        if (cover > 0)
            renderer_.blend_pixel(x, y, AggColour(colour), static_cast<agg::cover_type>(std::min(cover, 255)));
    }

private:
    agg::rendering_buffer buffer_;
    TPixelFormat pixels_;
    TRendererBase renderer_;
    agg::rasterizer_scanline_aa<> rasterizer_;
    agg::scanline_u8 scanline_;
    TDeviceBox box_;
};

struct TDevicePoint {
    double X = 0;
    double Y = 0;
};

// A line one device pixel wide, drawn the way QPainter's raster engine
// draws its thin antialiased lines: along the line's main direction each
// row (or column) it crosses gets ink in proportion to the length of line
// inside it, shared between the two pixels across the line nearest to where
// the line crosses the row's centre. An open end with a cap reaches half a
// pixel further. Each segment is blended on its own, so the pixel where two
// meet is blended twice, as QPainter blends it.
void ThinSegment(TCanvas& canvas, TColourRef colour, TDevicePoint from, TDevicePoint to, bool capFrom, bool capTo)
{
    const bool steep = std::abs(to.Y - from.Y) > std::abs(to.X - from.X);
    // Along: the main direction; across: the other.
    double along1 = steep ? from.Y : from.X, across1 = steep ? from.X : from.Y;
    double along2 = steep ? to.Y : to.X, across2 = steep ? to.X : to.Y;
    if (along1 > along2) {
        std::swap(along1, along2);
        std::swap(across1, across2);
        std::swap(capFrom, capTo);
    }
    if (along2 - along1 < 1e-9)
        return;
    const double slope = (across2 - across1) / (along2 - along1);
    const double low = along1 - (capFrom ? 0.5 : 0.0);
    const double high = along2 + (capTo ? 0.5 : 0.0);
    const TDeviceBox& box = canvas.Box();
    const int first = std::max(static_cast<int>(std::floor(low)), steep ? box.Top : box.Left);
    const int last = std::min(static_cast<int>(std::ceil(high)) - 1, (steep ? box.Bottom : box.Right) - 1);
    for (int row = first; row <= last; ++row) {
        const double inside = std::min(high, row + 1.0) - std::max(low, double(row));
        const double across = across1 + (row + 0.5 - along1) * slope - 0.5;
        const double near = std::floor(across);
        const double share = across - near;
        const int pixel = static_cast<int>(near);
        if (steep) {
            canvas.Blend(pixel, row, colour, inside * (1 - share));
            canvas.Blend(pixel + 1, row, colour, inside * share);
        } else {
            canvas.Blend(row, pixel, colour, inside * (1 - share));
            canvas.Blend(row, pixel + 1, colour, inside * share);
        }
    }
}

void ThinOutline(TCanvas& canvas, TColourRef colour, std::span<const TDevicePoint> points, bool closed)
{
    if (points.size() < 2)
        return;
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const bool capFrom = !closed && i == 0;
        const bool capTo = !closed && i + 1 == segments;
        ThinSegment(canvas, colour, points[i], points[(i + 1) % points.size()], capFrom, capTo);
    }
}

using TOutlineVertices = agg::pod_bvector<agg::point_d>;

// A wide pen's outline, as a filled shape: for an open line, one contour
// out along one side, round the end cap, back along the other side and
// round the start cap; for a closed ring, the outer and the inner contour
// in opposite directions. Round joins outside the corners; inside them the
// outline runs through the corner itself, as QPainter's stroker does.
// Filled with the non-zero rule, the contours cover exactly the pen's path.
// `Emit(point, bool first)` takes the contours' points in the ring's own
// (logical) units; a contour ends where the next begins.
template <class Emit>
void WideOutline(std::vector<agg::vertex_dist>& ring, bool closed, double width, double approximationScale, Emit&& emit)
{
    // Points that coincide draw nothing; a closed ring of two points is a
    // line with round ends.
    auto coincide = [](const agg::vertex_dist& a, const agg::vertex_dist& b) { return a.x == b.x && a.y == b.y; };
    ring.erase(std::unique(ring.begin(), ring.end(), coincide), ring.end());
    if (closed)
        while (ring.size() > 1 && coincide(ring.front(), ring.back()))
            ring.pop_back();
    if (ring.size() < 3)
        closed = false;
    const std::size_t n = ring.size();
    if (n < 2)
        return;
    for (std::size_t i = 0; i < n; ++i) {
        const agg::vertex_dist& next = ring[(i + 1) % n];
        ring[i].dist = agg::calc_distance(ring[i].x, ring[i].y, next.x, next.y);
    }

    agg::math_stroke<TOutlineVertices> stroke;
    stroke.width(width);
    stroke.line_cap(agg::round_cap);
    stroke.line_join(agg::round_join);
    stroke.inner_join(agg::inner_jag);
    stroke.approximation_scale(approximationScale);
    TOutlineVertices piece;
    bool first = true;
    auto put = [&] {
        for (unsigned i = 0; i < piece.size(); ++i) {
            emit(piece[i], first);
            first = false;
        }
    };
    // The length of the edge between two neighbours: each vertex's dist is
    // that of the edge that leaves it.
    auto edge = [&](std::size_t a, std::size_t b) { return (a + 1) % n == b ? ring[a].dist : ring[b].dist; };
    auto join = [&](std::size_t before, std::size_t at, std::size_t after) {
        stroke.calc_join(piece, ring[before], ring[at], ring[after], edge(before, at), edge(at, after));
        put();
    };
    if (closed) {
        for (std::size_t i = 0; i < n; ++i)
            join((i + n - 1) % n, i, (i + 1) % n);
        first = true;
        for (std::size_t i = n; i-- > 0;)
            join((i + 1) % n, i, (i + n - 1) % n);
    } else {
        stroke.calc_cap(piece, ring[0], ring[1], ring[0].dist);
        put();
        for (std::size_t i = 1; i + 1 < n; ++i)
            join(i - 1, i, i + 1);
        stroke.calc_cap(piece, ring[n - 1], ring[n - 2], ring[n - 2].dist);
        put();
        for (std::size_t i = n - 1; i-- > 1;)
            join(i + 1, i, i - 1);
    }
}

TDeviceBox DeviceBox(const TRasterImage& image, const TRasterClip& clip, double deviceScale)
{
    TDeviceBox box{static_cast<int>(std::lround(clip.Left * deviceScale)),
                   static_cast<int>(std::lround(clip.Top * deviceScale)),
                   static_cast<int>(std::lround((clip.Left + clip.Width) * deviceScale)),
                   static_cast<int>(std::lround((clip.Top + clip.Height) * deviceScale))};
    box.Left = std::max(box.Left, 0);
    box.Top = std::max(box.Top, 0);
    box.Right = std::min(box.Right, image.Width());
    box.Bottom = std::min(box.Bottom, image.Height());
    return box;
}

// Whether a pen of this many device pixels is drawn as a thin line: QPainter
// draws every pen up to one device pixel wide as one.
bool IsThin(double deviceWidth)
{
    return deviceWidth <= 1.0;
}

} // namespace

void PlayMetafile(const TMetafile& metafile, TRasterImage& image, const TTargetRect& target, double deviceScale,
                  const TRasterClip& clip)
{
    const TDeviceBox box = DeviceBox(image, clip, deviceScale);
    if (box.Empty() || !(deviceScale > 0))
        return;
    TCanvas canvas(image, box);
    auto& rasterizer = canvas.Rasterizer();
    std::vector<agg::vertex_dist> ring;
    std::vector<TDevicePoint> devicePoints;

    PlayShapes(metafile, target, deviceScale, [&](const TPlayShape& shape) {
        const TAffine& map = shape.Map;
        auto device = [&](double x, double y) {
            return TDevicePoint{(x * map.ScaleX + map.OffsetX) * deviceScale,
                                (y * map.ScaleY + map.OffsetY) * deviceScale};
        };
        auto rings = [&](auto&& each) {
            std::size_t first = 0;
            for (const std::uint32_t size : shape.RingSizes) {
                each(shape.Points.subspan(first, size));
                first += size;
            }
        };

        if (shape.Brush) {
            rasterizer.filling_rule(shape.FillMode == TFillMode::Winding ? agg::fill_non_zero : agg::fill_even_odd);
            rings([&](std::span<const TPoint16> points) {
                if (points.empty())
                    return;
                const TDevicePoint start = device(points[0].X, points[0].Y);
                rasterizer.move_to_d(start.X, start.Y);
                for (const TPoint16 point : points.subspan(1)) {
                    const TDevicePoint p = device(point.X, point.Y);
                    rasterizer.line_to_d(p.X, p.Y);
                }
                rasterizer.close_polygon();
            });
            canvas.Render(*shape.Brush);
        }

        if (!shape.Pen)
            return;
        const TPlayPen& pen = *shape.Pen;
        const double unitsToDevice = std::sqrt(std::abs(map.ScaleX * map.ScaleY)) * deviceScale;
        // A polygon is closed by nature; a poly-polygon's rings are closed by rule.
        const bool closed = shape.Kind == TShapeKind::Polygon || shape.CloseEachRing;
        if (pen.OnePixel || IsThin(pen.Width * unitsToDevice)) {
            rings([&](std::span<const TPoint16> points) {
                devicePoints.clear();
                for (const TPoint16 point : points)
                    devicePoints.push_back(device(point.X, point.Y));
                ThinOutline(canvas, pen.Colour, devicePoints, closed);
            });
            return;
        }
        rasterizer.filling_rule(agg::fill_non_zero);
        rings([&](std::span<const TPoint16> points) {
            ring.clear();
            for (const TPoint16 point : points)
                ring.emplace_back(double(point.X), double(point.Y));
            WideOutline(ring, closed, pen.OnePixel ? 1.0 / unitsToDevice : pen.Width, unitsToDevice, [&](const agg::point_d& p, bool first) {
                const TDevicePoint d = device(p.x, p.y);
                if (first)
                    rasterizer.move_to_d(d.X, d.Y);
                else
                    rasterizer.line_to_d(d.X, d.Y);
            });
        });
        canvas.Render(pen.Colour);
    });
}

void DrawCircle(TRasterImage& image, const TRasterCircle& circle, double deviceScale)
{
    const TDeviceBox box{0, 0, image.Width(), image.Height()};
    if (box.Empty() || !(deviceScale > 0))
        return;
    TCanvas canvas(image, box);
    auto& rasterizer = canvas.Rasterizer();
    const TTargetRect& bounds = circle.Bounds;
    const double centreX = (bounds.Left + bounds.Width / 2) * deviceScale;
    const double centreY = (bounds.Top + bounds.Height / 2) * deviceScale;
    const double radiusX = (bounds.Width / 2 - circle.Inset) * deviceScale;
    const double radiusY = (bounds.Height / 2 - circle.Inset) * deviceScale;
    if (!(radiusX > 0 && radiusY > 0))
        return;
    // Edges a fifth of a pixel long: finer than any antialiasing shows.
    const double perimeter = 2 * std::numbers::pi * std::max(radiusX, radiusY);
    const unsigned steps = static_cast<unsigned>(std::clamp(std::ceil(perimeter * 5), 16.0, 4096.0));

    rasterizer.filling_rule(agg::fill_non_zero);
    agg::ellipse inside(centreX, centreY, radiusX, radiusY, steps);
    rasterizer.add_path(inside);
    canvas.Render(circle.Fill);

    const double width = circle.OutlineWidth * deviceScale;
    if (!(width > 0))
        return;
    if (IsThin(width)) {
        // QPainter flattens a thin circle into a few chords, halving each
        // quarter's arc until a chord strays at most an eighth of a pixel
        // from it; the chords' joins show in its antialiasing, so the
        // same chords are drawn here.
        const double radius = std::max(radiusX, radiusY);
        unsigned perQuarter = 1;
        while (perQuarter < 1024 && radius * (1 - std::cos(std::numbers::pi / 4 / perQuarter)) > 0.125)
            perQuarter *= 2;
        std::vector<TDevicePoint> points;
        for (unsigned i = 0; i < 4 * perQuarter; ++i) {
            const double angle = std::numbers::pi / 2 * i / perQuarter;
            points.push_back({centreX + radiusX * std::cos(angle), centreY + radiusY * std::sin(angle)});
        }
        ThinOutline(canvas, circle.Outline, points, true);
        return;
    }
    // The outline is the ring between two ellipses half the width out and
    // half the width in.
    rasterizer.filling_rule(agg::fill_even_odd);
    agg::ellipse outer(centreX, centreY, radiusX + width / 2, radiusY + width / 2, steps);
    rasterizer.add_path(outer);
    if (radiusX > width / 2 && radiusY > width / 2) {
        agg::ellipse inner(centreX, centreY, radiusX - width / 2, radiusY - width / 2, steps);
        rasterizer.add_path(inner);
    }
    canvas.Render(circle.Outline);
}

} // namespace nazwij
