// Converts one SVG drawing into one placeable metafile picture: bounding box
// at (0, 0) in 1000 units per inch, sized by the SVG's width and height, and
// a drawing window from (0, 0) whose longer side is 16000 units.
#pragma once

#include "recording_paint_device.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace nazwij {

inline constexpr int PictureUnitsPerInch = 1000;
inline constexpr int PictureWindowLongSide = 16000;

struct TPictureGeometry {
    int BoxRight = 0; // the box is (0, 0) .. (BoxRight, BoxBottom)
    int BoxBottom = 0;
    int WindowWidth = 0; // the window is (0, 0) .. (WindowWidth, WindowHeight)
    int WindowHeight = 0;
    double Tolerance = 0; // flattening tolerance in window units
};

// Box, window and flattening tolerance for a picture of the given size.
TPictureGeometry GeometryFor(double widthInches, double heightInches);

// The metafile bytes for recorded shapes: only window, fill-mode, pen,
// brush, select, delete, polygon, poly-polygon and polyline records.
std::vector<std::uint8_t> WriteMetafile(const TPictureGeometry& geometry, const std::vector<TRecordedShape>& shapes);

// Either the metafile's bytes or a message naming the file and what it
// holds that cannot be converted.
using TConversion = std::variant<std::vector<std::uint8_t>, QString>;

TConversion ConvertSvgToWmf(const QByteArray& source, const QString& fileName);

} // namespace nazwij
