#include "metafile.h"

#include "little_endian.h"
#include "record_words.h"
#include "wmf_format.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>
#include <utility>

namespace nazwij {

std::string_view NameOf(TMetafileErrorCode code)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators can point at
    // a code without a name.
    switch (code) {
    case TMetafileErrorCode::Truncated: return "truncated";
    case TMetafileErrorCode::FileTooLarge: return "file too large";
    case TMetafileErrorCode::BadKey: return "bad key";
    case TMetafileErrorCode::BadChecksum: return "bad checksum";
    case TMetafileErrorCode::BadHeader: return "bad header";
    case TMetafileErrorCode::EmptyBoundingBox: return "empty bounding box";
    case TMetafileErrorCode::RecordSizeOutOfRange: return "record size out of range";
    case TMetafileErrorCode::CountPastRecord: return "count past record";
    case TMetafileErrorCode::ObjectIndexOutOfRange: return "object index out of range";
    case TMetafileErrorCode::ObjectTableFull: return "object table full";
    case TMetafileErrorCode::UnsupportedRecord: return "unsupported record";
    case TMetafileErrorCode::UnsupportedStyle: return "unsupported style";
    case TMetafileErrorCode::ZeroWindowExtent: return "zero window extent";
    case TMetafileErrorCode::RestoreWithoutSave: return "restore without save";
    case TMetafileErrorCode::LimitExceeded: return "limit exceeded";
    case TMetafileErrorCode::MissingEnd: return "missing end";
    case TMetafileErrorCode::DataAfterEnd: return "data after end";
    case TMetafileErrorCode::PointOutOfReach: return "point out of reach";
    case TMetafileErrorCode::PenTooWide: return "pen too wide";
    case TMetafileErrorCode::NaturalSizeOutOfRange: return "natural size out of range";
    case TMetafileErrorCode::OutlineTooLong: return "outline too long";
    }
    // Reached only by a value that matches none of the cases above.
    return "unknown";
}

namespace {

// Rounds numerator / denominator to the nearest integer, halves away from zero.
long long DivideRounded(long long numerator, long long denominator)
{
    // The sign moves to the numerator, so the remainder test below can take the denominator as
    // positive. A zero denominator is the caller's to exclude.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    if (numerator >= 0) {
        const long long remainder = numerator % denominator;
        // Doubling the remainder compares it with half the denominator in whole numbers: 7 / 2
        // leaves 1, and 2 * 1 >= 2 lifts 3 to 4.
        return numerator / denominator + (2 * remainder >= denominator ? 1 : 0);
    }
    // Integer division truncates towards zero, so a negative value is rounded as its mirror image:
    // -7 / 2 becomes -(7 / 2) = -4.
    return -DivideRounded(-numerator, denominator);
}

// The long long type matters: it widens the products in NaturalPixels to 64 bits before they are
// computed.
constexpr long long HundredthsOfMillimetrePerInch = 2540;

} // namespace

// Rounds twice, first to hundredths of a millimetre and then to pixels. 2410 units at 960 per inch
// give 6376 hundredths, and at 96 pixels per inch 241 pixels. Merging the two steps can change the
// result: 1 unit at 192 per inch gives 13 hundredths and then 0 pixels, where one division would
// round 0.5 up to 1.
int NaturalPixels(int extentUnits, int unitsPerInch, int pixelsPerInch)
{
    // A file may leave the units per inch at 0; the default takes its place, which also keeps the
    // division below from dividing by zero.
    const int units = unitsPerInch == 0 ? wmf::DefaultUnitsPerInch : unitsPerInch;
    const long long hundredths = DivideRounded(extentUnits * HundredthsOfMillimetrePerInch, units);
    return static_cast<int>(DivideRounded(hundredths * pixelsPerInch, HundredthsOfMillimetrePerInch));
}

// Needs only the bounding box and the units per inch, so ReadHeaders can call it as soon as those
// two are filled in, before any record is read.
TPixelSize TMetafile::NaturalSize(int pixelsPerInch) const
{
    return {NaturalPixels(box_.Right - box_.Left, unitsPerInch_, pixelsPerInch),
            NaturalPixels(box_.Bottom - box_.Top, unitsPerInch_, pixelsPerInch)};
}

namespace {

// Does no bounds check: two bytes must exist at the offset, which the callers establish by
// comparing sizes first.
std::uint16_t Word16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return le::Read16(bytes, offset);
}

// As Word16, but four bytes must exist at the offset.
std::uint32_t Word32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return le::Read32(bytes, offset);
}

// Empty marks a free slot of the object table. Font exists only so that a created font occupies a
// slot and keeps the later indexes right.
enum class TObjectKind : std::uint8_t { Empty, Pen, Brush, Font };

// Kind tells which of the two members counts. A default object is a free slot, which both the
// resize in ReadHeaders and the reset in DeleteObject rely on.
struct TObject {
    TObjectKind Kind = TObjectKind::Empty;
    TPen Pen;
    TBrush Brush;
};

// What SAVEDC saves and RESTOREDC brings back. It starts as GDI's: a black
// pen one pixel wide and a white brush.
struct TDrawingState {
    // StartShape copies the fields of this state into a shape one by one, so a new field that
    // affects drawing has to be added there as well.
    TPen Pen;
    TBrush Brush{false, {255, 255, 255}};
    TFillMode FillMode = TFillMode::Alternate;
    TPoint16 WindowOrigin;
    TPoint16 WindowExtent{1, 1};
};

