#include "main_window.h"

#include "form_texts.h"
#include "geometry.h"
#include "overloaded.h"
#include "text_places.h"
#include "text_utf16.h"
#include "window_colours.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace nazwij::web {

using emscripten::val;

namespace {

val Document()
{
    return val::global("document");
}

val Text(std::u32string_view text)
{
    return val(Utf16(text));
}

val Name(std::string_view name)
{
    return val(std::string(name));
}

std::string Pixels(double value)
{
    // Enough digits that a place scaled back from device pixels lands on them.
    char text[32];
    std::snprintf(text, sizeof text, "%.6gpx", value);
    return text;
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string Css(TRgb rgb)
{
    return "rgb(" + std::to_string(rgb.Red) + "," + std::to_string(rgb.Green) + "," + std::to_string(rgb.Blue) + ")";
}

void SetRect(val element, double left, double top, double width, double height)
{
    val style = element["style"];
    style.set("left", Pixels(left));
    style.set("top", Pixels(top));
    style.set("width", Pixels(width));
    style.set("height", Pixels(height));
}

void SetFont(val element, TFontRole role)
{
    const TFontStyle font = FontStyle(role);
    val style = element["style"];
    style.set("fontSize", Pixels(font.PixelSize));
    style.set("fontWeight", std::string(font.Bold ? "700" : "400"));
}

const char* RoleOf(TAccessibleRole role)
{
    switch (role) {
    case TAccessibleRole::Graphic: return "img";
    case TAccessibleRole::StaticText: return nullptr;
    case TAccessibleRole::EditableText: return nullptr; // an <input> is a text box of itself
    case TAccessibleRole::PushButton: return nullptr; // a <button> is a button of itself
    case TAccessibleRole::StatusBar: return "status";
    }
    return nullptr;
}

TKey KeyOf(std::string_view key, unsigned long location)
{
    if (key == "Escape")
        return TKey::Escape;
    if (key == "Enter")
        return location == DOM_KEY_LOCATION_NUMPAD ? TKey::Enter : TKey::Return;
    if (key == "Tab")
        return TKey::Tab;
    if (key == "ArrowLeft")
        return TKey::Left;
    if (key == "ArrowUp")
        return TKey::Up;
    if (key == "ArrowRight")
        return TKey::Right;
    if (key == "ArrowDown")
        return TKey::Down;
    return TKey::Other;
}

TKeyModifiers ModifiersOf(const EmscriptenKeyboardEvent& event)
{
    TKeyModifiers held = TKeyModifiers::None;
    if (event.shiftKey)
        held = held | TKeyModifiers::Shift;
    if (event.ctrlKey)
        held = held | TKeyModifiers::Control;
    if (event.altKey)
        held = held | TKeyModifiers::Alt;
    return held;
}

// The window the page's listeners of the ratio and the faces reach; one a
// page.
TForm1* pageWindow = nullptr;

void RatioChanged()
{
    if (pageWindow)
        pageWindow->Fit();
}

// A listener: it is given the change event, which it needs not (embind
// refuses a call with more arguments than the function takes).
void RatioChangedAndWatch(val)
{
    RatioChanged();
    WatchDevicePixelRatio("nazwijRatioChanged");
}

} // namespace

void WatchDevicePixelRatio(const char* listener)
{
    const double ratio = val::global("devicePixelRatio").as<double>();
    val query = val::global("matchMedia")(val("(resolution: " + std::to_string(ratio) + "dppx)"));
    val options = val::object();
    options.set("once", true);
    query.call<void>("addEventListener", val("change"), val::module_property(listener), options);
}

void PutImage(val canvas, const TWindowImage& image)
{
    val bytes = val::global("Uint8ClampedArray")
                    .new_(val(emscripten::typed_memory_view(image.Bytes.size(), image.Bytes.data())));
    val data = val::global("ImageData").new_(bytes, image.Width, image.Height);
    canvas.call<val>("getContext", val("2d")).call<void>("putImageData", data, 0, 0);
}

EMSCRIPTEN_BINDINGS(nazwij_web_window)
{
    emscripten::function("nazwijRatioChanged", &RatioChangedAndWatch);
}

TForm1::TForm1(const TEdition& edition, std::vector<TMetafile> pictures, val page)
    : edition_(edition), page_(page), client_(Document().call<val>("createElement", val("div"))),
      form_(edition, std::move(pictures), *this)
{
    Document().set("title", Text(edition.Caption));
    client_.set("id", val("client"));
    // The client area: the window's face under the controls, its outer size.
    val face = Document().call<val>("createElement", val("div"));
    face.set("id", val("face"));
    face["style"].set("background", Css(RgbOf(TColour::clBtnFace)));
    SetRect(face, 0, 0, WindowOuterRect.Width, WindowOuterRect.Height);
    client_.call<void>("appendChild", face);
    page_.call<void>("appendChild", client_);
    Fit();
    form_.Make();
    // The page's order of the controls that take the focus is the model's
    // tab order, so that a screen reader's reading order and the
    // browser's own focus order (where no key reaches the model) are it.
    std::vector<TControlId> order;
    for (TControlId id = 0; id < WindowLayout.size(); ++id)
        if (WindowLayout[id].TabStop != NoTabStop && !controls_[id].isUndefined())
            order.push_back(id);
    std::sort(order.begin(), order.end(),
              [](TControlId a, TControlId b) { return WindowLayout[a].TabStop < WindowLayout[b].TabStop; });
    for (const TControlId id : order)
        client_.call<void>("appendChild", controls_[id]);
    // Moving an element takes the focus from it: it goes back where the
    // form put it.
    if (const std::optional<TControlId> focus = form_.Model().Focus())
        controls_[*focus].call<void>("focus");
    MakeLetterButtons();
    Listen();
    pageWindow = this;
    WatchDevicePixelRatio("nazwijRatioChanged");
}

val TForm1::Make(const TControlToMake& control, const char* tag, TLayoutRect rect)
{
    val element = Document().call<val>("createElement", val(tag));
    element.set("id", Name(control.Place.Name));
    element["classList"].call<void>("add", val("control"));
    if (const char* role = RoleOf(control.Place.Role))
        element.call<void>("setAttribute", val("role"), val(role));
    if (!control.Place.AccessibleName.empty())
        element.call<void>("setAttribute", val("aria-label"), Text(control.Place.AccessibleName));
    // The model's tab order is the only one: the browser's own Tab never
    // runs, and a click still gives the focus. The elements stand in that
    // order (TForm1's constructor).
    if (control.Place.TabStop != NoTabStop)
        element.set("tabIndex", 0);
    element.set("hidden", !control.State.Shown);
    SetRect(element, rect.Left, rect.Top, rect.Width, rect.Height);
    SetFont(element, control.Place.Font);
    controls_.at(control.Id) = element;
    rects_.at(control.Id) = rect;
    client_.call<void>("appendChild", element);
    return element;
}

void TForm1::MakePicture(const TControlToMake& control)
{
    Make(control, "canvas", control.Rect);
    Draw(control.Id);
}

void TForm1::MakeText(const TControlToMake& control)
{
    TLayoutRect rect = control.Rect;
    if (control.Place.Width == TLayoutWidth::FitsText)
        rect.Width = FittedWidthOf(control.Place, edition_);
    val element = Make(control, "div", rect);
    // The whole text for a screen reader, drawn nowhere; the form's image
    // of it for the eye alone.
    val spoken = Document().call<val>("createElement", val("span"));
    spoken["classList"].call<void>("add", val("spoken"));
    spoken.set("textContent", Text(control.Text));
    element.call<void>("appendChild", spoken);
    val canvas = Document().call<val>("createElement", val("canvas"));
    canvas.call<void>("setAttribute", val("aria-hidden"), val("true"));
    element.call<void>("appendChild", canvas);
    Draw(control.Id);
}

void TForm1::MakeField(const TControlToMake& control)
{
    val element = Make(control, "input", control.Rect);
    element.set("type", val("text"));
    element.call<void>("setAttribute", val("autocomplete"), val("off"));
    element.call<void>("setAttribute", val("autocapitalize"), val("off"));
    element.set("spellcheck", false);
    element.set("disabled", !control.State.Enabled);
    element["style"].set("backgroundColor", Css(RgbOf(control.State.FieldColour)));
    ShowFieldInk(control.Id);
}

void TForm1::MakeButton(const TControlToMake& control)
{
    val element = Make(control, "button", control.Rect);
    element.set("type", val("button"));
    element.set("textContent", Text(control.Text));
    element.set("disabled", !control.State.Enabled);
}

void TForm1::MakeIndicatorRow(const TControlToMake& control)
{
    val row = Make(control, "div", control.Rect);
    val canvas = Document().call<val>("createElement", val("canvas"));
    canvas.call<void>("setAttribute", val("aria-hidden"), val("true"));
    row.call<void>("appendChild", canvas);
    // What is spoken after each check: inside the row, drawn nowhere.
    announcement_ = Document().call<val>("createElement", val("div"));
    announcement_["classList"].call<void>("add", val("spoken"));
    announcement_.set("id", val("Announcement"));
    announcement_.call<void>("setAttribute", val("aria-live"), val("polite"));
    row.call<void>("appendChild", announcement_);
    Draw(control.Id);
}

void TForm1::MakeLetterButtons()
{
    val row = Document().call<val>("createElement", val("div"));
    row.set("id", val("letters"));
    row.call<void>("setAttribute", val("role"), val("group"));
    row.call<void>("setAttribute", val("aria-label"), Text(LetterButtonsName));
    SetRect(row, LetterButtonsRect.Left, LetterButtonsRect.Top, LetterButtonsRect.Width, LetterButtonsRect.Height);
    for (std::size_t i = 0; i < LetterButtons.size(); ++i) {
        const TLetterButton& letter = LetterButtons[i];
        const TLayoutRect rect = LetterButtonRect(static_cast<int>(i));
        val button = Document().call<val>("createElement", val("button"));
        button.set("type", val("button"));
        button.set("id", val("Letter" + std::to_string(i + 1)));
        button.set("textContent", Text(letter.Caption));
        button.call<void>("setAttribute", val("aria-label"), Text(letter.AccessibleName));
        // Outside the window's tab order: the window's own keys stay its own.
        button.set("tabIndex", -1);
        SetRect(button, rect.Left - LetterButtonsRect.Left, 0, rect.Width, rect.Height);
        SetFont(button, TFontRole::Big);
        row.call<void>("appendChild", button);
    }
    client_.call<void>("appendChild", row);
}

void TForm1::Listen()
{
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, &OnKeyDown);
    emscripten_set_focusin_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, &OnFocusIn);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &OnResize);
    emscripten_set_beforeunload_callback(this, &OnBeforeUnload);
    for (TControlId id = 0; id < WindowLayout.size(); ++id) {
        if (WindowLayout[id].Kind != TControlKind::Button)
            continue;
        controlTargets_[id] = {this, id};
        const std::string selector = "#" + std::string(WindowLayout[id].Name);
        emscripten_set_click_callback(selector.c_str(), &controlTargets_[id], false, &OnClick);
    }
    for (std::size_t i = 0; i < LetterButtons.size(); ++i) {
        letterTargets_[i] = {this, i};
        const std::string selector = "#Letter" + std::to_string(i + 1);
        emscripten_set_mousedown_callback(selector.c_str(), nullptr, false, &OnLetterDown);
        emscripten_set_click_callback(selector.c_str(), &letterTargets_[i], false, &OnLetterClick);
    }
}

