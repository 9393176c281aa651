#include "glyph_outline.h"

#include "little_endian.h"

namespace nazwij {

namespace {

TGlyphOutlineError Refused(TGlyphOutlineErrorCode code, std::size_t offset, std::string detail)
{
    return {code, offset, std::move(detail)};
}

// A 16.16 fixed-point number: the fraction's 16 bits, then the signed whole part.
double Fixed(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    const auto fraction = le::Read16(bytes, offset);
    const auto whole = static_cast<std::int16_t>(le::Read16(bytes, offset + 2));
    return whole + fraction / 65536.0;
}

TOutlinePoint Point(std::span<const std::uint8_t> bytes, std::size_t offset, bool onCurve)
{
    return {Fixed(bytes, offset), Fixed(bytes, offset + 4), onCurve};
}

} // namespace

bool IsWellFormed(const TGlyphOutline& outline)
{
    if (outline.Points.size() > MaxGlyphOutlinePoints)
        return false;
    // Each size is at most the points that remain, so the sum cannot wrap.
    std::size_t total = 0;
    for (const std::uint32_t size : outline.ContourSizes) {
        if (size > outline.Points.size() - total)
            return false;
        total += size;
    }
    return total == outline.Points.size();
}

std::string_view NameOf(TGlyphOutlineErrorCode code)
{
    switch (code) {
    case TGlyphOutlineErrorCode::Truncated: return "truncated";
    case TGlyphOutlineErrorCode::PolygonSizeOutOfRange: return "polygon-size-out-of-range";
    case TGlyphOutlineErrorCode::NotAPolygon: return "not-a-polygon";
    case TGlyphOutlineErrorCode::CurvePastPolygon: return "curve-past-polygon";
    case TGlyphOutlineErrorCode::EmptyCurve: return "empty-curve";
    case TGlyphOutlineErrorCode::UnsupportedCurve: return "unsupported-curve";
    case TGlyphOutlineErrorCode::TooManyPoints: return "too-many-points";
    }
    return "unknown";
}

TGlyphOutlineReadResult ReadGdiOutline(std::span<const std::uint8_t> bytes)
{
    using namespace gdi_outline;
    using enum TGlyphOutlineErrorCode;
    TGlyphOutline outline;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < PolygonHeaderBytes)
            return Refused(Truncated, at, "a polygon header needs 16 bytes, " + std::to_string(bytes.size() - at) + " remain");
        const std::uint32_t size = le::Read32(bytes, at);
        if (size < PolygonHeaderBytes || size > bytes.size() - at)
            return Refused(PolygonSizeOutOfRange, at,
                           "polygon of " + std::to_string(size) + " bytes, " + std::to_string(bytes.size() - at) + " remain");
        if (const std::uint32_t type = le::Read32(bytes, at + 4); type != PolygonType)
            return Refused(NotAPolygon, at + 4, "polygon type " + std::to_string(type));
        const std::size_t end = at + size;
        std::size_t points = 1;
        outline.Points.push_back(Point(bytes, at + 8, true));
        for (std::size_t curve = at + PolygonHeaderBytes; curve < end;) {
            if (end - curve < CurveHeaderBytes)
                return Refused(CurvePastPolygon, curve, "a curve header runs past its polygon");
            const std::uint16_t kind = le::Read16(bytes, curve);
            const std::uint16_t count = le::Read16(bytes, curve + 2);
            if (kind != Line && kind != QuadraticSpline)
                return Refused(UnsupportedCurve, curve, "curve type " + std::to_string(kind));
            if (count == 0)
                return Refused(EmptyCurve, curve, "a curve with no points");
            if (count > (end - curve - CurveHeaderBytes) / PointBytes)
                return Refused(CurvePastPolygon, curve,
                               std::to_string(count) + " points run past the polygon's " + std::to_string(size) + " bytes");
            if (count > MaxGlyphOutlinePoints - outline.Points.size())
                return Refused(TooManyPoints, curve, "more than " + std::to_string(MaxGlyphOutlinePoints) + " points");
            for (std::size_t i = 0; i < count; ++i) {
                const bool onCurve = kind == Line || i + 1 == count;
                outline.Points.push_back(Point(bytes, curve + CurveHeaderBytes + i * PointBytes, onCurve));
            }
            points += count;
            curve += CurveHeaderBytes + count * PointBytes;
        }
        outline.ContourSizes.push_back(static_cast<std::uint32_t>(points));
        at = end;
    }
    return outline;
}

} // namespace nazwij