// Escapes that only set how wide lines end and join, which we always draw
// round: SETLINECAP, SETLINEJOIN and SETMITERLIMIT. Every other escape (and
// with them comments, embedded pictures and printer code) is refused.
constexpr std::uint16_t HarmlessEscapes[] = {wmf::escape::SetLineCap, wmf::escape::SetLineJoin,
                                             wmf::escape::SetMiterLimit};

// Binary raster operation that simply draws with the pen (R2_COPYPEN).
constexpr std::uint16_t CopyPenRasterOperation = 13;

// The fixed part of a LOGFONT, without its face name: height, width,
// escapement, orientation, weight, then eight one-byte fields.
constexpr std::uint8_t LogFontWords = 9;

// Gives four capital digits with leading zeros, so 0x1F becomes "0x001F".
std::string Hex(std::uint16_t value)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex = "0x0000";
    // Digit 0 is the lowest four bits and goes to index 5, the end of the string; digit 3 goes to
    // index 2, just after the "0x".
    for (int digit = 0; digit < 4; ++digit)
        hex[5 - digit] = Digits[(value >> (4 * digit)) & 0xF];
    return hex;
}

} // namespace

// Holds all that is known while one file is being read. A reader serves a single call of Read,
// because its counters and tables are not reset and the finished picture is moved out of it.
class TMetafileReader {
public:
    // Keeps a view of the bytes, not a copy, so the buffer must outlive the reader.
    explicit TMetafileReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Checks headers, then records, and returns either the picture or the first fault.
    TMetafileReadResult Read();

    using TStep = std::optional<TMetafileError>;
    using THandler = TStep (TMetafileReader::*)(const TRecord&);
    // Ties a record's size rule to the member function that carries the record out, so that a
    // record cannot be accepted without both.
    struct TRule {
        TRecordRule Record;
        THandler Handler;
    };
    // Static, so that AcceptedRecords can list the table without a file to read.
    static std::span<const TRule> Rules();

private:
    // The offset is counted from the start of the file, the placeable header included.
    static TMetafileError Fault(TMetafileErrorCode code, std::size_t offset, std::string detail)
    {
        return {code, offset, std::move(detail)};
    }

    TStep ReadHeaders();
    // Must pass before the record's handler runs, since the handlers trust the counts in the
    // record.
    TStep CheckSize(const TRecordRule& rule, const TRecord& record) const;
    // Accepts a record whose size has been checked and leaves the state as it was.
    TStep Ignore(const TRecord&) { return std::nullopt; }
    TStep SetWindowOrg(const TRecord& record);
    TStep SetWindowExt(const TRecord& record);
    TStep SetPolyFillMode(const TRecord& record);
    TStep SetRop2(const TRecord& record);
    TStep SetMapMode(const TRecord& record);
    TStep SetBkMode(const TRecord& record);
    TStep SaveDC(const TRecord& record);
    TStep RestoreDC(const TRecord& record);
    TStep SelectObject(const TRecord& record);
    TStep DeleteObject(const TRecord& record);
    TStep CreatePen(const TRecord& record);
    TStep CreateBrush(const TRecord& record);
    TStep CreateFont(const TRecord& record);
    TStep Escape(const TRecord& record);
    // A polygon and a polyline have the same layout; the kind decides whether the closing edge
    // counts towards the outline budget.
    TStep Polygon(const TRecord& record) { return ReadPoints(record, TShapeKind::Polygon); }
    TStep Polyline(const TRecord& record) { return ReadPoints(record, TShapeKind::Polyline); }
    TStep PolyPolygon(const TRecord& record);

    TStep CreateObject(const TRecord& record, TObject object);
    // Writes the colour only on success; a fault leaves it untouched.
    TStep ReadColour(const TRecord& record, std::size_t index, TColourRef& colour) const;
    TStep CheckedObjectIndex(const TRecord& record, std::size_t& index) const;
    TStep ReadPoints(const TRecord& record, TShapeKind kind);
    TStep StartShape(const TRecord& record, TShapeKind kind, std::uint64_t rings, std::uint64_t points);
    TStep AddRing(const TRecord& record, std::size_t firstWord, std::size_t count, TShapeKind kind);

    std::span<const std::uint8_t> bytes_;
    TMetafile metafile_;
    // Its size is set once from the header. A position in it is the number by which the file
    // selects or deletes an object.
    std::vector<TObject> objects_;
    // Saved states, the oldest first, used as a stack by SaveDC and RestoreDC.
    std::vector<TDrawingState> saved_;
    TDrawingState state_;
    // File offset just past the last record, taken from the declared size; it is at most the size
    // of the file.
    std::size_t recordsEnd_ = 0;
    // Outline length of the whole file so far, measured in window extents. It is not reset between
    // shapes, so many modest shapes can use up the budget together.
    double outlineExtents_ = 0;
};

