#include "client_accessible.h"

#include "library_function.h"

namespace nazwij::win32 {

namespace {

VARIANT ChildId(long id)
{
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

} // namespace

TClientAccessible* TClientAccessible::Create(HWND client, const TDrawnElements& drawn)
{
    // The library stays loaded: a screen reader may hold objects of it as
    // long as the program runs.
    const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    if (!oleacc)
        return nullptr;
    using TCreate = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    const auto create = LibraryFunction<TCreate>(oleacc, "CreateStdAccessibleObject");
    void* standard = nullptr;
    if (!create || FAILED(create(client, OBJID_CLIENT, IID_IAccessible, &standard)))
        return nullptr;
    return new TClientAccessible(client, drawn, static_cast<IAccessible*>(standard), oleacc,
                                 LoadLibraryW(L"oleaut32.dll"));
}

TClientAccessible::TClientAccessible(HWND client, const TDrawnElements& drawn, IAccessible* standard,
                                     HMODULE oleacc, HMODULE oleaut)
    : client_(client), drawn_(&drawn), standard_(standard)
{
    lresultFromObject_ = LibraryFunction<LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN)>(oleacc, "LresultFromObject");
    if (oleaut)
        allocString_ = LibraryFunction<BSTR(WINAPI*)(const OLECHAR*, UINT)>(oleaut, "SysAllocStringLen");
}

TClientAccessible::~TClientAccessible()
{
    standard_->Release();
}

LRESULT TClientAccessible::Answer(WPARAM wParam)
{
    return lresultFromObject_ ? lresultFromObject_(IID_IAccessible, wParam, this) : 0;
}

HRESULT TClientAccessible::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG TClientAccessible::AddRef()
{
    return ++references_;
}

ULONG TClientAccessible::Release()
{
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT TClientAccessible::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT TClientAccessible::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT TClientAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT TClientAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

int TClientAccessible::DrawnIndex(const VARIANT& child) const
{
    if (child.vt != VT_I4 || child.lVal <= CHILDID_SELF || child.lVal > Drawn())
        return -1;
    return static_cast<int>(child.lVal) - 1;
}

VARIANT TClientAccessible::Standard(const VARIANT& child) const
{
    if (child.vt != VT_I4 || child.lVal == CHILDID_SELF)
        return child;
    return ChildId(child.lVal - Drawn());
}

HRESULT TClientAccessible::Ours(HRESULT result, VARIANT* child) const
{
    if (result == S_OK && child && child->vt == VT_I4 && child->lVal != CHILDID_SELF)
        child->lVal += Drawn();
    return result;
}

HRESULT TClientAccessible::NoTextForDrawn(VARIANT child, BSTR* text,
                                          HRESULT (STDMETHODCALLTYPE IAccessible::*ask)(VARIANT, BSTR*)) const
{
    if (!text)
        return E_POINTER;
    if (DrawnIndex(child) >= 0) {
        *text = nullptr;
        return S_FALSE;
    }
    return (standard_->*ask)(Standard(child), text);
}

HRESULT TClientAccessible::get_accParent(IDispatch** parent)
{
    return standard_->get_accParent(parent);
}

HRESULT TClientAccessible::get_accChildCount(long* count)
{
    if (!count)
        return E_POINTER;
    const HRESULT result = standard_->get_accChildCount(count);
    if (SUCCEEDED(result))
        *count += Drawn();
    return result;
}

HRESULT TClientAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    if (!object)
        return E_POINTER;
    if (DrawnIndex(child) >= 0) {
        *object = nullptr; // a simple element: its parent answers for it
        return S_FALSE;
    }
    return standard_->get_accChild(Standard(child), object);
}

HRESULT TClientAccessible::get_accName(VARIANT child, BSTR* name)
{
    if (!name)
        return E_POINTER;
    if (const int index = DrawnIndex(child); index >= 0) {
        const std::wstring text = drawn_->DrawnName(index);
        *name = allocString_ ? allocString_(text.data(), static_cast<UINT>(text.size())) : nullptr;
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    return standard_->get_accName(Standard(child), name);
}

HRESULT TClientAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return NoTextForDrawn(child, value, &IAccessible::get_accValue);
}

HRESULT TClientAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return NoTextForDrawn(child, description, &IAccessible::get_accDescription);
}

