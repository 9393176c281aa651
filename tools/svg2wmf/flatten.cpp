#include "flatten.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace nazwij {
namespace {

// Deep enough for any curve that fits a 16-bit window: 2^16 pieces.
constexpr int MaxDepth = 16;

double DistanceToChord(QPointF point, QPointF start, QPointF end)
{
    const QPointF chord = end - start;
    const double length = std::hypot(chord.x(), chord.y());
    if (length == 0.0)
        return QLineF(point, start).length();
    const QPointF offset = point - start;
    return std::abs(chord.x() * offset.y() - chord.y() * offset.x()) / length;
}

void Subdivide(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double tolerance, int depth, std::vector<QPointF>& out)
{
    // The curve lies inside the hull of its control points, so when both
    // inner controls are within the tolerance of the chord, so is the curve.
    const double spread = std::max(DistanceToChord(p1, p0, p3), DistanceToChord(p2, p0, p3));
    if (spread <= tolerance || depth >= MaxDepth) {
        out.push_back(p3);
        return;
    }
    const QPointF p01 = (p0 + p1) / 2, p12 = (p1 + p2) / 2, p23 = (p2 + p3) / 2;
    const QPointF p012 = (p01 + p12) / 2, p123 = (p12 + p23) / 2;
    const QPointF middle = (p012 + p123) / 2;
    Subdivide(p0, p01, p012, middle, tolerance, depth + 1, out);
    Subdivide(middle, p123, p23, p3, tolerance, depth + 1, out);
}

} // namespace

void FlattenCubic(QPointF start, QPointF control1, QPointF control2, QPointF end, double tolerance,
                  std::vector<QPointF>& out)
{
    Subdivide(start, control1, control2, end, tolerance, 0, out);
}

std::vector<TFlatRing> FlattenPath(const QPainterPath& path, double tolerance)
{
    std::vector<TFlatRing> rings;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement: rings.push_back({{element}, false}); break;
        case QPainterPath::LineToElement:
            if (rings.empty())
                rings.push_back({{current}, false});
            rings.back().Points.push_back(element);
            break;
        case QPainterPath::CurveToElement: {
            if (rings.empty())
                rings.push_back({{current}, false});
            // A curve is stored as three elements: two controls and the end.
            const QPointF control2 = path.elementAt(i + 1);
            const QPointF end = path.elementAt(i + 2);
            FlattenCubic(current, element, control2, end, tolerance, rings.back().Points);
            current = end;
            i += 2;
            continue;
        }
        case QPainterPath::CurveToDataElement: break;
        }
        current = element;
    }
    for (TFlatRing& ring : rings)
        ring.Closed = ring.Points.size() > 2 && ring.Points.front() == ring.Points.back();
    return rings;
}

} // namespace nazwij
