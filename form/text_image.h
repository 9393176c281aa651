// The window's own texts as images, for a window layer whose own text
// drawing hints its letters (Windows' GDI and Wine's): each letter drawn
// from its face's unhinted outline by the software player's rasterizer
// (metafile/glyph_raster.h), antialiased, as the Linux window draws it: at
// the table of text places' letter places and on Qt's baseline, scaled to
// the window's resolution, and at the layout's own resolution with the
// heights Qt's hinting gives its points (text_places.h). The layer hands
// over the faces' outlines (those the build stores, built_in_outlines.h)
// and only puts the image on the screen.
#pragma once

#include "glyph_raster.h"
#include "layout.h"
#include "text_places.h"
#include "window_image.h"

#include <cstdint>

namespace nazwij {

// The outlines of the built-in faces, as a window layer reads them.
class TGlyphOutlines {
public:
    // The unhinted outline of one UTF-16 unit in a font role's face, at
    // GlyphOutlineEm units to the em; null where the layer has none (the
    // letter is then left out). The outline stays valid while this object
    // lives.
    virtual const TGlyphOutline* Outline(TFontRole font, char16_t letter) = 0;

protected:
    ~TGlyphOutlines() = default;
};

// A text control's image in an edition at a resolution: its device
// rectangle (a text that fits itself at the table's width) in the window's
// face colour, with its text's letters in its ink. A control with no text
// in the edition, or a text the table lacks, is the face alone.
TWindowImage TextImage(const TControlPlace& place, const TEdition& edition, int devicePixelsPerInch,
                       TPixelOrder order, TGlyphOutlines& outlines);

} // namespace nazwij
