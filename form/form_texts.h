// What the window says in words beyond its labels: the marks of the last
// check, as a screen reader reads them from the row of circles and hears
// them after each check and each clearing, and the message a program shows
// instead of its window when it cannot start.
#pragma once

#include "quiz_state.h"

#include <string>

namespace nazwij {

// Before any check and after a clearing: "Nie sprawdzono".
std::u32string UncheckedDescription();
// The marks of a check: "5 z 7 dobrze; źle: 3, 6", or only "7 z 7 dobrze"
// when every answer is right.
std::u32string ResultsDescription(const TQuiz::TResults& results);

// Whether a check brought up the congratulation.
enum class TCongratulation { Absent, BroughtUp };
// What is spoken after a check: the marks, followed by ". Doskonale !!!"
// when the check brought up the congratulation.
std::u32string CheckAnnouncement(const TQuiz::TResults& results, TCongratulation congratulation);

// What a program's message box says when one of its built-in pictures is
// refused, before any window shows: "Metafile is not valid", whatever the
// reader's reason (the reason is for programmers, not for a learner).
std::u32string StartFailureMessage();

} // namespace nazwij
