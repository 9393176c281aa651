#include "recording_paint_device.h"

#include "clip.h"
#include "flatten.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace nazwij {

class TRecordingPaintEngine : public QPaintEngine {
public:
    TRecordingPaintEngine(const QRectF& window, double tolerance)
        : QPaintEngine(AllFeatures), window_(window), tolerance_(tolerance)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing is cached here, because Record asks the painter for its current state on every
    // drawing call.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    // Qt's default versions of the rectangle, ellipse and line calls end in drawPath or
    // drawPolygon, so they need no overrides here.
    void drawPath(const QPainterPath& path) override { Record(path, Filling::Allowed); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (count < 1)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        // A polyline is never filled, whatever brush the painter holds, and its ends stay
        // unjoined.
        if (mode == PolylineMode) {
            Record(path, Filling::None);
            return;
        }
        // Adds the way back to the first point, by which FlattenPath recognises the ring as
        // closed.
        path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        Record(path, Filling::Allowed);
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override
    {
        Refuse(QStringLiteral("images cannot be stored in a metafile picture"));
    }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        Refuse(QStringLiteral("images cannot be stored in a metafile picture"));
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override
    {
        Refuse(QStringLiteral("patterns cannot be stored in a metafile picture"));
    }
    void drawTextItem(const QPointF&, const QTextItem&) override
    {
        Refuse(QStringLiteral("pictures must not contain text"));
    }

    std::vector<TRecordedShape> Shapes;
    std::optional<QString> Error;

private:
    enum class Filling { Allowed, None };

    void Refuse(const QString& reason)
    {
        // Later refusals are often consequences of the first, so only the first is kept.
        if (!Error)
            Error = reason;
    }

    static TColourRef Colour(const QColor& colour)
    {
        // Colours given in another model, such as HSV, are converted first. Alpha is dropped, as
        // Visible has already dealt with it.
        const QColor rgb = colour.toRgb();
        return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                static_cast<std::uint8_t>(rgb.blue())};
    }

    // A colour is drawn fully or not at all; anything between needs blending.
    bool Visible(const QColor& colour, const char* what)
    {
        // Both factors count: an opaque colour under a painter opacity of 0.5 gives 0.5 and is
        // refused, while 0 just means nothing is drawn.
        const double alpha = colour.alphaF() * painter()->opacity();
        if (alpha != 0.0 && alpha != 1.0)
            Refuse(QStringLiteral("%1 opacity other than 0 or 1 cannot be stored in a metafile picture")
                       .arg(QLatin1StringView(what)));
        return alpha == 1.0;
    }

    // After a refusal this may still return a usable pen; that does no harm, because Record looks
    // at Error before it uses the result.
    TPen PenInForce(const QTransform& transform)
    {
        const QPen pen = painter()->pen();
        if (pen.style() == Qt::NoPen || pen.brush().style() == Qt::NoBrush)
            return NullPen;
        if (pen.style() != Qt::SolidLine)
            Refuse(QStringLiteral("dashed strokes are not supported"));
        if (pen.brush().style() != Qt::SolidPattern)
            Refuse(QStringLiteral("strokes must be painted with one flat colour"));
        if (!Visible(pen.color(), "stroke"))
            return NullPen;
        // A cosmetic pen is as wide in device units as it says; any other is
        // scaled like the shape (by the mean of the two axes' scales).
        const double scale = pen.isCosmetic() ? 1.0 : std::sqrt(std::abs(transform.determinant()));
        // With axis scales of 2 and 8 the determinant is 16 and the factor 4, so a pen 1.5 wide
        // becomes 6.
        const double width = pen.widthF() * scale;
        // A thin but real stroke of 0.3 would round to 0 and is raised to 1; only a width of zero
        // stays 0.
        const int rounded = width > 0 ? std::max(1, static_cast<int>(std::lround(width))) : 0;
        return {false, std::min(rounded, int{std::numeric_limits<std::int16_t>::max()}), Colour(pen.color())};
    }

