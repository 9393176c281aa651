// The entry point of one Windows program; the build names its edition.
#include "form_texts.h"
#include "main_window.h"
#include "pictures.h"
#include "program_edition.h"
#include "text.h"

#include <windows.h>
#include <commctrl.h>

namespace {

// Picture k is the program's resource PICTURE<k>, made from
// assets/<key>/<k>-<word>.svg.
std::vector<std::uint8_t> ResourcePicture(int k)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::wstring name = L"PICTURE" + std::to_wstring(k);
    HRSRC found = FindResourceW(instance, name.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL data = found ? LoadResource(instance, found) : nullptr;
    if (!data)
        return {};
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(data));
    return std::vector<std::uint8_t>(bytes, bytes + SizeofResource(instance, found));
}

void ShowStartFailure(const std::wstring& text)
{
    MessageBoxW(nullptr, text.c_str(), nazwij::win32::Wide(nazwij::ProgramEdition.Caption).c_str(), MB_OK | MB_ICONERROR);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    nazwij::win32::LoadBuiltInFonts();

    nazwij::TReadPictures read = nazwij::ReadPictures(ResourcePicture);
    if (read.Fault) {
        ShowStartFailure(nazwij::win32::Wide(nazwij::StartFailureMessage()));
        return 1;
    }
    const std::unique_ptr<nazwij::win32::TForm1> form =
        nazwij::win32::TForm1::Create(nazwij::ProgramEdition, std::move(read.Pictures));
    if (!form)
        return 1;
    form->ShowAtStart(showCommand);

    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1)
            return 1;
        if (form->TakeKey(message) || IsDialogMessageW(form->Window(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
