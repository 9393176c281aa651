// What the window tells assistive technology such as a screen reader, through
// Windows' accessibility services (MSAA and UI Automation): each control's
// Polish name and role from the layout, the marks of the last check as the
// indicator row's description, and an announcement after each check and
// each clearing, made through a polite live region.
#pragma once

#include "layout.h"

#include <windows.h>
#include <oleacc.h>

#include <string>

namespace nazwij::win32 {

class TAccessibility {
public:
    TAccessibility();
    ~TAccessibility();
    TAccessibility(const TAccessibility&) = delete;
    TAccessibility& operator=(const TAccessibility&) = delete;

    // The control's name (where the layout gives one) and role.
    void Describe(HWND control, const TControlPlace& place);
    void SetDescription(HWND control, const std::wstring& text);
    // A hidden element inside `parent` that carries the announcements.
    void MakeAnnouncer(HWND parent);
    void Announce(const std::wstring& text);

    // Whether Windows offers the services here (Wine may not).
    bool Available() const { return services_ != nullptr; }

private:
    void SetText(HWND control, const MSAAPROPID& property, const std::wstring& text);

    IAccPropServices* services_ = nullptr;
    bool comStarted_ = false;
    HWND announcer_ = nullptr;
};

} // namespace nazwij::win32