void TForm1::Fit()
{
    const double ratio = std::max(val::global("devicePixelRatio").as<double>(), 0.25);
    val root = Document()["documentElement"];
    const double viewportWidth = root["clientWidth"].as<double>();
    const double viewportHeight = root["clientHeight"].as<double>();
    const double width = WindowOuterRect.Width;
    const double height = LetterButtonsRect.Top + LetterButtonsRect.Height;
    const double fit = std::min(viewportWidth / width, viewportHeight / height);
    // A whole number of device pixels per inch, so that every canvas has a
    // whole number of device pixels and lies on them.
    const int dpi = std::max(1, static_cast<int>(std::floor(LayoutPixelsPerInch * ratio * fit + 1e-9)));
    const double scale = dpi / (LayoutPixelsPerInch * ratio);
    // The client area's corner on a device pixel.
    const double left = std::floor((viewportWidth - width * scale) / 2 * ratio) / ratio;
    const double top = std::floor((viewportHeight - height * scale) / 2 * ratio) / ratio;
    val style = client_["style"];
    style.set("transform", "translate(" + Pixels(std::max(left, 0.0)) + "," + Pixels(std::max(top, 0.0)) +
                               ") scale(" + Number(scale) + ")");
    if (dpi == devicePixelsPerInch_)
        return;
    devicePixelsPerInch_ = dpi;
    for (TControlId id = 0; id < WindowLayout.size(); ++id)
        if (!controls_[id].isUndefined())
            Draw(id);
}

