// Glyph outlines as TrueType faces store them, as the software rasterizer
// draws them (glyph_raster.h); drawing them needs no toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nazwij {

struct TOutlinePoint {
    double X = 0;
    double Y = 0;
    bool OnCurve = true;
    friend bool operator==(const TOutlinePoint&, const TOutlinePoint&) = default;
};

// A glyph as a TrueType face draws it: closed contours of quadratic
// B-spline points, each on the curve or a control point off it, where two
// control points in a row have an implied point on the curve halfway
// between them. In the outline's own units, y upwards, with the origin on
// the baseline where the glyph starts.
struct TGlyphOutline {
    std::vector<TOutlinePoint> Points;
    // The contours in order: their sizes add up to the number of points.
    std::vector<std::uint32_t> ContourSizes;
    friend bool operator==(const TGlyphOutline&, const TGlyphOutline&) = default;
};

// The most points an outline may have. A letter of Liberation Sans has at
// most a few hundred; a larger outline is no letter of a face the
// programs carry, and is neither read nor drawn.
inline constexpr std::size_t MaxGlyphOutlinePoints = 4096;

// Whether an outline can be drawn: its contour sizes add up to its points,
// and it has at most MaxGlyphOutlinePoints.
bool IsWellFormed(const TGlyphOutline& outline);

} // namespace nazwij
