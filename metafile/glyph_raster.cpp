#include "glyph_raster.h"

// The library's headers predate C++20 (see raster_player.cpp).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-enum-enum-conversion"
#pragma GCC diagnostic ignored "-Wdeprecated-enum-float-conversion"
#include <agg_basics.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <span>

namespace nazwij {

namespace {

// Curves are cut into lines that stray at most a sixteenth of a device
// pixel from them: finer than antialiasing shows.
constexpr double CurveTolerance = 1.0 / 16;
// However large a curve is drawn, it is cut into at most this many lines.
constexpr int MaxCurveLines = 256;

struct TDevicePoint {
    double X = 0;
    double Y = 0;
};

TDevicePoint Midpoint(TDevicePoint a, TDevicePoint b)
{
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}

using TRasterizer = agg::rasterizer_scanline_aa<>;

// The quadratic curve from `from` through control point `control` to `to`,
// as lines. Cut into n equal steps of its parameter, the curve strays from
// the lines by at most |from - 2 control + to| / (4 n^2).
void AddCurve(TRasterizer& rasterizer, TDevicePoint from, TDevicePoint control, TDevicePoint to)
{
    const double bendX = from.X - 2 * control.X + to.X, bendY = from.Y - 2 * control.Y + to.Y;
    const double bend = std::hypot(bendX, bendY);
    const int lines = std::clamp(static_cast<int>(std::ceil(std::sqrt(bend / (4 * CurveTolerance)))), 1, MaxCurveLines);
    for (int i = 1; i <= lines; ++i) {
        const double t = double(i) / lines, u = 1 - t;
        rasterizer.line_to_d(u * u * from.X + 2 * u * t * control.X + t * t * to.X,
                             u * u * from.Y + 2 * u * t * control.Y + t * t * to.Y);
    }
}

// One contour into the path: it starts at an on-curve point (or, when every
// point is off the curve, at the implied point between the last and the
// first), and each control point bends the way to the next point on the
// curve, written or implied.
void AddContour(TRasterizer& rasterizer, std::span<const TOutlinePoint> points, const TGlyphPlace& place)
{
    if (points.empty())
        return;
    auto device = [&](const TOutlinePoint& p) { return TDevicePoint{place.X + p.X * place.Scale, place.Y - p.Y * place.Scale}; };
    const std::size_t n = points.size();
    std::size_t first = 0;
    while (first < n && !points[first].OnCurve)
        ++first;
    TDevicePoint start;
    if (first == n) {
        start = Midpoint(device(points[n - 1]), device(points[0]));
        first = 0;
    } else {
        start = device(points[first]);
        first = (first + 1) % n;
    }
    rasterizer.move_to_d(start.X, start.Y);
    TDevicePoint at = start;
    bool pending = false; // a control point waits for the point it bends towards
    TDevicePoint control;
    for (std::size_t k = 0; k < n; ++k) {
        const TOutlinePoint& point = points[(first + k) % n];
        const TDevicePoint p = device(point);
        if (point.OnCurve) {
            if (pending)
                AddCurve(rasterizer, at, control, p);
            else
                rasterizer.line_to_d(p.X, p.Y);
            at = p;
            pending = false;
        } else {
            if (pending) {
                const TDevicePoint implied = Midpoint(control, p);
                AddCurve(rasterizer, at, control, implied);
                at = implied;
            }
            control = p;
            pending = true;
        }
    }
    // Back to the start: through the last control point, if one waits.
    if (pending)
        AddCurve(rasterizer, at, control, start);
    rasterizer.close_polygon();
}

} // namespace

void FillGlyph(TRasterImage& image, const TGlyphOutline& outline, const TGlyphPlace& place, TColourRef colour)
{
    if (!IsWellFormed(outline) || image.Width() == 0 || image.Height() == 0 || !(place.Scale > 0))
        return;
    agg::rendering_buffer buffer(image.Bytes().data(), static_cast<unsigned>(image.Width()),
                                 static_cast<unsigned>(image.Height()), image.Width() * 4);
    agg::pixfmt_bgra32_plain pixels(buffer);
    agg::renderer_base<agg::pixfmt_bgra32_plain> renderer(pixels);
    TRasterizer rasterizer;
    agg::scanline_u8 scanline;
    rasterizer.filling_rule(agg::fill_non_zero);
    // The rasterizer keeps no cells outside the image (plus a pixel for the
    // antialiased edge), however far an outline reaches.
    rasterizer.clip_box(-1, -1, image.Width() + 1, image.Height() + 1);
    std::size_t first = 0;
    for (const std::uint32_t size : outline.ContourSizes) {
        AddContour(rasterizer, std::span(outline.Points).subspan(first, size), place);
        first += size;
    }
    agg::render_scanlines_aa_solid(rasterizer, scanline, renderer,
                                   agg::rgba8(colour.Red, colour.Green, colour.Blue, 255));
}

} // namespace nazwij
