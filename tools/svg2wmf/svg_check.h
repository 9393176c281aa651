// The first pass over an SVG source: names the element that uses something a
// placeable metafile cannot carry, and reads the physical size of the root.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace nazwij {

struct TSvgSize {
    double WidthInches = 0;
    double HeightInches = 0;
};

struct TSvgCheckResult {
    std::optional<QString> Error; // "<file>: element <name> (id=<id>): <reason>"
    TSvgSize Size;
};

TSvgCheckResult CheckSvg(const QByteArray& source, const QString& fileName);

} // namespace nazwij
