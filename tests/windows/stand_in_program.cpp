// A test fixture, not one of the programs: a bare Win32 window with an
// edition's caption (STAND_IN_CAPTION, from a header the build writes per
// edition) that ends with status 0 when asked to close. The installer tests
// pack nine of these in place of the real programs, so that they test the
// installer alone, and run without a Windows build.
#include <windows.h>

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"NazwijStandIn";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"NazwijStandIn", STAND_IN_CAPTION, WS_OVERLAPPEDWINDOW,
                                100, 100, 544, 390, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
