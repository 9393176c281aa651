#include "main_window.h"

#include "colours.h"
#include "fonts.h"
#include "overloaded.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <limits>

namespace nazwij {

namespace {

// A closed field keeps showing its text: the style's grey for disabled text
// would all but vanish on silver.
constexpr QColor DisabledFieldText{96, 96, 96};

QString ObjectName(std::string_view name)
{
    // A string_view need not end in a null character, so the length goes along with the pointer.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The control of the layout with this name, which the window has made.
template <class T>
T* ChildNamed(const QWidget& parent, std::string_view name)
{
    // Most of the controls' own classes carry no meta-object, so findChild
    // cannot tell them by type; the name is unique.
    T* child = dynamic_cast<T*>(parent.findChild<QWidget*>(ObjectName(name), Qt::FindDirectChildrenOnly));
    // Q_ASSERT is compiled out of release builds; there a name without a matching control yields a
    // null pointer, so names must come from the layout table.
    Q_ASSERT(child);
    return child;
}

// The client area: the face colour under the controls.
class TFormClient : public QWidget {
public:
    explicit TFormClient(QWidget* parent) : QWidget(parent)
    {
        setAutoFillBackground(true);
        // The scroll area stretches this widget with the viewport but not below its minimum size,
        // so scroll bars appear once the viewport is smaller than 516 by 358.
        setMinimumSize(ControlsExtent);
        setFocusPolicy(Qt::NoFocus);
    }
};

} // namespace

QString ToQString(std::u32string_view text)
{
    // A character beyond U+FFFF becomes two QChars, so the result can be longer than the input.
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

TText ToText(const QString& text)
{
    return text.toStdU32String();
}

std::unique_ptr<TForm1> TForm1::Create(const TEdition& edition, const TPictureSource& pictures)
{
    // Reading comes first, so a picture that cannot be read ends the call before any widget is
    // made.
    TReadPictures read = ReadPictures(pictures);
    if (read.Fault)
        return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<TForm1>(new TForm1(edition, std::move(read.Pictures)));
}

// The window keeps a reference to the edition, not a copy, so the edition must outlive it.
TForm1::TForm1(const TEdition& edition, std::vector<TMetafile> pictures)
    : edition_(edition), quiz_(edition.AnswerTexts())
{
    InstallAccessibleRoles();
    setWindowTitle(ToQString(edition.Caption));
    setFont(FontFor(TFontRole::Default));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    client_ = new TFormClient(this);
    // The scroll area takes ownership of the client and through it of every control made in
    // CreateControls.
    setWidget(client_);
    CreateControls(std::move(pictures));
    resize(WindowOuterSize);

    // Esc is caught before it reaches the control with the focus. (A window
    // shortcut would do the same only while the window is the active one,
    // and without a window manager keys arrive at windows that are not.)
    for (QLineEdit* field : edits_)
        field->installEventFilter(this);
    for (TFormButton* button : {buttonNastepny_, buttonWyczysc_, buttonZakoncz_, buttonSprawdz_})
        button->installEventFilter(this);

    // Naming this as the context object ends each connection together with the window.
    connect(buttonNastepny_, &QAbstractButton::clicked, this, [this] { ButtonNastepnyClick(); });
    connect(buttonSprawdz_, &QAbstractButton::clicked, this, [this] { ButtonSprawdzClick(); });
    connect(buttonWyczysc_, &QAbstractButton::clicked, this, [this] { ButtonWyczyscClick(); });
    connect(buttonZakoncz_, &QAbstractButton::clicked, this, [this] { ButtonZakonczClick(); });
}

// Works in two passes: the first makes one widget per row of the table in stacking order, the
// second finds the widgets again by name and fills the member pointers. The vector must hold a
// picture for each Picture row, since at() throws otherwise.
void TForm1::CreateControls(std::vector<TMetafile> pictures)
{
    const bool glossary = edition_.HasGlossary && edition_.Glossary.has_value();
    // Rows of one kind are numbered by their order in the table: the third Field row becomes
    // answer field 3.
    int picture = 0, field = 0, word = 0;
    for (const TControlPlace& place : WindowLayout) {
        const QRect rect = ToQRect(place.Rect(glossary));
        QWidget* control = nullptr;
        switch (place.Kind) {
        case TControlKind::Picture: {
            const int k = ++picture;
            auto* box = new TPictureBox(std::move(pictures.at(k - 1)), client_);
            box->setGeometry(rect);
            box->setAccessibleName(QStringLiteral("Obrazek %1 z %2").arg(k).arg(PictureCount));
            box->setVisible(k == 1);
            control = box;
            break;
        }
        case TControlKind::Text: {
            // Once the seven glossary words are placed, word is 7; the bound is tested first so
            // that later rows such as LabelDoskonale do not index past GlossaryNames.
            const bool glossaryWord = word < PictureCount && place.Name == GlossaryNames[word];
            QString text = ToQString(place.Text);
            bool visible = true;
            if (place.Name == "Label1") {
                text = ToQString(InstructionLine1);
            } else if (place.Name == "Label2") {
                text = ToQString(edition_.InstructionLine2);
            } else if (place.Name == "Label3") {
                visible = glossary;
            } else if (glossaryWord) {
                text = glossary ? ToQString(edition_.Glossary->at(word)) : QString();
                visible = glossary;
            } else if (place.Name == "LabelDoskonale") {
                visible = false;
            }
            // The ink is dereferenced unchecked, so every Text row of the table must give a
            // colour.
            auto* label = new TStaticText(text, FontFor(place.Font), ColourOf(*place.Ink, palette()), client_);
            // FitsText rows are written with width 0, so the label is measured after it has its
            // font: Label2 keeps its place 92, 32 and height 24 and gets the width of its text.
            label->setGeometry(place.Width == TLayoutWidth::FitsText
                                   ? QRect(rect.topLeft(), QSize(label->TextWidth(), rect.height()))
                                   : rect);
            label->setVisible(visible);
            // The count advances for hidden words too, or the next row's name would no longer
            // match.
            word += glossaryWord ? 1 : 0;
            control = label;
            break;
        }
        case TControlKind::Field: {
            const int k = ++field;
            auto* edit = new QLineEdit(client_);
            edit->setFont(FontFor(place.Font));
            edit->setGeometry(rect);
            edit->setAccessibleName(QStringLiteral("Odpowiedź %1").arg(k));
            // Fields have no length limit; Qt's line edit would stop at 32767.
            edit->setMaxLength(std::numeric_limits<int>::max());
            // This must precede nothing in particular but survives SetFieldColour, which starts
            // from the field's current palette and replaces only the base colour.
            QPalette fieldPalette = edit->palette();
            fieldPalette.setColor(QPalette::Disabled, QPalette::Text, DisabledFieldText);
            edit->setPalette(fieldPalette);
            edit->setEnabled(k == 1);
            SetFieldColour(edit, k == 1 ? TColour::clWindow : TColour::clSilver);
            control = edit;
            break;
        }
        case TControlKind::Button: {
            auto* button = new TFormButton(ToQString(place.Text), FontFor(place.Font), client_);
            button->setGeometry(rect);
            control = button;
            break;
        }
        case TControlKind::IndicatorRow: {
            // The circles are given in the client's coordinates and the row shifts them by its own
            // position: circle 3 lies at 136 + 72 = 208, which is 72 inside the row at 136.
            std::array<QRect, PictureCount> circles;
            for (int k = 1; k <= PictureCount; ++k)
                circles.at(k - 1) = IndicatorRect(k);
            control = new TIndicatorRow(rect, circles, client_);
            break;
        }
        }
        // The lookups below depend on this name.
        control->setObjectName(ObjectName(place.Name));
    }

    // The window keeps the controls it works with by their names.
    for (int k = 1; k <= PictureCount; ++k) {
        images_.at(k - 1) = ChildNamed<TPictureBox>(*client_, ImageNames.at(k - 1));
        edits_.at(k - 1) = ChildNamed<QLineEdit>(*client_, EditNames.at(k - 1));
        glossary_.at(k - 1) = ChildNamed<TStaticText>(*client_, GlossaryNames.at(k - 1));
    }
    label1_ = ChildNamed<TStaticText>(*client_, "Label1");
    label2_ = ChildNamed<TStaticText>(*client_, "Label2");
    labelDoskonale_ = ChildNamed<TStaticText>(*client_, "LabelDoskonale");
    buttonNastepny_ = ChildNamed<TFormButton>(*client_, "ButtonNastepny");
    buttonWyczysc_ = ChildNamed<TFormButton>(*client_, "ButtonWyczysc");
    buttonZakoncz_ = ChildNamed<TFormButton>(*client_, "ButtonZakoncz");
    buttonSprawdz_ = ChildNamed<TFormButton>(*client_, "ButtonSprawdz");
    indicatorRow_ = ChildNamed<TIndicatorRow>(*client_, "IndicatorRow");

    // Each call puts next directly after previous, so the pairs are linked from first to last. The
    // order also decides where the arrow keys lead from a button.
    QWidget* previous = edits_[0];
    for (QWidget* next :
         std::initializer_list<QWidget*>{edits_[1], edits_[2], edits_[3], edits_[4], edits_[5], edits_[6],
                                         buttonNastepny_, buttonWyczysc_, buttonZakoncz_, buttonSprawdz_}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void TForm1::SetFieldColour(QLineEdit* field, TColour colour)
{
    // A closed field shows its colour too, so every colour group gets it.
    QPalette palette = field->palette();
    // The local palette hides the method of the same name, hence this->palette(): the colour is
    // resolved against the window's palette, not the field's.
    const QColor value = ColourOf(colour, this->palette());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, value);
    field->setPalette(palette);
}

void TForm1::ShowAtStart()
{
    move(edition_.WindowLeft, edition_.WindowTop);
    // Focus given before the window is shown is remembered by Qt and takes effect when the window
    // becomes active.
    edits_[0]->setFocus(Qt::OtherFocusReason);
    show();
    activateWindow();
}

void TForm1::ButtonNastepnyClick()
{
    ApplyEffects(quiz_.Next());
}

void TForm1::ButtonSprawdzClick()
{
    TTexts texts;
    // All seven texts are handed over, those of closed fields included; field k goes to index k -
    // 1.
    for (int k = 1; k <= PictureCount; ++k)
        texts.at(k - 1) = ToText(Edit(k)->text());
    const TQuizEffects effects = quiz_.Check(texts);
    ApplyEffects(effects);
    // The congratulation counts as brought up only when this very check returned its effect, so
    // the row does not take it from an earlier one.
    const bool congratulated = std::any_of(effects.begin(), effects.end(), [](const TQuizEffect& effect) {
        return std::holds_alternative<ShowCongratulation>(effect);
    });
    // The marks are read after Check has run, so they belong to the texts just gathered.
    indicatorRow_->ShowResults(quiz_.Results(), congratulated ? TCongratulation::BroughtUp : TCongratulation::Absent);
}

void TForm1::ButtonWyczyscClick()
{
    ApplyEffects(quiz_.Clear());
    indicatorRow_->ShowUnchecked();
}

void TForm1::ButtonZakonczClick()
{
    close();
}

// Carries out the effects in the order the quiz lists them; an empty list changes nothing. The
// visitor has to accept each alternative of TQuizEffect, so a new kind of effect needs a handler
// here before the code compiles.
void TForm1::ApplyEffects(const TQuizEffects& effects)
{
    for (const TQuizEffect& effect : effects) {
        std::visit(Overloaded{
                       [this](const ShowPicture& item) { Image(item.k)->setVisible(true); },
                       [this](const HidePicture& item) { Image(item.k)->setVisible(false); },
                       [this](const EnableField& item) { Edit(item.k)->setEnabled(true); },
                       [this](const DisableField& item) { Edit(item.k)->setEnabled(false); },
                       [this](const FieldColour& item) { SetFieldColour(Edit(item.k), item.colour); },
                       [this](const EmptyField& item) {
                           // setText, unlike clear(), also drops the field's undo
                           // history: a cleared quiz starts afresh.
                           if (!Edit(item.k)->text().isEmpty())
                               Edit(item.k)->setText(QString());
                       },
                       [this](const PaintIndicator& item) { indicatorRow_->SetColour(item.k, item.colour); },
                       [this](const ShowCongratulation&) {
                           // The congratulation takes the instruction's place: it spans x from 80
                           // to 313, while Label1 spans 60 to 318 and would stick out on both
                           // sides.
                           label1_->setVisible(false);
                           label2_->setVisible(false);
                           labelDoskonale_->setVisible(true);
                       },
                   },
                   effect);
    }
}

bool TForm1::event(QEvent* event)
{
    // The base class goes first, so the scroll area has dealt with the event before the size may
    // change again.
    const bool handled = QScrollArea::event(event);
    // The frame can become known with any of these events, so each is a chance to fit. After one
    // success the flag stops further attempts, and a size chosen by the user stays.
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
    resize(WindowOuterSize - frame);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Esc presses the close button unless Shift, Ctrl or Alt is held.
        const auto held = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (key->key() == Qt::Key_Escape && held == Qt::NoModifier) {
            // Going through click() runs the same connection as a mouse press; returning true then
            // keeps the key from the focused control.
            buttonZakoncz_->click();
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace nazwij
