#include "metafile.h"
#include "metafile_cases.h"
#include "metafile_fixtures.h"
#include "metafile_writer.h"
#include "record_words.h"
#include "wmf_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <string>

namespace nazwij::test {
namespace {

// One test per row of BadCases(); a row brings its own bytes through Build() and the one error
// code the reader must give for them.
class BadInput : public ::testing::TestWithParam<TBadCase> {};

TEST_P(BadInput, IsRefusedWithItsError)
{
    const TBytes bytes = GetParam().Build();
    const auto result = TMetafile::Read(bytes);
    ASSERT_FALSE(result.Ok()) << GetParam().Name;
    EXPECT_EQ(result.Error().Code, GetParam().Expected)
        << "got \"" << NameOf(result.Error().Code) << "\": " << result.Error().Detail;
    EXPECT_LE(result.Error().Offset, bytes.size());
    EXPECT_NE(result.Error().Detail.find(GetParam().Detail), std::string::npos) << result.Error().Detail;
}

// GoogleTest allows only letters, digits and underscores in the name of a parameterized test, so a
// row called "a-b" is registered as "a_b". Two rows that differ only in a hyphen and an underscore
// would end up with the same name, which GoogleTest refuses.
std::string CaseName(const ::testing::TestParamInfo<TBadCase>& info)
{
    std::string name = info.param.Name;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput, ::testing::ValuesIn(BadCases()), CaseName);

class GoodInput : public ::testing::TestWithParam<TGoodCase> {};

TEST_P(GoodInput, IsRead)
{
    const auto result = TMetafile::Read(GetParam().Build());
    // The streamed message is evaluated only when the assertion fails, so Error() is not asked of
    // a result that holds a value.
    ASSERT_TRUE(result.Ok()) << NameOf(result.Error().Code) << ": " << result.Error().Detail;
    // A picture that is read without an error but draws nothing also fails here.
    EXPECT_FALSE(result.Value().Shapes().empty());
}

// The same hyphen replacement as in CaseName, which takes the parameter info of TBadCase and so
// cannot serve these rows.
INSTANTIATE_TEST_SUITE_P(Table, GoodInput, ::testing::ValuesIn(GoodCases()), [](const auto& info) {
    std::string name = info.param.Name;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
});

// Reads bytes that are expected to be good. The ASSERT macros return without a value and cannot be
// used in a function that returns a metafile, so a failed read is recorded with ADD_FAILURE and
// the caller gets ValidPicture() instead. The test goes on with that picture, which is why callers
// assert the list sizes before they index.
TMetafile ReadOrFail(const TBytes& bytes)
{
    auto result = TMetafile::Read(bytes);
    if (!result.Ok()) {
        ADD_FAILURE() << NameOf(result.Error().Code) << ": " << result.Error().Detail;
        return TMetafile::Read(ValidPicture()).TakeValue();
    }
    return result.TakeValue();
}

TEST(MetafileReader, BuildsTheDisplayListWithPenBrushAndWindow)
{
    // The box is given as left, top, right, bottom, then units per inch. Its sides are 990 + 10 =
    // 1000 and 780 + 20 = 800, the same as the window extent set below.
    TMetafileWriter writer(-10, -20, 990, 780, 1440);
    writer.SetWindowOrg(-10, -20);
    writer.SetWindowExt(1000, 800);
    // The create call runs first and returns the index that the object gets in the table, here 0
    // for the pen and 1 for the brush; SelectObject then writes that index.
    writer.SelectObject(writer.CreatePenIndirect(wmf::PenSolid, 25, {1, 2, 3}));
    writer.SelectObject(writer.CreateBrushIndirect(wmf::BrushSolid, {200, 100, 50}));
    const TPoint16 triangle[] = {{-10, -20}, {990, 0}, {400, 780}};
    writer.Polygon(triangle);
    const TMetafile metafile = ReadOrFail(writer.Finish());

    EXPECT_EQ(metafile.BoundingBox().Left, -10);
    EXPECT_EQ(metafile.BoundingBox().Bottom, 780);
    EXPECT_EQ(metafile.UnitsPerInch(), 1440);
    // Stops the test before Shapes()[0] is touched if the list does not hold exactly the one
    // polygon.
    ASSERT_EQ(metafile.Shapes().size(), 1u);
    const TShape& shape = metafile.Shapes()[0];
    EXPECT_EQ(shape.Kind, TShapeKind::Polygon);
    EXPECT_EQ(shape.Pen, (TPen{false, 25, {1, 2, 3}}));
    EXPECT_EQ(shape.Brush, (TBrush{false, {200, 100, 50}}));
    EXPECT_EQ(shape.WindowOrigin, (TPoint16{-10, -20}));
    EXPECT_EQ(shape.WindowExtent, (TPoint16{1000, 800}));
    ASSERT_EQ(metafile.Points().size(), 3u);
    EXPECT_EQ(metafile.Points()[1], (TPoint16{990, 0}));
    EXPECT_EQ(metafile.Points()[2], (TPoint16{400, 780}));
    EXPECT_EQ(metafile.RecordCount(), 8u); // six records, the polygon and the end
}

// No window record is written, so the origin must be the left top corner of the box and the extent
// its sides: 300 - 100 = 200 and 600 - 200 = 400.
TEST(MetafileReader, WindowIsTheBoundingBoxUntilTheFileSetsOne)
{
    TMetafileWriter writer(100, 200, 300, 600, 1000);
    writer.SelectObject(writer.CreateBrushIndirect(wmf::BrushSolid, {}));
    const TPoint16 line[] = {{100, 200}, {300, 600}};
    writer.Polyline(line);
    const TMetafile metafile = ReadOrFail(writer.Finish());
    ASSERT_EQ(metafile.Shapes().size(), 1u);
    EXPECT_EQ(metafile.Shapes()[0].WindowOrigin, (TPoint16{100, 200}));
    EXPECT_EQ(metafile.Shapes()[0].WindowExtent, (TPoint16{200, 400}));
}

// A create record does not say which index its object gets. Writer and reader have to apply the
// same rule on their own, or later select and delete records would mean different objects to each
// of them.
TEST(MetafileReader, CreatedObjectsTakeTheLowestFreeIndex)
{
    TMetafileWriter writer(0, 0, 100, 100, 1000);
    EXPECT_EQ(writer.CreatePenIndirect(wmf::PenSolid, 1, {1, 1, 1}), 0);
    EXPECT_EQ(writer.CreateBrushIndirect(wmf::BrushSolid, {2, 2, 2}), 1);
    EXPECT_EQ(writer.CreateBrushIndirect(wmf::BrushSolid, {3, 3, 3}), 2);
    writer.DeleteObject(0);
    writer.DeleteObject(1);
    // Index 0 is taken again, so the reader must place this brush there.
    EXPECT_EQ(writer.CreateBrushIndirect(wmf::BrushSolid, {4, 4, 4}), 0);
    // Index 0 held a pen at first and now holds the brush {4, 4, 4}. A reader that appended new
    // objects instead of filling the gap would find no such brush here.
    writer.SelectObject(0);
    const TPoint16 triangle[] = {{0, 0}, {100, 0}, {0, 100}};
    writer.Polygon(triangle);
    writer.SelectObject(2);
    writer.Polygon(triangle);
    // Four objects were created and two are still alive, but the table never held more than three
    // at once, and that peak is what the size reports.
    EXPECT_EQ(writer.ObjectTableSize(), 3);

    const TMetafile metafile = ReadOrFail(writer.Finish());
    ASSERT_EQ(metafile.Shapes().size(), 2u);
    EXPECT_EQ(metafile.Shapes()[0].Brush.Colour, (TColourRef{4, 4, 4}));
    EXPECT_EQ(metafile.Shapes()[1].Brush.Colour, (TColourRef{3, 3, 3}));
    EXPECT_EQ(metafile.Shapes()[0].Pen, TPen{}); // the deleted pen was never selected
}

// A positive argument of RestoreDC counts saves from the first one, a negative one counts back
// from the latest. With three saves, -2 means the second; that save and the one after it leave the
// stack, so the first is still there for RestoreDC(1).
TEST(MetafileReader, RestoreBringsBackPenBrushFillModeAndWindow)
{
    TMetafileWriter writer(0, 0, 100, 100, 1000);
    const int red = writer.CreateBrushIndirect(wmf::BrushSolid, {255, 0, 0});
    const int blue = writer.CreateBrushIndirect(wmf::BrushSolid, {0, 0, 255});
    writer.SelectObject(red);
    writer.SaveDC(); // saved: red, alternate, box window
    writer.SelectObject(blue);
    writer.SetPolyFillMode(wmf::FillWinding);
    writer.SaveDC(); // saved: blue, winding
    // Changed after the second save, so this extent belongs to the third save only. Restoring with
    // -1 would bring back 50 by 50, and the check for 100 by 100 below would fail.
    writer.SetWindowExt(50, 50);
    writer.SaveDC();
    writer.RestoreDC(-2); // back to blue, winding, box window
    const TPoint16 triangle[] = {{0, 0}, {100, 0}, {0, 100}};
    writer.Polygon(triangle);
    writer.RestoreDC(1); // the first save: red, alternate
    writer.Polygon(triangle);

    const TMetafile metafile = ReadOrFail(writer.Finish());
    ASSERT_EQ(metafile.Shapes().size(), 2u);
    EXPECT_EQ(metafile.Shapes()[0].Brush.Colour, (TColourRef{0, 0, 255}));
    EXPECT_EQ(metafile.Shapes()[0].FillMode, TFillMode::Winding);
    // The box window, saved before SetWindowExt(50, 50) was written.
    EXPECT_EQ(metafile.Shapes()[0].WindowExtent, (TPoint16{100, 100}));
    EXPECT_EQ(metafile.Shapes()[1].Brush.Colour, (TColourRef{255, 0, 0}));
    EXPECT_EQ(metafile.Shapes()[1].FillMode, TFillMode::Alternate);
}

TEST(MetafileReader, PolyPolygonKeepsItsRings)
{
    TMetafileWriter writer(0, 0, 100, 100, 1000);
    // Two rings of four and three points, stored one after the other in the shared point list.
    writer.PolyPolygon({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{10, 10}, {20, 10}, {15, 20}}});
    const TMetafile metafile = ReadOrFail(writer.Finish());
    ASSERT_EQ(metafile.Shapes().size(), 1u);
    const TShape& shape = metafile.Shapes()[0];
    EXPECT_EQ(shape.Kind, TShapeKind::PolyPolygon);
    // FirstRing is an index into RingSizes(), and RingCount says how many entries from there
    // belong to this shape; both are needed to find its rings.
    ASSERT_EQ(shape.RingCount, 2u);
    EXPECT_EQ(metafile.RingSizes()[shape.FirstRing], 4u);
    EXPECT_EQ(metafile.RingSizes()[shape.FirstRing + 1], 3u);
    ASSERT_EQ(metafile.Points().size(), 7u);
    // The second ring starts after the four points of the first, at index 4, and ends at index 4 +
    // 3 - 1 = 6.
    EXPECT_EQ(metafile.Points()[4], (TPoint16{10, 10}));
    EXPECT_EQ(metafile.Points()[6], (TPoint16{15, 20}));
}

TEST(MetafileReader, AcceptsTheRecordSizesRealWritersUse)
{
    // Pens are seen as 9 words as well as 8, and fill and background modes
    // with a reserved second word; the reader must step by the declared size.
    TMetafileWriter writer(0, 0, 100, 100, 1000);
    // Three words of size and function plus these six make the 9-word pen. The colour takes two
    // words with the low byte first: 0x2010 gives red 0x10 and green 0x20, 0x0030 gives blue 0x30.
    // The last word is the surplus one.
    writer.Record(wmf::record::CreatePenIndirect, {wmf::PenSolid, 3, 0, 0x2010, 0x0030, 0});
    // The index is written by hand, since it is the first object of the file and so lands in slot
    // 0.
    writer.SelectObject(0);
    writer.Record(wmf::record::SetPolyFillMode, {wmf::FillWinding, 0});
    writer.Record(wmf::record::SetBkMode, {wmf::BackgroundTransparent, 0});
    const TPoint16 line[] = {{0, 0}, {100, 100}};
    writer.Polyline(line);
    // The raw pen record is not counted by the writer: make room for it.
    const TMetafile metafile = ReadOrFail(Patched16(writer.Finish(), wmf::NumberOfObjectsOffset, 1));
    ASSERT_EQ(metafile.Shapes().size(), 1u);
    EXPECT_EQ(metafile.Shapes()[0].Pen, (TPen{false, 3, {0x10, 0x20, 0x30}}));
    // Winding arrives although its record had a spare word; a reader stepping by the minimum size
    // would have taken that word for the start of the next record.
    EXPECT_EQ(metafile.Shapes()[0].FillMode, TFillMode::Winding);
}

// The format's own sizes, written out again here: the bad-input rows are
// made from the reader's table, so a rule changed there would change its row
// with it.
TEST(RecordRules, HoldTheFormatsMinimumSizesAndCountRules)
{
    namespace r = wmf::record;
    using enum TSizeRule;
    // MinimumWords counts the parameter words only, without the three words of size and function
    // that start a record.
    struct TExpected {
        std::uint16_t Function;
        int MinimumWords;
        TSizeRule SizeRule;
    };
    // A pen needs 1 word of style, 2 of width and 2 of colour, so 5, or 8 with the leading three.
    // For Polygon and Polyline the 1 is the point count itself; the points it announces are left
    // to the PointList rule.
    const TExpected expected[] = {
        {r::SetWindowOrg, 2, Fixed},        {r::SetWindowExt, 2, Fixed},
        {r::SetPolyFillMode, 1, Fixed},     {r::SetRop2, 1, Fixed},
        {r::SetMapMode, 1, Fixed},          {r::SetBkMode, 1, Fixed},
        {r::SetStretchBltMode, 1, Fixed},   {r::SetTextCharExtra, 1, Fixed},
        {r::SetTextAlign, 1, Fixed},        {r::SetRelAbs, 1, Fixed},
        {r::SetBkColor, 2, Fixed},          {r::SetTextColor, 2, Fixed},
        {r::SetMapperFlags, 2, Fixed},      {r::SaveDC, 0, Fixed},
        {r::RestoreDC, 1, Fixed},           {r::SelectObject, 1, Fixed},
        {r::DeleteObject, 1, Fixed},        {r::CreatePenIndirect, 5, Fixed},
        {r::CreateBrushIndirect, 4, Fixed}, {r::CreateFontIndirect, 9, Fixed},
        {r::Escape, 2, EscapeData},         {r::Polygon, 1, PointList},
        {r::Polyline, 1, PointList},        {r::PolyPolygon, 1, PolygonList},
    };
    const auto rules = AcceptedRecords();
    // The expected functions are all different, so equal sizes together with a match for each of
    // them leave no room for an extra accepted record.
    ASSERT_EQ(rules.size(), std::size(expected));
    for (const TExpected& want : expected) {
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const TRecordRule& rule) { return rule.Function == want.Function; });
        // The iterator is dereferenced below, so a missing function must end the test here.
        ASSERT_NE(rule, rules.end()) << "function " << want.Function;
        EXPECT_EQ(rule->MinimumWords, want.MinimumWords) << rule->Name;
        EXPECT_EQ(rule->SizeRule, want.SizeRule) << rule->Name;
    }
}

