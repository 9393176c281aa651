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
    // Shift+Tab arrives as Backtab, with Shift held.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return TKey::Tab;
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

TForm1::TForm1(const TEdition& edition, std::vector<TMetafile> pictures)
    : edition_(edition), form_(edition, std::move(pictures), *this)
{
    InstallAccessibleRoles();
    setWindowTitle(ToQString(edition.Caption));
    setFont(FontFor(TFontRole::Default));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    client_ = new TFormClient(this);
    setWidget(client_);
    form_.Make();
    // Qt's own focus chain, which it follows when a widget with the focus
    // hides, is the table's tab order too.
    for (std::size_t i = 1; i < TabOrder.size(); ++i)
        setTabOrder(controls_.at(TabOrder[i - 1]), controls_.at(TabOrder[i]));
    resize(WindowOuterSize);
}

void TForm1::Keep(const TControlToMake& control, QWidget* widget)
{
    widget->setObjectName(ObjectName(control.Place.Name));
    if (!control.Place.AccessibleName.empty())
        widget->setAccessibleName(ToQString(control.Place.AccessibleName));
    controls_.at(control.Id) = widget;
    widget->setVisible(control.State.Shown);
    widget->setEnabled(control.State.Enabled);
    // Keys reach the form before the control that has the focus.
    if (control.Place.TabStop != NoTabStop)
        widget->installEventFilter(this);
}

void TForm1::MakePicture(const TControlToMake& control)
{
    auto* box = new TPictureBox(form_.Picture(control.Place.Number), client_);
    box->setGeometry(ToQRect(control.Rect));
    Keep(control, box);
}

void TForm1::MakeText(const TControlToMake& control)
{
    const QRect rect = ToQRect(control.Rect);
    auto* label = new TStaticText(ToQString(control.Text), FontFor(control.Place.Font), ColourOf(*control.Place.Ink),
                                  client_);
    label->setGeometry(control.Place.Width == TLayoutWidth::FitsText
                           ? QRect(rect.topLeft(), QSize(FittedWidthOf(control.Place, edition_), rect.height()))
                           : rect);
    Keep(control, label);
}

void TForm1::MakeField(const TControlToMake& control)
{
    auto* edit = new QLineEdit(client_);
    edit->setFont(FontFor(control.Place.Font));
    edit->setGeometry(ToQRect(control.Rect));
    // Qt's line edit has a limit of its own, of 32767 letters.
    edit->setMaxLength(FieldLengthLimit ? static_cast<int>(*FieldLengthLimit) : std::numeric_limits<int>::max());
    Keep(control, edit);
    SetFieldColour(edit, control.State.FieldColour);
    SetFieldInk(edit, form_.Model(), control.Id);
}

void TForm1::MakeButton(const TControlToMake& control)
{
    auto* button = new TFormButton(ToQString(control.Text), FontFor(control.Place.Font), client_);
    button->setGeometry(ToQRect(control.Rect));
    Keep(control, button);
    const TControlId id = control.Id;
    connect(button, &QAbstractButton::clicked, this, [this, id] { form_.Click(id); });
}

void TForm1::MakeIndicatorRow(const TControlToMake& control)
{
    Keep(control, new TIndicatorRow(ToQRect(control.Rect), form_.Model(), client_));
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

void TForm1::SetFieldInk(QLineEdit* field, const TFormModel& model, TControlId id)
{
    // The letters take the model's ink in the colour groups the field's
    // state paints with.
    QPalette palette = field->palette();
    const QColor ink = ColourOf(model.FieldInk(id));
    if (model.State(id).Enabled) {
        palette.setColor(QPalette::Active, QPalette::Text, ink);
        palette.setColor(QPalette::Inactive, QPalette::Text, ink);
    } else {
        palette.setColor(QPalette::Disabled, QPalette::Text, ink);
    }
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
    form_.Click(ControlId("ButtonNastepny"));
}

void TForm1::ButtonSprawdzClick()
{
    form_.Click(ControlId("ButtonSprawdz"));
}

void TForm1::ButtonWyczyscClick()
{
    form_.Click(ControlId("ButtonWyczysc"));
}

void TForm1::ButtonZakonczClick()
{
    form_.Click(ControlId("ButtonZakoncz"));
}

TText TForm1::FieldText(TControlId field) const
{
    return ToText(Control<QLineEdit>(field)->text());
}

void TForm1::Apply(const TFormChange& change, const TFormModel& model)
{
    using namespace form_change;
    std::visit(Overloaded{
                   [this](const SetShown& item) { controls_.at(item.Control)->setVisible(item.Shown); },
                   [this, &model](const SetEnabled& item) {
                       controls_.at(item.Control)->setEnabled(item.Enabled);
                       if (WindowLayout[item.Control].Kind == TControlKind::Field)
                           SetFieldInk(Control<QLineEdit>(item.Control), model, item.Control);
                   },
                   [this](const form_change::SetFieldColour& item) {
                       SetFieldColour(Control<QLineEdit>(item.Control), item.Colour);
                   },
                   // setText, unlike clear(), also drops the field's undo
                   // history: a cleared quiz starts afresh.
                   [this](const EmptyText& item) { Control<QLineEdit>(item.Control)->setText(QString()); },
                   [this](const form_change::PaintCircle& item) { IndicatorRow()->PaintCircle(item.k); },
                   [this](const SetDescription& item) {
                       controls_.at(item.Control)->setAccessibleDescription(ToQString(item.Text));
                   },
                   [this](const Announce& item) { IndicatorRow()->Announcement()->Announce(ToQString(item.Text)); },
                   [this](const MoveFocus& item) {
                       // Qt shows the focus of a key's move, and a line edit
                       // selects its text when Tab moves the focus into it.
                       QWidget* control = controls_.at(item.Control);
                       control->setFocus(item.By == TFocusBy::Keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
                       if (item.By == TFocusBy::Keyboard && WindowLayout[item.Control].Kind == TControlKind::Field)
                           static_cast<QLineEdit*>(control)->selectAll();
                   },
                   [this](const CloseWindow&) { close(); },
               },
               change);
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
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress) {
        const auto row = std::find(controls_.begin(), controls_.end(), static_cast<QWidget*>(watched));
        if (row != controls_.end()) {
            const auto id = static_cast<TControlId>(row - controls_.begin());
            if (event->type() == QEvent::FocusIn) {
                form_.FocusTaken(id);
            } else {
                const auto* key = static_cast<QKeyEvent*>(event);
                if (form_.Key(id, KeyOf(key->key()), ModifiersOf(key->modifiers()),
                              key->isAutoRepeat() ? TKeyRepeat::AutoRepeat : TKeyRepeat::First))
                    return true;
            }
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    form_.Closing();
    QScrollArea::closeEvent(event);
}

} // namespace nazwij
