// Named small metafiles, good and bad, shared by the reader's and the
// players' tests and the program that writes the fuzzing seed corpus.
// Plain C++.
#pragma once

#include "metafile.h"
#include "little_endian.h"
#include "metafile_fixtures.h"
#include "metafile_writer.h"
#include "wmf_format.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <string>
#include <vector>

namespace nazwij::test {

using TBytes = std::vector<std::uint8_t>;

enum class TCaseSize { Small, Large };

struct TBadCase {
    std::string Name;
    std::function<TBytes()> Build;
    TMetafileErrorCode Expected;
    TCaseSize Size = TCaseSize::Small; // large cases stay out of the seed corpus
    std::string Detail = {}; // when set, a part of the error's detail
};

struct TGoodCase {
    std::string Name;
    std::function<TBytes()> Build;
};

// A writer holding one pen, one brush and a window, ready for more records.
inline TMetafileWriter StartedWriter()
{
    TMetafileWriter writer(0, 0, 1000, 800, 1000);
    writer.SetWindowOrg(0, 0);
    writer.SetWindowExt(1000, 800);
    writer.SelectObject(writer.CreatePenIndirect(wmf::PenSolid, 10, {0, 0, 0}));
    writer.SelectObject(writer.CreateBrushIndirect(wmf::BrushSolid, {255, 0, 0}));
    return writer;
}

inline TBytes ValidPicture()
{
    TMetafileWriter writer = StartedWriter();
    const TPoint16 triangle[] = {{100, 100}, {900, 100}, {500, 700}};
    writer.Polygon(triangle);
    return writer.Finish();
}

// The valid picture with one more record before the end.
inline TBytes WithRecord(std::uint16_t function, std::vector<std::uint16_t> words)
{
    TMetafileWriter writer = StartedWriter();
    writer.Record(function, words);
    return writer.Finish();
}

inline TBytes Patched16(TBytes bytes, std::size_t offset, std::uint16_t value)
{
    PutWord16(bytes, offset, value);
    return bytes;
}

inline TBytes Patched32(TBytes bytes, std::size_t offset, std::uint32_t value)
{
    PutWord32(bytes, offset, value);
    return bytes;
}

inline TBytes WithChecksumFixed(TBytes bytes)
{
    FixPlaceableChecksum(bytes);
    return bytes;
}

inline std::uint32_t DeclaredSize(const TBytes& bytes)
{
    return le::Read32(bytes, wmf::SizeOffset);
}

inline std::vector<std::uint16_t> PolygonWords(std::uint16_t declaredCount, std::size_t pointsPresent)
{
    std::vector<std::uint16_t> words{declaredCount};
    for (std::size_t point = 0; point < pointsPresent; ++point) {
        words.push_back(static_cast<std::uint16_t>(point % 1000));
        words.push_back(static_cast<std::uint16_t>((point * 7) % 800));
    }
    return words;
}

// A box of `width` x `height` units with one small triangle in it.
inline TBytes BoxPicture(std::int16_t width, std::int16_t height, std::uint16_t unitsPerInch)
{
    TMetafileWriter writer(0, 0, width, height, unitsPerInch);
    writer.SelectObject(writer.CreateBrushIndirect(wmf::BrushSolid, {0, 0, 255}));
    writer.Polygon(std::vector<TPoint16>{{0, 0}, {1, 0}, {0, 1}});
    return writer.Finish();
}

// A window 8 units wide and a filled triangle with corners near +-32767.
inline TBytes FarPointsPicture(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                               std::uint16_t unitsPerInch)
{
    TMetafileWriter writer(left, top, right, bottom, unitsPerInch);
    writer.SetWindowOrg(0, 0);
    writer.SetWindowExt(8, 8);
    writer.SelectObject(writer.CreatePenIndirect(wmf::PenNull, 0, {}));
    writer.SelectObject(writer.CreateBrushIndirect(wmf::BrushSolid, {255, 0, 0}));
    writer.Polygon(std::vector<TPoint16>{{-32768, -32768}, {32767, -32768}, {0, 32767}});
    return writer.Finish();
}

// `rings` rings of `points` pseudo-random points inside a 1000 x 800 window,
// as one polygon when rings is 1 and one poly-polygon otherwise.
inline TBytes RandomPolygons(std::size_t rings, std::size_t points)
{
    TMetafileWriter writer = StartedWriter();
    std::uint32_t state = 12345;
    const auto next = [&](int range) {
        state = state * 1103515245 + 12345;
        return static_cast<std::int16_t>((state >> 16) % range);
    };
    std::vector<std::vector<TPoint16>> all(rings);
    for (auto& ring : all)
        for (std::size_t point = 0; point < points; ++point)
            ring.push_back({next(1000), next(800)});
    if (rings == 1)
        writer.Polygon(all.front());
    else
        writer.PolyPolygon(all);
    return writer.Finish();
}

// Polylines across a 1000 x 1000 window whose edges add up to `edges`
// window extents: each edge crosses the window's width while going down by
// less than a unit's worth of extent, so each counts exactly one extent (not
// more, as a sum or a hypotenuse would make it). The line ends a whole
// extent from where it starts: a polyline is not closed.
inline TBytes ZigZags(int edges)
{
    TMetafileWriter writer(0, 0, 1000, 1000, 1000);
    writer.SetWindowExt(1000, 1000);
    std::vector<TPoint16> line;
    for (int point = 0; point <= edges; ++point)
        line.push_back({static_cast<std::int16_t>(point % 2 * 1000), static_cast<std::int16_t>(point * 1000 / edges)});
    for (std::size_t first = 0; first + 1 < line.size(); first += 1000)
        writer.Polyline(std::span(line).subspan(first, std::min<std::size_t>(1001, line.size() - first)));
    return writer.Finish();
}

inline std::string LowerCaseName(std::string_view name)
{
    std::string result;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') {
            if (!result.empty())
                result += '-';
            result += static_cast<char>(c - 'A' + 'a');
        } else {
            result += c;
        }
    }
    return result;
}

