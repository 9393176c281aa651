#include "main_window.h"

#include "keys.h"
#include "overloaded.h"
#include "painting.h"
#include "text.h"
#include "text_places.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace nazwij::win32 {

namespace {

constexpr wchar_t FormClass[] = L"NazwijForm";
constexpr wchar_t ClientClass[] = L"NazwijClient";
constexpr wchar_t IndicatorClass[] = L"NazwijIndicators";

// Control identifiers start above IDOK and IDCANCEL, which the dialog keys
// send for Enter and Esc and which the window leaves alone.
constexpr int FirstControlId = 100;

RECT RectOf(const TDeviceRect& rect)
{
    return {rect.Left, rect.Top, rect.Right, rect.Bottom};
}

COLORREF ColourRef(TRgb rgb)
{
    return RGB(rgb.Red, rgb.Green, rgb.Blue);
}

COLORREF ColourRef(TColour colour)
{
    return ColourRef(RgbOf(colour));
}

std::wstring WindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

// The window takes its scroll bars when it needs them (ShowScrollBar adds
// the styles), so that its client rectangle at creation is the frame's alone.
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW;

HFONT MakeFont(TFontRole role, int dpi)
{
    const TFontStyle style = FontStyle(role);
    const std::wstring face(FontFamily.begin(), FontFamily.end());
    return CreateFontW(-DevicePixels(style.PixelSize, dpi), 0, 0, 0, style.Bold ? FW_BOLD : FW_NORMAL,
                       FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS,
                       ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str());
}

// Whether a field or a button shows its text in this role's font.
constexpr bool TakesGdiFont(TFontRole role)
{
    return std::any_of(WindowLayout.begin(), WindowLayout.end(), [role](const TControlPlace& place) {
        return (place.Kind == TControlKind::Field || place.Kind == TControlKind::Button) && place.Font == role;
    });
}

// The program carries, and loads into GDI, the regular face alone: the
// texts drawn in the bold one are images from the stored outlines.
static_assert(std::none_of(FontRoles.begin(), FontRoles.end(),
                           [](TFontRole role) { return TakesGdiFont(role) && FontStyle(role).Bold; }),
              "a field or a button in a bold role needs the bold face loaded as FONT_BOLD");

// Whether the client draws controls of this kind itself, rather than as
// windows: they only show an image, and take no focus and no input.
constexpr bool Drawn(TControlKind kind)
{
    return kind == TControlKind::Text || kind == TControlKind::Picture;
}

TKey KeyOf(WPARAM key)
{
    switch (key) {
    case VK_ESCAPE: return TKey::Escape;
    case VK_RETURN: return TKey::Return;
    case VK_TAB: return TKey::Tab;
    case VK_LEFT: return TKey::Left;
    case VK_UP: return TKey::Up;
    case VK_RIGHT: return TKey::Right;
    case VK_DOWN: return TKey::Down;
    default: return TKey::Other;
    }
}

TKeyModifiers HeldModifiers()
{
    TKeyModifiers held = TKeyModifiers::None;
    if (GetKeyState(VK_SHIFT) < 0)
        held = held | TKeyModifiers::Shift;
    if (GetKeyState(VK_CONTROL) < 0)
        held = held | TKeyModifiers::Control;
    if (GetKeyState(VK_MENU) < 0)
        held = held | TKeyModifiers::Alt;
    return held;
}

// The object that a window of this file's classes belongs to: given to
// CreateWindowExW, kept in the window's user data from WM_NCCREATE on, and
// null for the few messages that come before it.
template <class T>
T* Owner(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    return reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void RegisterClasses(HINSTANCE instance, WNDPROC form, WNDPROC client, WNDPROC control)
{
    WNDCLASSEXW classes[3]{};
    const wchar_t* names[3] = {FormClass, ClientClass, IndicatorClass};
    const WNDPROC procs[3] = {form, client, control};
    for (int i = 0; i < 3; ++i) {
        WNDCLASSEXW& c = classes[i];
        c.cbSize = sizeof c;
        c.lpfnWndProc = procs[i];
        c.hInstance = instance;
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.lpszClassName = names[i];
        if (i == 0) {
            c.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
            c.hIconSm = c.hIcon;
        }
        RegisterClassExW(&c);
    }
}

} // namespace

bool LoadBuiltInFonts()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(instance, L"FONT_REGULAR", MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL data = found ? LoadResource(instance, found) : nullptr;
    const DWORD size = found ? SizeofResource(instance, found) : 0;
    DWORD count = 0;
    return data && AddFontMemResourceEx(LockResource(data), size, nullptr, &count) && count != 0;
}

std::unique_ptr<TForm1> TForm1::Create(const TEdition& edition, std::vector<TMetafile> pictures)
{
    std::unique_ptr<TForm1> form(new TForm1(edition, std::move(pictures)));
    if (!form->window_)
        return nullptr;
    return form;
}

TForm1::TForm1(const TEdition& edition, std::vector<TMetafile> pictures)
    : edition_(edition), form_(edition, std::move(pictures), *this)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterClasses(instance, FormProc, ClientProc, ControlProc);
    faceBrush_ = CreateSolidBrush(ColourRef(TColour::clBtnFace));

