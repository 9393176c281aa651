#include "glyph_outlines.h"

#include <string>
#include <vector>

namespace nazwij::win32 {

namespace {

// A font of the built-in face whose em is GlyphOutlineEm pixels: a
// character height (a negative height) of that many.
HFONT MakeOutlineFont(bool bold)
{
    const std::wstring face(FontFamily.begin(), FontFamily.end());
    return CreateFontW(-GlyphOutlineEm, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       face.c_str());
}

std::optional<TGlyphOutline> ReadOutline(HDC dc, char16_t letter)
{
    // The outline as designed: no transformation, and no hinting.
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    constexpr UINT format = GGO_NATIVE | GGO_UNHINTED;
    GLYPHMETRICS metrics{};
    const DWORD size = GetGlyphOutlineW(dc, letter, format, &metrics, 0, nullptr, &identity);
    if (size == GDI_ERROR)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(size);
    if (size != 0 && GetGlyphOutlineW(dc, letter, format, &metrics, size, bytes.data(), &identity) == GDI_ERROR)
        return std::nullopt;
    TGlyphOutlineReadResult read = ReadGdiOutline(bytes);
    if (!read.Ok())
        return std::nullopt;
    return read.TakeValue();
}

} // namespace

TFaceOutlines::TFaceOutlines()
    : dc_(CreateCompatibleDC(nullptr)), regular_(MakeOutlineFont(false)), bold_(MakeOutlineFont(true))
{
}

TFaceOutlines::~TFaceOutlines()
{
    if (dc_)
        DeleteDC(dc_);
    for (HFONT font : {regular_, bold_})
        if (font)
            DeleteObject(font);
}

const TGlyphOutline* TFaceOutlines::Outline(TFontRole font, char16_t letter)
{
    const bool bold = FontStyle(font).Bold;
    auto found = outlines_.find({bold, letter});
    if (found == outlines_.end()) {
        std::optional<TGlyphOutline> outline;
        if (dc_ && (bold ? bold_ : regular_)) {
            const HGDIOBJ old = SelectObject(dc_, bold ? bold_ : regular_);
            outline = ReadOutline(dc_, letter);
            SelectObject(dc_, old);
        }
        found = outlines_.emplace(std::pair{bold, letter}, std::move(outline)).first;
    }
    return found->second ? &*found->second : nullptr;
}

} // namespace nazwij::win32
