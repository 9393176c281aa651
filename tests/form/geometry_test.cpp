// The layout at a window's resolution: the one rounding rule and the places
// of the circles, against numbers worked out by hand (MulDiv's rounding,
// which the Windows programs' screens are checked against).
#include "geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace nazwij {
namespace {

TEST(FormGeometry, ScalesLayoutPixelsToTheNearestDevicePixelHalvesAwayFromZero)
{
    const struct {
        int Value, Dpi, Expected;
    } rows[] = {
        {241, 96, 241},   {0, 120, 0},     {2, 120, 3},   // 2.5 goes up
        {3, 120, 4},      {5, 120, 6},     {241, 120, 301}, // 3.75, 6.25, 301.25
        {1, 144, 2},      {106, 144, 159}, {347, 192, 694}, // 1.5, 159, 694
        {-2, 120, -3},    {-5, 120, -6},   {1, 110, 1},   // -2.5 away from zero; 1.146
        {544, 120, 680},  {390, 144, 585}, {1, 48, 1},    // half a pixel at 48 per inch
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.Value) + " at " + std::to_string(row.Dpi));
        EXPECT_EQ(DevicePixels(row.Value, row.Dpi), row.Expected);
    }
}

TEST(FormGeometry, ScalesARectanglesEdgesNotItsSize)
{
    // 106..347 at 120 per inch is 132.5..433.75: 133..434, 301 wide.
    EXPECT_EQ(DeviceRect({106, 64, 241, 177}, 120), (TDeviceRect{133, 80, 434, 301}));
    // A pixel from 1 to 2 at 144 per inch lies from 1.5 to 3: one device
    // pixel, where its scaled size alone would round to two.
    const TDeviceRect one = DeviceRect({1, 1, 1, 1}, 144);
    EXPECT_EQ(one, (TDeviceRect{2, 2, 3, 3}));
    EXPECT_EQ(one.Width(), 1);
    EXPECT_EQ(one.Height(), 1);
    EXPECT_EQ(DeviceRect({16, 264, 73, 25}, 96), (TDeviceRect{16, 264, 89, 289}));
    EXPECT_EQ(DeviceScale(96), 1.0);
    EXPECT_EQ(DeviceScale(120), 1.25);
    EXPECT_EQ(DeviceScale(192), 2.0);
}

TEST(FormGeometry, PlacesCircleKInTheRowAndOnTheScreen)
{
    EXPECT_EQ(IndicatorRowRect(), (TLayoutRect{136, 306, 240, 24}));
    EXPECT_EQ(IndicatorCircleInRow(1), (TLayoutRect{0, 0, 24, 24}));
    EXPECT_EQ(IndicatorCircleInRow(2), (TLayoutRect{36, 0, 24, 24}));
    EXPECT_EQ(IndicatorCircleInRow(7), (TLayoutRect{216, 0, 24, 24}));
    const struct {
        int K, Dpi;
        TDeviceRect Expected;
    } rows[] = {
        {1, 96, {136, 306, 160, 330}},
        {7, 96, {352, 306, 376, 330}},
        // The row's top, 382.5, goes down to 383; circle 2 is 45 in from
        // the row's left edge, at 170.
        {2, 120, {215, 383, 245, 413}},
        {7, 144, {528, 459, 564, 495}},
        {7, 192, {704, 612, 752, 660}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("circle " + std::to_string(row.K) + " at " + std::to_string(row.Dpi));
        EXPECT_EQ(DeviceIndicatorCircle(row.K, row.Dpi), row.Expected);
    }
}

TEST(FormGeometry, EveryCircleLiesInsideTheRowAtEveryResolution)
{
    // A fitted web page takes any whole number of pixels per inch, not
    // only 96, 120, 144 and 192.
    for (int dpi = 48; dpi <= 384; ++dpi) {
        const TDeviceRect row = DeviceRect(IndicatorRowRect(), dpi);
        for (int k = 1; k <= PictureCount; ++k) {
            SCOPED_TRACE("circle " + std::to_string(k) + " at " + std::to_string(dpi));
            const TDeviceRect circle = DeviceIndicatorCircleInRow(k, dpi);
            EXPECT_GE(circle.Left, 0);
            EXPECT_GE(circle.Top, 0);
            EXPECT_LE(circle.Right, row.Width());
            EXPECT_LE(circle.Bottom, row.Height());
            EXPECT_EQ(circle.Left + row.Left, DeviceIndicatorCircle(k, dpi).Left);
        }
    }
}

} // namespace
} // namespace nazwij
