#include "built_in_outlines.h"

namespace nazwij {

TGlyphOutline OutlineOf(const TStoredOutline& stored)
{
    TGlyphOutline outline;
    outline.Points.reserve(stored.Points.size() / 3);
    for (std::size_t i = 0; i + 2 < stored.Points.size(); i += 3)
        outline.Points.push_back({double(stored.Points[i]), double(stored.Points[i + 1]), stored.Points[i + 2] != 0});
    outline.ContourSizes.assign(stored.ContourSizes.begin(), stored.ContourSizes.end());
    return outline;
}

const TGlyphOutline* TBuiltInOutlines::Outline(TFontRole font, char16_t letter)
{
    const bool bold = FontStyle(font).Bold;
    auto found = outlines_.find({bold, letter});
    if (found == outlines_.end()) {
        for (const TStoredOutline& stored : StoredOutlines())
            if (stored.Bold == bold && stored.Letter == letter) {
                TGlyphOutline outline = OutlineOf(stored);
                if (!IsWellFormed(outline) || stored.Points.size() % 3 != 0)
                    return nullptr;
                found = outlines_.emplace(std::pair{bold, letter}, std::move(outline)).first;
                break;
            }
        if (found == outlines_.end())
            return nullptr;
    }
    return &found->second;
}

} // namespace nazwij
