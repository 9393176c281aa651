#include "main_window.h"

#include "window_colours.h"
#include "overloaded.h"

#include <algorithm>

namespace nazwij::headless {

namespace {

TColourRef ColourRefOf(TRgb rgb)
{
    return {rgb.Red, rgb.Green, rgb.Blue};
}

TRasterPixel PixelOf(TRgb rgb)
{
    return OpaquePixel(ColourRefOf(rgb));
}

void FillRect(TRasterImage& image, TLayoutRect rect, TRgb rgb)
{
    const int left = std::max(rect.Left, 0), top = std::max(rect.Top, 0);
    const int right = std::min(rect.Left + rect.Width, image.Width());
    const int bottom = std::min(rect.Top + rect.Height, image.Height());
    const TRasterPixel pixel = PixelOf(rgb);
    const std::span<std::uint8_t> bytes = image.Bytes();
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const std::size_t at = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width()) +
                                        static_cast<std::size_t>(x));
            bytes[at] = pixel.Blue;
            bytes[at + 1] = pixel.Green;
            bytes[at + 2] = pixel.Red;
            bytes[at + 3] = pixel.Alpha;
        }
}

// A one-pixel frame inside the rectangle.
void FrameRect(TRasterImage& image, TLayoutRect rect, TRgb rgb)
{
    FillRect(image, {rect.Left, rect.Top, rect.Width, 1}, rgb);
    FillRect(image, {rect.Left, rect.Top + rect.Height - 1, rect.Width, 1}, rgb);
    FillRect(image, {rect.Left, rect.Top, 1, rect.Height}, rgb);
    FillRect(image, {rect.Left + rect.Width - 1, rect.Top, 1, rect.Height}, rgb);
}

// Where a control's letters would lie: a bar as wide as eight pixels a
// letter, kept off the control's edges so that the fill shows all round.
TLayoutRect InkBar(TLayoutRect rect, std::size_t letters, int margin)
{
    const int width = static_cast<int>(std::min<std::size_t>(letters, 1000)) * 8;
    return {rect.Left + margin, rect.Top + margin, std::min(width, rect.Width - 2 * margin - 4),
            rect.Height - 2 * margin - 2};
}

constexpr TRgb FrameInk{100, 100, 100};

// Puts an image the form drew at the top-left corner of the rectangle.
void Blit(TRasterImage& image, TLayoutRect rect, const TWindowImage& shown)
{
    const std::span<std::uint8_t> bytes = image.Bytes();
    for (int y = 0; y < shown.Height; ++y)
        for (int x = 0; x < shown.Width; ++x) {
            const int left = rect.Left + x, top = rect.Top + y;
            if (left < 0 || top < 0 || left >= image.Width() || top >= image.Height())
                continue;
            const std::size_t from = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(shown.Width) +
                                          static_cast<std::size_t>(x));
            const std::size_t to = 4 * (static_cast<std::size_t>(top) * static_cast<std::size_t>(image.Width()) +
                                        static_cast<std::size_t>(left));
            std::copy_n(shown.Bytes.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        bytes.begin() + static_cast<std::ptrdiff_t>(to));
        }
}

} // namespace

TForm1::TForm1(const TEdition& edition, std::vector<TMetafile> pictures) : form_(edition, std::move(pictures), *this)
{
    form_.Make();
}

void TForm1::Make(const TControlToMake& control)
{
    rects_.at(control.Id) = control.Rect;
    texts_.at(control.Id) = TText(control.Text);
}

void TForm1::MakePicture(const TControlToMake& control)
{
    Make(control);
}

void TForm1::MakeText(const TControlToMake& control)
{
    Make(control);
    // A text that fits itself is as wide as its bar of ink.
    if (control.Place.Width == TLayoutWidth::FitsText)
        rects_.at(control.Id).Width = InkBar({0, 0, 1 << 20, control.Rect.Height}, control.Text.size(), 0).Width;
}

void TForm1::MakeField(const TControlToMake& control)
{
    Make(control);
}

void TForm1::MakeButton(const TControlToMake& control)
{
    Make(control);
}

void TForm1::MakeIndicatorRow(const TControlToMake& control)
{
    Make(control);
}

void TForm1::Apply(const TFormChange& change, const TFormModel&)
{
    using namespace form_change;
    std::visit(Overloaded{
                   [](const SetShown&) {},
                   [](const SetEnabled&) {},
                   [](const SetFieldColour&) {},
                   [this](const EmptyText& item) { fields_.at(item.Control) = {}; },
                   [](const PaintCircle&) {},
                   [](const SetDescription&) {},
                   [](const Announce&) {},
                   [this](const MoveFocus& item) {
                       focus_ = item.Control;
                       TFieldEdit& field = fields_.at(item.Control);
                       field.AllSelected = item.By == TFocusBy::Keyboard && !field.Text.empty();
                   },
                   [this](const CloseWindow&) { closed_ = true; },
               },
               change);
}

TText TForm1::FieldText(TControlId field) const
{
    return fields_.at(field).Text;
}

