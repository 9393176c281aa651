// Prints the frame around a running program's window, measured on the
// window itself: "LEFT TOP WIDTH HEIGHT", the client area's offset from the
// outer rectangle and how much narrower and lower it is. Each Wine release
// draws a frame of its own, so the tests measure it rather than keep a
// table. The window is found by its window class, within ten seconds.
#include <windows.h>

#include <cstdio>

int wmain()
{
    // Aware of each monitor's resolution, as the programs are: the
    // rectangles are then in the screen's own pixels.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    HWND form = nullptr;
    for (int tries = 0; tries < 100 && !form; ++tries) {
        form = FindWindowW(L"NazwijForm", nullptr);
        if (!form)
            Sleep(100);
    }
    if (!form) {
        std::fputs("no window of class NazwijForm\n", stderr);
        return 1;
    }
    RECT outer{}, client{};
    POINT origin{0, 0};
    if (!GetWindowRect(form, &outer) || !GetClientRect(form, &client) || !ClientToScreen(form, &origin)) {
        std::fputs("the window's rectangles could not be read\n", stderr);
        return 1;
    }
    // A scroll bar that shows takes from the client rectangle, but it is not
    // frame: counted as frame, it would hide a window that opens too small.
    const UINT dpi = GetDpiForWindow(form);
    const LONG style = GetWindowLongW(form, GWL_STYLE);
    const long scrollWidth = (style & WS_VSCROLL) ? GetSystemMetricsForDpi(SM_CXVSCROLL, dpi) : 0;
    const long scrollHeight = (style & WS_HSCROLL) ? GetSystemMetricsForDpi(SM_CYHSCROLL, dpi) : 0;
    std::printf("%ld %ld %ld %ld\n", origin.x - outer.left, origin.y - outer.top,
                (outer.right - outer.left) - client.right - scrollWidth,
                (outer.bottom - outer.top) - client.bottom - scrollHeight);
    return 0;
}
