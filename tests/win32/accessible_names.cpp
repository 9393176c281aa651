// Prints what Windows' accessibility services tell a screen reader of each
// control of a running program's window, one line per control in creation
// order: "<window class>\t<accessible name>", in UTF-8. Run beside the
// program, under the same Wine prefix:
//   accessible_names.exe   (the window is found by its window class)
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM)
{
    wchar_t className[64] = L"";
    GetClassNameW(control, className, 64);
    std::wstring name = L"(none)";
    IAccessible* accessible = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                             reinterpret_cast<void**>(&accessible)))) {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        if (accessible->get_accName(self, &text) == S_OK && text) {
            name = text;
            SysFreeString(text);
        }
        accessible->Release();
    }
    const std::string line = Utf8(className) + "\t" + Utf8(name) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    return TRUE;
}

} // namespace

int wmain()
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWND form = FindWindowW(L"NazwijForm", nullptr);
    if (!form) {
        std::fputs("no window of class NazwijForm\n", stderr);
        return 1;
    }
    EnumChildWindows(form, PrintControl, 0);
    CoUninitialize();
    return 0;
}
