#include "controls.h"

#include "colours.h"
#include "metafile_player.h"

#include <QPaintEvent>
#include <QPainter>

namespace nazwij {

TPictureBox::TPictureBox(const TMetafile* picture, QWidget* parent)
    : QWidget(parent), picture_(picture), naturalSize_(picture ? picture->NaturalSize(LayoutPixelsPerInch) : TPixelSize{})
{
    setFocusPolicy(Qt::NoFocus);
}

QRect TPictureBox::PictureRect() const
{
    const TLayoutRect place = PictureInBox({naturalSize_.Width, naturalSize_.Height}, {width(), height()});
    return QRect(place.Left, place.Top, place.Width, place.Height);
}

void TPictureBox::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    QPainter painter(this);
    painter.setClipRect(rect());
    PlayMetafile(*picture_, painter, QRectF(PictureRect()));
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

TFormButton::TFormButton(const QString& caption, const QFont& font, QWidget* parent) : QPushButton(caption, parent)
{
    setFont(font);
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

TIndicatorRow::TIndicatorRow(const QRect& row, const TFormModel& model, QWidget* parent)
    : QWidget(parent), model_(model)
{
    setGeometry(row);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Inside a status bar, Orca speaks a notification without the word
    // "notification" before it.
    announcement_ = new TAnnouncement(this);
    announcement_->setGeometry(rect());
}

QRect TIndicatorRow::CircleRect(int k)
{
    const TLayoutRect circle = IndicatorCircleInRow(k);
    return QRect(circle.Left, circle.Top, circle.Width, circle.Height);
}

void TIndicatorRow::PaintCircle(int k)
{
    // repaint() paints and flushes the circle before it returns, so it is on
    // screen at once.
    repaint(CircleRect(k));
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
    painter.setPen(QPen(ColourOf(IndicatorOutline), IndicatorOutlineWidth));
    const double inset = IndicatorOutlineInset;
    for (int k = 1; k <= PictureCount; ++k) {
        painter.setBrush(ColourOf(model_.CircleColour(k)));
        painter.drawEllipse(QRectF(CircleRect(k)).adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();
}

} // namespace nazwij
