// Start and end of a program: one edition, one window, one event loop.
#pragma once

#include "editions.h"
#include "pictures.h"

class QApplication;

namespace nazwij {

// Sets up what every window of the programs relies on: the Fusion style and
// its own palette (the same look on every desktop) and the built-in fonts.
// Call once, right after the application object is made.
void PrepareApplication(QApplication& application);

// Reads the pictures and makes the window; on a picture that cannot be read
// shows an error box and answers 1 without showing the window. Otherwise shows
// the window and runs the event loop until the window closes, however it is
// closed (its buttons, Esc, the close box, SIGTERM, SIGINT or SIGHUP), and
// answers 0.
int RunProgram(QApplication& application, const TEdition& edition, const TPictureSource& pictures);

} // namespace nazwij
