// Drawing the pictures and the indicator circles antialiased, as the Linux
// build draws them: the software renderer draws into a bitmap of the
// window's face colour, which is then put on the screen in one piece.
#pragma once

#include "layout.h"
#include "metafile.h"

#include <windows.h>

#include <array>

namespace nazwij::win32 {

// Picture `picture` at its place in a picture box of `boxSize` device
// pixels, `scale` device pixels to a layout pixel; the face shows around it.
void PaintPictureBox(HDC dc, SIZE boxSize, const TMetafile& picture, double scale);

// The row of circles: `row` is the row's rectangle in device pixels, the
// circles lie in it as IndicatorCircle places them, scaled.
void PaintIndicatorRow(HDC dc, const RECT& row, const std::array<TColour, PictureCount>& colours, double scale);

} // namespace nazwij::win32
