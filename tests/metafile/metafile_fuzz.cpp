// libFuzzer target over the raw bytes of a metafile. Besides the sanitizers'
// checks, it stops on any accepted file whose display list would make the
// player index past its points or rings, since playing trusts the reader.
#include "metafile.h"
#include "wmf_format.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Check(const std::uint8_t* data, std::size_t size)
{
    const auto result = nazwij::TMetafile::Read({data, size});
    if (!result.Ok()) {
        if (result.Error().Offset > size)
            std::abort();
        return;
    }
    const nazwij::TMetafile& metafile = result.Value();
    // A tiny box at many units per inch may round to nothing, never below.
    const auto size96 = metafile.NaturalSize(96);
    if (size96.Width < 0 || size96.Height < 0)
        std::abort();
    const auto rings = metafile.RingSizes();
    const auto points = metafile.Points();
    for (const nazwij::TShape& shape : metafile.Shapes()) {
        if (shape.RingCount == 0 || shape.FirstRing + std::uint64_t{shape.RingCount} > rings.size())
            std::abort();
        std::uint64_t end = shape.FirstPoint;
        for (std::uint32_t ring = 0; ring < shape.RingCount; ++ring)
            end += rings[shape.FirstRing + ring];
        if (end > points.size() || shape.WindowExtent.X == 0 || shape.WindowExtent.Y == 0)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Check(data, size);
    // The same bytes with a correct placeable checksum, so that mutations of
    // the header reach the checks behind it.
    if (size >= nazwij::wmf::PlaceableHeaderBytes) {
        std::vector<std::uint8_t> fixed(data, data + size);
        const std::uint16_t checksum = nazwij::wmf::PlaceableChecksum(fixed.data());
        fixed[nazwij::wmf::PlaceableChecksumOffset] = static_cast<std::uint8_t>(checksum & 0xFF);
        fixed[nazwij::wmf::PlaceableChecksumOffset + 1] = static_cast<std::uint8_t>(checksum >> 8);
        Check(fixed.data(), fixed.size());
    }
    return 0;
}