// This table decides what is accepted: a function without a row is refused as unsupported. The end
// record has no row because Read handles it before the lookup. The number in a row is the minimum
// of parameter words, so a handler may read that many without asking; raising what a handler reads
// means raising the number too.
std::span<const TMetafileReader::TRule> TMetafileReader::Rules()
{
    namespace r = wmf::record;
    using enum TSizeRule;
    using R = TMetafileReader;
    // Records marked Ignore change only state we do not draw with (text,
    // stretching, background colour): accepted and otherwise ignored.
    static constexpr TRule Table[] = {
        {{r::SetWindowOrg, "SetWindowOrg", 2, Fixed}, &R::SetWindowOrg},
        {{r::SetWindowExt, "SetWindowExt", 2, Fixed}, &R::SetWindowExt},
        {{r::SetPolyFillMode, "SetPolyFillMode", 1, Fixed}, &R::SetPolyFillMode},
        {{r::SetRop2, "SetRop2", 1, Fixed}, &R::SetRop2},
        {{r::SetMapMode, "SetMapMode", 1, Fixed}, &R::SetMapMode},
        {{r::SetBkMode, "SetBkMode", 1, Fixed}, &R::SetBkMode},
        {{r::SetStretchBltMode, "SetStretchBltMode", 1, Fixed}, &R::Ignore},
        {{r::SetTextCharExtra, "SetTextCharExtra", 1, Fixed}, &R::Ignore},
        {{r::SetTextAlign, "SetTextAlign", 1, Fixed}, &R::Ignore},
        {{r::SetRelAbs, "SetRelAbs", 1, Fixed}, &R::Ignore},
        {{r::SetBkColor, "SetBkColor", 2, Fixed}, &R::Ignore},
        {{r::SetTextColor, "SetTextColor", 2, Fixed}, &R::Ignore},
        {{r::SetMapperFlags, "SetMapperFlags", 2, Fixed}, &R::Ignore},
        {{r::SaveDC, "SaveDC", 0, Fixed}, &R::SaveDC},
        {{r::RestoreDC, "RestoreDC", 1, Fixed}, &R::RestoreDC},
        {{r::SelectObject, "SelectObject", 1, Fixed}, &R::SelectObject},
        {{r::DeleteObject, "DeleteObject", 1, Fixed}, &R::DeleteObject},
        {{r::CreatePenIndirect, "CreatePenIndirect", 5, Fixed}, &R::CreatePen},
        {{r::CreateBrushIndirect, "CreateBrushIndirect", 4, Fixed}, &R::CreateBrush},
        {{r::CreateFontIndirect, "CreateFontIndirect", LogFontWords, Fixed}, &R::CreateFont},
        {{r::Escape, "Escape", 2, EscapeData}, &R::Escape},
        {{r::Polygon, "Polygon", 1, PointList}, &R::Polygon},
        {{r::Polyline, "Polyline", 1, PointList}, &R::Polyline},
        {{r::PolyPolygon, "PolyPolygon", 1, PolygonList}, &R::PolyPolygon},
    };
    return Table;
}

// Built from the reader's own table, so the list cannot differ from what Read accepts.
std::vector<TRecordRule> AcceptedRecords()
{
    std::vector<TRecordRule> records;
    for (const auto& rule : TMetafileReader::Rules())
        records.push_back(rule.Record);
    return records;
}