// A canvas takes its control's device rectangle at the window's resolution,
// given back in layout pixels, so that scaled it covers exactly those
// device pixels and each of its pixels is one of the screen's.
void TForm1::Place(TControlId control)
{
    const TDeviceRect device = DeviceRect(rects_[control], devicePixelsPerInch_);
    const double perPixel = static_cast<double>(LayoutPixelsPerInch) / devicePixelsPerInch_;
    val element = controls_[control];
    val canvas = CanvasOf(control);
    SetRect(element, device.Left * perPixel, device.Top * perPixel, device.Width() * perPixel,
            device.Height() * perPixel);
    if (WindowLayout[control].Kind != TControlKind::Picture)
        SetRect(canvas, 0, 0, device.Width() * perPixel, device.Height() * perPixel);
    canvas.set("width", device.Width());
    canvas.set("height", device.Height());
}

val TForm1::CanvasOf(TControlId control) const
{
    // A text's canvas follows its spoken words; the row's is its first child.
    switch (WindowLayout[control].Kind) {
    case TControlKind::Text: return controls_[control]["lastChild"];
    case TControlKind::IndicatorRow: return controls_[control]["firstChild"];
    default: return controls_[control];
    }
}

void TForm1::Draw(TControlId control)
{
    const TControlKind kind = WindowLayout[control].Kind;
    if (kind != TControlKind::Picture && kind != TControlKind::IndicatorRow && kind != TControlKind::Text)
        return;
    // One picture shows at a time: a hidden one is drawn when it shows, at
    // the resolution then in force, which spares the start six of seven.
    if (kind == TControlKind::Picture && controls_[control]["hidden"].as<bool>())
        return;
    Place(control);
    const TWindowImage image =
        kind == TControlKind::Text
            ? TextImage(WindowLayout[control], edition_, devicePixelsPerInch_, TPixelOrder::RedGreenBlueAlpha, outlines_)
            : form_.Image(control, devicePixelsPerInch_, TPixelOrder::RedGreenBlueAlpha);
    if (image.Width <= 0 || image.Height <= 0)
        return;
    PutImage(CanvasOf(control), image);
}

