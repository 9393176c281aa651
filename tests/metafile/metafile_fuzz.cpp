// libFuzzer target over the raw bytes of a metafile. Besides the sanitizers'
// checks, it stops on any accepted file whose display list would make the
// player index past its points or rings, since playing trusts the reader, or
// that breaks one of the bounds on drawing work, checked here again from the
// display list alone.
#include "fuzz_input.h"
#include "metafile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using Limits = nazwij::TMetafileLimits;

bool WithinReach(int value, int origin, int extent)
{
    const double where = (static_cast<double>(value) - origin) / extent;
    return where >= -Limits::MaxPointReachExtents && where <= 1 + Limits::MaxPointReachExtents;
}

void Check(std::span<const std::uint8_t> bytes)
{
    const auto result = nazwij::TMetafile::Read(bytes);
    if (!result.Ok()) {
        if (result.Error().Offset > bytes.size())
            std::abort();
        return;
    }
    const nazwij::TMetafile& metafile = result.Value();
    const auto size96 = metafile.NaturalSize(Limits::NaturalSizePixelsPerInch);
    if (std::min(size96.Width, size96.Height) < Limits::MinNaturalPixels ||
        std::max(size96.Width, size96.Height) > Limits::MaxNaturalPixels)
        std::abort();
    const auto rings = metafile.RingSizes();
    const auto points = metafile.Points();
    if (points.size() > Limits::MaxPointsTotal || rings.size() > Limits::MaxRingsTotal)
        std::abort();
    double outline = 0;
    for (const nazwij::TShape& shape : metafile.Shapes()) {
        if (shape.RingCount == 0 || shape.FirstRing + std::uint64_t{shape.RingCount} > rings.size())
            std::abort();
        const int extentX = shape.WindowExtent.X;
        const int extentY = shape.WindowExtent.Y;
        if (extentX == 0 || extentY == 0)
            std::abort();
        if (!shape.Pen.Null &&
            shape.Pen.Width * Limits::PenWidthDivisor > std::max(std::abs(extentX), std::abs(extentY)))
            std::abort();
        std::uint64_t first = shape.FirstPoint;
        for (std::uint32_t ring = 0; ring < shape.RingCount; ++ring) {
            const std::uint32_t count = rings[shape.FirstRing + ring];
            if (count == 0 || count > Limits::MaxPointsPerPolygon || first + count > points.size())
                std::abort();
            for (std::uint32_t point = 0; point < count; ++point) {
                const auto here = points[first + point];
                if (!WithinReach(here.X, shape.WindowOrigin.X, extentX) ||
                    !WithinReach(here.Y, shape.WindowOrigin.Y, extentY))
                    std::abort();
                if (shape.Kind == nazwij::TShapeKind::Polyline && point + 1 == count)
                    break;
                const auto next = points[first + (point + 1) % count];
                outline += std::max(std::abs(next.X - here.X) / std::abs(double(extentX)),
                                    std::abs(next.Y - here.Y) / std::abs(double(extentY)));
            }
            first += count;
        }
    }
    // The reader adds edge by edge; allow for the order of rounding.
    if (outline > Limits::MaxOutlineExtents * (1 + 1e-9))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nazwij::fuzz::ForBothChecksums({data, size}, Check);
    return 0;
}
