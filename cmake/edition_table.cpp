// Prints the editions table of quiz/editions.h as CMake code, so that the
// build takes the keys and the desktop texts from the table itself. CMake
// compiles and runs it while it configures (cmake/NazwijEditions.cmake):
//   set(NAZWIJ_EDITION_<key>_CAPTION "<the window caption, UTF-8>")
//   ... _SUBJECT, _COMMENT_PL, _ICON_PICTURE (1..7), _GLOSSARY (1 or 0)
//   set(NAZWIJ_EDITION_KEYS "<key>;<key>;...")
// Texts go unescaped into CMake strings, desktop entries and XML, so a row
// that holds a character one of them would read otherwise is refused here,
// with its key, rather than written out wrong.
#include "editions.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

bool Fail(std::string_view key, const char* what, const char* field = "")
{
    std::fprintf(stderr, "edition '%.*s': %s%s\n", static_cast<int>(key.size()), key.data(), field, what);
    return false;
}

// UTF-8, written out here rather than through the C library's conversion,
// which needs a UTF-8 locale that not every build machine has; false for a
// value that is not a code point (a surrogate, or past U+10FFFF).
bool AppendUtf8(std::string& out, std::u32string_view text)
{
    for (const char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return true;
}

bool IsPlainText(std::u32string_view text)
{
    for (const char32_t c : text)
        if (c < U' ' || c == 0x7F || std::u32string_view(U"\"\\$;&<>@").find(c) != std::u32string_view::npos)
            return false;
    return !text.empty();
}

bool IsKey(std::string_view key)
{
    for (const char c : key)
        if (c < 'a' || c > 'z')
            return false;
    return !key.empty();
}

void PrintSetting(std::string_view key, const char* name, const std::string& value)
{
    std::printf("set(NAZWIJ_EDITION_%.*s_%s \"%s\")\n", static_cast<int>(key.size()), key.data(), name, value.c_str());
}

bool PrintText(std::string_view key, const char* name, const char* field, std::u32string_view text)
{
    std::string utf8;
    if (!IsPlainText(text))
        return Fail(key, " is empty or holds a control character or one of \" \\ $ ; & < > @", field);
    if (!AppendUtf8(utf8, text))
        return Fail(key, " holds a value that is not a Unicode code point", field);
    PrintSetting(key, name, utf8);
    return true;
}

bool PrintEdition(const nazwij::TEdition& edition)
{
    const std::string_view key = edition.Key;
    if (!IsKey(key))
        return Fail(key, "the key is not written in small letters a to z alone");
    const nazwij::TDesktopEntry& desktop = edition.Desktop;
    if (desktop.IconPicture < 1 || desktop.IconPicture > nazwij::PictureCount)
        return Fail(key, "Desktop.IconPicture is not one of 1 to 7");
    std::u32string subject(desktop.Subject.begin(), desktop.Subject.end());
    if (!PrintText(key, "CAPTION", "Caption", edition.Caption) ||
        !PrintText(key, "SUBJECT", "Desktop.Subject", subject) ||
        !PrintText(key, "COMMENT_PL", "Desktop.CommentPl", desktop.CommentPl))
        return false;
    PrintSetting(key, "ICON_PICTURE", std::to_string(desktop.IconPicture));
    PrintSetting(key, "GLOSSARY", edition.HasGlossary ? "1" : "0");
    return true;
}

} // namespace

int main()
{
    std::string keys;
    for (const nazwij::TEdition& edition : nazwij::Editions) {
        if (!PrintEdition(edition))
            return 1;
        keys += (keys.empty() ? "" : ";") + std::string(edition.Key);
    }
    std::printf("set(NAZWIJ_EDITION_KEYS \"%s\")\n", keys.c_str());
    return 0;
}
