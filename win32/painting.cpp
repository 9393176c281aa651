#include "painting.h"

namespace nazwij::win32 {

void ShowImage(HDC dc, int left, int top, const TWindowImage& image)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.Width;
    info.bmiHeader.biHeight = -image.Height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(image.Width), static_cast<DWORD>(image.Height), 0, 0, 0,
                      static_cast<UINT>(image.Height), image.Bytes.data(), &info, DIB_RGB_COLORS);
}

} // namespace nazwij::win32