// Rows made from the reader's own table of record rules: each accepted record
// one word shorter than its minimum, and each whose counts decide its size
// with counts that ask for one point or byte more than it holds.
inline std::vector<TBadCase> TableCases()
{
    using enum TMetafileErrorCode;
    std::vector<TBadCase> cases;
    for (const TRecordRule& rule : AcceptedRecords()) {
        const std::string name = LowerCaseName(rule.Name);
        const std::uint16_t function = rule.Function;
        if (rule.MinimumWords > 0)
            cases.push_back(
                {name + "-one-word-short",
                 [=] { return WithRecord(function, std::vector<std::uint16_t>(rule.MinimumWords - 1u, 1)); },
                 RecordSizeOutOfRange});
        std::vector<std::uint16_t> words;
        switch (rule.SizeRule) {
        case TSizeRule::Fixed: continue;
        case TSizeRule::PointList: words = {2, 10, 10, 20}; break; // 2 points, 1.5 present
        case TSizeRule::PolygonList: words = {2, 1, 2, 10, 10, 20, 20, 30}; break; // 3 points, 2.5 present
        case TSizeRule::EscapeData: words = {wmf::escape::SetLineCap, 5, 0, 0}; break; // 5 bytes, 4 present
        }
        cases.push_back(
            {name + "-counts-one-past-record", [=] { return WithRecord(function, words); }, CountPastRecord});
    }
    return cases;
}

inline bool IsAccepted(std::uint16_t function)
{
    const auto rules = AcceptedRecords();
    return function == wmf::record::Eof ||
           std::any_of(rules.begin(), rules.end(), [&](const TRecordRule& rule) { return rule.Function == function; });
}