TEST(MetafileReader, RefusesEveryRecordFunctionOutsideTheTable)
{
    // The counter is wider than the 16-bit function number: a std::uint16_t would wrap from 0xFFFF
    // to 0 and the loop would never end.
    for (std::uint32_t function = 0; function <= 0xFFFF; ++function) {
        if (IsAccepted(static_cast<std::uint16_t>(function)))
            continue;
        const auto result = TMetafile::Read(WithRecord(static_cast<std::uint16_t>(function), {0, 0, 0, 0, 0, 0}));
        // Assertions stop at the first function that slips through, instead of reporting up to
        // tens of thousands of them.
        ASSERT_FALSE(result.Ok()) << "function " << function;
        ASSERT_EQ(result.Error().Code, TMetafileErrorCode::UnsupportedRecord) << "function " << function;
    }
}

// A window, one point to try against it and whether the reader must take it.
struct TReachCase {
    const char* Name;
    TPoint16 Origin;
    TPoint16 Extent;
    TPoint16 Point;
    bool Accepted;
};

class Reach : public ::testing::TestWithParam<TReachCase> {};

// On each axis the window is widened by its own extent on both sides, and the limits themselves
// still count as within reach. A window of y from 0 to 10 takes -10 to 20, so -10 is read and 21
// is refused.
TEST_P(Reach, PointsLieWithinOneExtentOutsideTheWindow)
{
    const auto& row = GetParam();
    TMetafileWriter writer(0, 0, 1000, 1000, 1000);
    writer.SetWindowOrg(row.Origin.X, row.Origin.Y);
    writer.SetWindowExt(row.Extent.X, row.Extent.Y);
    // The middle of the window, so that only row.Point can be the cause of a refusal. It works for
    // negative extents too: 1100 + -1000 / 2 = 600. The sum is an int, hence the casts.
    const TPoint16 inside{static_cast<std::int16_t>(row.Origin.X + row.Extent.X / 2),
                          static_cast<std::int16_t>(row.Origin.Y + row.Extent.Y / 2)};
    writer.Polyline(std::vector<TPoint16>{inside, row.Point});
    const auto result = TMetafile::Read(writer.Finish());
    if (row.Accepted) {
        EXPECT_TRUE(result.Ok()) << NameOf(result.Error().Code) << ": " << result.Error().Detail;
    } else {
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.Error().Code, TMetafileErrorCode::PointOutOfReach) << result.Error().Detail;
    }
}

