// What both fuzz targets do with their input: try the bytes as they are,
// then with a correct placeable checksum, so that mutations of the header
// reach the checks behind it.
#pragma once

#include "little_endian.h"
#include "wmf_format.h"

#include <cstdint>
#include <span>
#include <vector>

namespace nazwij::fuzz {

template <typename TCheck>
void ForBothChecksums(std::span<const std::uint8_t> bytes, TCheck check)
{
    check(bytes);
    if (bytes.size() < wmf::PlaceableHeaderBytes)
        return;
    std::vector<std::uint8_t> fixed(bytes.begin(), bytes.end());
    le::Write16(fixed, wmf::PlaceableChecksumOffset, wmf::PlaceableChecksum(fixed.data()));
    check(std::span<const std::uint8_t>(fixed));
}

} // namespace nazwij::fuzz
