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

#include <climits>
#include <clocale>
#include <cstdio>
#include <cuchar>
#include <string>
#include <string_view>

namespace {

bool Fail(std::string_view key, const char* what, const char* field = "")
{
    std::fprintf(stderr, "edition '%.*s': %s%s\n", static_cast<int>(key.size()), key.data(), field, what);
    return false;
}

// UTF-8 by the C library's conversion in the C.UTF-8 locale; false for a
// value that is not a code point.
bool AppendUtf8(std::string& out, std::u32string_view text)
{
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    for (const char32_t c : text) {
        const std::size_t length = std::c32rtomb(bytes, c, &state);
        if (length == static_cast<std::size_t>(-1))
            return false;
        out.append(bytes, length);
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
    if (!std::setlocale(LC_ALL, "C.UTF-8")) {
        std::fprintf(stderr, "the C.UTF-8 locale is missing\n");
        return 1;
    }
    std::string keys;
    for (const nazwij::TEdition& edition : nazwij::Editions) {
        if (!PrintEdition(edition))
            return 1;
        keys += (keys.empty() ? "" : ";") + std::string(edition.Key);
    }
    std::printf("set(NAZWIJ_EDITION_KEYS \"%s\")\n", keys.c_str());
    return 0;
}
