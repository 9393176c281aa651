// libFuzzer target over the raw bytes GetGlyphOutlineW would hand out.
// Besides the sanitizers' checks, it stops on any accepted outline that is
// not well formed (its contours not adding up to its points, or too many
// points), since drawing trusts the reader; then it draws the outline into
// a small image, at a scale the bytes choose, as a letter is drawn.
#include "glyph_outline.h"
#include "glyph_raster.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the scale, from a 2048-unit em at 11 pixels to one at 74.
    const double scale = (11 + data[0] % 64) / 2048.0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    auto result = nazwij::ReadGdiOutline(bytes);
    if (!result.Ok()) {
        if (result.Error().Offset > bytes.size())
            std::abort();
        return 0;
    }
    const nazwij::TGlyphOutline outline = result.TakeValue();
    if (!nazwij::IsWellFormed(outline))
        std::abort();
    nazwij::TRasterImage image(48, 48, {255, 255, 255, 255});
    nazwij::FillGlyph(image, outline, {8, 40, scale}, {0, 0, 0});
    return 0;
}
