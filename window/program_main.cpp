// The entry point of one program; the build names its edition.
#include "editions.h"
#include "program.h"

#include <QApplication>

#include <string_view>

#ifndef NAZWIJ_EDITION_KEY
#error "NAZWIJ_EDITION_KEY names the edition this program is built with"
#endif

namespace {
constexpr bool IsEditionKey(std::string_view key)
{
    for (const nazwij::TEdition& row : nazwij::Editions)
        if (row.Key == key)
            return true;
    return false;
}
static_assert(IsEditionKey(NAZWIJ_EDITION_KEY), "NAZWIJ_EDITION_KEY is not the key of an edition");
constexpr const nazwij::TEdition* edition = nazwij::EditionForKey(NAZWIJ_EDITION_KEY);
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    nazwij::PrepareApplication(application);
    return nazwij::RunProgram(application, *edition, nazwij::ResourcePictures(edition->Pictures));
}