HRESULT TClientAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (!role)
        return E_POINTER;
    if (const int index = DrawnIndex(child); index >= 0) {
        *role = ChildId(drawn_->DrawnRole(index));
        return S_OK;
    }
    return standard_->get_accRole(Standard(child), role);
}

HRESULT TClientAccessible::get_accState(VARIANT child, VARIANT* state)
{
    if (!state)
        return E_POINTER;
    if (const int index = DrawnIndex(child); index >= 0) {
        *state = ChildId(STATE_SYSTEM_READONLY | (drawn_->DrawnShown(index) ? 0 : STATE_SYSTEM_INVISIBLE));
        return S_OK;
    }
    return standard_->get_accState(Standard(child), state);
}

HRESULT TClientAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    return NoTextForDrawn(child, help, &IAccessible::get_accHelp);
}

HRESULT TClientAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    if (DrawnIndex(child) >= 0) {
        if (file)
            *file = nullptr;
        return S_FALSE;
    }
    return standard_->get_accHelpTopic(file, Standard(child), topic);
}

HRESULT TClientAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return NoTextForDrawn(child, shortcut, &IAccessible::get_accKeyboardShortcut);
}

HRESULT TClientAccessible::get_accFocus(VARIANT* focus)
{
    return Ours(standard_->get_accFocus(focus), focus);
}

HRESULT TClientAccessible::get_accSelection(VARIANT* selection)
{
    return Ours(standard_->get_accSelection(selection), selection);
}

HRESULT TClientAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return NoTextForDrawn(child, action, &IAccessible::get_accDefaultAction);
}

HRESULT TClientAccessible::accSelect(long flags, VARIANT child)
{
    if (DrawnIndex(child) >= 0)
        return S_FALSE; // a text takes no focus and no selection
    return standard_->accSelect(flags, Standard(child));
}

HRESULT TClientAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    if (!left || !top || !width || !height)
        return E_POINTER;
    if (const int index = DrawnIndex(child); index >= 0) {
        RECT rect = drawn_->DrawnRect(index);
        MapWindowPoints(client_, nullptr, reinterpret_cast<POINT*>(&rect), 2);
        *left = rect.left;
        *top = rect.top;
        *width = rect.right - rect.left;
        *height = rect.bottom - rect.top;
        return S_OK;
    }
    return standard_->accLocation(left, top, width, height, Standard(child));
}

HRESULT TClientAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    if (!end)
        return E_POINTER;
    const int count = Drawn();
    const int index = DrawnIndex(start);
    const bool self = start.vt == VT_I4 && start.lVal == CHILDID_SELF;
    if (self && direction == NAVDIR_FIRSTCHILD && count > 0) {
        *end = ChildId(1);
        return S_OK;
    }
    if (index >= 0) {
        if (direction == NAVDIR_NEXT && index + 1 < count) {
            *end = ChildId(index + 2);
            return S_OK;
        }
        if (direction == NAVDIR_PREVIOUS && index > 0) {
            *end = ChildId(index);
            return S_OK;
        }
        if (direction == NAVDIR_NEXT) // the first child window
            return Ours(standard_->accNavigate(NAVDIR_FIRSTCHILD, ChildId(CHILDID_SELF), end), end);
        end->vt = VT_EMPTY;
        return S_FALSE;
    }
    return Ours(standard_->accNavigate(direction, Standard(start), end), end);
}

HRESULT TClientAccessible::accHitTest(long left, long top, VARIANT* child)
{
    if (!child)
        return E_POINTER;
    POINT point{left, top};
    ScreenToClient(client_, &point);
    // The child windows lie above the texts.
    if (ChildWindowFromPointEx(client_, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT) == client_)
        for (int index = Drawn() - 1; index >= 0; --index) {
            const RECT rect = drawn_->DrawnRect(index);
            if (drawn_->DrawnShown(index) && PtInRect(&rect, point)) {
                *child = ChildId(index + 1);
                return S_OK;
            }
        }
    return Ours(standard_->accHitTest(left, top, child), child);
}

HRESULT TClientAccessible::accDoDefaultAction(VARIANT child)
{
    if (DrawnIndex(child) >= 0)
        return DISP_E_MEMBERNOTFOUND;
    return standard_->accDoDefaultAction(Standard(child));
}

HRESULT TClientAccessible::put_accName(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

HRESULT TClientAccessible::put_accValue(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

} // namespace nazwij::win32
