// Placeable Windows Metafiles: a strict reader that checks a file once and
// turns it into a compact display list, using only the standard library. A
// file it refuses comes back as an error code, with a detail for
// programmers; what a learner is told of it is the form's to say.
#pragma once

#include "metafile_limits.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace nazwij {

enum class TMetafileErrorCode {
    Truncated, // the bytes end before a header or record does
    FileTooLarge, // over MaxFileBytes
    BadKey, // placeable key is not 0x9AC6CDD7
    BadChecksum, // placeable checksum does not match
    BadHeader, // metafile header fields out of range
    EmptyBoundingBox, // bounding box with no width or height
    RecordSizeOutOfRange, // record size below 3 words or past the end
    CountPastRecord, // a point or polygon count needs more bytes than the record holds
    ObjectIndexOutOfRange, // select/delete of an index past the table or of an empty slot
    ObjectTableFull, // create with no free slot
    UnsupportedRecord, // a record that would draw what we cannot draw
    UnsupportedStyle, // a pen or brush style other than solid or null
    ZeroWindowExtent, // a drawing with a window of zero width or height
    RestoreWithoutSave, // RESTOREDC of a state that was never saved
    LimitExceeded, // records, points, rings, objects or save depth above their limits
    MissingEnd, // no META_EOF record
    DataAfterEnd, // META_EOF is not the last record inside the declared size
    PointOutOfReach, // a point more than one window extent outside the window
    PenTooWide, // a shape drawn with a pen too wide for its window
    NaturalSizeOutOfRange, // natural size below 1 pixel or above MaxNaturalPixels at 96 per inch
    OutlineTooLong, // the file's outlines add up to more than MaxOutlineExtents
};

struct TMetafileError {
    TMetafileErrorCode Code;
    std::size_t Offset = 0; // byte offset in the file where the fault was found
    std::string Detail; // for programmers and tests; a learner sees only the form's start-failure message
};

std::string_view NameOf(TMetafileErrorCode code);

// How a record's count words decide how many words it must hold.
enum class TSizeRule : std::uint8_t {
    Fixed, // the minimum alone
    PointList, // count i16, then count points: 1 + 2 * count words
    PolygonList, // n u16, n counts u16, then all points: 1 + n + 2 * sum words
    EscapeData, // function u16, byte count u16, then the bytes: 2 + ceil(bytes / 2) words
};

// One record function the reader accepts and the size it must have.
struct TRecordRule {
    std::uint16_t Function = 0;
    std::string_view Name;
    std::uint8_t MinimumWords = 0; // parameter words after the 3-word head
    TSizeRule SizeRule = TSizeRule::Fixed;
};

// Every accepted record function but META_EOF, from the table the reader
// checks each record against before it handles it.
std::vector<TRecordRule> AcceptedRecords();

struct TPoint16 {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    friend bool operator==(TPoint16, TPoint16) = default;
};

struct TColourRef {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend bool operator==(TColourRef, TColourRef) = default;
};

struct TPen {
    bool Null = false;
    int Width = 0; // logical units; 0 draws one device pixel wide
    TColourRef Colour;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    bool Null = false;
    TColourRef Colour;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

enum class TFillMode : std::uint8_t { Alternate = 1, Winding = 2 };

enum class TShapeKind : std::uint8_t { Polygon, PolyPolygon, Polyline };

// One drawing call, with the pen, brush, fill mode and window in force when
// it was made. Its points are Points[FirstPoint .. FirstPoint + sum(ring sizes)),
// its rings Rings[FirstRing .. FirstRing + RingCount) (one ring for a polygon
// or polyline).
struct TShape {
    TShapeKind Kind = TShapeKind::Polygon;
    std::uint32_t FirstRing = 0;
    std::uint32_t RingCount = 0;
    std::uint32_t FirstPoint = 0;
    TPen Pen;
    TBrush Brush;
    TFillMode FillMode = TFillMode::Alternate;
    TPoint16 WindowOrigin;
    TPoint16 WindowExtent{1, 1};
};

struct TPixelSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(TPixelSize, TPixelSize) = default;
};

struct TBoundingBox {
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Right = 0;
    std::int16_t Bottom = 0;
};

class TMetafileReadResult;

class TMetafile {
public:
    // Checks the whole file and builds its display list; never throws.
    static TMetafileReadResult Read(std::span<const std::uint8_t> bytes);

    const TBoundingBox& BoundingBox() const { return box_; }
    int UnitsPerInch() const { return unitsPerInch_; } // as stored; 0 allowed

    // Size in screen pixels at the given pixels per inch, in two rounding steps:
    // first to hundredths of a millimetre, then to pixels.
    TPixelSize NaturalSize(int pixelsPerInch) const;

    std::span<const TShape> Shapes() const { return shapes_; }
    std::span<const std::uint32_t> RingSizes() const { return rings_; }
    std::span<const TPoint16> Points() const { return points_; }
    std::size_t RecordCount() const { return recordCount_; }

private:
    friend class TMetafileReader;
    TMetafile() = default;

    TBoundingBox box_;
    int unitsPerInch_ = 0;
    std::vector<TShape> shapes_;
    std::vector<std::uint32_t> rings_;
    std::vector<TPoint16> points_;
    std::size_t recordCount_ = 0;
};

// Either a metafile or the reason it was refused.
class TMetafileReadResult {
public:
    TMetafileReadResult(TMetafile metafile) : value_(std::move(metafile)) {}
    TMetafileReadResult(TMetafileError error) : value_(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<TMetafile>(value_); }
    const TMetafile& Value() const { return std::get<TMetafile>(value_); } // only when Ok()
    TMetafile&& TakeValue() { return std::get<TMetafile>(std::move(value_)); } // only when Ok()
    const TMetafileError& Error() const { return std::get<TMetafileError>(value_); } // only when !Ok()

private:
    std::variant<TMetafile, TMetafileError> value_;
};

// The natural-size rule alone, for a box extent in metafile units.
int NaturalPixels(int extentUnits, int unitsPerInch, int pixelsPerInch);

} // namespace nazwij
