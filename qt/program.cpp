#include "program.h"

#include "colours.h"
#include "fonts.h"
#include "form_texts.h"
#include "main_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleFactory>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace nazwij {

namespace {

// Signals are turned into bytes on a pipe; the event loop reads them, so no
// Qt function is ever called from a signal handler.
int signalPipe[2] = {-1, -1};

extern "C" void WriteSignalToPipe(int signal)
{
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// Closes the window on a request to end the program, so a signal takes the
// same path as the close button.
void CloseOnEndSignals(TForm1& form)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &form);
    QObject::connect(notifier, &QSocketNotifier::activated, &form, [&form] {
        unsigned char byte = 0;
        while (::read(signalPipe[0], &byte, 1) == 1) {
        }
        form.close();
    });
    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

void ChoosePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void PrepareApplication(QApplication& application)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
        QApplication::setPalette(WindowPalette(style->standardPalette()));
    }
    RegisterBuiltInFonts();
    QApplication::setFont(FontFor(TFontRole::Default));
    application.setQuitOnLastWindowClosed(true);
}

int RunProgram(QApplication& application, const TEdition& edition, const TPictureSource& pictures)
{
    const std::unique_ptr<TForm1> created = TForm1::Create(edition, pictures);
    if (!created) {
        QMessageBox::critical(nullptr, ToQString(edition.Caption), ToQString(StartFailureMessage()));
        return 1;
    }
    TForm1& form = *created;
    CloseOnEndSignals(form);
    // Nothing is saved when the session ends: the window just closes.
    QObject::connect(
        &application, &QGuiApplication::commitDataRequest, &form, [&form] { form.close(); }, Qt::DirectConnection);
    form.ShowAtStart();
    const int status = application.exec();
    return status;
}

} // namespace nazwij
