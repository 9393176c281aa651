#include "metafile.h"

#include "wmf_format.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

namespace nazwij {

TMetafileReadResult::TMetafileReadResult(TMetafile metafile)
{
    value_.push_back(std::move(metafile));
}

TMetafileReadResult::TMetafileReadResult(TMetafileError error) : error_(std::move(error)) {}

bool TMetafileReadResult::Ok() const
{
    return std::holds_alternative<std::monostate>(error_);
}

const TMetafile& TMetafileReadResult::Value() const
{
    return value_.front();
}

TMetafile&& TMetafileReadResult::TakeValue()
{
    return std::move(value_.front());
}

const TMetafileError& TMetafileReadResult::Error() const
{
    return std::get<TMetafileError>(error_);
}

std::string_view NameOf(TMetafileErrorCode code)
{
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
    }
    return "unknown";
}

namespace {

// Rounds numerator / denominator to the nearest integer, halves away from zero.
long long DivideRounded(long long numerator, long long denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    if (numerator >= 0) {
        const long long remainder = numerator % denominator;
        return numerator / denominator + (2 * remainder >= denominator ? 1 : 0);
    }
    return -DivideRounded(-numerator, denominator);
}

constexpr long long HundredthsOfMillimetrePerInch = 2540;

} // namespace

int NaturalPixels(int extentUnits, int unitsPerInch, int pixelsPerInch)
{
    const int units = unitsPerInch == 0 ? wmf::DefaultUnitsPerInch : unitsPerInch;
    const long long hundredths = DivideRounded(extentUnits * HundredthsOfMillimetrePerInch, units);
    return static_cast<int>(DivideRounded(hundredths * pixelsPerInch, HundredthsOfMillimetrePerInch));
}

TPixelSize TMetafile::NaturalSize(int pixelsPerInch) const
{
    return {NaturalPixels(box_.Right - box_.Left, unitsPerInch_, pixelsPerInch),
            NaturalPixels(box_.Bottom - box_.Top, unitsPerInch_, pixelsPerInch)};
}

namespace {

std::uint16_t Word16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t Word32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return std::uint32_t{Word16(bytes, offset)} | std::uint32_t{Word16(bytes, offset + 2)} << 16;
}

// The parameter words of one record, already checked to lie inside the file.
struct TRecord {
    std::size_t Offset = 0;
    std::uint16_t Function = 0;
    std::span<const std::uint8_t> Parameters;

    std::size_t WordCount() const { return Parameters.size() / 2; }
    std::uint16_t Unsigned(std::size_t index) const { return Word16(Parameters, 2 * index); }
    std::int16_t Signed(std::size_t index) const { return static_cast<std::int16_t>(Unsigned(index)); }
};

enum class TObjectKind : std::uint8_t { Empty, Pen, Brush, Font };

struct TObject {
    TObjectKind Kind = TObjectKind::Empty;
    TPen Pen;
    TBrush Brush;
};

// What SAVEDC saves and RESTOREDC brings back. It starts as GDI's: a black
// pen one pixel wide and a white brush.
struct TDrawingState {
    TPen Pen;
    TBrush Brush{false, {255, 255, 255}};
    TFillMode FillMode = TFillMode::Alternate;
    TPoint16 WindowOrigin;
    TPoint16 WindowExtent{1, 1};
};

// Records that change only state we do not draw with (text, stretching,
// background): accepted and ignored. Each takes at least one parameter word
// except where noted by its minimum.
struct THarmlessRecord {
    std::uint16_t Function;
    std::size_t MinimumWords;
};

constexpr THarmlessRecord HarmlessRecords[] = {
    {wmf::record::SetBkMode, 1},        {wmf::record::SetMapMode, 1},
    {wmf::record::SetStretchBltMode, 1}, {wmf::record::SetTextCharExtra, 1},
    {wmf::record::SetTextAlign, 1},     {wmf::record::SetBkColor, 2},
    {wmf::record::SetTextColor, 2},     {wmf::record::SetMapperFlags, 2},
    {wmf::record::SetRelAbs, 1},
};

// Escapes that only set how wide lines end and join, which we always draw
// round: SETLINECAP, SETLINEJOIN and SETMITERLIMIT. Every other escape (and
// with them comments, embedded pictures and printer code) is refused.
constexpr std::uint16_t HarmlessEscapes[] = {wmf::escape::SetLineCap, wmf::escape::SetLineJoin,
                                            wmf::escape::SetMiterLimit};

