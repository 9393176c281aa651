/*
 * Turns drawing calls into the bytes of a placeable metafile. The drawing methods lay out their
 * parameters as 16-bit words and pass them to Record, which appends them to one growing byte
 * buffer. The object methods also track which table indices are taken, so the number they return
 * matches the slot a player would pick. Finish puts the headers in front of the buffer, since
 * their totals are known only then; it leaves the writer unchanged, so more records may follow and
 * it can be called again.
 */
#include "metafile_writer.h"

#include "little_endian.h"
#include "wmf_format.h"

#include <algorithm>

namespace nazwij {
namespace {

constexpr auto PutWord = le::Append16;
constexpr auto PutLong = le::Append32;

// Keeps the bit pattern, so negative coordinates survive: -1 is stored as 0xFFFF and reads back as
// -1 when cast to a signed word.
std::uint16_t Word(std::int16_t value)
{
    return static_cast<std::uint16_t>(value);
}

std::vector<std::uint16_t> PointWords(std::span<const TPoint16> points)
{
    std::vector<std::uint16_t> words;
    words.reserve(2 * points.size());
    for (TPoint16 point : points) {
        words.push_back(Word(point.X));
        words.push_back(Word(point.Y));
    }
    return words;
}

// The low word goes first to give the byte order R, G, B, 0. Red 0x11, green 0x22 and blue 0x33
// make 0x00332211, pushed as 0x2211 and then 0x0033.
void PutColour(std::vector<std::uint16_t>& words, TColourRef colour)
{
    const std::uint32_t value = wmf::ColourRef(colour.Red, colour.Green, colour.Blue);
    words.push_back(static_cast<std::uint16_t>(value & 0xFFFF));
    words.push_back(static_cast<std::uint16_t>(value >> 16));
}

} // namespace

TMetafileWriter::TMetafileWriter(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                                 std::uint16_t unitsPerInch)
    : left_(left), top_(top), right_(right), bottom_(bottom), unitsPerInch_(unitsPerInch)
{
}

void TMetafileWriter::SetWindowOrg(std::int16_t x, std::int16_t y)
{
    // The format stores these parameters last first, so y comes before x; SetWindowExt likewise
    // puts the height before the width.
    Record(wmf::record::SetWindowOrg, {Word(y), Word(x)});
}

void TMetafileWriter::SetWindowExt(std::int16_t width, std::int16_t height)
{
    Record(wmf::record::SetWindowExt, {Word(height), Word(width)});
}

void TMetafileWriter::SetPolyFillMode(std::uint16_t mode)
{
    Record(wmf::record::SetPolyFillMode, {mode});
}

int TMetafileWriter::TakeLowestFreeIndex()
{
    const auto free = std::find(used_.begin(), used_.end(), false);
    // Taken before push_back, which may invalidate the iterator. With slots {taken, free, taken}
    // the index is 1; with three taken slots it is 3 and the table grows.
    const int index = static_cast<int>(free - used_.begin());
    if (free == used_.end())
        used_.push_back(true);
    else
        *free = true;
    // A high-water mark: DeleteObject never lowers it, because the header must state the most
    // slots in use at one time.
    tableSize_ = std::max(tableSize_, index + 1);
    return index;
}

int TMetafileWriter::CreatePenIndirect(std::uint16_t style, std::int16_t width, TColourRef colour)
{
    // A pen's width is stored as a point, and only its x counts; the 0 fills the y word.
    std::vector<std::uint16_t> words{style, Word(width), 0};
    PutColour(words, colour);
    Record(wmf::record::CreatePenIndirect, words);
    return TakeLowestFreeIndex();
}

int TMetafileWriter::CreateBrushIndirect(std::uint16_t style, TColourRef colour, std::uint16_t hatch)
{
    std::vector<std::uint16_t> words{style};
    PutColour(words, colour);
    words.push_back(hatch);
    Record(wmf::record::CreateBrushIndirect, words);
    return TakeLowestFreeIndex();
}

void TMetafileWriter::SelectObject(int index)
{
    Record(wmf::record::SelectObject, {static_cast<std::uint16_t>(index)});
}

void TMetafileWriter::DeleteObject(int index)
{
    Record(wmf::record::DeleteObject, {static_cast<std::uint16_t>(index)});
    // The record is already written whatever the index; this test only keeps the bookkeeping
    // inside the vector.
    if (index >= 0 && static_cast<std::size_t>(index) < used_.size())
        used_[static_cast<std::size_t>(index)] = false;
}

void TMetafileWriter::Polygon(std::span<const TPoint16> points)
{
    std::vector<std::uint16_t> words{static_cast<std::uint16_t>(points.size())};
    const auto pointWords = PointWords(points);
    words.insert(words.end(), pointWords.begin(), pointWords.end());
    Record(wmf::record::Polygon, words);
}

void TMetafileWriter::PolyPolygon(const std::vector<std::vector<TPoint16>>& rings)
{
    std::vector<std::uint16_t> words{static_cast<std::uint16_t>(rings.size())};
    // All the ring sizes come before the first point. Rings of 3 and 4 points give the words 2, 3,
    // 4 and then 14 coordinates.
    for (const auto& ring : rings)
        words.push_back(static_cast<std::uint16_t>(ring.size()));
    for (const auto& ring : rings) {
        const auto pointWords = PointWords(ring);
        words.insert(words.end(), pointWords.begin(), pointWords.end());
    }
    Record(wmf::record::PolyPolygon, words);
}

void TMetafileWriter::Polyline(std::span<const TPoint16> points)
{
    std::vector<std::uint16_t> words{static_cast<std::uint16_t>(points.size())};
    const auto pointWords = PointWords(points);
    words.insert(words.end(), pointWords.begin(), pointWords.end());
    Record(wmf::record::Polyline, words);
}

void TMetafileWriter::SaveDC()
{
    Record(wmf::record::SaveDC, {});
}

void TMetafileWriter::RestoreDC(std::int16_t savedDC)
{
    Record(wmf::record::RestoreDC, {Word(savedDC)});
}

void TMetafileWriter::Record(std::uint16_t function, const std::vector<std::uint16_t>& words)
{
    // The size counts the record's own head of three words, so a polygon of 3 points has 7
    // parameter words and declares 10.
    RecordWithSize(static_cast<std::uint32_t>(wmf::MinRecordWords + words.size()), function, words);
}

void TMetafileWriter::RecordWithSize(std::uint32_t declaredWords, std::uint16_t function,
                                     const std::vector<std::uint16_t>& words)
{
    PutLong(records_, declaredWords);
    PutWord(records_, function);
    for (std::uint16_t word : words)
        PutWord(records_, word);
    // Uses the real length, not declaredWords, so a deliberately wrong size field does not reach
    // the header's largest-record value.
    maxRecordWords_ = std::max(maxRecordWords_, static_cast<std::uint32_t>(wmf::MinRecordWords + words.size()));
}

std::vector<std::uint8_t> TMetafileWriter::Finish() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(wmf::FirstRecordOffset + records_.size() + wmf::RecordHeadBytes);

