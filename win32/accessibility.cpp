#include "accessibility.h"

#include "library_function.h"

#include <initguid.h>

namespace nazwij::win32 {

namespace {

// UI Automation's LiveSetting property and its value Polite, and the event
// that tells a screen reader a live region changed.
DEFINE_GUID(LiveSettingProperty, 0xc12bcd8e, 0x2a8e, 0x4950, 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb);
constexpr int LivePolite = 1;
#ifndef EVENT_OBJECT_LIVEREGIONCHANGED
constexpr DWORD EVENT_OBJECT_LIVEREGIONCHANGED = 0x8019;
#endif

} // namespace

long RoleOf(TAccessibleRole role)
{
    switch (role) {
    case TAccessibleRole::Graphic: return ROLE_SYSTEM_GRAPHIC;
    case TAccessibleRole::StaticText: return ROLE_SYSTEM_STATICTEXT;
    case TAccessibleRole::EditableText: return ROLE_SYSTEM_TEXT;
    case TAccessibleRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case TAccessibleRole::StatusBar: return ROLE_SYSTEM_STATUSBAR;
    }
    return ROLE_SYSTEM_CLIENT;
}

void TAccessibility::Start()
{
    if (started_)
        return;
    started_ = true;
    // COM's library is loaded here rather than imported: loading it, and
    // what it loads, took part of every start.
    ole_ = LoadLibraryW(L"ole32.dll");
    if (!ole_)
        return;
    using TInitialize = HRESULT(WINAPI*)(void*, DWORD);
    using TCreate = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    const auto initialize = LibraryFunction<TInitialize>(ole_, "CoInitializeEx");
    const auto create = LibraryFunction<TCreate>(ole_, "CoCreateInstance");
    uninitialize_ = LibraryFunction<void(WINAPI*)()>(ole_, "CoUninitialize");
    if (!initialize || !create || !uninitialize_)
        return;
    comStarted_ = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    void* services = nullptr;
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices, &services)))
        return;
    services_ = static_cast<IAccPropServices*>(services);
    for (const TDescribed& control : described_)
        Give(control);
    GiveAnnouncer();
}

TAccessibility::~TAccessibility()
{
    if (services_)
        services_->Release();
    if (comStarted_)
        uninitialize_();
    if (ole_)
        FreeLibrary(ole_);
}

void TAccessibility::SetText(HWND control, const MSAAPROPID& property, const std::wstring& text)
{
    if (!services_ || !control)
        return;
    services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, text.c_str());
}

void TAccessibility::Give(const TDescribed& control)
{
    if (!services_ || !control.Control)
        return;
    const TControlPlace& place = *control.Place;
    if (!place.AccessibleName.empty()) {
        std::wstring name;
        for (char32_t c : place.AccessibleName)
            name += static_cast<wchar_t>(c); // the names are all in the Basic Multilingual Plane
        SetText(control.Control, PROPID_ACC_NAME, name);
    }
    VARIANT role{}; // as VariantInit leaves it, then an integer
    role.vt = VT_I4;
    role.lVal = RoleOf(place.Role);
    services_->SetHwndProp(control.Control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
    if (!control.Description.empty())
        SetText(control.Control, PROPID_ACC_DESCRIPTION, control.Description);
}

void TAccessibility::Describe(HWND control, const TControlPlace& place)
{
    described_.push_back({control, &place, {}});
    Give(described_.back());
}

void TAccessibility::SetDescription(HWND control, const std::wstring& text)
{
    for (TDescribed& described : described_)
        if (described.Control == control)
            described.Description = text;
    SetText(control, PROPID_ACC_DESCRIPTION, text);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void TAccessibility::MakeAnnouncer(HWND parent)
{
    announcer_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 0, 0, parent, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    GiveAnnouncer();
}

void TAccessibility::GiveAnnouncer()
{
    if (!services_ || !announcer_)
        return;
    VARIANT live{};
    live.vt = VT_I4;
    live.lVal = LivePolite;
    services_->SetHwndProp(announcer_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, live);
    if (!announcement_.empty())
        SetText(announcer_, PROPID_ACC_NAME, announcement_);
}

void TAccessibility::Announce(const std::wstring& text)
{
    if (!announcer_)
        return;
    announcement_ = text;
    SetWindowTextW(announcer_, text.c_str());
    SetText(announcer_, PROPID_ACC_NAME, text);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, announcer_, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace nazwij::win32
