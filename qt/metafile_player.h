// Draws a checked metafile with QPainter. Playing cannot fail: everything
// that could go wrong was refused when the file was read.
#pragma once

#include "metafile.h"

class QPainter;
class QRectF;

namespace nazwij {

// Maps the file's window onto `target` the way GDI maps a window onto a
// viewport and draws every shape, anti-aliased, at the painter's device
// resolution (so a high-DPI screen gets a sharp picture, not a scaled bitmap).
void PlayMetafile(const TMetafile& metafile, QPainter& painter, const QRectF& target);

} // namespace nazwij
