// Putting the form's images of the picture boxes and the indicator row on
// the screen: the software player has drawn them antialiased, as the Linux
// build draws them (form/window_image.h); here they are only shown.
#pragma once

#include "window_image.h"

#include <windows.h>

namespace nazwij::win32 {

// Puts an image in blue, green, red, alpha order on the DC with its
// top-left corner at (left, top), in one piece.
void ShowImage(HDC dc, int left, int top, const TWindowImage& image);

} // namespace nazwij::win32
