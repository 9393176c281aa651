// Prints what Windows' accessibility services tell a screen reader of each
// control of a running program's window, one line per control in creation
// order: "<window class>\t<accessible name>", in UTF-8; then each simple
// element of the client area's object (the texts the client draws itself):
// "drawn\t<role>\t<shown or hidden>\t<accessible name>". Run beside the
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

VARIANT ChildId(long id)
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

void PrintDrawnElements(HWND client)
{
    IAccessible* accessible = nullptr;
    if (!client || FAILED(AccessibleObjectFromWindow(client, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                     reinterpret_cast<void**>(&accessible))))
        return;
    long count = 0;
    accessible->get_accChildCount(&count);
    for (long i = 1; i <= count; ++i) {
        IDispatch* object = nullptr;
        if (accessible->get_accChild(ChildId(i), &object) != S_FALSE || object) {
            if (object)
                object->Release();
            continue; // a child window, printed above
        }
        std::wstring name = L"(none)";
        BSTR text = nullptr;
        if (accessible->get_accName(ChildId(i), &text) == S_OK && text) {
            name = text;
            SysFreeString(text);
        }
        VARIANT role, state;
        VariantInit(&role);
        VariantInit(&state);
        accessible->get_accRole(ChildId(i), &role);
        accessible->get_accState(ChildId(i), &state);
        const bool shown = state.vt == VT_I4 && !(state.lVal & STATE_SYSTEM_INVISIBLE);
        const std::string line = "drawn\t" + std::to_string(role.vt == VT_I4 ? role.lVal : -1) + "\t" +
                                 (shown ? "shown" : "hidden") + "\t" + Utf8(name) + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    accessible->Release();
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
    PrintDrawnElements(FindWindowExW(form, nullptr, L"NazwijClient", nullptr));
    CoUninitialize();
    return 0;
}