TMetafileReader::TStep TMetafileReader::ReadHeaders()
{
    using enum TMetafileErrorCode;
    // Only the size limit is named: a caller may hand over no more than the
    // limit and one byte, so the size seen here need not be the file's.
    if (bytes_.size() > TMetafileLimits::MaxFileBytes)
        return Fault(FileTooLarge, 0,
                     "the file is larger than the limit of " + std::to_string(TMetafileLimits::MaxFileBytes) +
                         " bytes");
    if (bytes_.size() < wmf::PlaceableHeaderBytes)
        return Fault(Truncated, 0, "shorter than the placeable header");
    if (Word32(bytes_, 0) != wmf::PlaceableKey)
        return Fault(BadKey, 0, "the placeable key is missing");
    if (wmf::PlaceableChecksum(bytes_.data()) != Word16(bytes_, wmf::PlaceableChecksumOffset))
        return Fault(BadChecksum, wmf::PlaceableChecksumOffset, "the placeable checksum does not match");
    if (Word16(bytes_, wmf::HandleOffset) != 0)
        return Fault(BadHeader, wmf::HandleOffset, "the placeable handle is not 0");
    if (Word32(bytes_, wmf::ReservedOffset) != 0)
        return Fault(BadHeader, wmf::ReservedOffset, "the placeable reserved field is not 0");

    TBoundingBox& box = metafile_.box_;
    box.Left = static_cast<std::int16_t>(Word16(bytes_, wmf::BoxOffset));
    box.Top = static_cast<std::int16_t>(Word16(bytes_, wmf::BoxOffset + 2));
    box.Right = static_cast<std::int16_t>(Word16(bytes_, wmf::BoxOffset + 4));
    box.Bottom = static_cast<std::int16_t>(Word16(bytes_, wmf::BoxOffset + 6));
    metafile_.unitsPerInch_ = Word16(bytes_, wmf::UnitsPerInchOffset);
    if (box.Right <= box.Left || box.Bottom <= box.Top)
        return Fault(EmptyBoundingBox, wmf::BoxOffset, "the bounding box has no width or height");
    if (box.Right - box.Left > TMetafileLimits::MaxBoxExtentUnits ||
        box.Bottom - box.Top > TMetafileLimits::MaxBoxExtentUnits)
        return Fault(BadHeader, wmf::BoxOffset,
                     "the bounding box is wider or taller than " +
                         std::to_string(TMetafileLimits::MaxBoxExtentUnits) + " units");
    const TPixelSize natural = metafile_.NaturalSize(TMetafileLimits::NaturalSizePixelsPerInch);
    if (std::min(natural.Width, natural.Height) < TMetafileLimits::MinNaturalPixels ||
        std::max(natural.Width, natural.Height) > TMetafileLimits::MaxNaturalPixels)
        return Fault(NaturalSizeOutOfRange, wmf::BoxOffset,
                     "natural size " + std::to_string(natural.Width) + " x " + std::to_string(natural.Height) +
                         " pixels");

    if (bytes_.size() < wmf::FirstRecordOffset)
        return Fault(Truncated, wmf::PlaceableHeaderBytes, "shorter than the metafile header");
    const std::uint16_t type = Word16(bytes_, wmf::TypeOffset);
    if (type != wmf::MemoryMetafile && type != wmf::DiskMetafile)
        return Fault(BadHeader, wmf::TypeOffset, "type " + std::to_string(type));
    if (Word16(bytes_, wmf::HeaderSizeOffset) != wmf::MetafileHeaderWords)
        return Fault(BadHeader, wmf::HeaderSizeOffset, "the header size is not 9 words");
    const std::uint16_t version = Word16(bytes_, wmf::VersionOffset);
    if (version != wmf::Version100 && version != wmf::Version300)
        return Fault(BadHeader, wmf::VersionOffset, "version " + std::to_string(version));
    if (Word16(bytes_, wmf::NumberOfMembersOffset) != 0)
        return Fault(BadHeader, wmf::NumberOfMembersOffset, "NumberOfMembers is not 0");

    // Sizes are in 16-bit words; doubling in 64 bits cannot overflow.
    const std::uint64_t sizeBytes = std::uint64_t{Word32(bytes_, wmf::SizeOffset)} * 2;
    if (sizeBytes < wmf::MetafileHeaderBytes + wmf::RecordHeadBytes)
        return Fault(BadHeader, wmf::SizeOffset, "the declared size cannot hold the end record");
    // Some writers count the placeable header in the size as well; their
    // records end where the file does.
    if (sizeBytes == bytes_.size())
        recordsEnd_ = bytes_.size();
    else if (sizeBytes > bytes_.size() - wmf::PlaceableHeaderBytes)
        return Fault(Truncated, wmf::SizeOffset, "the declared size passes the end of the file");
    else
        recordsEnd_ = wmf::PlaceableHeaderBytes + static_cast<std::size_t>(sizeBytes);

    const std::uint16_t objects = Word16(bytes_, wmf::NumberOfObjectsOffset);
    if (objects > TMetafileLimits::MaxObjects)
        return Fault(LimitExceeded, wmf::NumberOfObjectsOffset, std::to_string(objects) + " objects");
    objects_.resize(objects);

    // The drawing window starts as the bounding box, which is how a placeable
    // file without window records is meant to be shown.
    state_.WindowOrigin = {box.Left, box.Top};
    state_.WindowExtent = {static_cast<std::int16_t>(box.Right - box.Left),
                           static_cast<std::int16_t>(box.Bottom - box.Top)};
    return std::nullopt;
}

// The loop ends only at the end record or at a fault, and the offset stays within recordsEnd_, so
// recordsEnd_ - offset does not wrap.
TMetafileReadResult TMetafileReader::Read()
{
    using enum TMetafileErrorCode;
    if (auto fault = ReadHeaders())
        return std::move(*fault);

    std::size_t offset = wmf::FirstRecordOffset;
    // Kept for the comparison with the header's MaxRecord field once all records are known.
    std::uint64_t largestRecordWords = 0;
    while (true) {
        if (offset == recordsEnd_)
            return Fault(MissingEnd, offset, "the records end without META_EOF");
        if (recordsEnd_ - offset < wmf::RecordHeadBytes)
            return Fault(Truncated, offset, "a record head passes the declared size");
        const std::uint64_t sizeWords = Word32(bytes_, offset);
        // Doubled in 64 bits: a size of 0x80000000 words would become 0 in 32 bits and slip past
        // an upper limit.
        const std::uint64_t sizeBytes = sizeWords * 2;
        // The lower limit makes sure that the offset moves forward and that the parameter length
        // below is not negative; the upper one keeps the record inside the declared size.
        if (sizeBytes < wmf::MinRecordWords * 2 || sizeBytes > recordsEnd_ - offset)
            return Fault(RecordSizeOutOfRange, offset, "record size " + std::to_string(sizeWords) + " words");
        // The end record is counted too.
        if (++metafile_.recordCount_ > TMetafileLimits::MaxRecords)
            return Fault(LimitExceeded, offset, "too many records");
        largestRecordWords = std::max(largestRecordWords, sizeWords);

        // The parameters start after the record head, so word 0 of a record is its first
        // parameter, not its size.
        const TRecord record{
            offset, Word16(bytes_, offset + 4),
            bytes_.subspan(offset + wmf::RecordHeadBytes, static_cast<std::size_t>(sizeBytes) - wmf::RecordHeadBytes)};
        // Tested before the table lookup, as this record ends the loop instead of changing any
        // state.
        if (record.Function == wmf::record::Eof) {
            if (sizeWords != wmf::MinRecordWords)
                return Fault(RecordSizeOutOfRange, offset, "META_EOF of " + std::to_string(sizeWords) + " words");
            // The end record has to finish exactly at recordsEnd_. Bytes of the file beyond the
            // declared size are not looked at.
            if (offset + wmf::RecordHeadBytes != recordsEnd_)
                return Fault(DataAfterEnd, offset + wmf::RecordHeadBytes,
                             std::to_string(recordsEnd_ - offset - wmf::RecordHeadBytes) +
                                 " bytes after META_EOF inside the declared size");
            break;
        }
        const auto rules = Rules();
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const TRule& r) { return r.Record.Function == record.Function; });
        if (rule == rules.end())
            return Fault(UnsupportedRecord, offset, "record function " + Hex(record.Function));
        // The order matters: the handler takes the record's counts at their word, and this call is
        // what makes that valid.
        if (auto fault = CheckSize(rule->Record, record))
            return std::move(*fault);
        if (auto fault = (this->*rule->Handler)(record))
            return std::move(*fault);
        offset += static_cast<std::size_t>(sizeBytes);
    }
    const std::uint32_t maxRecord = Word32(bytes_, wmf::MaxRecordOffset);
    // Only a declared maximum that is too small is refused; a larger one than any record needs is
    // accepted.
    if (maxRecord < largestRecordWords)
        return Fault(BadHeader, wmf::MaxRecordOffset,
                     "MaxRecord " + std::to_string(maxRecord) + " words, a record of " +
                         std::to_string(largestRecordWords));
    // Moves the picture out, which leaves the reader with nothing to return a second time.
    return std::move(metafile_);
}

