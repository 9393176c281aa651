// The built-in faces' unhinted outlines, as Windows' GDI gives them out:
// each letter's polygons from GetGlyphOutlineW (GGO_NATIVE with
// GGO_UNHINTED), read by the core (glyph_outline.h), at GlyphOutlineEm
// pixels to the em, which are the faces' own units. The form draws the
// window's texts from them (text_image.h).
#pragma once

#include "text_image.h"

#include <windows.h>

#include <map>
#include <optional>
#include <utility>

namespace nazwij::win32 {

class TFaceOutlines final : public TGlyphOutlines {
public:
    TFaceOutlines();
    ~TFaceOutlines();
    TFaceOutlines(const TFaceOutlines&) = delete;
    TFaceOutlines& operator=(const TFaceOutlines&) = delete;

    // Read once for each face and letter; null where Windows gives none.
    const TGlyphOutline* Outline(TFontRole font, char16_t letter) override;

private:
    HDC dc_ = nullptr;
    HFONT regular_ = nullptr;
    HFONT bold_ = nullptr;
    std::map<std::pair<bool, char16_t>, std::optional<TGlyphOutline>> outlines_;
};

} // namespace nazwij::win32
