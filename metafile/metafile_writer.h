// Builds a placeable Windows Metafile record by record. Used by the picture
// converter and by the tests, which also patch its bytes to make bad files.
// Plain C++: no toolkit include.
#pragma once

#include "metafile.h"

#include <cstdint>
#include <span>
#include <vector>

namespace nazwij {

class TMetafileWriter {
public:
    TMetafileWriter(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                    std::uint16_t unitsPerInch);

    void SetWindowOrg(std::int16_t x, std::int16_t y);
    void SetWindowExt(std::int16_t width, std::int16_t height);
    void SetPolyFillMode(std::uint16_t mode);

    // Each returns the object-table index the new object takes: the lowest
    // free one, as a player assigns it.
    int CreatePenIndirect(std::uint16_t style, std::int16_t width, TColourRef colour);
    int CreateBrushIndirect(std::uint16_t style, TColourRef colour, std::uint16_t hatch = 0);
    void SelectObject(int index);
    // Frees the index for reuse; an index that holds nothing is written as
    // given, so tests can make files that delete what was never created.
    void DeleteObject(int index);

    void Polygon(std::span<const TPoint16> points);
    void PolyPolygon(const std::vector<std::vector<TPoint16>>& rings);
    void Polyline(std::span<const TPoint16> points);

    void SaveDC();
    void RestoreDC(std::int16_t savedDC = -1);

    // Any record with the given parameter words, its size computed.
    void Record(std::uint16_t function, const std::vector<std::uint16_t>& words);
    // A record whose size field says `declaredWords` whatever it holds.
    void RecordWithSize(std::uint32_t declaredWords, std::uint16_t function, const std::vector<std::uint16_t>& words);

    // The whole file: placeable header with its checksum, metafile header
    // (Size, NumberOfObjects, MaxRecord filled in), the records and META_EOF.
    std::vector<std::uint8_t> Finish() const;

    int ObjectTableSize() const { return tableSize_; }

private:
    int TakeLowestFreeIndex();

    std::int16_t left_, top_, right_, bottom_;
    std::uint16_t unitsPerInch_;
    std::vector<std::uint8_t> records_;
    std::vector<bool> used_;
    int tableSize_ = 0;
    std::uint32_t maxRecordWords_ = 3;
};

} // namespace nazwij