void TForm1::ShowFieldInk(TControlId field)
{
    const std::string ink = Css(form_.Model().FieldInk(field));
    val style = controls_[field]["style"];
    style.set("color", ink);
    // A closed field's letters keep the model's ink, not the browser's grey.
    style.call<void>("setProperty", val("-webkit-text-fill-color"), val(ink));
}

void TForm1::Apply(const TFormChange& change, const TFormModel& model)
{
    using namespace form_change;
    std::visit(Overloaded{
                   [this](const SetShown& item) {
                       controls_.at(item.Control).set("hidden", !item.Shown);
                       // A picture is drawn when it shows (Draw).
                       if (item.Shown && WindowLayout[item.Control].Kind == TControlKind::Picture)
                           Draw(item.Control);
                   },
                   [this](const SetEnabled& item) {
                       controls_.at(item.Control).set("disabled", !item.Enabled);
                       if (WindowLayout[item.Control].Kind == TControlKind::Field)
                           ShowFieldInk(item.Control);
                   },
                   [this](const SetFieldColour& item) {
                       controls_.at(item.Control)["style"].set("backgroundColor", Css(RgbOf(item.Colour)));
                   },
                   [this](const EmptyText& item) { controls_.at(item.Control).set("value", val("")); },
                   [this](const PaintCircle&) { Draw(ControlId("IndicatorRow")); },
                   [this](const SetDescription& item) {
                       controls_.at(item.Control)
                           .call<void>("setAttribute", val("aria-description"), Text(item.Text));
                   },
                   [this](const Announce& item) {
                       // A new text node each time, so that the same words
                       // twice are spoken twice.
                       announcement_.set("textContent", val(""));
                       announcement_.call<void>("appendChild",
                                                Document().call<val>("createTextNode", Text(item.Text)));
                   },
                   [this](const MoveFocus& item) {
                       val control = controls_.at(item.Control);
                       control.call<void>("focus");
                       if (item.By == TFocusBy::Keyboard && WindowLayout[item.Control].Kind == TControlKind::Field)
                           control.call<void>("select");
                   },
                   [](const CloseWindow&) {
                       // A page ends by going back to the index of editions.
                       val location = val::global("location");
                       location.call<void>("assign", location["pathname"]);
                   },
               },
               change);
    (void)model;
}

