// What the window says in words beyond its labels: the marks of the last
// check, as a screen reader reads them from the row of circles and hears
// them after each check and each clearing, and the message a program shows
// instead of its window when it cannot start.
#pragma once

#include "layout.h"
#include "quiz_state.h"

#include <array>
#include <string>
#include <string_view>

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

// A web page, where a learner may have no Polish keyboard, shows a row of
// buttons below the window, each typing one Polish letter into the open
// field: the letter it shows and types, and what a screen reader calls it.
struct TLetterButton {
    char32_t Letter;
    std::u32string_view Caption;
    std::u32string_view AccessibleName;
};
inline constexpr std::array<TLetterButton, 9> LetterButtons{{
    {U'ą', U"ą", U"Wpisz literę ą"},
    {U'ć', U"ć", U"Wpisz literę ć"},
    {U'ę', U"ę", U"Wpisz literę ę"},
    {U'ł', U"ł", U"Wpisz literę ł"},
    {U'ń', U"ń", U"Wpisz literę ń"},
    {U'ó', U"ó", U"Wpisz literę ó"},
    {U'ś', U"ś", U"Wpisz literę ś"},
    {U'ź', U"ź", U"Wpisz literę ź"},
    {U'ż', U"ż", U"Wpisz literę ż"},
}};
// What a screen reader calls the row of letter buttons.
inline constexpr std::u32string_view LetterButtonsName = U"Polskie litery";
// The row lies below the window's client area, outside its outer size, in
// layout pixels; button i, i = 0..8, takes a ninth of it.
inline constexpr TLayoutRect LetterButtonsRect{0, WindowOuterRect.Height + 8, WindowOuterRect.Width, 36};
constexpr TLayoutRect LetterButtonRect(int i)
{
    const int count = static_cast<int>(LetterButtons.size());
    const int left = LetterButtonsRect.Left + LetterButtonsRect.Width * i / count;
    const int right = LetterButtonsRect.Left + LetterButtonsRect.Width * (i + 1) / count;
    return {left + 2, LetterButtonsRect.Top, right - left - 4, LetterButtonsRect.Height};
}
// The title of the web page that lists the editions, each by its caption.
inline constexpr std::u32string_view EditionsIndexTitle = U"Nazwij";

} // namespace nazwij