    TBrush BrushInForce()
    {
        const QBrush brush = painter()->brush();
        if (brush.style() == Qt::NoBrush)
            return NullBrush;
        if (brush.style() != Qt::SolidPattern) {
            Refuse(QStringLiteral("fills must be one flat colour (no gradient or pattern)"));
            return NullBrush;
        }
        if (!Visible(brush.color(), "fill"))
            return NullBrush;
        return {false, Colour(brush.color())};
    }

    // Turns device coordinates into 16-bit ones. One point outside -32768 to 32767 gives up the
    // whole shape, since a clamped point would distort it.
    std::optional<std::vector<TPoint16>> Round(const std::vector<QPointF>& points)
    {
        std::vector<TPoint16> rounded;
        rounded.reserve(points.size());
        for (QPointF point : points) {
            const long x = std::lround(point.x()), y = std::lround(point.y());
            if (x < std::numeric_limits<std::int16_t>::min() || x > std::numeric_limits<std::int16_t>::max() ||
                y < std::numeric_limits<std::int16_t>::min() || y > std::numeric_limits<std::int16_t>::max()) {
                Refuse(QStringLiteral("a shape lies too far outside the picture"));
                return std::nullopt;
            }
            const TPoint16 next{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            // Neighbours that round to the same place are merged: x values 1.2, 1.4 and 2.0 on one
            // line leave just 1 and 2.
            if (rounded.empty() || !(rounded.back() == next))
                rounded.push_back(next);
        }
        return rounded;
    }

    void Add(TShapeKind kind, std::vector<std::vector<TPoint16>> rings, TPen pen, TBrush brush, TFillMode fillMode)
    {
        // Rings of one shape go into a single record so that the fill mode can cut holes. This
        // must precede the comparison below, because stored shapes already carry the changed kind.
        if (rings.size() > 1 && kind == TShapeKind::Polygon)
            kind = TShapeKind::PolyPolygon;
        // The SVG renderer fills a shape and then strokes the same outline in
        // a second call; one metafile record with both pen and brush draws
        // the same and is half the size.
        if (!Shapes.empty() && kind != TShapeKind::Polyline && !pen.Null && brush.Null) {
            TRecordedShape& previous = Shapes.back();
            // Only the latest shape is considered, as joining an earlier one would put the stroke
            // beneath shapes drawn in between. The rings must match exactly after rounding.
            if (previous.Pen.Null && !previous.Brush.Null && previous.Kind == kind && previous.Rings == rings) {
                previous.Pen = pen;
                return;
            }
        }
        Shapes.push_back({kind, std::move(rings), pen, brush, fillMode});
    }

    // Outlines that the fill did not draw: closed rings as unfilled polygons,
    // open ones as polylines.
    void AddOutlines(const std::vector<std::vector<TPoint16>>& closed, const std::vector<std::vector<TPoint16>>& open,
                     TPen pen, TFillMode fillMode)
    {
        if (!closed.empty())
            Add(TShapeKind::Polygon, closed, pen, NullBrush, fillMode);
        for (const auto& ring : open) {
            std::vector<TPoint16> line = ring;
            if (line.size() == 1)
                line.push_back(line.front()); // a zero-length stroke still shows its round cap
            Add(TShapeKind::Polyline, {std::move(line)}, pen, NullBrush, fillMode);
        }
    }

    void Record(const QPainterPath& path, Filling filling)
    {
        if (painter()->hasClipping())
            Refuse(QStringLiteral("clipping cannot be stored in a metafile picture"));
        if (painter()->opacity() == 0.0)
            return;
        const QTransform transform = painter()->combinedTransform();
        const TPen pen = PenInForce(transform);
        const TBrush brush = filling == Filling::Allowed ? BrushInForce() : NullBrush;
        if (Error || (pen.Null && brush.Null))
            return;
        const TFillMode fillMode = path.fillRule() == Qt::WindingFill ? TFillMode::Winding : TFillMode::Alternate;

        std::vector<std::vector<TPoint16>> closed, open, filled;
        bool clipped = false;
        for (const TFlatRing& ring : FlattenPath(transform.map(path), tolerance_)) {
            if (!InsideWhenRounded(ring.Points, window_)) {
                if (!AddClipped(ring, pen, brush, filled, open))
                    return;
                clipped = true;
                continue;
            }
            std::optional<std::vector<TPoint16>> points = Round(ring.Points);
            if (!points)
                return;
            if (ring.Closed && points->size() > 1 && points->front() == points->back())
                points->pop_back();
            if (points->empty())
                continue;
            if (points->size() >= 3)
                filled.push_back(*points);
            (ring.Closed && points->size() >= 3 ? closed : open).push_back(std::move(*points));
        }

        if (brush.Null) {
            AddOutlines(closed, open, pen, fillMode);
        } else if ((open.empty() && !clipped) || pen.Null) {
            // The usual case: one record fills and outlines the whole shape.
            if (!filled.empty())
                Add(TShapeKind::Polygon, filled, pen, brush, fillMode);
        } else {
            // An open subpath is filled as if closed but its closing edge is
            // not stroked, and a clipped one is not stroked along the
            // window's edge, so fill and outline go into separate records.
            if (!filled.empty())
                Add(TShapeKind::Polygon, filled, NullPen, brush, fillMode);
            AddOutlines(closed, open, pen, fillMode);
        }
    }

    static bool OnOneLine(const std::vector<TPoint16>& points)
    {
        const TPoint16 first = points.front();
        const auto other = std::find_if(points.begin(), points.end(), [&](TPoint16 p) { return !(p == first); });
        if (other == points.end())
            return true;
        const long dx = other->X - first.X, dy = other->Y - first.Y;
        return std::all_of(points.begin(), points.end(),
                           [&](TPoint16 p) { return dx * (p.Y - first.Y) == dy * (p.X - first.X); });
    }

    // The part of a ring that crosses the window's edge that lies inside:
    // its fill clipped to the window, its outline cut to the lines inside.
    bool AddClipped(const TFlatRing& ring, TPen pen, TBrush brush, std::vector<std::vector<TPoint16>>& filled,
                    std::vector<std::vector<TPoint16>>& outlines)
    {
        if (!brush.Null) {
            std::optional<std::vector<TPoint16>> points = Round(ClipRing(ring.Points, window_));
            if (!points)
                return false;
            if (points->size() > 1 && points->front() == points->back())
                points->pop_back();
            // Where the ring only runs along the window's edge, nothing shows.
            if (points->size() >= 3 && !OnOneLine(*points))
                filled.push_back(std::move(*points));
        }
        if (!pen.Null) {
            for (const std::vector<QPointF>& part : CutLine(ring.Points, window_)) {
                std::optional<std::vector<TPoint16>> points = Round(part);
                if (!points)
                    return false;
                outlines.push_back(std::move(*points));
            }
        }
        return true;
    }

    QRectF window_;
    double tolerance_;
};

TRecordingPaintDevice::TRecordingPaintDevice(int width, int height, double tolerance)
    : width_(width),
      height_(height),
      engine_(std::make_unique<TRecordingPaintEngine>(QRectF(0, 0, width, height), tolerance))
{
}

// Defined here because destroying the engine needs its complete type, which only this source file
// has.
TRecordingPaintDevice::~TRecordingPaintDevice() = default;

QPaintEngine* TRecordingPaintDevice::paintEngine() const
{
    // The device owns the engine and hands out the same one each time, so shapes from successive
    // painters add up in one list.
    return engine_.get();
}

const std::vector<TRecordedShape>& TRecordingPaintDevice::Shapes() const
{
    return engine_->Shapes;
}

const std::optional<QString>& TRecordingPaintDevice::Error() const
{
    return engine_->Error;
}

int TRecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return width_;
    case PdmHeight: return height_;
    // Millimetres at 96 units per inch in whole numbers: 960 * 254 / 9600 gives 25, the fraction
    // being cut off.
    case PdmWidthMM: return width_ * 254 / 9600;
    case PdmHeightMM: return height_ * 254 / 9600;
    case PdmNumColors: return std::numeric_limits<int>::max();
    case PdmDepth: return 32;
    // Logical and physical resolution agree with each other and with the millimetre sizes above,
    // so lengths in real units come out the same whichever is asked for.
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 also asks for the ratio as a double, split over two metrics.
    case PdmDevicePixelRatioF_EncodedA:
    case PdmDevicePixelRatioF_EncodedB: return encodeMetricF(metric, 1.0);
#endif
    }
    return 0;
}

} // namespace nazwij