std::optional<TControlId> TForm1::ControlAt(TLayoutPoint point) const
{
    // Later rows lie above earlier ones.
    for (TControlId id = WindowLayout.size(); id-- > 0;) {
        const TLayoutRect& rect = rects_[id];
        const bool inside = point.X >= rect.Left && point.X < rect.Left + rect.Width && point.Y >= rect.Top &&
                            point.Y < rect.Top + rect.Height;
        if (inside && form_.Model().State(id).Shown)
            return id;
    }
    return std::nullopt;
}

void TForm1::Click(TLayoutPoint point)
{
    const std::optional<TControlId> id = ControlAt(point);
    // A click on what takes no focus (a text, a picture, a closed field)
    // goes to the window, which does nothing with it.
    if (!id || !form_.Model().TakesFocus(*id))
        return;
    focus_ = *id;
    form_.FocusTaken(*id);
    if (WindowLayout[*id].Kind == TControlKind::Field) {
        TFieldEdit& field = fields_[*id];
        field.Caret = field.Text.size();
        field.AllSelected = false;
        return;
    }
    form_.Click(*id);
}

TForm1::TFieldEdit* TForm1::FocusedField()
{
    if (!focus_ || WindowLayout[*focus_].Kind != TControlKind::Field || !form_.Model().State(*focus_).Enabled)
        return nullptr;
    return &fields_[*focus_];
}

void TForm1::Insert(char32_t letter)
{
    TFieldEdit* field = FocusedField();
    if (!field)
        return;
    if (field->AllSelected) {
        field->Text.clear();
        field->Caret = 0;
        field->AllSelected = false;
    }
    field->Text.insert(field->Caret, 1, letter);
    ++field->Caret;
}

void TForm1::Press(const TKeyPress& key)
{
    if (closed_ || !focus_)
        return;
    if (form_.Key(*focus_, key.Key, key.Modifiers, TKeyRepeat::First))
        return;
    // What the toolkit's own controls do with a key the form leaves to them.
    const bool onButton = WindowLayout[*focus_].Kind == TControlKind::Button;
    if (onButton && key.Letter == U' ' && key.Modifiers == TKeyModifiers::None) {
        form_.Click(*focus_);
        return;
    }
    TFieldEdit* field = FocusedField();
    if (!field)
        return;
    switch (key.Key) {
    case TKey::Left:
        field->Caret = field->AllSelected ? 0 : (field->Caret > 0 ? field->Caret - 1 : 0);
        field->AllSelected = false;
        return;
    case TKey::Right:
        field->Caret = field->AllSelected ? field->Text.size() : std::min(field->Caret + 1, field->Text.size());
        field->AllSelected = false;
        return;
    case TKey::Other: break;
    default: return;
    }
    if (key.Letter == U'\b') {
        if (field->AllSelected) {
            field->Text.clear();
            field->Caret = 0;
            field->AllSelected = false;
        } else if (field->Caret > 0) {
            field->Text.erase(--field->Caret, 1);
        }
    } else if (key.Letter != 0 && (key.Modifiers == TKeyModifiers::None || key.Modifiers == TKeyModifiers::Shift)) {
        Insert(key.Letter);
    }
}

void TForm1::Type(std::u32string_view text)
{
    for (const char32_t letter : text)
        Press({TKey::Other, TKeyModifiers::None, letter});
}

void TForm1::CloseBox()
{
    form_.Closing();
    closed_ = true;
}

TRasterImage TForm1::Picture() const
{
    const TFormModel& model = form_.Model();
    TRasterImage image(WindowOuterRect.Width, WindowOuterRect.Height, PixelOf(RgbOf(TColour::clBtnFace)));
    for (TControlId id = 0; id < WindowLayout.size(); ++id) {
        const TControlPlace& place = WindowLayout[id];
        const TControlState& state = model.State(id);
        const TLayoutRect& rect = rects_[id];
        if (!state.Shown)
            continue;
        switch (place.Kind) {
        case TControlKind::Picture: Blit(image, rect, form_.Image(id, LayoutPixelsPerInch, TPixelOrder::BlueGreenRedAlpha)); break;
        case TControlKind::Text:
            FillRect(image, InkBar(rect, texts_[id].size(), 2), RgbOf(place.Ink.value_or(TColour::clWindowText)));
            break;
        case TControlKind::Field:
            FillRect(image, rect, RgbOf(state.FieldColour));
            FrameRect(image, rect, FrameInk);
            if (!fields_[id].Text.empty())
                FillRect(image, InkBar(rect, fields_[id].Text.size(), 6), model.FieldInk(id));
            break;
        case TControlKind::Button:
            FrameRect(image, rect, FrameInk);
            FillRect(image, InkBar(rect, texts_[id].size(), 6), RgbOf(TColour::clWindowText));
            break;
        case TControlKind::IndicatorRow:
            Blit(image, rect, form_.Image(id, LayoutPixelsPerInch, TPixelOrder::BlueGreenRedAlpha));
            break;
        }
    }
    return image;
}

} // namespace nazwij::headless
