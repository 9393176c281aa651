// Constants of the placeable Windows Metafile format, shared by the reader,
// the writer and the tests. All numbers in a file are little-endian.
#pragma once

#include "little_endian.h"

#include <cstddef>
#include <cstdint>

namespace nazwij::wmf {

// Placeable header: key, handle, box (4 x i16), units per inch, reserved, checksum.
inline constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
inline constexpr std::size_t PlaceableHeaderBytes = 22;
inline constexpr std::size_t HandleOffset = 4;
inline constexpr std::size_t BoxOffset = 6;
inline constexpr std::size_t UnitsPerInchOffset = 14;
inline constexpr std::size_t ReservedOffset = 16;
inline constexpr std::size_t PlaceableChecksumOffset = 20;
// The checksum is the XOR of the ten 16-bit words before it.
inline constexpr std::size_t PlaceableChecksumWords = 10;
inline constexpr std::uint16_t DefaultUnitsPerInch = 96;

// Metafile header, right after the placeable header.
inline constexpr std::size_t MetafileHeaderBytes = 18;
inline constexpr std::uint16_t MetafileHeaderWords = 9;
inline constexpr std::uint16_t MemoryMetafile = 1;
inline constexpr std::uint16_t DiskMetafile = 2;
inline constexpr std::uint16_t Version100 = 0x0100;
inline constexpr std::uint16_t Version300 = 0x0300;

// Every record starts with its size in words (u32) and its function (u16).
inline constexpr std::size_t RecordHeadBytes = 6;

// Byte offsets of the metafile header fields, counted from the start of a
// placeable file; the first record follows at FirstRecordOffset.
inline constexpr std::size_t TypeOffset = 22;
inline constexpr std::size_t HeaderSizeOffset = 24;
inline constexpr std::size_t VersionOffset = 26;
inline constexpr std::size_t SizeOffset = 28;
inline constexpr std::size_t NumberOfObjectsOffset = 32;
inline constexpr std::size_t MaxRecordOffset = 34;
inline constexpr std::size_t NumberOfMembersOffset = 38;
inline constexpr std::size_t FirstRecordOffset = PlaceableHeaderBytes + MetafileHeaderBytes;
inline constexpr std::uint32_t MinRecordWords = 3;

namespace record {
inline constexpr std::uint16_t Eof = 0x0000;
inline constexpr std::uint16_t SaveDC = 0x001E;
inline constexpr std::uint16_t RealizePalette = 0x0035;
inline constexpr std::uint16_t SetPalEntries = 0x0037;
inline constexpr std::uint16_t SetBkMode = 0x0102;
inline constexpr std::uint16_t SetMapMode = 0x0103;
inline constexpr std::uint16_t SetRop2 = 0x0104;
inline constexpr std::uint16_t SetRelAbs = 0x0105;
inline constexpr std::uint16_t SetPolyFillMode = 0x0106;
inline constexpr std::uint16_t SetStretchBltMode = 0x0107;
inline constexpr std::uint16_t SetTextCharExtra = 0x0108;
inline constexpr std::uint16_t RestoreDC = 0x0127;
inline constexpr std::uint16_t SelectObject = 0x012D;
inline constexpr std::uint16_t SetTextAlign = 0x012E;
inline constexpr std::uint16_t DeleteObject = 0x01F0;
inline constexpr std::uint16_t SetBkColor = 0x0201;
inline constexpr std::uint16_t SetTextColor = 0x0209;
inline constexpr std::uint16_t SetWindowOrg = 0x020B;
inline constexpr std::uint16_t SetWindowExt = 0x020C;
inline constexpr std::uint16_t SetViewportOrg = 0x020D;
inline constexpr std::uint16_t SetViewportExt = 0x020E;
inline constexpr std::uint16_t OffsetWindowOrg = 0x020F;
inline constexpr std::uint16_t OffsetViewportOrg = 0x0211;
inline constexpr std::uint16_t LineTo = 0x0213;
inline constexpr std::uint16_t MoveTo = 0x0214;
inline constexpr std::uint16_t OffsetClipRgn = 0x0220;
inline constexpr std::uint16_t FillRegion = 0x0228;
inline constexpr std::uint16_t SetMapperFlags = 0x0231;
inline constexpr std::uint16_t SelectPalette = 0x0234;
inline constexpr std::uint16_t CreatePenIndirect = 0x02FA;
inline constexpr std::uint16_t CreateFontIndirect = 0x02FB;
inline constexpr std::uint16_t CreateBrushIndirect = 0x02FC;
inline constexpr std::uint16_t Polygon = 0x0324;
inline constexpr std::uint16_t Polyline = 0x0325;
inline constexpr std::uint16_t ScaleWindowExt = 0x0410;
inline constexpr std::uint16_t ScaleViewportExt = 0x0412;
inline constexpr std::uint16_t ExcludeClipRect = 0x0415;
inline constexpr std::uint16_t IntersectClipRect = 0x0416;
inline constexpr std::uint16_t Ellipse = 0x0418;
inline constexpr std::uint16_t Rectangle = 0x041B;
inline constexpr std::uint16_t SetPixel = 0x041F;
inline constexpr std::uint16_t TextOut = 0x0521;
inline constexpr std::uint16_t PolyPolygon = 0x0538;
inline constexpr std::uint16_t Escape = 0x0626;
inline constexpr std::uint16_t CreateRegion = 0x06FF;
inline constexpr std::uint16_t Arc = 0x0817;
inline constexpr std::uint16_t Pie = 0x081A;
inline constexpr std::uint16_t Chord = 0x0830;
inline constexpr std::uint16_t BitBlt = 0x0922;
inline constexpr std::uint16_t StretchBlt = 0x0B23;
inline constexpr std::uint16_t ExtTextOut = 0x0A32;
inline constexpr std::uint16_t StretchDib = 0x0F43;
inline constexpr std::uint16_t DibBitBlt = 0x0940;
inline constexpr std::uint16_t DibStretchBlt = 0x0B41;
inline constexpr std::uint16_t DibCreatePatternBrush = 0x0142;
inline constexpr std::uint16_t CreatePalette = 0x00F7;
inline constexpr std::uint16_t CreatePatternBrush = 0x01F9;
} // namespace record

// Functions carried by META_ESCAPE (first parameter word; the second is the
// byte count of the data that follows).
namespace escape {
inline constexpr std::uint16_t Comment = 0x000F;
inline constexpr std::uint16_t SetLineCap = 0x0015;
inline constexpr std::uint16_t SetLineJoin = 0x0016;
inline constexpr std::uint16_t SetMiterLimit = 0x0017;
} // namespace escape

// Pen styles and brush styles. A pen style word also carries end-cap and
// join bits; only their round defaults (0) are drawn as the file says.
inline constexpr std::uint16_t PenSolid = 0;
inline constexpr std::uint16_t PenNull = 5;
inline constexpr std::uint16_t BrushSolid = 0;
inline constexpr std::uint16_t BrushNull = 1;

// Polygon fill modes.
inline constexpr std::uint16_t FillAlternate = 1;
inline constexpr std::uint16_t FillWinding = 2;

// Background modes (both draw the same here: there is no text, hatch or
// dashed line for a background to show through) and map modes.
inline constexpr std::uint16_t BackgroundTransparent = 1;
inline constexpr std::uint16_t BackgroundOpaque = 2;
inline constexpr std::uint16_t MapModeText = 1;
inline constexpr std::uint16_t MapModeIsotropic = 7;
inline constexpr std::uint16_t MapModeAnisotropic = 8;

// The placeable checksum of a file that holds at least a placeable header.
constexpr std::uint16_t PlaceableChecksum(const std::uint8_t* header)
{
    const std::span<const std::uint8_t> words(header, 2 * PlaceableChecksumWords);
    std::uint16_t sum = 0;
    for (std::size_t word = 0; word < PlaceableChecksumWords; ++word)
        sum ^= le::Read16(words, 2 * word);
    return sum;
}

// A COLORREF is stored as the bytes R, G, B, 0.
constexpr std::uint32_t ColourRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return std::uint32_t{red} | std::uint32_t{green} << 8 | std::uint32_t{blue} << 16;
}

} // namespace nazwij::wmf