    dpi_ = static_cast<int>(GetDpiForSystem());
    const std::wstring caption = Wide(edition.Caption);
    window_ = CreateWindowExW(0, FormClass, caption.c_str(), FormStyle, Scaled(edition.WindowLeft),
                              Scaled(edition.WindowTop), Scaled(WindowOuterRect.Width),
                              Scaled(WindowOuterRect.Height), nullptr, nullptr, instance, this);
    if (!window_)
        return;
    dpi_ = static_cast<int>(GetDpiForWindow(window_));
    client_ = CreateWindowExW(WS_EX_CONTROLPARENT, ClientClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                              Scaled(ControlsRect.Width), Scaled(ControlsRect.Height), window_, nullptr, instance,
                              this);
    FitOuterSizeToFrame();
    MakeFonts();
    accessibility_.MakeAnnouncer(client_);
    if (accessibility_.Announcer())
        SetWindowSubclass(accessibility_.Announcer(), NativeProc, 0, reinterpret_cast<DWORD_PTR>(this));
    form_.Make();
    // Tab order is the order of the windows below the client, which the
    // dialog keys and screen readers follow: the tab stops go first, in
    // the layout's order. Windows puts each new child window last, so the
    // announcer, made first, goes after the last tab stop, and a tab stop
    // already after the one before it stays: each move costs the first
    // frame a few tenths of a millisecond under Wine.
    const auto last = std::find_if(TabOrder.rbegin(), TabOrder.rend(), [this](TControlId id) { return controls_[id]; });
    if (accessibility_.Announcer() && last != TabOrder.rend())
        SetWindowPos(accessibility_.Announcer(), controls_[*last], 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    HWND after = nullptr;
    for (TControlId id : TabOrder) {
        if (!controls_[id])
            continue;
        if (GetWindow(controls_[id], GW_HWNDPREV) != after)
            SetWindowPos(controls_[id], after ? after : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = controls_[id];
    }
    UpdateScrolling();
}

void TForm1::FitOuterSizeToFrame()
{
    // The frame is measured on the window itself: what
    // AdjustWindowRectExForDpi reports is not always what the window gets
    // (under Wine 10, above 96 pixels per inch, its title bar is lower).
    RECT outer{}, client{};
    if (!GetWindowRect(window_, &outer) || !GetClientRect(window_, &client))
        return;
    const TLayoutSize frame{(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
    const TLayoutSize fitted =
        ClientSizeInFrame(frame, {Scaled(WindowOuterRect.Width), Scaled(WindowOuterRect.Height)},
                          {Scaled(ControlsRect.Width), Scaled(ControlsRect.Height)});
    if (fitted.Width != client.right || fitted.Height != client.bottom)
        SetWindowPos(window_, nullptr, 0, 0, fitted.Width + frame.Width, fitted.Height + frame.Height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TForm1::~TForm1()
{
    if (window_ && IsWindow(window_))
        DestroyWindow(window_);
    if (clientAccessible_) {
        clientAccessible_->Detach();
        clientAccessible_->Release();
    }
    for (HFONT font : fonts_)
        if (font)
            DeleteObject(font);
    if (faceBrush_)
        DeleteObject(faceBrush_);
    for (HBRUSH brush : brushes_)
        if (brush)
            DeleteObject(brush);
}

void TForm1::MakeFonts()
{
    // Only the fields and the buttons draw with GDI fonts: the window's own
    // texts are images drawn from the faces' outlines.
    for (std::size_t role = 0; role < fonts_.size(); ++role) {
        if (fonts_[role])
            DeleteObject(fonts_[role]);
        fonts_[role] = TakesGdiFont(static_cast<TFontRole>(role)) ? MakeFont(static_cast<TFontRole>(role), dpi_)
                                                                  : nullptr;
    }
}

RECT TForm1::ScaledRect(const TLayoutRect& rect) const
{
    return RectOf(DeviceRect(rect, dpi_));
}

TControlId TForm1::IdOf(HWND control) const
{
    if (!control)
        return WindowLayout.size();
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    return static_cast<TControlId>(found - controls_.begin());
}

HBRUSH TForm1::Brush(TColour colour)
{
    HBRUSH& brush = brushes_.at(static_cast<std::size_t>(colour));
    if (!brush)
        brush = CreateSolidBrush(ColourRef(colour));
    return brush;
}

void TForm1::MakeControl(const TControlToMake& control)
{
    // A control hidden at start is made when it first shows: most of the
    // pictures and the congratulation wait for a round, and each window
    // made costs the first frame time.
    texts_[control.Id] = Wide(control.Text);
    // The texts and the pictures are no windows: the client draws them
    // (PaintClient) and its accessible object names them.
    if (Drawn(control.Place.Kind)) {
        if (control.Place.Kind == TControlKind::Picture || !texts_[control.Id].empty())
            drawn_.push_back(control.Id);
        return;
    }
    if (control.State.Shown)
        CreateControl(control.Id);
}

HWND TForm1::CreateControl(TControlId id)
{
    // Each control is made at its place, in its font and in its present
    // state, so that nothing is moved, shown or painted twice before it
    // first shows.
    const TControlPlace& place = WindowLayout[id];
    const TControlState& state = form_.Model().State(id);
    DWORD exStyle = 0, style = WS_CHILD;
    const wchar_t* windowClass = nullptr;
    bool native = true;
    switch (place.Kind) {
    case TControlKind::Picture:
    case TControlKind::Text: return nullptr;
    case TControlKind::IndicatorRow: windowClass = IndicatorClass; native = false; break;
    case TControlKind::Field:
        windowClass = L"EDIT";
        exStyle = WS_EX_CLIENTEDGE;
        style |= ES_AUTOHSCROLL | ES_LEFT;
        break;
    case TControlKind::Button:
        windowClass = L"BUTTON";
        style |= BS_PUSHBUTTON;
        break;
    }
    if (state.Shown)
        style |= WS_VISIBLE;
    if (!state.Enabled)
        style |= WS_DISABLED;
    if (place.TabStop != NoTabStop)
        style |= WS_TABSTOP;
    const auto menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + id));
    const RECT rect = PlaceOf(id);
    const HWND made = CreateWindowExW(exStyle, windowClass, texts_[id].c_str(), style, rect.left, rect.top,
                                      rect.right - rect.left, rect.bottom - rect.top, client_, menu,
                                      GetModuleHandleW(nullptr), native ? nullptr : this);
    controls_[id] = made;
    if (!made)
        return nullptr;
    if (native) {
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[static_cast<int>(place.Font)]), FALSE);
        SetWindowSubclass(made, NativeProc, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    // 0 is the largest limit an EDIT control has.
    if (place.Kind == TControlKind::Field)
        SendMessageW(made, EM_SETLIMITTEXT, FieldLengthLimit ? static_cast<WPARAM>(*FieldLengthLimit) : 0, 0);
    accessibility_.Describe(made, place);
    return made;
}

void TForm1::CreateLater(TControlId id)
{
    // Below the others in the stacking order as if it had been made at
    // start: after the last tab stop (which go first) and after each
    // control before it in the layout.
    const HWND made = CreateControl(id);
    if (!made)
        return;
    HWND after = nullptr;
    for (TControlId stop : TabOrder)
        if (controls_[stop])
            after = controls_[stop];
    for (TControlId before = 0; before < id; ++before)
        if (controls_[before] && WindowLayout[before].TabStop == NoTabStop)
            after = controls_[before];
    SetWindowPos(made, after ? after : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm1::MakePicture(const TControlToMake& control)
{
    MakeControl(control);
}

void TForm1::MakeText(const TControlToMake& control)
{
    MakeControl(control);
}

void TForm1::MakeField(const TControlToMake& control)
{
    MakeControl(control);
}

void TForm1::MakeButton(const TControlToMake& control)
{
    MakeControl(control);
}

void TForm1::MakeIndicatorRow(const TControlToMake& control)
{
    MakeControl(control);
}

RECT TForm1::PlaceOf(TControlId id) const
{
    const TControlPlace& place = WindowLayout[id];
    TLayoutRect rect = place.Rect(edition_.ShowsGlossary());
    // A text that fits itself takes the table's width in layout pixels, as
    // on Linux, scaled with the rest.
    if (place.Width == TLayoutWidth::FitsText)
        rect.Width = FittedWidthOf(place, edition_);
    return ScaledRect(rect);
}

void TForm1::PlaceControls()
{
    for (TControlId id = 0; id < WindowLayout.size(); ++id) {
        const TControlPlace& place = WindowLayout[id];
        if (!controls_[id])
            continue;
        const RECT device = PlaceOf(id);
        SetWindowPos(controls_[id], nullptr, device.left, device.top, device.right - device.left,
                     device.bottom - device.top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (place.Kind == TControlKind::Field || place.Kind == TControlKind::Button)
            SendMessageW(controls_[id], WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[static_cast<int>(place.Font)]),
                         TRUE);
    }
}

void TForm1::ShowAtStart(int showCommand)
{
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

TText TForm1::FieldText(TControlId field) const
{
    return Text32(WindowText(controls_[field]));
}

void TForm1::PaintCircleNow(int k)
{
    // Circle k in the row's own coordinates, drawn on screen before the
    // next change is made.
    const HWND row = controls_[IndicatorRowId];
    const RECT circle = RectOf(DeviceIndicatorCircleInRow(k, dpi_));
    InvalidateRect(row, &circle, FALSE);
    UpdateWindow(row);
}

void TForm1::Apply(const TFormChange& change, const TFormModel&)
{
    using namespace form_change;
    // A control not made yet shows nothing, and takes its state from the
    // model when it is made: only showing it makes it.
    const bool made = std::visit([this](const auto& item) {
        if constexpr (requires { item.Control; })
            return controls_[item.Control] != nullptr;
        else
            return true;
    }, change);
    if (const auto* shown = std::get_if<form_change::SetShown>(&change);
        shown && Drawn(WindowLayout[shown->Control].Kind)) {
        ShowDrawn(shown->Control);
        return;
    }
    if (!made) {
        if (const auto* shown = std::get_if<form_change::SetShown>(&change); shown && shown->Shown)
            CreateLater(shown->Control);
        return;
    }
    std::visit(Overloaded{
                   [this](const SetShown& item) {
                       ShowWindow(controls_[item.Control], item.Shown ? SW_SHOWNA : SW_HIDE);
                   },
                   [this](const SetEnabled& item) { EnableWindow(controls_[item.Control], item.Enabled); },
                   // The field takes its colour and ink from the model as it
                   // paints (WM_CTLCOLOREDIT).
                   [this](const SetFieldColour& item) { InvalidateRect(controls_[item.Control], nullptr, TRUE); },
                   [this](const EmptyText& item) { SetWindowTextW(controls_[item.Control], L""); },
                   [this](const PaintCircle& item) { PaintCircleNow(item.k); },
                   [this](const SetDescription& item) {
                       accessibility_.SetDescription(controls_[item.Control], Wide(item.Text));
                   },
                   [this](const Announce& item) { accessibility_.Announce(Wide(item.Text)); },
                   [this](const MoveFocus& item) {
                       SetFocus(controls_[item.Control]);
                       if (item.By == TFocusBy::Keyboard && WindowLayout[item.Control].Kind == TControlKind::Field)
                           SendMessageW(controls_[item.Control], EM_SETSEL, 0, -1);
                   },
                   [this](const CloseWindow&) { PostMessageW(window_, WM_CLOSE, 0, 0); },
               },
               change);
}

bool TForm1::TakeKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    const TControlId id = IdOf(message.hwnd);
    if (id >= WindowLayout.size())
        return false;
    const TKeyRepeat repeat = (message.lParam & (1 << 30)) ? TKeyRepeat::AutoRepeat : TKeyRepeat::First;
    return form_.Key(id, KeyOf(message.wParam), HeldModifiers(), repeat);
}

void TForm1::UpdateScrolling()
{
    RECT area{};
    GetClientRect(window_, &area);
    const int extentX = Scaled(ControlsRect.Width), extentY = Scaled(ControlsRect.Height);
    SCROLLINFO info{sizeof info, SIF_PAGE | SIF_RANGE | SIF_POS | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
    const int width = area.right, height = area.bottom;
    scroll_.x = std::clamp<int>(scroll_.x, 0, std::max(0, extentX - width));
    scroll_.y = std::clamp<int>(scroll_.y, 0, std::max(0, extentY - height));
    ShowScrollBar(window_, SB_HORZ, width < extentX);
    ShowScrollBar(window_, SB_VERT, height < extentY);
    info.fMask = SIF_PAGE | SIF_RANGE | SIF_POS;
    info.nMax = extentX - 1;
    info.nPage = static_cast<UINT>(width);
    info.nPos = scroll_.x;
    SetScrollInfo(window_, SB_HORZ, &info, TRUE);
    info.nMax = extentY - 1;
    info.nPage = static_cast<UINT>(height);
    info.nPos = scroll_.y;
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
    GetClientRect(window_, &area);
    SetWindowPos(client_, nullptr, -scroll_.x, -scroll_.y, std::max<int>(area.right + scroll_.x, extentX),
                 std::max<int>(area.bottom + scroll_.y, extentY), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::Scroll(int bar, WPARAM request)
{
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(window_, bar, &info);
    int position = info.nPos;
    switch (LOWORD(request)) {
    case SB_LINEUP: position -= Scaled(16); break;
    case SB_LINEDOWN: position += Scaled(16); break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    default: break;
    }
    (bar == SB_HORZ ? scroll_.x : scroll_.y) = position;
    UpdateScrolling();
}

void TForm1::FormPaint(HWND row)
{
    // The seven circles in their own colours, each circle as it was last
    // painted.
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(row, &paint);
    ShowImage(dc, 0, 0, form_.Image(IdOf(row), dpi_, TPixelOrder::BlueGreenRedAlpha));
    EndPaint(row, &paint);
}

void TForm1::ShowDrawn(TControlId id)
{
    const RECT place = PlaceOf(id);
    InvalidateRect(client_, &place, FALSE);
    const auto found = std::find(drawn_.begin(), drawn_.end(), id);
    if (found != drawn_.end())
        NotifyWinEvent(form_.Model().State(id).Shown ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, client_, OBJID_CLIENT,
                       static_cast<LONG>(found - drawn_.begin()) + 1);
}

void TForm1::PaintClient()
{
    // The face, then each picture and text that shows as the form draws
    // it, where the Linux window draws it (GDI's own text drawing would hint
    // every letter and round its place), in the layout's order, later ones
    // above.
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(client_, &paint);
    FillRect(dc, &paint.rcPaint, faceBrush_);
    for (TControlId id : drawn_) {
        const RECT place = PlaceOf(id);
        RECT overlap{};
        if (!form_.Model().State(id).Shown || !IntersectRect(&overlap, &place, &paint.rcPaint))
            continue;
        ShowImage(dc, place.left, place.top,
                  WindowLayout[id].Kind == TControlKind::Picture
                      ? form_.Image(id, dpi_, TPixelOrder::BlueGreenRedAlpha)
                      : TextImage(WindowLayout[id], edition_, dpi_, TPixelOrder::BlueGreenRedAlpha, outlines_));
    }
    EndPaint(client_, &paint);
}

int TForm1::DrawnCount() const
{
    return static_cast<int>(drawn_.size());
}

std::wstring TForm1::DrawnName(int index) const
{
    const TControlId id = drawn_.at(static_cast<std::size_t>(index));
    const std::u32string_view name = WindowLayout[id].AccessibleName;
    return name.empty() ? texts_[id] : Wide(name);
}

long TForm1::DrawnRole(int index) const
{
    return RoleOf(WindowLayout[drawn_.at(static_cast<std::size_t>(index))].Role);
}

bool TForm1::DrawnShown(int index) const
{
    return form_.Model().State(drawn_.at(static_cast<std::size_t>(index))).Shown;
}

RECT TForm1::DrawnRect(int index) const
{
    return PlaceOf(drawn_.at(static_cast<std::size_t>(index)));
}

LRESULT CALLBACK TForm1::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TForm1* form = Owner<TForm1>(window, message, lParam);
    if (message == WM_NCCREATE && form)
        form->window_ = window;
    if (form)
        return form->OnFormMessage(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TForm1::OnFormMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (client_)
            UpdateScrolling();
        return 0;
    case WM_HSCROLL: Scroll(SB_HORZ, wParam); return 0;
    case WM_VSCROLL: Scroll(SB_VERT, wParam); return 0;
    case WM_DPICHANGED: {
        dpi_ = HIWORD(wParam);
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        MakeFonts();
        PlaceControls();
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateScrolling();
        InvalidateRect(window_, nullptr, TRUE);
        return 0;
    }
    case WM_ENDSESSION:
        // Nothing is saved when the session ends: the window just closes.
        if (wParam) {
            form_.Closing();
            DestroyWindow(window_);
        }
        return 0;
    case WM_CLOSE:
        form_.Closing();
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_GETOBJECT: accessibility_.Start(); break;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::ClientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (TForm1* form = Owner<TForm1>(window, message, lParam); form && form->client_ == window)
        return form->OnClientMessage(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TForm1::OnClientMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_GETOBJECT:
        accessibility_.Start();
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            if (!clientAccessible_)
                clientAccessible_ = TClientAccessible::Create(client_, *this);
            // Wine 8 passes no object to another process (its
            // LresultFromObject fails): the standard object answers then.
            if (const LRESULT answer = clientAccessible_ ? clientAccessible_->Answer(wParam) : 0; answer > 0)
                return answer;
        }
        break;
    case WM_PAINT: PaintClient(); return 0;
    case WM_COMMAND:
        // The form knows which controls act; a number outside the table is
        // none of them.
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) >= FirstControlId)
            form_.Click(static_cast<TControlId>(LOWORD(wParam) - FirstControlId));
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
        const auto control = reinterpret_cast<HWND>(lParam);
        const TControlId id = IdOf(control);
        if (id >= WindowLayout.size() || WindowLayout[id].Kind != TControlKind::Field)
            break;
        const auto dc = reinterpret_cast<HDC>(wParam);
        const TFormModel& model = form_.Model();
        const TColour colour = model.State(id).FieldColour;
        SetBkColor(dc, ColourRef(colour));
        SetTextColor(dc, ColourRef(model.FieldInk(id)));
        return reinterpret_cast<LRESULT>(Brush(colour));
    }
    default: break;
    }
    return DefWindowProcW(client_, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::NativeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR owner)
{
    TForm1* form = reinterpret_cast<TForm1*>(owner);
    switch (message) {
    case WM_GETOBJECT: form->accessibility_.Start(); break;
    case WM_PAINT: {
        const TControlId id = form->IdOf(window);
        if (!IsWindowEnabled(window) && id < WindowLayout.size() && WindowLayout[id].Kind == TControlKind::Field) {
            form->PaintClosedField(window);
            return 0;
        }
        break;
    }
    case WM_NCDESTROY: RemoveWindowSubclass(window, NativeProc, 0); break;
    default: break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void TForm1::PaintClosedField(HWND field)
{
    // A closed field stays a disabled EDIT, so that Windows itself keeps
    // the focus, the keyboard, the mouse and pasting out of it and tells a
    // screen reader it is unavailable; a read-only EDIT would take the
    // focus on a click and need each of those refused by hand. But a
    // disabled EDIT paints its text in the system's grey, whatever ink
    // WM_CTLCOLORSTATIC gives it, which all but vanishes on silver; so its
    // text is drawn here, in the field's font, where the EDIT itself puts
    // its letters (its formatting rectangle and the place of its first
    // visible character), in the core's ink on the field's colour.
    const TControlId id = IdOf(field);
    const TFormModel& model = form_.Model();
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(field, &paint);
    RECT client{};
    GetClientRect(field, &client);
    FillRect(dc, &client, Brush(model.State(id).FieldColour));
    const std::wstring text = WindowText(field);
    // For a field of one line, the first character that shows.
    const auto first = static_cast<std::size_t>(SendMessageW(field, EM_GETFIRSTVISIBLELINE, 0, 0));
    if (first < text.size()) {
        RECT format{};
        SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        const LRESULT at = SendMessageW(field, EM_POSFROMCHAR, first, 0);
        const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
        SetTextColor(dc, ColourRef(model.FieldInk(id)));
        SetBkMode(dc, TRANSPARENT);
        ExtTextOutW(dc, static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at)), ETO_CLIPPED, &format,
                    text.c_str() + first, static_cast<UINT>(text.size() - first), nullptr);
        SelectObject(dc, font);
    }
    EndPaint(field, &paint);
}

LRESULT CALLBACK TForm1::ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TForm1* form = Owner<TForm1>(window, message, lParam);
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        if (!form)
            break;
        const TControlId id = form->IdOf(window);
        if (id >= WindowLayout.size())
            break;
        switch (WindowLayout[id].Kind) {
        case TControlKind::IndicatorRow: form->FormPaint(window); return 0;
        default: break;
        }
        break;
    }
    // The row takes no mouse: a click goes to the window.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_GETOBJECT:
        if (form)
            form->accessibility_.Start();
        break;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace nazwij::win32