inline std::vector<TBadCase> BadCases()
{
    using enum TMetafileErrorCode;
    namespace r = wmf::record;
    std::vector<TBadCase> cases = {
        // Placeable and metafile headers.
        {"empty-file", [] { return TBytes{}; }, Truncated},
        {"shorter-than-placeable-header",
         [] {
             auto b = ValidPicture();
             b.resize(wmf::PlaceableHeaderBytes - 1);
             return b;
         },
         Truncated},
        {"bad-key", [] { return WithChecksumFixed(Patched32(ValidPicture(), 0, 0x9AC6CDD6)); }, BadKey},
        {"bad-checksum",
         [] {
             auto b = ValidPicture();
             b[wmf::PlaceableChecksumOffset] ^= 1;
             return b;
         },
         BadChecksum},
        {"box-changed-checksum-not", [] { return Patched16(ValidPicture(), 10, 999); }, BadChecksum},
        {"units-per-inch-changed-checksum-not", [] { return Patched16(ValidPicture(), 14, 1440); }, BadChecksum},
        {"zero-width-box", [] { return WithChecksumFixed(Patched16(ValidPicture(), 10, 0)); }, EmptyBoundingBox},
        {"zero-height-box", [] { return WithChecksumFixed(Patched16(ValidPicture(), 12, 0)); }, EmptyBoundingBox},
        {"inverted-box", [] { return WithChecksumFixed(Patched16(ValidPicture(), 6, 2000)); }, EmptyBoundingBox},
        // Right - left = 40000 would wrap to a negative 16-bit window extent.
        {"box-wider-than-a-window-extent",
         [] {
             return WithChecksumFixed(
                 Patched16(Patched16(ValidPicture(), 6, static_cast<std::uint16_t>(-20000)), 10, 20000));
         },
         BadHeader},
        {"shorter-than-metafile-header",
         [] {
             auto b = ValidPicture();
             b.resize(wmf::FirstRecordOffset - 1);
             return b;
         },
         Truncated},
        {"bad-type", [] { return Patched16(ValidPicture(), wmf::TypeOffset, 3); }, BadHeader},
        {"bad-header-size", [] { return Patched16(ValidPicture(), wmf::HeaderSizeOffset, 8); }, BadHeader},
        {"bad-version", [] { return Patched16(ValidPicture(), wmf::VersionOffset, 0x0200); }, BadHeader},
        {"declared-size-below-header", [] { return Patched32(ValidPicture(), wmf::SizeOffset, 9); }, BadHeader},
        {"declared-size-past-file",
         [] {
             auto b = ValidPicture();
             return Patched32(b, wmf::SizeOffset, DeclaredSize(b) + 1);
         },
         Truncated},
        {"file-cut-mid-record",
         [] {
             auto b = ValidPicture();
             b.resize(b.size() - 10);
             return b;
         },
         Truncated},
        {"declared-objects-over-limit",
         [] { return Patched16(ValidPicture(), wmf::NumberOfObjectsOffset, TMetafileLimits::MaxObjects + 1); },
         LimitExceeded},
        {"file-over-size-limit",
         [] {
             auto b = ValidPicture();
             b.resize(TMetafileLimits::MaxFileBytes + 1);
             return b;
         },
         FileTooLarge, TCaseSize::Large, "larger than the limit of 1048576 bytes"},
        // A file far over the limit is named by the limit, not by its own
        // size, which a caller that reads no more than it needs never sees.
        {"file-far-over-size-limit",
         [] {
             auto b = ValidPicture();
             b.resize(1'600'056);
             return b;
         },
         FileTooLarge, TCaseSize::Large, "larger than the limit of 1048576 bytes"},

        // Record sizes and the end record.
        {"record-size-zero",
         [] {
             auto w = StartedWriter();
             w.RecordWithSize(0, r::SaveDC, {});
             return w.Finish();
         },
         RecordSizeOutOfRange},
        {"record-size-two",
         [] {
             auto w = StartedWriter();
             w.RecordWithSize(2, r::SaveDC, {});
             return w.Finish();
         },
         RecordSizeOutOfRange},
        {"record-size-past-end",
         [] {
             auto w = StartedWriter();
             w.RecordWithSize(1000, r::Polygon, PolygonWords(3, 3));
             return w.Finish();
         },
         RecordSizeOutOfRange},
        // 0x80000004 words doubled in 32 bits is 8 bytes: a reader that does so
        // would step inside the file instead of refusing.
        {"record-size-doubling-overflows",
         [] {
             auto w = StartedWriter();
             w.RecordWithSize(0x80000004, r::SetBkMode, {1});
             return w.Finish();
         },
         RecordSizeOutOfRange},
        {"record-head-past-declared-size",
         [] {
             auto b = ValidPicture();
             return Patched32(b, wmf::SizeOffset, DeclaredSize(b) - 2);
         },
         Truncated},
        {"missing-end-record",
         [] {
             auto b = ValidPicture();
             b.resize(b.size() - wmf::RecordHeadBytes);
             return Patched32(b, wmf::SizeOffset, DeclaredSize(b) - 3);
         },
         MissingEnd},
        {"window-ext-without-parameters", [] { return WithRecord(r::SetWindowExt, {}); }, RecordSizeOutOfRange},
        {"pen-record-too-short",
         [] {
             return WithRecord(r::CreatePenIndirect, {0, 1, 0});
         },
         RecordSizeOutOfRange},
        {"select-without-index", [] { return WithRecord(r::SelectObject, {}); }, RecordSizeOutOfRange},

        // Point and polygon counts.
        {"polygon-count-past-record", [] { return WithRecord(r::Polygon, PolygonWords(5, 4)); }, CountPastRecord},
        {"polygon-negative-count", [] { return WithRecord(r::Polygon, PolygonWords(0xFFFF, 2)); }, CountPastRecord},
        {"polyline-count-past-record", [] { return WithRecord(r::Polyline, PolygonWords(3, 2)); }, CountPastRecord},
        {"polygon-points-over-limit",
         [] { return WithRecord(r::Polygon, PolygonWords(TMetafileLimits::MaxPointsPerPolygon + 1, 0)); },
         LimitExceeded},
        {"polypolygon-counts-past-record",
         [] {
             return WithRecord(r::PolyPolygon, {3, 4});
         },
         CountPastRecord},
        // Two rings of three points, and only three points in the record.
        {"polypolygon-points-past-record",
         [] {
             return WithRecord(r::PolyPolygon, {2, 3, 3, 10, 10, 10, 10, 10, 10});
         },
         CountPastRecord},
        // 72 rings of 1000 sum to 72000, which wraps to 6464 in 16 bits; the
        // record holds exactly 6464 points, so a reader summing in 16 bits
        // would accept it and read past its points.
        {"polypolygon-sum-wraps-16-bits",
         [] {
             std::vector<std::uint16_t> words{72};
             words.resize(words.size() + 72, 1000);
             words.resize(words.size() + 2 * (72 * 1000 % 65536), 100);
             return WithRecord(r::PolyPolygon, words);
         },
         CountPastRecord},
        {"polypolygon-ring-points-over-limit",
         [] {
             std::vector<std::uint16_t> words{1, TMetafileLimits::MaxPointsPerPolygon + 1};
             words.resize(words.size() + 2 * (TMetafileLimits::MaxPointsPerPolygon + 1), 100);
             return WithRecord(r::PolyPolygon, words);
         },
         LimitExceeded},
        {"polypolygon-too-many-rings",
         [] {
             std::vector<std::uint16_t> words{TMetafileLimits::MaxPolygonsPerRecord + 1};
             words.resize(words.size() + TMetafileLimits::MaxPolygonsPerRecord + 1, 0);
             return WithRecord(r::PolyPolygon, words);
         },
         LimitExceeded},
        // Polylines of one repeated point: many points, no outline.
        {"points-in-file-over-limit",
         [] {
             auto w = StartedWriter();
             const std::vector<TPoint16> line(TMetafileLimits::MaxPointsPerPolygon, TPoint16{500, 400});
             for (std::size_t i = 0; i <= TMetafileLimits::MaxPointsTotal / TMetafileLimits::MaxPointsPerPolygon; ++i)
                 w.Polyline(line);
             return w.Finish();
         },
         LimitExceeded},
        {"rings-in-file-over-limit",
         [] {
             auto w = StartedWriter();
             const std::vector<TPoint16> dot{{500, 400}};
             for (std::size_t i = 0; i <= TMetafileLimits::MaxRingsTotal / 2; ++i)
                 w.PolyPolygon({dot, dot});
             return w.Finish();
         },
         LimitExceeded},
        {"records-over-limit",
         [] {
             auto w = StartedWriter();
             for (std::size_t i = 0; i < TMetafileLimits::MaxRecords; ++i)
                 w.Record(r::SetBkMode, {wmf::BackgroundTransparent});
             return w.Finish();
         },
         LimitExceeded, TCaseSize::Large},

        // The faults of an outside review, each a file of a few hundred bytes
        // that cost seconds to minutes or gigabytes before these limits.
        {"far-points-in-a-tiny-window", [] { return FarPointsPicture(0, 0, 1000, 1000, 96); }, PointOutOfReach},
        {"far-points-at-an-ordinary-size", [] { return FarPointsPicture(0, 0, 2270, 1607, 1000); }, PointOutOfReach},
        {"natural-size-32767-units-at-96-per-inch", [] { return BoxPicture(32767, 32767, 96); }, NaturalSizeOutOfRange},
        {"natural-size-at-1-unit-per-inch", [] { return BoxPicture(100, 100, 1); }, NaturalSizeOutOfRange},
        {"natural-size-at-3-units-per-inch", [] { return BoxPicture(100, 100, 3); }, NaturalSizeOutOfRange},
        {"natural-size-one-pixel-over-the-cap",
         [] { return BoxPicture(TMetafileLimits::MaxNaturalPixels + 1, 10, 96); }, NaturalSizeOutOfRange},
        {"natural-size-zero", [] { return BoxPicture(1, 1, 1440); }, NaturalSizeOutOfRange},
        {"natural-size-zero-height", [] { return BoxPicture(1000, 4, 1000); }, NaturalSizeOutOfRange},
        {"polygon-of-16000-random-points", [] { return RandomPolygons(1, 16000); }, LimitExceeded},
        {"polypolygon-256-rings-of-244-random-points", [] { return RandomPolygons(256, 244); }, LimitExceeded},
        {"pen-32767-on-a-1000-point-polyline",
         [] {
             auto w = StartedWriter();
             w.SelectObject(w.CreatePenIndirect(wmf::PenSolid, 32767, {}));
             w.Polyline(std::vector<TPoint16>(1000, TPoint16{500, 400}));
             return w.Finish();
         },
         PenTooWide},
        {"pen-one-unit-over-the-limit",
         [] {
             auto w = StartedWriter(); // window 1000 x 800
             w.SelectObject(w.CreatePenIndirect(wmf::PenSolid, 1000 / TMetafileLimits::PenWidthDivisor + 1, {}));
             w.Polygon(std::vector<TPoint16>{{0, 0}, {10, 0}, {0, 10}});
             return w.Finish();
         },
         PenTooWide},
        // Each two-point polygon goes across the window and back: its closing
        // edge makes it two extents, so 129 of them pass the budget of 256.
        {"outline-counts-the-closing-edge",
         [] {
             TMetafileWriter w(0, 0, 1000, 1000, 1000);
             w.SetWindowExt(1000, 1000);
             for (int polygon = 0; polygon <= static_cast<int>(TMetafileLimits::MaxOutlineExtents) / 2; ++polygon)
                 w.Polygon(std::vector<TPoint16>{{0, 500}, {1000, 500}});
             return w.Finish();
         },
         OutlineTooLong},
        {"outline-one-edge-over-budget",
         [] { return ZigZags(static_cast<int>(TMetafileLimits::MaxOutlineExtents) + 1); }, OutlineTooLong},

        // Header fields and records in forms no writer needs.
        {"placeable-handle-not-zero", [] { return WithChecksumFixed(Patched16(ValidPicture(), wmf::HandleOffset, 1)); },
         BadHeader},
        {"placeable-reserved-not-zero",
         [] { return WithChecksumFixed(Patched32(ValidPicture(), wmf::ReservedOffset, 0x10000)); }, BadHeader},
        {"number-of-members-not-zero", [] { return Patched16(ValidPicture(), wmf::NumberOfMembersOffset, 1); },
         BadHeader},
        {"max-record-below-the-largest-record",
         [] {
             auto b = ValidPicture(); // the polygon is 3 + 1 + 6 = 10 words
             return Patched32(b, wmf::MaxRecordOffset, 9);
         },
         BadHeader},
        {"record-after-end-inside-size",
         [] {
             auto b = ValidPicture();
             for (std::uint8_t byte : {3, 0, 0, 0, 0x1E, 0})
                 b.push_back(byte);
             return Patched32(b, wmf::SizeOffset, DeclaredSize(b) + 3);
         },
         DataAfterEnd},
        {"end-record-of-four-words",
         [] {
             auto b = ValidPicture();
             b[b.size() - wmf::RecordHeadBytes] = 4;
             b.insert(b.end(), {0, 0});
             return Patched32(b, wmf::SizeOffset, DeclaredSize(b) + 1);
         },
         RecordSizeOutOfRange},
        {"font-without-words", [] { return WithRecord(r::CreateFontIndirect, {}); }, RecordSizeOutOfRange},
        {"pen-style-stray-high-bits",
         [] {
             auto w = StartedWriter();
             w.CreatePenIndirect(0xFFF0, 1, {});
             return w.Finish();
         },
         UnsupportedStyle},
        {"pen-flat-end-cap",
         [] {
             auto w = StartedWriter();
             w.CreatePenIndirect(0x0200, 1, {});
             return w.Finish();
         },
         UnsupportedStyle},
        {"null-pen-mitre-join",
         [] {
             auto w = StartedWriter();
             w.CreatePenIndirect(0x2000 | wmf::PenNull, 0, {});
             return w.Finish();
         },
         UnsupportedStyle},
        {"map-mode-isotropic", [] { return WithRecord(r::SetMapMode, {wmf::MapModeIsotropic}); }, UnsupportedStyle},
        {"map-mode-text", [] { return WithRecord(r::SetMapMode, {wmf::MapModeText}); }, UnsupportedStyle},
        {"background-mode-three", [] { return WithRecord(r::SetBkMode, {3}); }, UnsupportedStyle},

        // The object table.
        {"select-index-past-table",
         [] {
             auto w = StartedWriter();
             w.SelectObject(2);
             return w.Finish();
         },
         ObjectIndexOutOfRange},
        {"select-in-empty-table",
         [] {
             TMetafileWriter w(0, 0, 10, 10, 96);
             w.SelectObject(0);
             return w.Finish();
         },
         ObjectIndexOutOfRange},
        {"select-deleted-object",
         [] {
             auto w = StartedWriter();
             w.DeleteObject(0);
             w.SelectObject(0);
             return w.Finish();
         },
         ObjectIndexOutOfRange},
        {"delete-index-past-table",
         [] {
             auto w = StartedWriter();
             w.DeleteObject(40000);
             return w.Finish();
         },
         ObjectIndexOutOfRange},
        {"delete-twice",
         [] {
             auto w = StartedWriter();
             w.DeleteObject(1);
             w.DeleteObject(1);
             return w.Finish();
         },
         ObjectIndexOutOfRange},
        {"create-with-table-full", [] { return Patched16(ValidPicture(), wmf::NumberOfObjectsOffset, 1); },
         ObjectTableFull},

        // Saved states.
        {"restore-without-save",
         [] {
             auto w = StartedWriter();
             w.RestoreDC(-1);
             return w.Finish();
         },
         RestoreWithoutSave},
        {"restore-more-than-saved",
         [] {
             auto w = StartedWriter();
             w.SaveDC();
             w.RestoreDC(-2);
             return w.Finish();
         },
         RestoreWithoutSave},
        {"restore-zero",
         [] {
             auto w = StartedWriter();
             w.SaveDC();
             w.RestoreDC(0);
             return w.Finish();
         },
         RestoreWithoutSave},
        {"restore-absolute-past-saved",
         [] {
             auto w = StartedWriter();
             w.SaveDC();
             w.RestoreDC(2);
             return w.Finish();
         },
         RestoreWithoutSave},
        {"restore-twice-after-one-save",
         [] {
             auto w = StartedWriter();
             w.SaveDC();
             w.RestoreDC(-1);
             w.RestoreDC(-1);
             return w.Finish();
         },
         RestoreWithoutSave},
        {"save-depth-over-limit",
         [] {
             auto w = StartedWriter();
             for (std::size_t i = 0; i <= TMetafileLimits::MaxSaveDepth; ++i)
                 w.SaveDC();
             return w.Finish();
         },
         LimitExceeded},

        // What we cannot draw, and styles we do not have.
        {"comment-escape",
         [] {
             return WithRecord(r::Escape, {wmf::escape::Comment, 4, 0x5241, 0x5753});
         },
         UnsupportedRecord},
        {"printer-escape",
         [] {
             return WithRecord(r::Escape, {1, 0});
         },
         UnsupportedRecord},
        {"escape-without-function", [] { return WithRecord(r::Escape, {}); }, RecordSizeOutOfRange},
        {"miter-limit-escape-data-past-record",
         [] {
             return WithRecord(r::Escape, {wmf::escape::SetMiterLimit, 6, 4, 0});
         },
         CountPastRecord},
        {"stretch-dib-bitmap", [] { return WithRecord(r::StretchDib, std::vector<std::uint16_t>(30, 0)); },
         UnsupportedRecord},
        {"dib-pattern-brush", [] { return WithRecord(r::DibCreatePatternBrush, std::vector<std::uint16_t>(30, 0)); },
         UnsupportedRecord},
        {"text-out",
         [] {
             return WithRecord(r::TextOut, {2, 0x6F6B, 10, 10});
         },
         UnsupportedRecord},
        {"ext-text-out",
         [] {
             return WithRecord(r::ExtTextOut, {10, 10, 2, 0, 0x6F6B});
         },
         UnsupportedRecord},
        {"create-region", [] { return WithRecord(r::CreateRegion, std::vector<std::uint16_t>(12, 0)); },
         UnsupportedRecord},
        {"clip-rectangle",
         [] {
             return WithRecord(r::IntersectClipRect, {100, 100, 0, 0});
         },
         UnsupportedRecord},
        {"ellipse",
         [] {
             return WithRecord(r::Ellipse, {100, 100, 0, 0});
         },
         UnsupportedRecord},
        {"viewport-extent",
         [] {
             return WithRecord(r::SetViewportExt, {100, 100});
         },
         UnsupportedRecord},
        {"unknown-function",
         [] {
             return WithRecord(0x0999, {1, 2, 3});
         },
         UnsupportedRecord},
        {"dashed-pen",
         [] {
             auto w = StartedWriter();
             w.CreatePenIndirect(1, 1, {});
             return w.Finish();
         },
         UnsupportedStyle},
        {"negative-pen-width",
         [] {
             auto w = StartedWriter();
             w.CreatePenIndirect(wmf::PenSolid, -3, {});
             return w.Finish();
         },
         UnsupportedStyle},
        {"hatched-brush",
         [] {
             auto w = StartedWriter();
             w.CreateBrushIndirect(2, {}, 1);
             return w.Finish();
         },
         UnsupportedStyle},
        {"palette-colour",
         [] {
             return WithRecord(r::CreateBrushIndirect, {wmf::BrushSolid, 0x0003, 0x0100, 0});
         },
         UnsupportedStyle},
        {"fill-mode-three", [] { return WithRecord(r::SetPolyFillMode, {3}); }, UnsupportedStyle},
        {"xor-raster-operation", [] { return WithRecord(r::SetRop2, {7}); }, UnsupportedStyle},

        // The window.
        {"zero-window-width",
         [] {
             auto w = StartedWriter();
             w.SetWindowExt(0, 800);
             const TPoint16 line[] = {{0, 0}, {10, 10}};
             w.Polyline(line);
             return w.Finish();
         },
         ZeroWindowExtent},
        {"zero-window-height",
         [] {
             auto w = StartedWriter();
             w.SetWindowExt(1000, 0);
             w.PolyPolygon({{{0, 0}, {10, 0}, {10, 10}}});
             return w.Finish();
         },
         ZeroWindowExtent},
    };
    for (auto& row : TableCases())
        cases.push_back(std::move(row));
    return cases;
}

