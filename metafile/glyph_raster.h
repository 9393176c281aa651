// Filling a glyph's outline, as a TrueType face stores it, into an image in
// memory with the software player's rasterizer: antialiased, by the
// non-zero rule, exactly as the outline runs (no hinting moves a point).
// A window layer whose own text drawing hints its letters draws its texts
// with it, as it draws its pictures with the player.
#pragma once

#include "glyph_outline.h"
#include "raster_player.h"

namespace nazwij {

// Where an outline lands on the image: its origin at (X, Y) in device
// pixels (y downwards; Y is the baseline), and Scale device pixels for
// each unit of the outline.
struct TGlyphPlace {
    double X = 0;
    double Y = 0;
    double Scale = 1;
};

// Fills a well-formed outline at `place` in `colour` over what the image
// holds, cut at the image's edges; a malformed one draws nothing.
void FillGlyph(TRasterImage& image, const TGlyphOutline& outline, const TGlyphPlace& place, TColourRef colour);

} // namespace nazwij