// Binary raster operation that simply draws with the pen (R2_COPYPEN).
constexpr std::uint16_t CopyPenRasterOperation = 13;

} // namespace

class TMetafileReader {
public:
    explicit TMetafileReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    TMetafileReadResult Read();

private:
    using TStep = std::optional<TMetafileError>;

    static TMetafileError Fault(TMetafileErrorCode code, std::size_t offset, std::string detail)
    {
        return {code, offset, std::move(detail)};
    }

    TStep ReadHeaders();
    TStep ReadRecord(const TRecord& record);
    TStep NeedWords(const TRecord& record, std::size_t words) const;
    TStep CreateObject(const TRecord& record, TObject object);
    TStep ReadPen(const TRecord& record);
    TStep ReadBrush(const TRecord& record);
    TStep ReadColour(const TRecord& record, std::size_t index, TColourRef& colour) const;
    TStep CheckedObjectIndex(const TRecord& record, std::size_t& index) const;
    TStep ReadPoints(const TRecord& record, TShapeKind kind);
    TStep ReadPolyPolygon(const TRecord& record);
    TStep StartShape(const TRecord& record, TShapeKind kind);
    TStep AddPoints(const TRecord& record, std::size_t firstWord, std::uint64_t count);
    TStep Restore(const TRecord& record);
    TStep ReadEscape(const TRecord& record) const;

    std::span<const std::uint8_t> bytes_;
    TMetafile metafile_;
    std::vector<TObject> objects_;
    std::vector<TDrawingState> saved_;
    TDrawingState state_;
    std::size_t recordsEnd_ = 0;
};