TText TForm1::FieldText(TControlId field) const
{
    return FromUtf16(controls_.at(field)["value"].as<std::u16string>());
}

std::optional<TControlId> TForm1::FocusedControl() const
{
    val active = Document()["activeElement"];
    if (active.isNull() || active.isUndefined())
        return std::nullopt;
    const std::string id = active["id"].as<std::string>();
    for (TControlId control = 0; control < WindowLayout.size(); ++control)
        if (WindowLayout[control].Name == id)
            return control;
    return std::nullopt;
}

void TForm1::TypeLetter(std::size_t button)
{
    for (int k = 1; k <= PictureCount; ++k) {
        const TControlId field = EditId(k);
        if (!form_.Model().TakesFocus(field))
            continue;
        val input = controls_[field];
        input.call<void>("setRangeText", Text(std::u32string(1, LetterButtons.at(button).Letter)),
                         input["selectionStart"], input["selectionEnd"], val("end"));
        input.call<void>("focus");
        form_.FocusTaken(field);
        return;
    }
}

EM_BOOL TForm1::OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* target)
{
    auto* window = static_cast<TForm1*>(target);
    // With the focus nowhere in the window (after a click on the page
    // around it), keys go from where the model last had it.
    const std::optional<TControlId> focused = window->FocusedControl() ? window->FocusedControl()
                                                                        : window->form_.Model().Focus();
    if (!focused)
        return false;
    return window->form_.Key(*focused, KeyOf(event->key, event->location), ModifiersOf(*event),
                             event->repeat ? TKeyRepeat::AutoRepeat : TKeyRepeat::First);
}

EM_BOOL TForm1::OnClick(int, const EmscriptenMouseEvent*, void* target)
{
    const auto* where = static_cast<const TTarget*>(target);
    where->Window->form_.Click(where->Index);
    return true;
}

EM_BOOL TForm1::OnLetterDown(int, const EmscriptenMouseEvent*, void*)
{
    // The focus stays where it is: in the field the letter goes to.
    return true;
}

EM_BOOL TForm1::OnLetterClick(int, const EmscriptenMouseEvent*, void* target)
{
    const auto* where = static_cast<const TTarget*>(target);
    where->Window->TypeLetter(where->Index);
    return true;
}

EM_BOOL TForm1::OnFocusIn(int, const EmscriptenFocusEvent* event, void* target)
{
    auto* window = static_cast<TForm1*>(target);
    if (const TControlPlace* place = ControlPlace(event->id))
        if (place->TabStop != NoTabStop)
            window->form_.FocusTaken(static_cast<TControlId>(place - WindowLayout.data()));
    return false;
}

EM_BOOL TForm1::OnResize(int, const EmscriptenUiEvent*, void* target)
{
    static_cast<TForm1*>(target)->Fit();
    return false;
}

const char* TForm1::OnBeforeUnload(int, const void*, void* target)
{
    static_cast<TForm1*>(target)->form_.Closing();
    return nullptr;
}

} // namespace nazwij::web
