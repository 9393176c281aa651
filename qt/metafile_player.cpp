#include "metafile_player.h"

#include "playback.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <cmath>

namespace nazwij {
namespace {

QColor ColourOf(TColourRef colour)
{
    return QColor(colour.Red, colour.Green, colour.Blue);
}

QPen PenOf(const std::optional<TPlayPen>& pen)
{
    if (!pen)
        return QPen(Qt::NoPen);
    QPen result(ColourOf(pen->Colour));
    result.setCapStyle(Qt::RoundCap);
    result.setJoinStyle(Qt::RoundJoin);
    result.setCosmetic(pen->OnePixel);
    result.setWidthF(pen->Width);
    return result;
}

QBrush BrushOf(const std::optional<TColourRef>& brush)
{
    return brush ? QBrush(ColourOf(*brush)) : QBrush(Qt::NoBrush);
}

QPolygonF Ring(std::span<const TPoint16> points)
{
    QPolygonF ring;
    ring.reserve(static_cast<qsizetype>(points.size()));
    for (TPoint16 point : points)
        ring.append(QPointF(point.X, point.Y));
    return ring;
}

} // namespace

void PlayMetafile(const TMetafile& metafile, QPainter& painter, const QRectF& target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, PlayAntialiased);
    const QTransform base = painter.transform();
    const double devicePixelRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const double deviceScale = std::sqrt(std::abs(base.determinant())) * devicePixelRatio;
    const TTargetRect into{target.x(), target.y(), target.width(), target.height()};

    PlayShapes(metafile, into, deviceScale, [&](const TPlayShape& shape) {
        const TAffine& map = shape.Map;
        painter.setTransform(QTransform(map.ScaleX, 0, 0, map.ScaleY, map.OffsetX, map.OffsetY) * base);
        painter.setPen(PenOf(shape.Pen));
        painter.setBrush(BrushOf(shape.Brush));
        const auto fillRule = shape.FillMode == TFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill;
        switch (shape.Kind) {
        case TShapeKind::Polyline: painter.drawPolyline(Ring(shape.Points)); break;
        case TShapeKind::Polygon: painter.drawPolygon(Ring(shape.Points), fillRule); break;
        case TShapeKind::PolyPolygon: {
            QPainterPath path;
            path.setFillRule(fillRule);
            std::size_t first = 0;
            for (const std::uint32_t size : shape.RingSizes) {
                QPolygonF polygon = Ring(shape.Points.subspan(first, size));
                if (shape.CloseEachRing && !polygon.isEmpty())
                    polygon.append(polygon.front());
                path.addPolygon(polygon);
                path.closeSubpath();
                first += size;
            }
            painter.drawPath(path);
            break;
        }
        }
    });
    painter.restore();
}

} // namespace nazwij
