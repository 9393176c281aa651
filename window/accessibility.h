// What the window tells assistive technology such as a screen reader, beyond
// what Qt's widgets say of themselves: the roles of the window, of the
// picture boxes and of the indicator row, the marks of the last check in
// words, and a notification that a screen reader speaks after each check and
// each clearing.
#pragma once

#include "quiz_state.h"

#include <QString>
#include <QWidget>

namespace nazwij {

// The indicator row's description before any check and after Clear.
QString UncheckedDescription();
// The marks of a check in words: "5 z 7 dobrze; źle: 3, 6", or only
// "7 z 7 dobrze" when every answer is right.
QString ResultsDescription(const TQuiz::TResults& results);
// Whether a check brought up the congratulation.
enum class TCongratulation { Absent, BroughtUp };
// What is spoken after a check: the marks in words, followed by
// "Doskonale !!!" when the check brought up the congratulation.
QString CheckAnnouncement(const TQuiz::TResults& results, TCongratulation congratulation);

// A notification, in the accessibility bus's terms: an element that a screen
// reader speaks when it appears, wherever the keyboard focus is. It paints
// nothing, takes no focus and lets the mouse through. It is hidden until the
// first announcement; each announcement hides it, gives it the new text as
// its name and shows it again, so the same text twice is spoken twice.
class TAnnouncement : public QWidget {
public:
    explicit TAnnouncement(QWidget* parent);

    void Announce(const QString& text);
};

// Makes the window report the role of a window and the picture boxes that
// of a graphic, and gives the indicator row and the announcement their
// roles. Safe to call again.
void InstallAccessibleRoles();

} // namespace nazwij
