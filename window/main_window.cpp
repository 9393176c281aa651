#include "main_window.h"

#include "colours.h"
#include "fonts.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace nazwij {

namespace {

template <class... Handlers>
struct TOverloaded : Handlers... {
    using Handlers::operator()...;
};

constexpr int PictureBoxTop = 64;
constexpr QSize PictureBoxSize{241, 177};
constexpr int PictureBoxLeftWithGlossary = 136;
constexpr int PictureBoxLeftPlain = 106;
constexpr int NextButtonLeftWithGlossary = 176;
constexpr int NextButtonLeftPlain = 146;

constexpr int IndicatorLeft = 136;
constexpr int IndicatorTop = 306;
constexpr int IndicatorDiameter = 24;
constexpr int IndicatorPitch = 36;

constexpr int FieldLeft = 395;
constexpr int FieldTop = 16;
constexpr int FieldPitch = 36;
constexpr QSize FieldSize{121, 28};

constexpr QColor DisabledFieldText{96, 96, 96};

constexpr int GlossaryLeft = 30;
constexpr int GlossaryTop = 90;
constexpr int GlossaryPitch = 20;

// Credit lines along the bottom edge: who made the program, and where the
// idea came from.
constexpr std::u32string_view AuthorCredit = U"Program: zespół Nazwij";
constexpr std::u32string_view IdeaCredit = U"Pomysł: szkolne zgadywanki";

// The client area: the face colour, the indicator row and the controls.
class TFormClient : public QWidget {
public:
    TFormClient(TForm1& form) : QWidget(&form), form_(form)
    {
        setAutoFillBackground(true);
        setMinimumSize(ControlsExtent);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        form_.FormPaint(painter);
    }

private:
    TForm1& form_;
};

} // namespace

QString ToQString(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

TText ToText(const QString& text)
{
    return text.toStdU32String();
}

TFormCreation TForm1::Create(const TEdition& edition, const TPictureSource& pictures)
{
    TReadPictures read = ReadPictures(pictures);
    if (read.Fault)
        return {nullptr, read.Fault};
    return {std::unique_ptr<TForm1>(new TForm1(edition, std::move(read.Pictures))), std::nullopt};
}

TForm1::TForm1(const TEdition& edition, std::vector<TMetafile> pictures)
    : edition_(edition), quiz_(edition.AnswerTexts())
{
    indicatorColours_.fill(TColour::clWhite);
    InstallAccessibleRoles();
    setWindowTitle(ToQString(edition.Caption));
    setFont(FontFor(TFontRole::Default));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    client_ = new TFormClient(*this);
    setWidget(client_);
    CreateControls(std::move(pictures));
    resize(WindowOuterSize);

    // Esc is caught before it reaches the control with the focus. (A window
    // shortcut would do the same only while the window is the active one,
    // and without a window manager keys arrive at windows that are not.)
    for (QWidget* control : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7,
                                                            ButtonNastepny, ButtonWyczysc, ButtonZakoncz,
                                                            ButtonSprawdz})
        control->installEventFilter(this);

    connect(ButtonNastepny, &QAbstractButton::clicked, this, [this] { ButtonNastepnyClick(); });
    connect(ButtonSprawdz, &QAbstractButton::clicked, this, [this] { ButtonSprawdzClick(); });
    connect(ButtonWyczysc, &QAbstractButton::clicked, this, [this] { ButtonWyczyscClick(); });
    connect(ButtonZakoncz, &QAbstractButton::clicked, this, [this] { ButtonZakonczClick(); });
}

