#include "text.h"

#include "text_utf16.h"

namespace nazwij::win32 {

// wchar_t is 16 bits wide on Windows: a UTF-16 unit each.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Wide(std::u32string_view text)
{
    const std::u16string utf16 = Utf16(text);
    return std::wstring(utf16.begin(), utf16.end());
}

TText Text32(std::wstring_view wide)
{
    return FromUtf16(std::u16string(wide.begin(), wide.end()));
}

} // namespace nazwij::win32
