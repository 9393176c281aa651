/*
 * Replays a metafile's display list in order through a caller's QPainter. Each shape carries its
 * own window, pen, brush and fill mode, so PlayMetafile rebuilds the transform and drawing state
 * for each one and nothing carries over from the shape before. Coordinates go from the shape's
 * window to the target rectangle, then through the transform the painter had on entry. The code
 * needs non-zero window extents and offsets that lie inside the shared ring and point arrays.
 */
#include "metafile_player.h"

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

// GDI's mapping of the window onto the viewport:
// Dx = (Lx - WindowOrgX) * ViewportExtX / WindowExtX + ViewportOrgX.
QTransform WindowToTarget(const TShape& shape, const QRectF& target)
{
    const double scaleX = target.width() / shape.WindowExtent.X;
    const double scaleY = target.height() / shape.WindowExtent.Y;
    // With origin -50, extent 100 and a target at x 10, width 200, the scale is 2 and logical 0
    // lands at 110, the middle. A negative extent mirrors the picture.
    return QTransform(scaleX, 0, 0, scaleY, target.x() - shape.WindowOrigin.X * scaleX,
                      target.y() - shape.WindowOrigin.Y * scaleY);
}

// A geometric pen with round ends and joins, as GDI draws wide pens. Width 0,
// and any width that would come out thinner than a device pixel, is drawn
// as a one-pixel cosmetic line, as GDI does.
QPen PenOf(const TPen& pen, const QTransform& world, double devicePixelRatio)
{
    if (pen.Null)
        return QPen(Qt::NoPen);
    QPen result(ColourOf(pen.Colour));
    result.setCapStyle(Qt::RoundCap);
    result.setJoinStyle(Qt::RoundJoin);
    // The root of the determinant averages unequal scales: 2 across and 8 down give 4. A mirrored
    // window makes the determinant negative, hence the abs.
    const double deviceScale = std::sqrt(std::abs(world.determinant())) * devicePixelRatio;
    if (pen.Width == 0 || pen.Width * deviceScale < 1.0) {
        result.setCosmetic(true);
        result.setWidthF(1.0);
    } else {
        result.setWidthF(pen.Width);
    }
    return result;
}

QBrush BrushOf(const TBrush& brush)
{
    return brush.Null ? QBrush(Qt::NoBrush) : QBrush(ColourOf(brush.Colour));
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
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QTransform base = painter.transform();
    const double devicePixelRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const auto points = metafile.Points();
    const auto rings = metafile.RingSizes();

    for (const TShape& shape : metafile.Shapes()) {
        // Qt applies the left factor first, so the window mapping must precede the caller's
        // transform.
        const QTransform world = WindowToTarget(shape, target) * base;
        painter.setTransform(world);
        painter.setPen(PenOf(shape.Pen, world, devicePixelRatio));
        const auto fillRule = shape.FillMode == TFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill;

        std::size_t first = shape.FirstPoint;
        switch (shape.Kind) {
        case TShapeKind::Polyline:
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(Ring(points.subspan(first, rings[shape.FirstRing])));
            break;
        case TShapeKind::Polygon:
            painter.setBrush(BrushOf(shape.Brush));
            painter.drawPolygon(Ring(points.subspan(first, rings[shape.FirstRing])), fillRule);
            break;
        case TShapeKind::PolyPolygon: {
            // All rings share one path so the fill rule works across them: under OddEvenFill, a
            // ring inside another becomes a hole.
            QPainterPath path;
            path.setFillRule(fillRule);
            for (std::uint32_t ring = 0; ring < shape.RingCount; ++ring) {
                const std::uint32_t size = rings[shape.FirstRing + ring];
                QPolygonF polygon = Ring(points.subspan(first, size));
                // The guard keeps front() off an empty ring.
                if (!polygon.isEmpty())
                    polygon.append(polygon.front());
                path.addPolygon(polygon);
                path.closeSubpath();
                // Rings lie back to back: sizes 4 and 3 from point 10 start at 10 and 14.
                first += size;
            }
            painter.setBrush(BrushOf(shape.Brush));
            painter.drawPath(path);
            break;
        }
        }
    }
    painter.restore();
}

} // namespace nazwij
