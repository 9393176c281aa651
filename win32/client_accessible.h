// The client area's accessible object: the window's own texts, which the
// client draws itself rather than as windows, as its simple children (each
// named by its text, with the layout's role, invisible while it does not
// show), before the child windows that Windows' standard object gives.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>

namespace nazwij::win32 {

// What the client draws, as the accessible object asks for it; `index`
// counts from 0.
class TDrawnElements {
public:
    virtual int DrawnCount() const = 0;
    virtual std::wstring DrawnName(int index) const = 0;
    virtual long DrawnRole(int index) const = 0;
    virtual bool DrawnShown(int index) const = 0;
    // In the client's coordinates.
    virtual RECT DrawnRect(int index) const = 0;

protected:
    ~TDrawnElements() = default;
};

class TClientAccessible final : public IAccessible {
public:
    // Null when the standard object cannot be made.
    static TClientAccessible* Create(HWND client, const TDrawnElements& drawn);
    // The window is gone: from here on the object answers as an object
    // whose window has gone.
    void Detach() { drawn_ = nullptr; }
    // What WM_GETOBJECT returns for OBJID_CLIENT.
    LRESULT Answer(WPARAM wParam);

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: none; screen readers call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override;

private:
    TClientAccessible(HWND client, const TDrawnElements& drawn, IAccessible* standard, HMODULE oleacc,
                      HMODULE oleaut);
    ~TClientAccessible();

    int Drawn() const { return drawn_ ? drawn_->DrawnCount() : 0; }
    // The drawn element a child id names, from 0, or -1 for the client
    // itself or a child of the standard object.
    int DrawnIndex(const VARIANT& child) const;
    // A child id of this object as the standard object numbers it.
    VARIANT Standard(const VARIANT& child) const;
    // A child id the standard object gave with `result`, as this object
    // numbers it; `result` passes through.
    HRESULT Ours(HRESULT result, VARIANT* child) const;
    // A text a drawn element does not have (value, description, help,
    // shortcut, default action): none for those, the standard object's
    // `ask` for the rest.
    HRESULT NoTextForDrawn(VARIANT child, BSTR* text,
                           HRESULT (STDMETHODCALLTYPE IAccessible::*ask)(VARIANT, BSTR*)) const;

    ULONG references_ = 1;
    HWND client_;
    const TDrawnElements* drawn_;
    IAccessible* standard_;
    // Both libraries are loaded at run time, with the first screen reader.
    LRESULT(WINAPI* lresultFromObject_)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
    BSTR(WINAPI* allocString_)(const OLECHAR*, UINT) = nullptr;
};

} // namespace nazwij::win32
