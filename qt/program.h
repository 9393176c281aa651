// Start and end of a program: one edition, one window, one event loop.
#pragma once

#include "editions.h"
#include "pictures.h"

class QApplication;

namespace nazwij {

// Chooses the windowing system before the application object is made, where
// the user has not (QT_QPA_PLATFORM unset or empty): X11 whenever an X display
// is there (DISPLAY set, in a Wayland session the Xwayland server), because a
// Wayland window cannot choose its place on the screen; Wayland after it, so
// the program still starts where that X display cannot be reached. Without
// DISPLAY, Qt's own choice stands. The -platform argument still wins over both.
void ChoosePlatform();

// Sets up what every window of the programs relies on: the Fusion style and
// the window's own colours (the same look on every desktop) and the
// built-in fonts.
// Call once, right after the application object is made.
void PrepareApplication(QApplication& application);

// Reads the pictures and makes the window; on a picture that cannot be read
// shows an error box and answers 1 without showing the window. Otherwise shows
// the window and runs the event loop until the window closes, however it is
// closed (its buttons, Esc, the close box, SIGTERM, SIGINT or SIGHUP), and
// answers 0.
int RunProgram(QApplication& application, const TEdition& edition, const TPictureSource& pictures);

} // namespace nazwij
