#include "main_window.h"

#include "colours.h"
#include "fonts.h"
#include "keys.h"
#include "overloaded.h"
#include "text_places.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <limits>

namespace nazwij {

namespace {

QString ObjectName(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The client area: the face colour under the controls.
class TFormClient : public QWidget {
public:
    explicit TFormClient(QWidget* parent) : QWidget(parent)
    {
        setAutoFillBackground(true);
        setMinimumSize(ControlsExtent);
        setFocusPolicy(Qt::NoFocus);
    }
};

TKey KeyOf(int key)
{
    switch (key) {
    case Qt::Key_Escape: return TKey::Escape;
    case Qt::Key_Return: return TKey::Return;
    case Qt::Key_Enter: return TKey::Enter;
    case Qt::Key_Left: return TKey::Left;
    case Qt::Key_Up: return TKey::Up;
    case Qt::Key_Right: return TKey::Right;
    case Qt::Key_Down: return TKey::Down;
    default: return TKey::Other;
    }
}

TKeyModifiers ModifiersOf(Qt::KeyboardModifiers modifiers)
{
    TKeyModifiers held = TKeyModifiers::None;
    if (modifiers & Qt::ShiftModifier)
        held = held | TKeyModifiers::Shift;
    if (modifiers & Qt::ControlModifier)
        held = held | TKeyModifiers::Control;
    if (modifiers & Qt::AltModifier)
        held = held | TKeyModifiers::Alt;
    return held;
}

} // namespace

QString ToQString(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

TText ToText(const QString& text)
{
    return text.toStdU32String();
}

std::unique_ptr<TForm1> TForm1::Create(const TEdition& edition, const TPictureSource& pictures)
{
    TReadPictures read = ReadPictures(pictures);
    if (read.Fault)
        return nullptr;
    return std::unique_ptr<TForm1>(new TForm1(edition, std::move(read.Pictures)));
}

TForm1::TForm1(const TEdition& edition, std::vector<TMetafile> pictures) : edition_(edition), behaviour_(edition)
{
    InstallAccessibleRoles();
    setWindowTitle(ToQString(edition.Caption));
    setFont(FontFor(TFontRole::Default));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    client_ = new TFormClient(this);
    setWidget(client_);
    CreateControls(std::move(pictures));
    resize(WindowOuterSize);
    ApplyChanges(behaviour_.Start());
}

void TForm1::CreateControls(std::vector<TMetafile> pictures)
{
    for (TControlId id = 0; id < WindowLayout.size(); ++id) {
        const TControlPlace& place = WindowLayout[id];
        QWidget* control = CreateControl(place, pictures);
        control->setObjectName(ObjectName(place.Name));
        if (!place.AccessibleName.empty())
            control->setAccessibleName(ToQString(place.AccessibleName));
        controls_.at(id) = control;
        // Keys reach the window's rules before the control that has the focus.
        if (place.TabStop != NoTabStop)
            control->installEventFilter(this);
        if (place.Operation != TFormOperation::None)
            connect(static_cast<TFormButton*>(control), &QAbstractButton::clicked, this, [this, id] { Press(id); });
    }

    for (std::size_t i = 1; i < TabOrder.size(); ++i)
        setTabOrder(controls_.at(TabOrder[i - 1]), controls_.at(TabOrder[i]));
}

QWidget* TForm1::CreateControl(const TControlPlace& place, std::vector<TMetafile>& pictures)
{
    const QRect rect = ToQRect(place.Rect(edition_.ShowsGlossary()));
    switch (place.Kind) {
    case TControlKind::Picture: {
        auto* box = new TPictureBox(std::move(pictures.at(place.Number - 1)), client_);
        box->setGeometry(rect);
        return box;
    }
    case TControlKind::Text: {
        auto* label = new TStaticText(ToQString(ControlText(place, edition_)), FontFor(place.Font),
                                      ColourOf(*place.Ink), client_);
        label->setGeometry(place.Width == TLayoutWidth::FitsText
                               ? QRect(rect.topLeft(), QSize(FittedWidthOf(place, edition_), rect.height()))
                               : rect);
        return label;
    }
    case TControlKind::Field: {
        auto* edit = new QLineEdit(client_);
        edit->setFont(FontFor(place.Font));
        edit->setGeometry(rect);
        // Every text is an answer: Qt's line edit would stop at 32767 letters.
        edit->setMaxLength(std::numeric_limits<int>::max());
        QPalette fieldPalette = edit->palette();
        fieldPalette.setColor(QPalette::Disabled, QPalette::Text, ColourOf(ClosedFieldText));
        edit->setPalette(fieldPalette);
        return edit;
    }
    case TControlKind::Button: {
        auto* button = new TFormButton(ToQString(place.Text), FontFor(place.Font), client_);
        button->setGeometry(rect);
        return button;
    }
    case TControlKind::IndicatorRow: {
        std::array<QRect, PictureCount> circles;
        for (int k = 1; k <= PictureCount; ++k)
            circles.at(k - 1) = IndicatorRect(k);
        return new TIndicatorRow(rect, circles, client_);
    }
    }
    return nullptr;
}

void TForm1::SetFieldColour(QLineEdit* field, TColour colour)
{
    // A closed field shows its colour too, so every colour group gets it.
    QPalette palette = field->palette();
    const QColor value = ColourOf(colour);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, value);
    field->setPalette(palette);
}

void TForm1::ShowAtStart()
{
    move(edition_.WindowLeft, edition_.WindowTop);
    show();
    activateWindow();
}

void TForm1::ButtonNastepnyClick()
{
    Press(ControlId("ButtonNastepny"));
}

void TForm1::ButtonSprawdzClick()
{
    Press(ControlId("ButtonSprawdz"));
}

void TForm1::ButtonWyczyscClick()
{
    Press(ControlId("ButtonWyczysc"));
}

void TForm1::ButtonZakonczClick()
{
    Press(ControlId("ButtonZakoncz"));
}

void TForm1::Press(TControlId button)
{
    TTexts texts;
    for (int k = 1; k <= PictureCount; ++k)
        texts.at(k - 1) = ToText(Edit(k)->text());
    ApplyChanges(behaviour_.Press(button, texts));
}

void TForm1::ApplyChanges(const TFormChanges& changes)
{
    using namespace form_change;
    for (const TFormChange& change : changes) {
        std::visit(Overloaded{
                       [this](const SetShown& item) { controls_.at(item.Control)->setVisible(item.Shown); },
                       [this](const SetEnabled& item) { controls_.at(item.Control)->setEnabled(item.Enabled); },
                       [this](const form_change::SetFieldColour& item) {
                           SetFieldColour(Control<QLineEdit>(item.Control), item.Colour);
                       },
                       [this](const EmptyText& item) {
                           // setText, unlike clear(), also drops the field's undo
                           // history: a cleared quiz starts afresh.
                           auto* field = Control<QLineEdit>(item.Control);
                           if (!field->text().isEmpty())
                               field->setText(QString());
                       },
                       [this](const PaintCircle& item) { IndicatorRow()->SetColour(item.k, item.Colour); },
                       [this](const SetDescription& item) {
                           controls_.at(item.Control)->setAccessibleDescription(ToQString(item.Text));
                       },
                       [this](const Announce& item) { IndicatorRow()->Announcement()->Announce(ToQString(item.Text)); },
                       [this](const MoveFocus& item) { controls_.at(item.Control)->setFocus(Qt::OtherFocusReason); },
                       [this](const CloseWindow&) { close(); },
                   },
                   change);
    }
}

bool TForm1::event(QEvent* event)
{
    const bool handled = QScrollArea::event(event);
    if (!outerSizeFitted_ && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show))
        FitOuterSizeToFrame();
    return handled;
}

void TForm1::FitOuterSizeToFrame()
{
    // The outer size includes the frame, which is known only once a window
    // manager has framed the window. Without a frame the client area takes
    // the whole size, as it already does. On Wayland the frame is drawn
    // around the client area, by the compositor or as Qt's own title bar;
    // taken off the outer size, that title bar would leave the controls less
    // than their extent and show scroll bars. There the client area keeps
    // the whole size, as on X without a window manager.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    outerSizeFitted_ = true;
    const TLayoutSize client = ClientSizeInFrame({frame.width(), frame.height()});
    resize(client.Width, client.Height);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QScrollArea::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* control = static_cast<QWidget*>(watched);
    const auto row = std::find(controls_.begin(), controls_.end(), control);
    if (row == controls_.end())
        return QScrollArea::eventFilter(watched, event);
    const TControlKind kind = WindowLayout[static_cast<TControlId>(row - controls_.begin())].Kind;
    switch (KeyAction(KeyOf(key->key()), ModifiersOf(key->modifiers()), kind,
                      key->isAutoRepeat() ? TKeyRepeat::AutoRepeat : TKeyRepeat::First)) {
    case TKeyAction::Default: return QScrollArea::eventFilter(watched, event);
    case TKeyAction::PressCancelButton: Control<TFormButton>(CancelButton)->click(); return true;
    case TKeyAction::PressFocusedButton: static_cast<TFormButton*>(control)->click(); return true;
    case TKeyAction::Swallow: return true;
    case TKeyAction::FocusPrevious: focusNextPrevChild(false); return true;
    case TKeyAction::FocusNext: focusNextPrevChild(true); return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace nazwij
