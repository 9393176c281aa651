// Cuts flattened shapes to the picture's window, so that a picture holds only
// what shows: what the SVG draws outside its viewBox never reaches the file.
#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

namespace nazwij {

// The part of a filled ring inside `window`, as one ring (empty when nothing
// is inside). Every point inside the window is covered as many times, and in
// the same direction, as by the whole ring, so the fill mode and the other
// rings of the shape fill it as before; where the ring leaves the window the
// result runs along the window's edge.
std::vector<QPointF> ClipRing(const std::vector<QPointF>& ring, const QRectF& window);

// The parts of a stroked line of two or more points inside `window`, in
// drawing order. A closed line (last point equal to the first) that is cut
// joins its two ends into one part. Where the line only touches the window's
// edge, there is no part.
std::vector<std::vector<QPointF>> CutLine(const std::vector<QPointF>& line, const QRectF& window);

// Whether every point, rounded to whole window units, lies in `window`.
bool InsideWhenRounded(const std::vector<QPointF>& points, const QRectF& window);

} // namespace nazwij
