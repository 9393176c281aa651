// What the window tells assistive technology such as a screen reader, beyond
// what Qt's widgets say of themselves: the roles of the window and of the
// picture boxes, and an element over the indicator row that puts the marks
// of the last check into words.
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

// An accessible element named "Wyniki" lying over the indicator row. It
// paints nothing, takes no focus and lets the mouse through: the circles
// are drawn by the window underneath, and only its description changes.
class TIndicatorRow : public QWidget {
public:
    TIndicatorRow(const QRect& row, QWidget* parent);

    void ShowUnchecked();
    void ShowResults(const TQuiz::TResults& results);
};

// Makes the window report the role of a window and the picture boxes that
// of a graphic, and gives the indicator row its role. Safe to call again.
void InstallAccessibleRoles();

} // namespace nazwij