// A self-crossing five-pointed star: ALTERNATE leaves its centre empty,
// WINDING fills it.
inline std::vector<TPoint16> Star()
{
    return {{500, 50}, {765, 860}, {75, 360}, {925, 360}, {235, 860}};
}

inline std::vector<TGoodCase> GoodCases()
{
    namespace r = wmf::record;
    return {
        {"triangle", ValidPicture},
        {"winding-star",
         [] {
             auto w = StartedWriter();
             w.SetPolyFillMode(wmf::FillWinding);
             w.Polygon(Star());
             return w.Finish();
         }},
        {"rings-and-lines",
         [] {
             auto w = StartedWriter();
             w.SaveDC();
             w.DeleteObject(0);
             w.SelectObject(w.CreatePenIndirect(wmf::PenNull, 0, {}));
             w.PolyPolygon({{{100, 100}, {900, 100}, {900, 700}, {100, 700}}, {{300, 300}, {700, 300}, {500, 500}}});
             w.RestoreDC(-1);
             const TPoint16 line[] = {{0, 0}, {500, 400}, {1000, 0}};
             w.Polyline(line);
             return w.Finish();
         }},
        {"harmless-state-records",
         [] {
             auto w = StartedWriter();
             w.Record(r::SetMapMode, {wmf::MapModeAnisotropic});
             w.Record(r::SetBkMode, {wmf::BackgroundTransparent, 0});
             w.Record(r::SetRop2, {13});
             const TPoint16 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
             w.Polygon(square);
             return w.Finish();
         }},
        {"line-style-escapes",
         [] {
             auto w = StartedWriter();
             w.Record(r::Escape, {wmf::escape::SetMiterLimit, 4, 4, 0});
             w.Record(r::Escape, {wmf::escape::SetLineCap, 4, 0, 0});
             w.Record(r::Escape, {wmf::escape::SetLineJoin, 4, 1, 0});
             const TPoint16 line[] = {{0, 0}, {500, 400}};
             w.Polyline(line);
             return w.Finish();
         }},
        // As one known writer does: the size counts the placeable header too.
        {"size-counting-the-placeable-header",
         [] {
             auto b = ValidPicture();
             return Patched32(b, wmf::SizeOffset, static_cast<std::uint32_t>(b.size() / 2));
         }},
        {"solid-rectangle",
         [] {
             return SolidRectanglePicture(2099, 903, 1000, {0, 128, 0});
         }},
        {"opaque-background-and-a-font",
         [] {
             auto w = StartedWriter();
             w.Record(r::SetBkMode, {wmf::BackgroundOpaque});
             std::vector<std::uint16_t> font(9 + 16, 0);
             font[0] = static_cast<std::uint16_t>(-120);
             w.Record(r::CreateFontIndirect, font);
             w.Polyline(std::vector<TPoint16>{{0, 0}, {500, 400}});
             // The raw font record is not counted by the writer: make room for it.
             return Patched16(w.Finish(), wmf::NumberOfObjectsOffset, 3);
         }},
        {"outline-exactly-at-the-budget", [] { return ZigZags(static_cast<int>(TMetafileLimits::MaxOutlineExtents)); }},
        {"pen-at-the-limit-of-the-larger-extent",
         [] {
             auto w = StartedWriter(); // window 1000 x 800
             w.SelectObject(w.CreatePenIndirect(wmf::PenSolid, 1000 / TMetafileLimits::PenWidthDivisor, {}));
             w.Polygon(std::vector<TPoint16>{{0, 0}, {10, 0}, {0, 10}});
             return w.Finish();
         }},
        {"too-wide-pen-never-drawn-and-null-pen-of-any-width",
         [] {
             auto w = StartedWriter();
             const int wide = w.CreatePenIndirect(wmf::PenSolid, 32767, {});
             w.SelectObject(w.CreatePenIndirect(wmf::PenNull, 32767, {}));
             w.Polygon(std::vector<TPoint16>{{0, 0}, {10, 0}, {0, 10}});
             w.DeleteObject(wide);
             return w.Finish();
         }},
        {"natural-size-at-the-cap", [] { return BoxPicture(TMetafileLimits::MaxNaturalPixels, 1, 96); }},
        {"natural-size-at-the-cap-both-ways",
         [] { return BoxPicture(TMetafileLimits::MaxNaturalPixels, TMetafileLimits::MaxNaturalPixels, 96); }},
        {"max-record-larger-than-needed", [] { return Patched32(ValidPicture(), wmf::MaxRecordOffset, 1000); }},
        {"size-past-the-end-record-outside-size",
         [] {
             auto b = ValidPicture();
             b.insert(b.end(), {0xAB, 0xCD});
             return b;
         }},
    };
}