// Window x from 100 to 1100 (or 1100 down to 100 with a negative extent):
// points from -900 to 2100 are within reach.
INSTANTIATE_TEST_SUITE_P(
    Table, Reach,
    ::testing::Values(TReachCase{"left_limit", {100, 0}, {1000, 1000}, {-900, 500}, true},
                      TReachCase{"past_left_limit", {100, 0}, {1000, 1000}, {-901, 500}, false},
                      TReachCase{"right_limit", {100, 0}, {1000, 1000}, {2100, 500}, true},
                      TReachCase{"past_right_limit", {100, 0}, {1000, 1000}, {2101, 500}, false},
                      TReachCase{"negative_extent_far_side", {1100, 0}, {-1000, 1000}, {-900, 500}, true},
                      TReachCase{"negative_extent_past_far_side", {1100, 0}, {-1000, 1000}, {-901, 500}, false},
                      TReachCase{"negative_extent_near_side", {1100, 0}, {-1000, 1000}, {2100, 500}, true},
                      TReachCase{"negative_extent_past_near_side", {1100, 0}, {-1000, 1000}, {2101, 500}, false},
                      TReachCase{"y_past_bottom", {0, 0}, {1000, 10}, {500, 21}, false},
                      TReachCase{"y_at_top_limit", {0, 0}, {1000, 10}, {500, -10}, true},
                      TReachCase{"negative_height_past_limit", {0, 800}, {1000, -800}, {500, 1601}, false},
                      TReachCase{"negative_height_far_limit", {0, 800}, {1000, -800}, {500, -800}, true},
                      TReachCase{"most_negative_coordinate_tiny_window", {0, 0}, {8, 8}, {-32768, 4}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The record's words are followed by a word of the next record: the accessor
// must not reach it, whatever index a handler asks for.
TEST(RecordWords, CannotReadPastTheRecord)
{
    // Three little-endian words: 0x0001, 0x8002 and 0x0003. The record below gets the first four
    // bytes, and the third word plays the neighbour.
    const std::uint8_t bytes[] = {0x01, 0x00, 0x02, 0x80, 0x03, 0x00};
    const TRecord record(0, wmf::record::SetWindowOrg, std::span(bytes).first(4));
    EXPECT_EQ(record.WordCount(), 2u);
    EXPECT_EQ(record.Unsigned(0), 1);
    // 0x8002 is 32770 unsigned; as a signed 16-bit value it is 32770 - 65536 = -32766.
    EXPECT_EQ(record.Signed(1), -32766);
#if defined(_GLIBCXX_ASSERTIONS)
    // With the library's assertions switched on the access ends the process, so it has to happen
    // in the child process of a death test.
    EXPECT_DEATH(record.Unsigned(2), "");
#else
    // Without them the answer is 0; a 3 would mean that the neighbour was read.
    EXPECT_EQ(record.Unsigned(2), 0);
    // The largest index catches a bounds check that first adds one to it, since SIZE_MAX + 1 wraps
    // to 0 and would look small.
    EXPECT_EQ(record.Unsigned(SIZE_MAX), 0);
#endif
}

TEST(MetafileReader, EveryErrorHasAName)
{
    using enum TMetafileErrorCode;
    // An enumeration cannot be walked, so the codes are listed by hand and a new one has to be
    // added here to be checked.
    for (auto code : {Truncated,
                      FileTooLarge,
                      BadKey,
                      BadChecksum,
                      BadHeader,
                      EmptyBoundingBox,
                      RecordSizeOutOfRange,
                      CountPastRecord,
                      ObjectIndexOutOfRange,
                      ObjectTableFull,
                      UnsupportedRecord,
                      UnsupportedStyle,
                      ZeroWindowExtent,
                      RestoreWithoutSave,
                      LimitExceeded,
                      MissingEnd,
                      DataAfterEnd,
                      PointOutOfReach,
                      PenTooWide,
                      NaturalSizeOutOfRange,
                      OutlineTooLong})
        EXPECT_NE(NameOf(code), "unknown");
}

TEST(MetafileWriter, HeaderCountsSizesAndChecksumAreRight)
{
    TMetafileWriter writer(0, 0, 2099, 903, 1000);
    writer.CreatePenIndirect(wmf::PenSolid, 0, {});
    writer.CreateBrushIndirect(wmf::BrushNull, {});
    const std::vector<TPoint16> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    writer.Polygon(square); // 3 + 1 + 8 = 12 words, the largest record
    const TBytes bytes = writer.Finish();

    ASSERT_EQ((bytes.size() - wmf::PlaceableHeaderBytes) % 2, 0u);
    // The declared size is in 16-bit words and leaves out the placeable header, which stands in
    // front of the metafile proper.
    EXPECT_EQ(DeclaredSize(bytes), (bytes.size() - wmf::PlaceableHeaderBytes) / 2);
    // One pen and one brush. Only the low byte of the field is read, which is enough for values as
    // small as 2 and 12.
    EXPECT_EQ(bytes[wmf::NumberOfObjectsOffset], 2);
    EXPECT_EQ(bytes[wmf::MaxRecordOffset], 12);
    // The stored sum is put together from two bytes, low byte first, and compared with one
    // computed afresh from the finished header.
    EXPECT_EQ(wmf::PlaceableChecksum(bytes.data()),
              bytes[wmf::PlaceableChecksumOffset] | bytes[wmf::PlaceableChecksumOffset + 1] << 8);
    // The last record is META_EOF: three words, function 0.
    const TBytes end(bytes.end() - 6, bytes.end());
    EXPECT_EQ(end, (TBytes{3, 0, 0, 0, 0, 0}));
}

// One side of a picture in its own units, the two resolutions and the pixels that must come out.
struct TNaturalSizeCase {
    const char* Name;
    int Extent;
    int UnitsPerInch;
    int PixelsPerInch;
    int Expected;
};

class NaturalSize : public ::testing::TestWithParam<TNaturalSizeCase> {};

// The extent is first rounded to hundredths of a millimetre, then to pixels. For 2099 units at
// 1000 per inch that is 5331.46, so 5331, and 5331 * 96 / 2540 = 201.49, so 201. A single step
// would give 2099 * 96 / 1000 = 201.504 and round to 202.
TEST_P(NaturalSize, RoundsTwice)
{
    const auto& row = GetParam();
    EXPECT_EQ(NaturalPixels(row.Extent, row.UnitsPerInch, row.PixelsPerInch), row.Expected);
}

// At 2540 pixels per inch the second step is exact, so those rows show the
// first step (hundredths of a millimetre) alone.
INSTANTIATE_TEST_SUITE_P(Table, NaturalSize,
                         ::testing::Values(TNaturalSizeCase{"owady_1_width", 1002, 1000, 96, 96},
                                           TNaturalSizeCase{"owady_1_height", 1108, 1000, 96, 106},
                                           TNaturalSizeCase{"owady_6_width", 1986, 1000, 96, 191},
                                           TNaturalSizeCase{"owady_6_height", 1827, 1000, 96, 175},
                                           TNaturalSizeCase{"wildbirds_4_width", 2270, 1000, 96, 218},
                                           TNaturalSizeCase{"wildbirds_4_height", 1607, 1000, 96, 154},
                                           TNaturalSizeCase{"warzywa_7_width", 2233, 1000, 96, 214},
                                           TNaturalSizeCase{"warzywa_7_height", 672, 1000, 96, 65},
                                           TNaturalSizeCase{"farmbirds_6_width_two_roundings_not_one", 2099, 1000, 96,
                                                            201},
                                           TNaturalSizeCase{"hundredths_exactly_half_round_up", 25, 1000, 2540, 64},
                                           TNaturalSizeCase{"hundredths_below_half_round_down", 2099, 1000, 2540, 5331},
                                           TNaturalSizeCase{"pixels_exactly_half_round_up", 10, 2540, 127, 1},
                                           TNaturalSizeCase{"pixels_one_and_a_half_round_up", 30, 2540, 127, 2},
                                           TNaturalSizeCase{"zero_units_per_inch_means_96", 100, 0, 2540, 2646},
                                           TNaturalSizeCase{"zero_units_per_inch_at_96_is_one_to_one", 150, 0, 96, 150},
                                           TNaturalSizeCase{"high_dpi_screen", 2099, 1000, 192, 403}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MetafileNaturalSize, UsesTheBoundingBoxExtent)
{
    const auto result = TMetafile::Read(SolidRectanglePicture(2099, 903, 1000, {}));
    ASSERT_TRUE(result.Ok());
    // Both sides go through the two roundings on their own: 903 becomes 2294 hundredths and then
    // 86.7, so 87 pixels.
    EXPECT_EQ(result.Value().NaturalSize(96), (TPixelSize{201, 87}));
}

} // namespace
} // namespace nazwij::test