void TForm1::CreateControls(std::vector<TMetafile> pictures)
{
    // Creation order is stacking order: later controls lie above earlier ones.
    const bool glossary = edition_.HasGlossary && edition_.Glossary.has_value();
    const int pictureLeft = glossary ? PictureBoxLeftWithGlossary : PictureBoxLeftPlain;
    const QPalette palette = this->palette();

    for (int k = 1; k <= PictureCount; ++k) {
        auto* box = new TPictureBox(std::move(pictures.at(k - 1)), client_);
        box->setGeometry(QRect(QPoint(pictureLeft, PictureBoxTop), PictureBoxSize));
        box->setAccessibleName(QStringLiteral("Obrazek %1 z %2").arg(k).arg(PictureCount));
        box->setVisible(k == 1);
        images_.at(k - 1) = box;
    }
    Image1 = images_[0];
    Image2 = images_[1];
    Image3 = images_[2];
    Image4 = images_[3];
    Image5 = images_[4];
    Image6 = images_[5];
    Image7 = images_[6];

    const QColor red = ColourOf(TColour::clRed, palette);
    const QColor maroon = ColourOf(TColour::clMaroon, palette);
    const QColor blue = ColourOf(TColour::clBlue, palette);
    const auto fitted = [](TStaticText* label, QPoint place, int height) {
        label->setGeometry(QRect(place, QSize(label->TextWidth(), height)));
    };

    Label1 = new TStaticText(ToQString(InstructionLine1), FontFor(TFontRole::Instruction), red, client_);
    Label1->setGeometry(60, 8, 258, 24);
    Label2 = new TStaticText(ToQString(edition_.InstructionLine2), FontFor(TFontRole::Instruction), red, client_);
    fitted(Label2, {92, 32}, 24);

    Label3 = new TStaticText(QStringLiteral("Słowniczek"), FontFor(TFontRole::GlossaryHeading), maroon, client_);
    Label3->setGeometry(16, 64, 95, 20);
    Label3->setVisible(glossary);
    for (int j = 1; j <= PictureCount; ++j) {
        const QString word = glossary ? ToQString(edition_.Glossary->at(j - 1)) : QString();
        auto* label = new TStaticText(word, FontFor(TFontRole::GlossaryWord), blue, client_);
        fitted(label, {GlossaryLeft, GlossaryTop + GlossaryPitch * (j - 1)}, 20);
        label->setVisible(glossary);
        glossary_.at(j - 1) = label;
    }
    Label4 = glossary_[0];
    Label5 = glossary_[1];
    Label6 = glossary_[2];
    Label7 = glossary_[3];
    Label8 = glossary_[4];
    Label9 = glossary_[5];
    Label10 = glossary_[6];

    LabelDoskonale = new TStaticText(QStringLiteral("Doskonale !!!"), FontFor(TFontRole::Congratulation), red, client_);
    LabelDoskonale->setGeometry(80, 6, 233, 44);
    LabelDoskonale->setVisible(false);

    Label12 = new TStaticText(ToQString(IdeaCredit), FontFor(TFontRole::Default), maroon, client_);
    fitted(Label12, {280, 345}, 13);
    Label11 = new TStaticText(ToQString(AuthorCredit), FontFor(TFontRole::Default), maroon, client_);
    fitted(Label11, {120, 345}, 13);

    for (int k = 1; k <= PictureCount; ++k) {
        auto* field = new QLineEdit(client_);
        field->setFont(FontFor(TFontRole::Big));
        field->setGeometry(QRect(QPoint(FieldLeft, FieldTop + FieldPitch * (k - 1)), FieldSize));
        field->setAccessibleName(QStringLiteral("Odpowiedź %1").arg(k));
        // Fields have no length limit; Qt's line edit would stop at 32767.
        field->setMaxLength(std::numeric_limits<int>::max());
        // A closed field keeps showing its text: the style's grey for
        // disabled text would all but vanish on silver.
        QPalette fieldPalette = field->palette();
        fieldPalette.setColor(QPalette::Disabled, QPalette::Text, DisabledFieldText);
        field->setPalette(fieldPalette);
        field->setEnabled(k == 1);
        SetFieldColour(field, k == 1 ? TColour::clWindow : TColour::clSilver);
        edits_.at(k - 1) = field;
    }
    Edit1 = edits_[0];
    Edit2 = edits_[1];
    Edit3 = edits_[2];
    Edit4 = edits_[3];
    Edit5 = edits_[4];
    Edit6 = edits_[5];
    Edit7 = edits_[6];

    ButtonNastepny = new TFormButton(QStringLiteral("Następny obrazek"), FontFor(TFontRole::Big), client_);
    ButtonNastepny->setGeometry(glossary ? NextButtonLeftWithGlossary : NextButtonLeftPlain, 256, 151, 33);
    ButtonWyczysc = new TFormButton(QStringLiteral("Wyczyść"), FontFor(TFontRole::Default), client_);
    ButtonWyczysc->setGeometry(16, 264, 73, 25);
    ButtonZakoncz = new TFormButton(QStringLiteral("Zakończ"), FontFor(TFontRole::Default), client_);
    ButtonZakoncz->setGeometry(16, 304, 73, 25);
    ButtonSprawdz = new TFormButton(QStringLiteral("Sprawdź"), FontFor(TFontRole::Big), client_);
    ButtonSprawdz->setGeometry(408, 288, 97, 33);

    indicatorRow_ = new TIndicatorRow(IndicatorRect(1).united(IndicatorRect(PictureCount)), client_);

    QWidget* previous = Edit1;
    for (QWidget* next : std::initializer_list<QWidget*>{Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, ButtonNastepny,
                                                         ButtonWyczysc, ButtonZakoncz, ButtonSprawdz}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void TForm1::SetFieldColour(QLineEdit* field, TColour colour)
{
    // A closed field shows its colour too, so every colour group gets it.
    QPalette palette = field->palette();
    const QColor value = ColourOf(colour, this->palette());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, value);
    field->setPalette(palette);
}

void TForm1::ShowAtStart()
{
    move(edition_.WindowLeft, edition_.WindowTop);
    Edit1->setFocus(Qt::OtherFocusReason);
    show();
    activateWindow();
}

QRect TForm1::IndicatorRect(int k)
{
    return QRect(IndicatorLeft + IndicatorPitch * (k - 1), IndicatorTop, IndicatorDiameter, IndicatorDiameter);
}

void TForm1::FormPaint(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0));
    for (int k = 1; k <= PictureCount; ++k) {
        painter.setBrush(ColourOf(indicatorColours_.at(k - 1), palette()));
        // The outline runs along the centres of the rectangle's outermost
        // pixels, so the circle covers exactly the 24 x 24 pixels.
        painter.drawEllipse(QRectF(IndicatorRect(k)).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.restore();
}

void TForm1::ButtonNastepnyClick()
{
    ApplyEffects(quiz_.Next());
}

void TForm1::ButtonSprawdzClick()
{
    TTexts texts;
    for (int k = 1; k <= PictureCount; ++k)
        texts.at(k - 1) = ToText(Edit(k)->text());
    const TQuizEffects effects = quiz_.Check(texts);
    ApplyEffects(effects);
    const bool congratulated = std::any_of(effects.begin(), effects.end(), [](const TQuizEffect& effect) {
        return std::holds_alternative<ShowCongratulation>(effect);
    });
    indicatorRow_->ShowResults(quiz_.Results(),
                               congratulated ? TCongratulation::BroughtUp : TCongratulation::Absent);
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

void TForm1::ApplyEffects(const TQuizEffects& effects)
{
    for (const TQuizEffect& effect : effects) {
        std::visit(TOverloaded{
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
                       [this](const PaintIndicator& item) {
                           indicatorFill_ = item.colour;
                           indicatorColours_.at(item.k - 1) = item.colour;
                           // repaint() paints and flushes the circle before
                           // it returns, so it is on screen at once.
                           client_->repaint(IndicatorRect(item.k));
                       },
                       [this](const ShowCongratulation&) {
                           Label1->setVisible(false);
                           Label2->setVisible(false);
                           LabelDoskonale->setVisible(true);
                       },
                   },
                   effect);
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
    // the whole size, as it already does.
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
            ButtonZakoncz->click();
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace nazwij
