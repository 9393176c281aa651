// Tells a running program's window that the session ends, as Windows does
// when the user logs off or the system shuts down: WM_QUERYENDSESSION, then
// WM_ENDSESSION. The window is found by its window class.
#include <windows.h>

#include <cstdio>

int wmain()
{
    HWND form = FindWindowW(L"NazwijForm", nullptr);
    if (!form) {
        std::fputs("no window of class NazwijForm\n", stderr);
        return 1;
    }
    const LRESULT agreed = SendMessageW(form, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    if (!agreed) {
        std::fputs("the window refused the end of the session\n", stderr);
        return 1;
    }
    SendMessageW(form, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    return 0;
}
