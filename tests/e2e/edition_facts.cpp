// Prints what the end-to-end tests need to know about an edition, one fact a
// line, so the scripts never keep a second copy of the table:
//   edition_facts KEY     caption, left, top, glossary (1 or 0), then the
//                         seven answers (UTF-8)
//   edition_facts --keys  every edition's key, in the table's order
#include "editions.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <string_view>

namespace {

QByteArray Utf8(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toUtf8();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: edition_facts KEY | --keys\n");
        return 2;
    }
    if (std::string_view(argv[1]) == "--keys") {
        for (const nazwij::TEdition& edition : nazwij::Editions)
            std::printf("%.*s\n", static_cast<int>(edition.Key.size()), edition.Key.data());
        return 0;
    }
    const nazwij::TEdition* edition = nazwij::EditionForKey(argv[1]);
    if (!edition) {
        std::fprintf(stderr, "edition_facts: no edition '%s'\n", argv[1]);
        return 2;
    }
    std::printf("%s\n%d\n%d\n%d\n", Utf8(edition->Caption).constData(), edition->WindowLeft, edition->WindowTop,
                edition->HasGlossary ? 1 : 0);
    for (const std::u32string_view answer : edition->Answers)
        std::printf("%s\n", Utf8(answer).constData());
    return 0;
}
