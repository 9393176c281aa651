#include "controls.h"

#include "colours.h"
#include "metafile_player.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace nazwij {

TPictureBox::TPictureBox(TMetafile picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)), naturalSize_(picture_.NaturalSize(LayoutPixelsPerInch))
{
    setFocusPolicy(Qt::NoFocus);
}

QRect TPictureBox::PictureRect() const
{
    // Integer division drops the remainder: a margin of 83.5 becomes 83 on
    // the left and 84 on the right. A picture larger than the box gets a
    // negative offset and is cut on both sides.
    const int left = (width() - naturalSize_.Width) / 2;
    const int top = (height() - naturalSize_.Height) / 2;
    return QRect(left, top, naturalSize_.Width, naturalSize_.Height);
}

void TPictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setClipRect(rect());
    PlayMetafile(picture_, painter, QRectF(PictureRect()));
}

TStaticText::TStaticText(const QString& text, const QFont& font, const QColor& colour, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    setPalette(palette);
    setFocusPolicy(Qt::NoFocus);
}

int TStaticText::TextWidth() const
{
    // Anti-aliasing lets the last letter's ink reach a pixel past the advance.
    const QFontMetrics metrics = fontMetrics();
    return qMax(metrics.horizontalAdvance(text()), metrics.tightBoundingRect(text()).right() + 1);
}

TFormButton::TFormButton(const QString& caption, const QFont& font, QWidget* parent) : QPushButton(caption, parent)
{
    setFont(font);
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
}

void TFormButton::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        event->accept();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        event->accept();
        return;
    default: QPushButton::keyPressEvent(event);
    }
}

TIndicatorRow::TIndicatorRow(const QRect& row, const std::array<QRect, PictureCount>& circles, QWidget* parent)
    : QWidget(parent), circles_(circles)
{
    colours_.fill(TColour::clWhite);
    setGeometry(row);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Wyniki"));
    setAccessibleDescription(UncheckedDescription());
    // Inside a status bar, Orca speaks a notification without the word
    // "notification" before it.
    announcement_ = new TAnnouncement(this);
    announcement_->setGeometry(rect());
}

void TIndicatorRow::SetColour(int k, TColour colour)
{
    colours_.at(k - 1) = colour;
    // repaint() paints and flushes the circle before it returns, so it is on
    // screen at once.
    repaint(CircleRect(k));
}

void TIndicatorRow::ShowUnchecked()
{
    setAccessibleDescription(UncheckedDescription());
    announcement_->Announce(UncheckedDescription());
}

void TIndicatorRow::ShowResults(const TQuiz::TResults& results, TCongratulation congratulation)
{
    setAccessibleDescription(ResultsDescription(results));
    announcement_->Announce(CheckAnnouncement(results, congratulation));
}

void TIndicatorRow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    FormPaint(painter);
}

void TIndicatorRow::FormPaint(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0));
    for (int k = 1; k <= PictureCount; ++k) {
        painter.setBrush(ColourOf(colours_.at(k - 1), palette()));
        // The outline runs along the centres of the rectangle's outermost
        // pixels, so the circle covers exactly its 24 x 24 pixels.
        painter.drawEllipse(QRectF(CircleRect(k)).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.restore();
}

} // namespace nazwij
