#include "clip.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace nazwij {
namespace {

enum class TSide { Left, Right, Top, Bottom };

bool Inside(QPointF point, TSide side, const QRectF& window)
{
    switch (side) {
    case TSide::Left: return point.x() >= window.left();
    case TSide::Right: return point.x() <= window.right();
    case TSide::Top: return point.y() >= window.top();
    case TSide::Bottom: return point.y() <= window.bottom();
    }
    return false;
}

// Where a -> b crosses the line of `side`; a and b lie on either side of it,
// so the division is by a difference that is not zero.
QPointF Crossing(QPointF a, QPointF b, TSide side, const QRectF& window)
{
    if (side == TSide::Left || side == TSide::Right) {
        const double x = side == TSide::Left ? window.left() : window.right();
        return {x, a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x())};
    }
    const double y = side == TSide::Top ? window.top() : window.bottom();
    return {a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()), y};
}

// One pass of Sutherland and Hodgman's clipping: the ring with each run of
// points outside `side` replaced by the stretch of the side's line between
// where the run leaves and where it comes back. The run and that stretch
// enclose nothing inside, which is why every inside point keeps its winding.
std::vector<QPointF> ClipToSide(const std::vector<QPointF>& ring, TSide side, const QRectF& window)
{
    std::vector<QPointF> clipped;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const QPointF previous = ring[i == 0 ? ring.size() - 1 : i - 1];
        const QPointF current = ring[i];
        const bool previousInside = Inside(previous, side, window);
        if (Inside(current, side, window)) {
            if (!previousInside)
                clipped.push_back(Crossing(previous, current, side, window));
            clipped.push_back(current);
        } else if (previousInside) {
            clipped.push_back(Crossing(previous, current, side, window));
        }
    }
    return clipped;
}

// Liang and Barsky's clipping: the parameters t0 <= t1 in [0, 1] of the part
// of a + t (b - a) inside the window, if there is one.
std::optional<std::pair<double, double>> InsideSpan(QPointF a, QPointF b, const QRectF& window)
{
    double t0 = 0;
    double t1 = 1;
    // Keeps the t for which p t <= q.
    const auto keep = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    if (keep(-dx, a.x() - window.left()) && keep(dx, window.right() - a.x()) && keep(-dy, a.y() - window.top()) &&
        keep(dy, window.bottom() - a.y()))
        return std::pair{t0, t1};
    return std::nullopt;
}

QPointF At(QPointF a, QPointF b, double t)
{
    if (t == 0)
        return a;
    if (t == 1)
        return b;
    return a + t * (b - a);
}

// Exact, unlike QPointF's own comparison.
bool Same(QPointF a, QPointF b)
{
    return a.x() == b.x() && a.y() == b.y();
}

} // namespace

std::vector<QPointF> ClipRing(const std::vector<QPointF>& ring, const QRectF& window)
{
    std::vector<QPointF> clipped = ring;
    for (TSide side : {TSide::Left, TSide::Right, TSide::Top, TSide::Bottom})
        clipped = ClipToSide(clipped, side, window);
    return clipped;
}

std::vector<std::vector<QPointF>> CutLine(const std::vector<QPointF>& line, const QRectF& window)
{
    std::vector<std::vector<QPointF>> parts;
    std::vector<QPointF> part;
    const auto finish = [&] {
        if (part.size() >= 2)
            parts.push_back(std::move(part));
        part.clear();
    };
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i];
        const QPointF b = line[i + 1];
        const auto span = InsideSpan(a, b, window);
        // A segment that only touches the window at one point draws nothing
        // inside it.
        if (!span || (span->first == span->second && !Same(a, b))) {
            finish();
            continue;
        }
        if (span->first > 0 || part.empty()) {
            finish();
            part.push_back(At(a, b, span->first));
        }
        // Where the segment leaves the window, the next one starts outside
        // and finishes the part.
        part.push_back(At(a, b, span->second));
    }
    finish();

    // A closed line cut in several parts, whose first part starts at its
    // first point and whose last part ends there too, is one part less.
    const bool closed = line.size() > 2 && Same(line.front(), line.back());
    if (closed && parts.size() >= 2 && Same(parts.front().front(), line.front()) &&
        Same(parts.back().back(), line.back())) {
        std::vector<QPointF>& last = parts.back();
        last.insert(last.end(), parts.front().begin() + 1, parts.front().end());
        parts.erase(parts.begin());
    }
    return parts;
}

bool InsideWhenRounded(const std::vector<QPointF>& points, const QRectF& window)
{
    // The window starts at (0, 0), and std::lround takes halves away from
    // zero: x becomes 0 .. right exactly when -0.5 < x < right + 0.5.
    for (QPointF point : points)
        if (!(point.x() > window.left() - 0.5 && point.x() < window.right() + 0.5 && point.y() > window.top() - 0.5 &&
              point.y() < window.bottom() + 0.5))
            return false;
    return true;
}

} // namespace nazwij
