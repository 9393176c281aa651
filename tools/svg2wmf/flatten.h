// Turns a painter path into point lists: lines stay as they are, cubic
// curves are subdivided until each piece lies within a tolerance of its chord.
#pragma once

#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace nazwij {

struct TFlatRing {
    std::vector<QPointF> Points;
    // True when the subpath ends where it started (closeSubpath, or a last
    // segment drawn back to the start point).
    bool Closed = false;
};

// `tolerance` is in the path's own units: no point of a curve is further than
// that from the polyline that replaces it.
std::vector<TFlatRing> FlattenPath(const QPainterPath& path, double tolerance);

// Appends the points of one cubic curve (without its start point).
void FlattenCubic(QPointF start, QPointF control1, QPointF control2, QPointF end, double tolerance,
                  std::vector<QPointF>& out);

} // namespace nazwij
