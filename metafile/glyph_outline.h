// Glyph outlines as TrueType faces store them, and a strict reader of the
// form in which Windows' GDI hands them out (GetGlyphOutlineW with
// GGO_NATIVE): a run of polygons, each a header and its curves. The window
// layer asks Windows for the bytes; reading them, and drawing them
// (glyph_raster.h), needs no toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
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

// GDI's polygon format, as its headers and records lay it out: every
// number little-endian, a point two 16.16 fixed-point numbers (the
// fraction's 16 bits first, then the signed whole part).
namespace gdi_outline {
inline constexpr std::uint32_t PolygonType = 24; // TT_POLYGON_TYPE
inline constexpr std::uint16_t Line = 1; // TT_PRIM_LINE: each point on the curve
inline constexpr std::uint16_t QuadraticSpline = 2; // TT_PRIM_QSPLINE: control points, the last on the curve
inline constexpr std::uint16_t CubicSpline = 3; // TT_PRIM_CSPLINE: PostScript faces only
inline constexpr std::size_t PointBytes = 8;
inline constexpr std::size_t PolygonHeaderBytes = 8 + PointBytes; // cb, dwType, pfxStart
inline constexpr std::size_t CurveHeaderBytes = 4; // wType, cpfx
} // namespace gdi_outline

enum class TGlyphOutlineErrorCode {
    Truncated, // the bytes end inside a polygon's header
    PolygonSizeOutOfRange, // a polygon's size is below its header's or past the end
    NotAPolygon, // a polygon header whose type is not TT_POLYGON_TYPE
    CurvePastPolygon, // a curve's header or points run past its polygon
    EmptyCurve, // a curve with no points
    UnsupportedCurve, // a cubic curve, or a curve type GDI does not write
    TooManyPoints, // more than MaxGlyphOutlinePoints in all
};

struct TGlyphOutlineError {
    TGlyphOutlineErrorCode Code;
    std::size_t Offset = 0; // where in the bytes the fault was found
    std::string Detail;
};

std::string_view NameOf(TGlyphOutlineErrorCode code);

// Either an outline or the reason its bytes were refused.
class TGlyphOutlineReadResult {
public:
    TGlyphOutlineReadResult(TGlyphOutline outline) : value_(std::move(outline)) {}
    TGlyphOutlineReadResult(TGlyphOutlineError error) : value_(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<TGlyphOutline>(value_); }
    const TGlyphOutline& Value() const { return std::get<TGlyphOutline>(value_); } // only when Ok()
    TGlyphOutline&& TakeValue() { return std::get<TGlyphOutline>(std::move(value_)); } // only when Ok()
    const TGlyphOutlineError& Error() const { return std::get<TGlyphOutlineError>(value_); } // only when !Ok()

private:
    std::variant<TGlyphOutline, TGlyphOutlineError> value_;
};

// Reads GDI's polygons into an outline: each polygon a contour that starts
// on the curve at its start point, a line's points on the curve, a
// quadratic spline's points control points but the last. GDI closes every
// polygon back to its start. No bytes at all is a glyph with no outline
// (a space).
TGlyphOutlineReadResult ReadGdiOutline(std::span<const std::uint8_t> bytes);

} // namespace nazwij