// The size rules of the table, checked before a record's handler runs: the
// minimum number of words, then what its counts say it holds. The counts'
// limits come first, so no count decides an allocation before it is checked.
TMetafileReader::TStep TMetafileReader::CheckSize(const TRecordRule& rule, const TRecord& record) const
{
    using enum TMetafileErrorCode;
    const std::uint64_t words = record.WordCount();
    // Also makes the count words read below exist, as the table gives point and polygon lists a
    // minimum of 1 word and escapes 2.
    if (words < rule.MinimumWords)
        return Fault(RecordSizeOutOfRange, record.Offset,
                     std::string(rule.Name) + " needs " + std::to_string(rule.MinimumWords) + " parameter words, has " +
                         std::to_string(words));
    std::uint64_t needed = 0;
    switch (rule.SizeRule) {
    case TSizeRule::Fixed: return std::nullopt;
    case TSizeRule::PointList: {
        // The count is read as signed, so 0xFFFF is -1 and gets refused, not taken for 65535
        // points.
        const std::int16_t count = record.Signed(0);
        if (count < 0)
            return Fault(CountPastRecord, record.Offset, "negative point count");
        if (static_cast<std::size_t>(count) > TMetafileLimits::MaxPointsPerPolygon)
            return Fault(LimitExceeded, record.Offset, std::to_string(count) + " points in one polygon");
        // One word for the count and two for each point: 20 points need 41 words.
        needed = 1 + 2 * std::uint64_t(count);
        break;
    }
    case TSizeRule::PolygonList: {
        const std::uint16_t polygons = record.Unsigned(0);
        if (polygons > TMetafileLimits::MaxPolygonsPerRecord)
            return Fault(LimitExceeded, record.Offset, std::to_string(polygons) + " polygons in one record");
        // The list of counts itself must fit before the loop reads it: 3 polygons take 4 words,
        // their number included.
        if (std::uint64_t{1} + polygons > words)
            return Fault(CountPastRecord, record.Offset, "the polygon counts pass the record");
        std::uint64_t total = 0;
        for (std::size_t ring = 0; ring < polygons; ++ring) {
            const std::uint16_t count = record.Unsigned(1 + ring);
            if (count > TMetafileLimits::MaxPointsPerPolygon)
                return Fault(LimitExceeded, record.Offset, std::to_string(count) + " points in one polygon");
            total += count;
        }
        // For rings of 24 and 12 points: 1 + 2 + 2 * 36 = 75 words.
        needed = 1 + std::uint64_t{polygons} + 2 * total;
        break;
    }
    // Word 1 of an escape is a length in bytes, rounded up to whole words: 5 bytes take 3 words,
    // and with the function and the length itself 5 are needed.
    case TSizeRule::EscapeData: needed = 2 + (std::uint64_t{record.Unsigned(1)} + 1) / 2; break;
    }
    // Only a shortage is a fault; words left over after the counted data are accepted and not
    // read.
    if (needed > words)
        return Fault(CountPastRecord, record.Offset,
                     std::string(rule.Name) + " counts need " + std::to_string(needed) +
                         " parameter words, the record has " + std::to_string(words));
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::SetWindowOrg(const TRecord& record)
{
    // The file stores y before x here, the reverse of the order in point lists.
    state_.WindowOrigin = {record.Signed(1), record.Signed(0)};
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::SetWindowExt(const TRecord& record)
{
    // Again y comes first. A zero extent is stored without complaint and refused only when
    // something is drawn with it; a negative one is kept with its sign, which WithinReach takes
    // into account.
    state_.WindowExtent = {record.Signed(1), record.Signed(0)};
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::SetPolyFillMode(const TRecord& record)
{
    const std::uint16_t mode = record.Unsigned(0);
    if (mode != wmf::FillAlternate && mode != wmf::FillWinding)
        return Fault(TMetafileErrorCode::UnsupportedStyle, record.Offset, "fill mode " + std::to_string(mode));
    // The cast depends on TFillMode having the same numeric values as the file's modes; the check
    // above leaves just two of them.
    state_.FillMode = static_cast<TFillMode>(mode);
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::SetRop2(const TRecord& record)
{
    // The operation is checked but not stored, as the one accepted value is how shapes are drawn
    // anyway.
    if (record.Unsigned(0) != CopyPenRasterOperation)
        return Fault(TMetafileErrorCode::UnsupportedStyle, record.Offset,
                     "raster operation " + std::to_string(record.Unsigned(0)));
    return std::nullopt;
}

// The player always maps the window onto the target anisotropically, which
// is what MM_ANISOTROPIC asks for and no other map mode does.
TMetafileReader::TStep TMetafileReader::SetMapMode(const TRecord& record)
{
    if (record.Unsigned(0) != wmf::MapModeAnisotropic)
        return Fault(TMetafileErrorCode::UnsupportedStyle, record.Offset,
                     "map mode " + std::to_string(record.Unsigned(0)));
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::SetBkMode(const TRecord& record)
{
    // Either mode is accepted and neither is kept; any other value is refused.
    const std::uint16_t mode = record.Unsigned(0);
    if (mode != wmf::BackgroundTransparent && mode != wmf::BackgroundOpaque)
        return Fault(TMetafileErrorCode::UnsupportedStyle, record.Offset, "background mode " + std::to_string(mode));
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::SaveDC(const TRecord& record)
{
    if (saved_.size() >= TMetafileLimits::MaxSaveDepth)
        return Fault(TMetafileErrorCode::LimitExceeded, record.Offset, "saved states nested too deep");
    // Saves a full copy, so later changes to the current state do not reach it.
    saved_.push_back(state_);
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::RestoreDC(const TRecord& record)
{
    // A negative number counts back from the current state (-1: the last
    // save); a positive one names a saved state from the first (1).
    const int wanted = record.Signed(0);
    const long long depth = static_cast<long long>(saved_.size());
    // The index of the state to bring back, which is also the number of older saves that remain.
    // With 3 saved, -1 gives 2 and leaves two saves, while 1 gives 0 and leaves none.
    const long long keep = wanted < 0 ? depth + wanted : wanted - 1;
    // Refuses 0, which names no state, and numbers beyond the stack in either direction: with 3
    // saved, both -4 and 4 fail.
    if (wanted == 0 || keep < 0 || keep >= depth)
        return Fault(TMetafileErrorCode::RestoreWithoutSave, record.Offset,
                     "restore " + std::to_string(wanted) + " with " + std::to_string(depth) + " saved");
    // Has to come before the resize, which removes this very element along with the newer ones.
    state_ = saved_[static_cast<std::size_t>(keep)];
    saved_.resize(static_cast<std::size_t>(keep));
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::SelectObject(const TRecord& record)
{
    std::size_t index = 0;
    if (auto fault = CheckedObjectIndex(record, index))
        return fault;
    // The pen or brush is copied into the state, so deleting the object later does not change what
    // is drawn. Selecting a font changes nothing.
    const TObject& object = objects_[index];
    if (object.Kind == TObjectKind::Pen)
        state_.Pen = object.Pen;
    else if (object.Kind == TObjectKind::Brush)
        state_.Brush = object.Brush;
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::DeleteObject(const TRecord& record)
{
    std::size_t index = 0;
    if (auto fault = CheckedObjectIndex(record, index))
        return fault;
    // Empties the slot without moving the others, because their indexes are what the file refers
    // to.
    objects_[index] = {};
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::CreateObject(const TRecord& record, TObject object)
{
    // The file does not say which slot a new object gets; it counts on the lowest free one. After
    // objects 0, 1 and 2 are created and 1 is deleted, the next object becomes 1. Taking another
    // slot would make later selections pick the wrong object.
    const auto free = std::find_if(objects_.begin(), objects_.end(),
                                   [](const TObject& slot) { return slot.Kind == TObjectKind::Empty; });
    if (free == objects_.end())
        return Fault(TMetafileErrorCode::ObjectTableFull, record.Offset,
                     "no free slot in a table of " + std::to_string(objects_.size()));
    *free = object;
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::ReadColour(const TRecord& record, std::size_t index, TColourRef& colour) const
{
    // The low word holds red in its low byte and green in its high byte; the second word holds
    // blue. So 0x8040 followed by 0x0020 is red 0x40, green 0x80, blue 0x20.
    const std::uint16_t low = record.Unsigned(index);
    const std::uint16_t high = record.Unsigned(index + 1);
    // The fourth byte marks palette colours, which these pictures do not use.
    if ((high >> 8) != 0)
        return Fault(TMetafileErrorCode::UnsupportedStyle, record.Offset, "a palette colour");
    colour = {static_cast<std::uint8_t>(low & 0xFF), static_cast<std::uint8_t>(low >> 8),
              static_cast<std::uint8_t>(high & 0xFF)};
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::CreatePen(const TRecord& record)
{
    TObject object{TObjectKind::Pen, {}, {}};
    // The whole style word: end-cap and join bits other than the round
    // defaults would ask for lines the player does not draw.
    const std::uint16_t style = record.Unsigned(0);
    if (style != wmf::PenSolid && style != wmf::PenNull)
        return Fault(TMetafileErrorCode::UnsupportedStyle, record.Offset, "pen style " + Hex(style));
    // The width is word 1. Word 2 is passed over without being read, and the colour starts at word
    // 3.
    const std::int16_t width = record.Signed(1);
    if (width < 0)
        return Fault(TMetafileErrorCode::UnsupportedStyle, record.Offset, "negative pen width");
    object.Pen.Null = style == wmf::PenNull;
    object.Pen.Width = width;
    // The colour is checked for a null pen as well, so a palette colour is refused there too.
    if (auto fault = ReadColour(record, 3, object.Pen.Colour))
        return fault;
    return CreateObject(record, object);
}

TMetafileReader::TStep TMetafileReader::CreateBrush(const TRecord& record)
{
    TObject object{TObjectKind::Brush, {}, {}};
    const std::uint16_t style = record.Unsigned(0);
    if (style != wmf::BrushSolid && style != wmf::BrushNull)
        return Fault(TMetafileErrorCode::UnsupportedStyle, record.Offset, "brush style " + std::to_string(style));
    object.Brush.Null = style == wmf::BrushNull;
    // A null brush skips its colour words altogether, so nothing in them can cause a refusal.
    if (!object.Brush.Null)
        if (auto fault = ReadColour(record, 1, object.Brush.Colour))
            return fault;
    return CreateObject(record, object);
}

// A font changes nothing we draw, but it takes a slot in the table.
TMetafileReader::TStep TMetafileReader::CreateFont(const TRecord& record)
{
    // The font's parameters are not read; the table has only made sure that the fixed part is
    // there.
    return CreateObject(record, {TObjectKind::Font, {}, {}});
}

TMetafileReader::TStep TMetafileReader::CheckedObjectIndex(const TRecord& record, std::size_t& index) const
{
    // Set even when the check fails, since the message names it; the callers return on a fault
    // before using it.
    index = record.Unsigned(0);
    // The range test must stay on the left, as it guards the access to the slot. An empty slot
    // counts as out of range, so deleting the same object twice is a fault.
    if (index >= objects_.size() || objects_[index].Kind == TObjectKind::Empty)
        return Fault(TMetafileErrorCode::ObjectIndexOutOfRange, record.Offset,
                     "object " + std::to_string(index) + " in a table of " + std::to_string(objects_.size()));
    return std::nullopt;
}

// Opens a shape with the current state; the caller must then add its rings with AddRing. The
// checks come before the push, and if a later ring fails, the whole read fails, so a half-filled
// shape is not returned.
TMetafileReader::TStep TMetafileReader::StartShape(const TRecord& record, TShapeKind kind, std::uint64_t rings,
                                                   std::uint64_t points)
{
    using enum TMetafileErrorCode;
    const TPoint16 extent = state_.WindowExtent;
    // Besides refusing an undrawable window, this keeps AddRing from dividing by a zero extent.
    if (extent.X == 0 || extent.Y == 0)
        return Fault(ZeroWindowExtent, record.Offset, "drawing with a window of zero extent");
    // Counts what the file has stored so far together with what this shape is about to add, before
    // any of it is stored.
    if (metafile_.points_.size() + points > TMetafileLimits::MaxPointsTotal)
        return Fault(LimitExceeded, record.Offset, "too many points in the file");
    if (metafile_.rings_.size() + rings > TMetafileLimits::MaxRingsTotal)
        return Fault(LimitExceeded, record.Offset, "too many polygons in the file");
    // A polygon's outline is drawn only with a pen; a polyline always is.
    const bool outlined = !state_.Pen.Null;
    // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
    const int larger = std::max(std::abs(int{extent.X}), std::abs(int{extent.Y}));
    // Multiplies the width instead of dividing the extent, so no rounding blurs the limit. The
    // longer side of the window is the measure, and a null pen is exempt whatever its width.
    if (outlined && state_.Pen.Width * TMetafileLimits::PenWidthDivisor > larger)
        return Fault(PenTooWide, record.Offset,
                     "pen " + std::to_string(state_.Pen.Width) + " wide in a window of " + std::to_string(extent.X) +
                         " x " + std::to_string(extent.Y));
    TShape shape;
    shape.Kind = kind;
    // The shape's rings and points begin at the present ends of the shared arrays, where AddRing
    // appends them. Nothing else may be appended between the two steps.
    shape.FirstRing = static_cast<std::uint32_t>(metafile_.rings_.size());
    shape.FirstPoint = static_cast<std::uint32_t>(metafile_.points_.size());
    shape.Pen = state_.Pen;
    shape.Brush = state_.Brush;
    shape.FillMode = state_.FillMode;
    shape.WindowOrigin = state_.WindowOrigin;
    shape.WindowExtent = state_.WindowExtent;
    metafile_.shapes_.push_back(shape);
    return std::nullopt;
}

namespace {

// Whether `value` lies within one extent outside [origin, origin + extent],
// in the extent's own direction: -|e| <= (value - origin) * sign(e) <= 2|e|.
bool WithinReach(int value, int origin, int extent)
{
    // A negative extent flips the sign, so one pair of limits serves both directions. With origin
    // 100, extent -50 and value 40, the offset is 60 and lies within -50 to 100.
    const long long offset = (static_cast<long long>(value) - origin) * (extent < 0 ? -1 : 1);
    const long long size = std::abs(extent);
    return offset >= -TMetafileLimits::MaxPointReachExtents * size &&
           offset <= (1 + TMetafileLimits::MaxPointReachExtents) * size;
}

} // namespace

// Adds one ring of `count` points (count > 0) starting at `firstWord` to the
// last shape, after checking each point's reach and the outline budget.
TMetafileReader::TStep TMetafileReader::AddRing(const TRecord& record, std::size_t firstWord, std::size_t count,
                                                TShapeKind kind)
{
    using enum TMetafileErrorCode;
    const TPoint16 origin = state_.WindowOrigin;
    const TPoint16 extent = state_.WindowExtent;
    // Not zero here, as StartShape has already refused such a window. Being double, these also
    // make the divisions below fractional.
    const double extentX = std::abs(static_cast<double>(extent.X));
    const double extentY = std::abs(static_cast<double>(extent.Y));
    // Points are stored x first, two words each, counted from the first word of the ring.
    const auto pointAt = [&](std::size_t point) {
        return TPoint16{record.Signed(firstWord + 2 * point), record.Signed(firstWord + 2 * point + 1)};
    };
    // A polyline of n points has n - 1 edges and a closed ring has n, the last leading back to the
    // first point. With a count of 0 the subtraction would wrap, hence the need for at least one
    // point.
    const std::size_t edges = kind == TShapeKind::Polyline ? count - 1 : count;
    for (std::size_t point = 0; point < count; ++point) {
        const TPoint16 here = pointAt(point);
        if (!WithinReach(here.X, origin.X, extent.X) || !WithinReach(here.Y, origin.Y, extent.Y))
            return Fault(PointOutOfReach, record.Offset,
                         "point (" + std::to_string(here.X) + ", " + std::to_string(here.Y) +
                             ") outside the window's reach");
        if (point < edges) {
            // After the last point of a closed ring comes its first one.
            const TPoint16 next = pointAt(point + 1 == count ? 0 : point + 1);
            // An edge counts by the larger of its two shares of the window. In a window of 100 x
            // 50, an edge of 10 by 10 is max(0.1, 0.2) = 0.2 extents.
            outlineExtents_ += std::max(std::abs(next.X - here.X) / extentX, std::abs(next.Y - here.Y) / extentY);
        }
        metafile_.points_.push_back(here);
    }
    // Tested once per ring; the limit on points in a polygon bounds how far a single ring can
    // overshoot. Outlines count even when the pen is null.
    if (outlineExtents_ > TMetafileLimits::MaxOutlineExtents)
        return Fault(OutlineTooLong, record.Offset,
                     "the outlines pass " + std::to_string(TMetafileLimits::MaxOutlineExtents) + " window extents");
    // Only the number of points is stored. Where a ring starts follows from the shape's first
    // point and the counts of the rings before it, so rings and points must be appended in the
    // same order.
    metafile_.rings_.push_back(static_cast<std::uint32_t>(count));
    ++metafile_.shapes_.back().RingCount;
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::ReadPoints(const TRecord& record, TShapeKind kind)
{
    const auto count = static_cast<std::size_t>(record.Signed(0)); // checked: 0 ..
    // An empty list adds no shape, and it is accepted even with a zero window extent or a pen that
    // is too wide.
    if (count == 0)
        return std::nullopt;
    if (auto fault = StartShape(record, kind, 1, count))
        return fault;
    return AddRing(record, 1, count, kind);
}

TMetafileReader::TStep TMetafileReader::PolyPolygon(const TRecord& record)
{
    const std::uint16_t polygons = record.Unsigned(0);
    std::uint64_t total = 0;
    std::uint64_t rings = 0;
    for (std::size_t ring = 0; ring < polygons; ++ring) {
        total += record.Unsigned(1 + ring);
        // Counts only rings that have points, because only those are passed to AddRing. Counts of
        // 4, 0 and 3 make 2 rings with 7 points.
        rings += record.Unsigned(1 + ring) > 0;
    }
    if (total == 0)
        return std::nullopt;
    if (auto fault = StartShape(record, TShapeKind::PolyPolygon, rings, total))
        return fault;
    // The points follow the whole list of counts: with 3 polygons the first point starts at word
    // 4.
    std::size_t firstWord = std::size_t{1} + polygons;
    for (std::size_t ring = 0; ring < polygons; ++ring) {
        const std::size_t count = record.Unsigned(1 + ring);
        // An empty ring has no words in the point data, so firstWord stays where it is.
        if (count == 0)
            continue;
        if (auto fault = AddRing(record, firstWord, count, TShapeKind::PolyPolygon))
            return fault;
        firstWord += 2 * count;
    }
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::Escape(const TRecord& record)
{
    // Only the function number is looked at; the length of the data was checked by CheckSize, and
    // the data itself is ignored.
    const std::uint16_t function = record.Unsigned(0);
    if (std::find(std::begin(HarmlessEscapes), std::end(HarmlessEscapes), function) == std::end(HarmlessEscapes))
        return Fault(TMetafileErrorCode::UnsupportedRecord, record.Offset,
                     "escape function " + std::to_string(function));
    return std::nullopt;
}

TMetafileReadResult TMetafile::Read(std::span<const std::uint8_t> bytes)
{
    // Running out of memory becomes an ordinary refusal, so callers have one way to handle
    // failure. The offset is 0 because no place in the file is to blame. Other exceptions are not
    // caught here.
    try {
        return TMetafileReader(bytes).Read();
    } catch (const std::bad_alloc&) {
        return TMetafileError{TMetafileErrorCode::LimitExceeded, 0, "out of memory"};
    }
}

} // namespace nazwij
