// The entry point of one program; the build names its edition.
#include "editions.h"
#include "program.h"
#include "resources.h"

#include <QApplication>

#include <unistd.h>

#ifndef NAZWIJ_EDITION_KEY
#error "NAZWIJ_EDITION_KEY names the edition this program is built with"
#endif

namespace {
static_assert(nazwij::IsEditionKey(NAZWIJ_EDITION_KEY), "NAZWIJ_EDITION_KEY is not the key of an edition");
constexpr const nazwij::TEdition* edition = nazwij::EditionForKey(NAZWIJ_EDITION_KEY);

QtMessageHandler printMessage = nullptr;

// Qt ends a start it cannot go on with (no display, no platform plugin) with
// a fatal message and an abort; the program's status for a failed start is 1.
void EndWithStatusOneOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    printMessage(type, context, message);
    if (type == QtFatalMsg)
        ::_exit(1);
}
} // namespace

int main(int argc, char* argv[])
{
    printMessage = qInstallMessageHandler(EndWithStatusOneOnFatal);
    nazwij::ChoosePlatform();
    QApplication application(argc, argv);
    nazwij::PrepareApplication(application);
    return nazwij::RunProgram(application, *edition, nazwij::ResourcePictures(edition->Pictures));
}