    PutLong(bytes, wmf::PlaceableKey);
    PutWord(bytes, 0);
    PutWord(bytes, Word(left_));
    PutWord(bytes, Word(top_));
    PutWord(bytes, Word(right_));
    PutWord(bytes, Word(bottom_));
    PutWord(bytes, unitsPerInch_);
    PutLong(bytes, 0);
    // The checksum covers the 20 bytes written so far, so it must come after every other field of
    // this header.
    PutWord(bytes, wmf::PlaceableChecksum(bytes.data()));

    // The size leaves out the placeable header but includes the end record. With no records it is
    // 18 + 0 + 6 = 24 bytes, written as 12 words.
    const std::size_t metafileBytes = wmf::MetafileHeaderBytes + records_.size() + wmf::RecordHeadBytes;
    PutWord(bytes, wmf::MemoryMetafile);
    PutWord(bytes, wmf::MetafileHeaderWords);
    PutWord(bytes, wmf::Version300);
    PutLong(bytes, static_cast<std::uint32_t>(metafileBytes / 2));
    PutWord(bytes, static_cast<std::uint16_t>(tableSize_));
    PutLong(bytes, maxRecordWords_);
    PutWord(bytes, 0);

    bytes.insert(bytes.end(), records_.begin(), records_.end());
    PutLong(bytes, wmf::MinRecordWords);
    PutWord(bytes, wmf::record::Eof);
    return bytes;
}

} // namespace nazwij
