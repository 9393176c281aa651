#include "text_utf16.h"

namespace nazwij {

namespace {

constexpr bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

} // namespace

std::u16string Utf16(std::u32string_view text)
{
    std::u16string utf16;
    utf16.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || IsSurrogate(c)) {
            utf16 += u'\uFFFD';
        } else if (c >= 0x10000) {
            c -= 0x10000;
            utf16 += static_cast<char16_t>(0xD800 + (c >> 10));
            utf16 += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            utf16 += static_cast<char16_t>(c);
        }
    }
    return utf16;
}

TText FromUtf16(std::u16string_view text)
{
    TText utf32;
    utf32.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            utf32 += 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
            ++i;
        } else {
            utf32 += c;
        }
    }
    return utf32;
}

} // namespace nazwij
