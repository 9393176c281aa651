// The unhinted outlines of every letter of the table of text places' texts
// in the built-in faces, written when the programs are built by
// text-places (cmake/text_places.cpp), which reads them with FreeType: the
// Windows and web layers draw their texts from them with TextImage
// (text_image.h), with no face read at run time (a web page cannot read
// one, and Windows' GDI would have to load both faces and be asked once a
// letter). Only the letters the texts use are kept, each once for each
// face.
#pragma once

#include "text_image.h"

#include <cstdint>
#include <map>
#include <span>
#include <utility>

namespace nazwij {

struct TStoredOutline {
    bool Bold = false;
    char16_t Letter = 0;
    // Each point as three numbers: x and y in GlyphOutlineEm units to the
    // em, and 1 for a point on the curve, 0 for a control point.
    std::span<const std::int16_t> Points;
    std::span<const std::uint16_t> ContourSizes;
};

// Every stored outline, each face and letter once; a letter with no
// outline (a space) is stored empty.
std::span<const TStoredOutline> StoredOutlines();

// A stored outline as the rasterizer takes it.
TGlyphOutline OutlineOf(const TStoredOutline& stored);

// The stored outlines as a window layer hands them to TextImage: each read
// once and kept; a letter the table lacks, or an outline that is not well
// formed, is none.
class TBuiltInOutlines final : public TGlyphOutlines {
public:
    const TGlyphOutline* Outline(TFontRole font, char16_t letter) override;

private:
    std::map<std::pair<bool, char16_t>, TGlyphOutline> outlines_;
};

} // namespace nazwij
