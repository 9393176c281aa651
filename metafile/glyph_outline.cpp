#include "glyph_outline.h"

namespace nazwij {

bool IsWellFormed(const TGlyphOutline& outline)
{
    if (outline.Points.size() > MaxGlyphOutlinePoints)
        return false;
    // Each size is at most the points that remain, so the sum cannot wrap.
    std::size_t total = 0;
    for (const std::uint32_t size : outline.ContourSizes) {
        if (size > outline.Points.size() - total)
            return false;
        total += size;
    }
    return total == outline.Points.size();
}

} // namespace nazwij
