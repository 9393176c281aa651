#include "svg_to_wmf.h"

#include "metafile_writer.h"
#include "svg_check.h"
#include "wmf_format.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace nazwij {
namespace {

// Keeps the selected pen and brush, so that a run of shapes drawn alike
// costs no object records, and frees each object once it is replaced.
class TObjectSelection {
public:
    explicit TObjectSelection(TMetafileWriter& writer) : writer_(writer) {}

    void Use(const TPen& pen)
    {
        if (penIndex_ >= 0 && pen_ == pen)
            return;
        Replace(penIndex_, writer_.CreatePenIndirect(pen.Null ? wmf::PenNull : wmf::PenSolid,
                                                     static_cast<std::int16_t>(pen.Width), pen.Colour));
        pen_ = pen;
    }

    void Use(const TBrush& brush)
    {
        if (brushIndex_ >= 0 && brush_ == brush)
            return;
        Replace(brushIndex_, writer_.CreateBrushIndirect(brush.Null ? wmf::BrushNull : wmf::BrushSolid, brush.Colour));
        brush_ = brush;
    }

    void Use(TFillMode mode)
    {
        if (fillModeSet_ && fillMode_ == mode)
            return;
        writer_.SetPolyFillMode(static_cast<std::uint16_t>(mode));
        fillMode_ = mode;
        fillModeSet_ = true;
    }

    void ReleaseAll()
    {
        for (int* index : {&penIndex_, &brushIndex_}) {
            if (*index >= 0)
                writer_.DeleteObject(*index);
            *index = -1;
        }
    }

private:
    // Selects the new object first, so the one it replaces is never deleted
    // while selected.
    void Replace(int& selected, int created)
    {
        writer_.SelectObject(created);
        if (selected >= 0)
            writer_.DeleteObject(selected);
        selected = created;
    }

    TMetafileWriter& writer_;
    TPen pen_;
    int penIndex_ = -1;
    TBrush brush_;
    int brushIndex_ = -1;
    TFillMode fillMode_ = TFillMode::Alternate;
    bool fillModeSet_ = false;
};

// Nulls compare equal whatever width or colour they were recorded with.
TPen Canonical(TPen pen)
{
    return pen.Null ? NullPen : pen;
}

TBrush Canonical(TBrush brush)
{
    return brush.Null ? NullBrush : brush;
}

} // namespace

TPictureGeometry GeometryFor(double widthInches, double heightInches)
{
    TPictureGeometry geometry;
    geometry.BoxRight = static_cast<int>(std::lround(widthInches * PictureUnitsPerInch));
    geometry.BoxBottom = static_cast<int>(std::lround(heightInches * PictureUnitsPerInch));
    const double longSide = std::max(geometry.BoxRight, geometry.BoxBottom);
    geometry.WindowWidth = static_cast<int>(std::lround(PictureWindowLongSide * geometry.BoxRight / longSide));
    geometry.WindowHeight = static_cast<int>(std::lround(PictureWindowLongSide * geometry.BoxBottom / longSide));

    // Curves are flattened so that, shown at twice the natural size (96
    // pixels per inch), no point strays more than a quarter pixel from the
    // true curve. For the widest picture (2.27 in, 436 px at twice the size)
    // that is 16000 / 436 / 4 = 9 window units; finer would only add points.
    const double longSideInches = longSide / PictureUnitsPerInch;
    const double unitsPerPixelAtTwice = PictureWindowLongSide / (2 * 96 * longSideInches);
    geometry.Tolerance = unitsPerPixelAtTwice / 4;
    return geometry;
}

std::vector<std::uint8_t> WriteMetafile(const TPictureGeometry& geometry, const std::vector<TRecordedShape>& shapes)
{
    TMetafileWriter writer(0, 0, static_cast<std::int16_t>(geometry.BoxRight),
                           static_cast<std::int16_t>(geometry.BoxBottom), PictureUnitsPerInch);
    writer.SetWindowOrg(0, 0);
    writer.SetWindowExt(static_cast<std::int16_t>(geometry.WindowWidth),
                        static_cast<std::int16_t>(geometry.WindowHeight));
    TObjectSelection selection(writer);
    for (const TRecordedShape& shape : shapes) {
        selection.Use(Canonical(shape.Pen));
        if (shape.Kind == TShapeKind::Polyline) {
            writer.Polyline(shape.Rings.front());
            continue;
        }
        selection.Use(Canonical(shape.Brush));
        // The fill mode only matters where something is filled.
        if (!shape.Brush.Null)
            selection.Use(shape.FillMode);
        if (shape.Kind == TShapeKind::PolyPolygon)
            writer.PolyPolygon(shape.Rings);
        else
            writer.Polygon(shape.Rings.front());
    }
    selection.ReleaseAll();
    return writer.Finish();
}

TConversion ConvertSvgToWmf(const QByteArray& source, const QString& fileName)
{
    const TSvgCheckResult check = CheckSvg(source, fileName);
    if (check.Error)
        return *check.Error;
    const TPictureGeometry geometry = GeometryFor(check.Size.WidthInches, check.Size.HeightInches);
    if (geometry.BoxRight < 1 || geometry.BoxBottom < 1 ||
        std::max(geometry.BoxRight, geometry.BoxBottom) > std::numeric_limits<std::int16_t>::max())
        return QStringLiteral("%1: element svg: the picture must be between 0.001 and 32 inches on each side")
            .arg(fileName);

    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return QStringLiteral("%1: not a drawing the SVG renderer accepts").arg(fileName);

    TRecordingPaintDevice device(geometry.WindowWidth, geometry.WindowHeight, geometry.Tolerance);
    {
        QPainter painter(&device);
        renderer.render(&painter, QRectF(0, 0, geometry.WindowWidth, geometry.WindowHeight));
    }
    if (device.Error())
        return QStringLiteral("%1: drawing: %2").arg(fileName, *device.Error());
    if (device.Shapes().empty())
        return QStringLiteral("%1: the drawing is empty").arg(fileName);
    return WriteMetafile(geometry, device.Shapes());
}

} // namespace nazwij
