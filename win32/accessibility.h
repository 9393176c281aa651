// What the window tells assistive technology such as a screen reader, through
// Windows' accessibility services (MSAA and UI Automation): each control's
// Polish name and role from the layout, the marks of the last check as the
// indicator row's description, and an announcement after each check and
// each clearing, made through a polite live region.
//
// The services (COM and the property service) start only when a screen
// reader first asks one of the window's windows for its accessible object
// (WM_GETOBJECT): most starts have no screen reader, and starting them costs
// the start-up a few milliseconds and more than half a megabyte. Until
// then each name, role, description and announcement is only kept, and the
// services are given all of them as they start, before the answer.
#pragma once

#include "layout.h"

#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

namespace nazwij::win32 {

// The MSAA role of a role of the layout.
long RoleOf(TAccessibleRole role);

class TAccessibility {
public:
    TAccessibility() = default;
    ~TAccessibility();
    TAccessibility(const TAccessibility&) = delete;
    TAccessibility& operator=(const TAccessibility&) = delete;

    // The control's name (where the layout gives one) and role.
    void Describe(HWND control, const TControlPlace& place);
    void SetDescription(HWND control, const std::wstring& text);
    // A hidden element inside `parent` that carries the announcements.
    void MakeAnnouncer(HWND parent);
    void Announce(const std::wstring& text);
    HWND Announcer() const { return announcer_; }

    // Starts the services, once, and gives them what has been kept; a
    // window calls it on WM_GETOBJECT, before it answers.
    void Start();

    // Whether Windows offers the services here (Wine may not).
    bool Available() const { return services_ != nullptr; }

private:
    struct TDescribed {
        HWND Control;
        const TControlPlace* Place;
        std::wstring Description;
    };

    void SetText(HWND control, const MSAAPROPID& property, const std::wstring& text);
    void Give(const TDescribed& control);
    void GiveAnnouncer();

    HMODULE ole_ = nullptr;
    void(WINAPI* uninitialize_)() = nullptr;
    IAccPropServices* services_ = nullptr;
    bool started_ = false;
    bool comStarted_ = false;
    HWND announcer_ = nullptr;
    std::wstring announcement_;
    std::vector<TDescribed> described_;
};

} // namespace nazwij::win32