TMetafileReader::TStep TMetafileReader::ReadHeaders()
{
    using enum TMetafileErrorCode;
    if (bytes_.size() > TMetafileLimits::MaxFileBytes)
        return Fault(FileTooLarge, 0, "the file has " + std::to_string(bytes_.size()) + " bytes");
    if (bytes_.size() < wmf::PlaceableHeaderBytes)
        return Fault(Truncated, 0, "shorter than the placeable header");
    if (Word32(bytes_, 0) != wmf::PlaceableKey)
        return Fault(BadKey, 0, "the placeable key is missing");
    if (wmf::PlaceableChecksum(bytes_.data()) != Word16(bytes_, wmf::PlaceableChecksumOffset))
        return Fault(BadChecksum, wmf::PlaceableChecksumOffset, "the placeable checksum does not match");

    TBoundingBox& box = metafile_.box_;
    box.Left = static_cast<std::int16_t>(Word16(bytes_, 6));
    box.Top = static_cast<std::int16_t>(Word16(bytes_, 8));
    box.Right = static_cast<std::int16_t>(Word16(bytes_, 10));
    box.Bottom = static_cast<std::int16_t>(Word16(bytes_, 12));
    metafile_.unitsPerInch_ = Word16(bytes_, 14);
    if (box.Right <= box.Left || box.Bottom <= box.Top)
        return Fault(EmptyBoundingBox, 6, "the bounding box has no width or height");
    // The box is also the starting drawing window, whose extent is 16 bits.
    if (box.Right - box.Left > INT16_MAX || box.Bottom - box.Top > INT16_MAX)
        return Fault(BadHeader, 6, "the bounding box is wider or taller than 32767 units");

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

TMetafileReadResult TMetafileReader::Read()
{
    using enum TMetafileErrorCode;
    if (auto fault = ReadHeaders())
        return std::move(*fault);

    std::size_t offset = wmf::FirstRecordOffset;
    while (true) {
        if (offset == recordsEnd_)
            return Fault(MissingEnd, offset, "the records end without META_EOF");
        if (recordsEnd_ - offset < wmf::RecordHeadBytes)
            return Fault(Truncated, offset, "a record head passes the declared size");
        const std::uint64_t sizeBytes = std::uint64_t{Word32(bytes_, offset)} * 2;
        if (sizeBytes < wmf::MinRecordWords * 2 || sizeBytes > recordsEnd_ - offset)
            return Fault(RecordSizeOutOfRange, offset, "record size " + std::to_string(sizeBytes / 2) + " words");
        if (++metafile_.recordCount_ > TMetafileLimits::MaxRecords)
            return Fault(LimitExceeded, offset, "too many records");

        const TRecord record{offset, Word16(bytes_, offset + 4),
                             bytes_.subspan(offset + wmf::RecordHeadBytes,
                                            static_cast<std::size_t>(sizeBytes) - wmf::RecordHeadBytes)};
        if (record.Function == wmf::record::Eof)
            break;
        if (auto fault = ReadRecord(record))
            return std::move(*fault);
        offset += static_cast<std::size_t>(sizeBytes);
    }
    return std::move(metafile_);
}

TMetafileReader::TStep TMetafileReader::NeedWords(const TRecord& record, std::size_t words) const
{
    if (record.WordCount() < words)
        return Fault(TMetafileErrorCode::RecordSizeOutOfRange, record.Offset,
                     "record needs " + std::to_string(words) + " parameter words, has "
                         + std::to_string(record.WordCount()));
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::ReadRecord(const TRecord& record)
{
    using enum TMetafileErrorCode;
    namespace r = wmf::record;
    switch (record.Function) {
    case r::SetWindowOrg:
        if (auto fault = NeedWords(record, 2))
            return fault;
        state_.WindowOrigin = {record.Signed(1), record.Signed(0)};
        return std::nullopt;
    case r::SetWindowExt:
        if (auto fault = NeedWords(record, 2))
            return fault;
        state_.WindowExtent = {record.Signed(1), record.Signed(0)};
        return std::nullopt;
    case r::SetPolyFillMode: {
        if (auto fault = NeedWords(record, 1))
            return fault;
        const std::uint16_t mode = record.Unsigned(0);
        if (mode != wmf::FillAlternate && mode != wmf::FillWinding)
            return Fault(UnsupportedStyle, record.Offset, "fill mode " + std::to_string(mode));
        state_.FillMode = static_cast<TFillMode>(mode);
        return std::nullopt;
    }
    case r::SetRop2:
        if (auto fault = NeedWords(record, 1))
            return fault;
        if (record.Unsigned(0) != CopyPenRasterOperation)
            return Fault(UnsupportedStyle, record.Offset, "raster operation " + std::to_string(record.Unsigned(0)));
        return std::nullopt;
    case r::Escape:
        return ReadEscape(record);
    case r::CreatePenIndirect:
        return ReadPen(record);
    case r::CreateBrushIndirect:
        return ReadBrush(record);
    case r::CreateFontIndirect:
        // A font changes nothing we draw, but it takes a slot in the table.
        return CreateObject(record, {TObjectKind::Font, {}, {}});
    case r::SelectObject: {
        std::size_t index = 0;
        if (auto fault = CheckedObjectIndex(record, index))
            return fault;
        const TObject& object = objects_[index];
        if (object.Kind == TObjectKind::Pen)
            state_.Pen = object.Pen;
        else if (object.Kind == TObjectKind::Brush)
            state_.Brush = object.Brush;
        return std::nullopt;
    }
    case r::DeleteObject: {
        std::size_t index = 0;
        if (auto fault = CheckedObjectIndex(record, index))
            return fault;
        objects_[index] = {};
        return std::nullopt;
    }
    case r::Polygon:
        return ReadPoints(record, TShapeKind::Polygon);
    case r::Polyline:
        return ReadPoints(record, TShapeKind::Polyline);
    case r::PolyPolygon:
        return ReadPolyPolygon(record);
    case r::SaveDC:
        if (saved_.size() >= TMetafileLimits::MaxSaveDepth)
            return Fault(LimitExceeded, record.Offset, "saved states nested too deep");
        saved_.push_back(state_);
        return std::nullopt;
    case r::RestoreDC:
        return Restore(record);
    default:
        break;
    }
    for (const THarmlessRecord& harmless : HarmlessRecords)
        if (harmless.Function == record.Function)
            return NeedWords(record, harmless.MinimumWords);
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex = "0x0000";
    for (int digit = 0; digit < 4; ++digit)
        hex[5 - digit] = Digits[(record.Function >> (4 * digit)) & 0xF];
    return Fault(UnsupportedRecord, record.Offset, "record function " + hex);
}

TMetafileReader::TStep TMetafileReader::CreateObject(const TRecord& record, TObject object)
{
    const auto free = std::find_if(objects_.begin(), objects_.end(),
                                   [](const TObject& slot) { return slot.Kind == TObjectKind::Empty; });
    if (free == objects_.end())
        return Fault(TMetafileErrorCode::ObjectTableFull, record.Offset,
                     "no free slot in a table of " + std::to_string(objects_.size()));
    *free = object;
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::ReadColour(const TRecord& record, std::size_t index,
                                                   TColourRef& colour) const
{
    const std::uint16_t low = record.Unsigned(index);
    const std::uint16_t high = record.Unsigned(index + 1);
    // The fourth byte marks palette colours, which these pictures do not use.
    if ((high >> 8) != 0)
        return Fault(TMetafileErrorCode::UnsupportedStyle, record.Offset, "a palette colour");
    colour = {static_cast<std::uint8_t>(low & 0xFF), static_cast<std::uint8_t>(low >> 8),
              static_cast<std::uint8_t>(high & 0xFF)};
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::ReadPen(const TRecord& record)
{
    if (auto fault = NeedWords(record, 5))
        return fault;
    TObject object{TObjectKind::Pen, {}, {}};
    const std::uint16_t style = record.Unsigned(0) & wmf::PenStyleMask;
    if (style != wmf::PenSolid && style != wmf::PenNull)
        return Fault(TMetafileErrorCode::UnsupportedStyle, record.Offset, "pen style " + std::to_string(style));
    const std::int16_t width = record.Signed(1);
    if (width < 0)
        return Fault(TMetafileErrorCode::UnsupportedStyle, record.Offset, "negative pen width");
    object.Pen.Null = style == wmf::PenNull;
    object.Pen.Width = width;
    if (auto fault = ReadColour(record, 3, object.Pen.Colour))
        return fault;
    return CreateObject(record, object);
}

TMetafileReader::TStep TMetafileReader::ReadBrush(const TRecord& record)
{
    if (auto fault = NeedWords(record, 4))
        return fault;
    TObject object{TObjectKind::Brush, {}, {}};
    const std::uint16_t style = record.Unsigned(0);
    if (style != wmf::BrushSolid && style != wmf::BrushNull)
        return Fault(TMetafileErrorCode::UnsupportedStyle, record.Offset, "brush style " + std::to_string(style));
    object.Brush.Null = style == wmf::BrushNull;
    if (!object.Brush.Null)
        if (auto fault = ReadColour(record, 1, object.Brush.Colour))
            return fault;
    return CreateObject(record, object);
}

TMetafileReader::TStep TMetafileReader::CheckedObjectIndex(const TRecord& record, std::size_t& index) const
{
    if (auto fault = NeedWords(record, 1))
        return fault;
    index = record.Unsigned(0);
    if (index >= objects_.size() || objects_[index].Kind == TObjectKind::Empty)
        return Fault(TMetafileErrorCode::ObjectIndexOutOfRange, record.Offset,
                     "object " + std::to_string(index) + " in a table of " + std::to_string(objects_.size()));
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::StartShape(const TRecord& record, TShapeKind kind)
{
    if (state_.WindowExtent.X == 0 || state_.WindowExtent.Y == 0)
        return Fault(TMetafileErrorCode::ZeroWindowExtent, record.Offset, "drawing with a window of zero extent");
    TShape shape;
    shape.Kind = kind;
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

TMetafileReader::TStep TMetafileReader::AddPoints(const TRecord& record, std::size_t firstWord,
                                                  std::uint64_t count)
{
    if (metafile_.points_.size() + count > TMetafileLimits::MaxPointsTotal)
        return Fault(TMetafileErrorCode::LimitExceeded, record.Offset, "too many points in the file");
    for (std::size_t point = 0; point < count; ++point)
        metafile_.points_.push_back({record.Signed(firstWord + 2 * point), record.Signed(firstWord + 2 * point + 1)});
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::ReadPoints(const TRecord& record, TShapeKind kind)
{
    using enum TMetafileErrorCode;
    if (auto fault = NeedWords(record, 1))
        return fault;
    const std::int16_t count = record.Signed(0);
    if (count < 0)
        return Fault(CountPastRecord, record.Offset, "negative point count");
    if (static_cast<std::size_t>(count) > TMetafileLimits::MaxPointsPerPolygon)
        return Fault(LimitExceeded, record.Offset, std::to_string(count) + " points in one polygon");
    if (std::uint64_t{1} + 2 * std::uint64_t(count) > record.WordCount())
        return Fault(CountPastRecord, record.Offset,
                     std::to_string(count) + " points in a record of " + std::to_string(record.WordCount()) + " words");
    if (count == 0)
        return std::nullopt;
    if (auto fault = StartShape(record, kind))
        return fault;
    if (auto fault = AddPoints(record, 1, static_cast<std::uint64_t>(count)))
        return fault;
    TShape& shape = metafile_.shapes_.back();
    shape.RingCount = 1;
    metafile_.rings_.push_back(static_cast<std::uint32_t>(count));
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::ReadPolyPolygon(const TRecord& record)
{
    using enum TMetafileErrorCode;
    if (auto fault = NeedWords(record, 1))
        return fault;
    const std::uint16_t polygons = record.Unsigned(0);
    if (polygons > TMetafileLimits::MaxPolygonsPerRecord)
        return Fault(LimitExceeded, record.Offset, std::to_string(polygons) + " polygons in one record");
    if (std::size_t{1} + polygons > record.WordCount())
        return Fault(CountPastRecord, record.Offset, "the polygon counts pass the record");

    std::uint64_t total = 0;
    for (std::size_t ring = 0; ring < polygons; ++ring) {
        const std::uint16_t count = record.Unsigned(1 + ring);
        if (count > TMetafileLimits::MaxPointsPerPolygon)
            return Fault(LimitExceeded, record.Offset, std::to_string(count) + " points in one polygon");
        total += count;
    }
    const std::uint64_t firstPointWord = std::uint64_t{1} + polygons;
    if (firstPointWord + 2 * total > record.WordCount())
        return Fault(CountPastRecord, record.Offset,
                     std::to_string(total) + " points in a record of " + std::to_string(record.WordCount()) + " words");
    if (total == 0)
        return std::nullopt;
    if (auto fault = StartShape(record, TShapeKind::PolyPolygon))
        return fault;
    if (auto fault = AddPoints(record, static_cast<std::size_t>(firstPointWord), total))
        return fault;
    TShape& shape = metafile_.shapes_.back();
    for (std::size_t ring = 0; ring < polygons; ++ring)
        metafile_.rings_.push_back(record.Unsigned(1 + ring));
    shape.RingCount = polygons;
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::Restore(const TRecord& record)
{
    if (auto fault = NeedWords(record, 1))
        return fault;
    // A negative number counts back from the current state (-1: the last
    // save); a positive one names a saved state from the first (1).
    const int wanted = record.Signed(0);
    const long long depth = static_cast<long long>(saved_.size());
    const long long keep = wanted < 0 ? depth + wanted : wanted - 1;
    if (wanted == 0 || keep < 0 || keep >= depth)
        return Fault(TMetafileErrorCode::RestoreWithoutSave, record.Offset,
                     "restore " + std::to_string(wanted) + " with " + std::to_string(depth) + " saved");
    state_ = saved_[static_cast<std::size_t>(keep)];
    saved_.resize(static_cast<std::size_t>(keep));
    return std::nullopt;
}

TMetafileReader::TStep TMetafileReader::ReadEscape(const TRecord& record) const
{
    using enum TMetafileErrorCode;
    if (auto fault = NeedWords(record, 2))
        return fault;
    const std::uint16_t function = record.Unsigned(0);
    const std::uint16_t byteCount = record.Unsigned(1);
    if (std::find(std::begin(HarmlessEscapes), std::end(HarmlessEscapes), function) == std::end(HarmlessEscapes))
        return Fault(UnsupportedRecord, record.Offset, "escape function " + std::to_string(function));
    if (std::size_t{2} * 2 + byteCount > record.Parameters.size())
        return Fault(CountPastRecord, record.Offset, "escape data passes the record");
    return std::nullopt;
}

TMetafileReadResult TMetafile::Read(std::span<const std::uint8_t> bytes)
{
    try {
        return TMetafileReader(bytes).Read();
    } catch (const std::bad_alloc&) {
        return TMetafileError{TMetafileErrorCode::LimitExceeded, 0, "out of memory"};
    }
}

} // namespace nazwij