// The players' pen widths: a horizontal line across a window of 1000 x 800
// units, drawn at 100 x 80 pixels times Scale, paints ExpectedRows rows in
// one column across it.
struct TLineWidthCase {
    const char* Name;
    std::int16_t PenWidth;
    int Scale;
    int ExpectedRows;
};

inline constexpr TLineWidthCase LineWidthCases[] = {
    {"width_0_at_scale_1", 0, 1, 1},
    {"width_0_at_scale_3", 0, 3, 1},
    {"width_0_at_scale_5", 0, 5, 1},
    {"width_below_a_pixel_drawn_one_pixel", 1, 1, 1},
    {"width_20_at_scale_1_is_two_pixels", 20, 1, 3},
    {"width_20_at_scale_3_is_six_pixels", 20, 3, 7},
};

// A black line of the case's pen width across the middle of a pixel row at
// scales 1, 3 and 5 (y = 405).
inline TBytes HorizontalLine(std::int16_t penWidth)
{
    TMetafileWriter writer(0, 0, 1000, 800, 1000);
    writer.SetWindowExt(1000, 800);
    writer.SelectObject(writer.CreatePenIndirect(wmf::PenSolid, penWidth, {0, 0, 0}));
    const TPoint16 line[] = {{100, 405}, {900, 405}};
    writer.Polyline(line);
    return writer.Finish();
}

} // namespace nazwij::test
