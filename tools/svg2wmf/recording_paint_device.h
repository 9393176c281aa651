// A paint device that records what QPainter draws on it as metafile shapes:
// polygons, poly-polygons and polylines in device units (the metafile's
// window units), with the pen, brush and fill mode each was drawn with.
#pragma once

#include "metafile.h"

#include <QPaintDevice>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace nazwij {

struct TRecordedShape {
    TShapeKind Kind = TShapeKind::Polygon;
    std::vector<std::vector<TPoint16>> Rings; // one ring unless Kind is PolyPolygon
    TPen Pen;
    TBrush Brush;
    TFillMode FillMode = TFillMode::Alternate;
};

inline constexpr TPen NullPen{true, 0, {}};
inline constexpr TBrush NullBrush{true, {}};

class TRecordingPaintEngine;

class TRecordingPaintDevice : public QPaintDevice {
public:
    // `width` x `height` is the device's extent, and what is drawn outside it
    // is clipped away; `tolerance` (device units) is how far a flattened
    // curve may stray from the true one.
    TRecordingPaintDevice(int width, int height, double tolerance);
    ~TRecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;

    const std::vector<TRecordedShape>& Shapes() const;
    // The first thing drawn that a metafile picture cannot carry, if any.
    const std::optional<QString>& Error() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int width_;
    int height_;
    std::unique_ptr<TRecordingPaintEngine> engine_;
};

} // namespace nazwij
