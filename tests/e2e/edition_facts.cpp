// Prints what the end-to-end tests need to know about an edition, one fact a
// line, so the scripts never keep a second copy of the table:
//   caption, left, top, glossary (1 or 0), then the seven answers (UTF-8).
#include "editions.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string Utf8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: edition_facts KEY\n");
        return 2;
    }
    const nazwij::TEdition* edition = nazwij::EditionForKey(argv[1]);
    if (!edition) {
        std::fprintf(stderr, "edition_facts: no edition '%s'\n", argv[1]);
        return 2;
    }
    std::printf("%s\n%d\n%d\n%d\n", Utf8(edition->Caption).c_str(), edition->WindowLeft, edition->WindowTop,
                edition->HasGlossary ? 1 : 0);
    for (const std::u32string_view answer : edition->Answers)
        std::printf("%s\n", Utf8(answer).c_str());
    return 0;
}
