// What the window tells assistive technology such as a screen reader, beyond
// what Qt's widgets say of themselves: the roles of the window and of the
// picture boxes, an element over the indicator row that puts the marks of
// the last check into words, and a notification that a screen reader speaks
// after each check and each clearing.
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

// An accessible element named "Wyniki" lying over the indicator row. It
// paints nothing, takes no focus and lets the mouse through: the circles
// are drawn by the window underneath, and only its description changes.
// Each change is also announced through its one child, a TAnnouncement.
class TIndicatorRow : public QWidget {
public:
    TIndicatorRow(const QRect& row, QWidget* parent);

    // After Clear: "Nie sprawdzono", told and announced.
    void ShowUnchecked();
    // After a check: the marks told, and announced with the congratulation
    // when the check brought it up.
    void ShowResults(const TQuiz::TResults& results, TCongratulation congratulation);

    TAnnouncement* Announcement() const { return announcement_; }

private:
    TAnnouncement* announcement_ = nullptr;
};

// Makes the window report the role of a window and the picture boxes that
// of a graphic, and gives the indicator row and the announcement their
// roles. Safe to call again.
void InstallAccessibleRoles();

} // namespace nazwij
