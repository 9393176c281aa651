// The layout's geometry at a window's resolution, for every window layer and
// for the tests that check their screens: how layout pixels (96 per inch)
// become device pixels and where circle k of the indicator row lies (where
// a picture sits in its box is layout.h's PictureInBox). A layer that
// places a control or draws one takes its numbers from here, so that two
// layers put every pixel in the same place.
#pragma once

#include "layout.h"

namespace nazwij {

// A length or coordinate given in units of 1/unitsPerPixel layout pixel
// (the letter places of a text are in 64ths) in device pixels at
// `devicePixelsPerInch`, by the one rounding rule of DevicePixels below.
constexpr int DevicePixelsOfUnits(long long layoutUnits, int unitsPerPixel, int devicePixelsPerInch)
{
    const long long product = layoutUnits * devicePixelsPerInch;
    const long long unit = static_cast<long long>(LayoutPixelsPerInch) * unitsPerPixel;
    return static_cast<int>(product >= 0 ? (product + unit / 2) / unit : (product - unit / 2) / unit);
}

// A length or coordinate of the layout in device pixels at
// `devicePixelsPerInch`: value * dpi / 96, rounded to the nearest pixel,
// halves away from zero, as Windows' MulDiv rounds (for the layout's
// values, which are never negative, halves up). The one rounding rule of
// every layer and test. At 120 per inch: 106 -> 132.5 -> 133, 241 -> 301.25
// -> 301, 347 -> 433.75 -> 434.
constexpr int DevicePixels(int layoutPixels, int devicePixelsPerInch)
{
    return DevicePixelsOfUnits(layoutPixels, 1, devicePixelsPerInch);
}

// A rectangle in device pixels; Right and Bottom are the first column and
// row past it.
struct TDeviceRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    friend constexpr bool operator==(const TDeviceRect&, const TDeviceRect&) = default;
};

// A layout rectangle at a resolution: each edge is scaled on its own, not
// the size, so that controls that touch in the layout touch on the screen
// and a control's right edge is where the scaled layout puts it. At 120 per
// inch {106, 64, 241, 177} is 133..434 x 80..301: 301 x 221 pixels.
constexpr TDeviceRect DeviceRect(const TLayoutRect& rect, int devicePixelsPerInch)
{
    return {DevicePixels(rect.Left, devicePixelsPerInch), DevicePixels(rect.Top, devicePixelsPerInch),
            DevicePixels(rect.Left + rect.Width, devicePixelsPerInch),
            DevicePixels(rect.Top + rect.Height, devicePixelsPerInch)};
}

// How many device pixels a layout pixel covers, for what is drawn rather
// than placed (a font's size, a picture's or a circle's scale): not rounded.
constexpr double DeviceScale(int devicePixelsPerInch)
{
    return static_cast<double>(devicePixelsPerInch) / LayoutPixelsPerInch;
}

// The indicator row's rectangle in the client area: it holds the seven
// circles, from circle 1's left edge to circle 7's right edge.
constexpr TLayoutRect IndicatorRowRect()
{
    return WindowLayout[ControlId("IndicatorRow")].Plain;
}

// Circle k, k = 1..7, in the indicator row's own coordinates: where a layer
// that gives the row a window or an image of its own draws it.
constexpr TLayoutRect IndicatorCircleInRow(int k)
{
    const TLayoutRect circle = IndicatorCircle(k);
    const TLayoutRect row = IndicatorRowRect();
    return {circle.Left - row.Left, circle.Top - row.Top, circle.Width, circle.Height};
}

// Circle k's device pixels in the client area: its own layout edges
// scaled, like every other control's. The row's edges are the first
// circle's left and the last one's right, so every circle lies inside the
// row's device rectangle at any resolution (placing a circle by its edges
// scaled within the row would, at 139 per inch for one, put the last
// circle's right edge a pixel beyond the row's).
constexpr TDeviceRect DeviceIndicatorCircle(int k, int devicePixelsPerInch)
{
    return DeviceRect(IndicatorCircle(k), devicePixelsPerInch);
}

// The same pixels in the row's own device coordinates: where a layer that
// gives the row a window or an image of its own draws circle k.
constexpr TDeviceRect DeviceIndicatorCircleInRow(int k, int devicePixelsPerInch)
{
    const TDeviceRect row = DeviceRect(IndicatorRowRect(), devicePixelsPerInch);
    const TDeviceRect circle = DeviceIndicatorCircle(k, devicePixelsPerInch);
    return {circle.Left - row.Left, circle.Top - row.Top, circle.Right - row.Left, circle.Bottom - row.Top};
}

} // namespace nazwij
