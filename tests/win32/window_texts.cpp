// Prints what a window of another program says: one line for each visible
// control inside the visible window whose title starts with the given
// text, its class, its id and its text in UTF-8, with the text's line
// breaks as spaces. The installer's tests read its pages with it, whose
// titles name the page after the installer's name.
// Usage: window_texts TITLE
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring& text)
{
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

BOOL CALLBACK printControl(HWND control, LPARAM)
{
    if (!IsWindowVisible(control))
        return TRUE;
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    // WM_GETTEXT, unlike GetWindowText, reads a control of another process.
    const LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(control, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(copied));
    for (wchar_t& character : text) {
        if (character == L'\r' || character == L'\n' || character == L'\t')
            character = L' ';
    }
    std::printf("%s\t%d\t%s\n", utf8(className).c_str(), GetDlgCtrlID(control), utf8(text).c_str());
    return TRUE;
}

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK matchTitle(HWND window, LPARAM search)
{
    auto& wanted = *reinterpret_cast<Search*>(search);
    if (!IsWindowVisible(window))
        return TRUE;
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (std::wstring(title).rfind(wanted.title, 0) != 0)
        return TRUE;
    wanted.found = window;
    return FALSE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: window_texts TITLE\n", stderr);
        return 2;
    }
    Search search{argv[1]};
    EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        std::fprintf(stderr, "no window whose title starts with '%s'\n", utf8(argv[1]).c_str());
        return 1;
    }
    EnumChildWindows(search.found, printControl, 0);
    return 0;
}
