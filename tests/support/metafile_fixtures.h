// Small pictures built in memory for tests, and helpers to damage them.
#pragma once

#include "little_endian.h"
#include "metafile_writer.h"
#include "wmf_format.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace nazwij::test {

// Patches a number into a file; an offset past its end is a fault in the test.
inline void PutWord16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value)
{
    if (offset + 2 > bytes.size())
        throw std::out_of_range("a 16-bit patch past the end of the file");
    le::Write16(bytes, offset, value);
}

inline void PutWord32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value)
{
    if (offset + 4 > bytes.size())
        throw std::out_of_range("a 32-bit patch past the end of the file");
    le::Write32(bytes, offset, value);
}

// Recomputes the placeable checksum after a test changed the header.
inline void FixPlaceableChecksum(std::vector<std::uint8_t>& bytes)
{
    PutWord16(bytes, wmf::PlaceableChecksumOffset, wmf::PlaceableChecksum(bytes.data()));
}

// A picture whose box and window are (0, 0) to (width, height), filled
// entirely with one colour and no outline: its natural size and the colour
// of any pixel inside it are easy to predict.
inline std::vector<std::uint8_t> SolidRectanglePicture(std::int16_t width, std::int16_t height,
                                                       std::uint16_t unitsPerInch, TColourRef colour)
{
    TMetafileWriter writer(0, 0, width, height, unitsPerInch);
    writer.SetWindowOrg(0, 0);
    writer.SetWindowExt(width, height);
    writer.SelectObject(writer.CreatePenIndirect(wmf::PenNull, 0, {}));
    writer.SelectObject(writer.CreateBrushIndirect(wmf::BrushSolid, colour));
    const TPoint16 corners[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    writer.Polygon(corners);
    return writer.Finish();
}

} // namespace nazwij::test
