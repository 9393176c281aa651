// The entry point of one program; the build names its edition.
#include "program.h"
#include "program_edition.h"
#include "resources.h"

#include <QApplication>

#include <unistd.h>

namespace {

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
    return nazwij::RunProgram(application, nazwij::ProgramEdition, nazwij::ResourcePictures(nazwij::ProgramEdition.Pictures));
}
