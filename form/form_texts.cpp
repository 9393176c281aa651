#include "form_texts.h"

namespace nazwij {

namespace {

std::u32string Number(int value)
{
    std::u32string digits;
    do {
        digits.insert(digits.begin(), static_cast<char32_t>(U'0' + value % 10));
        value /= 10;
    } while (value > 0);
    return digits;
}

} // namespace

std::u32string UncheckedDescription()
{
    return U"Nie sprawdzono";
}

std::u32string ResultsDescription(const TQuiz::TResults& results)
{
    std::u32string wrong;
    int right = 0;
    for (int k = 1; k <= PictureCount; ++k) {
        if (results.at(k - 1) == 1) {
            ++right;
            continue;
        }
        wrong += (wrong.empty() ? U"" : U", ") + Number(k);
    }
    std::u32string description = Number(right) + U" z " + Number(PictureCount) + U" dobrze";
    if (!wrong.empty())
        description += U"; źle: " + wrong;
    return description;
}

std::u32string CheckAnnouncement(const TQuiz::TResults& results, TCongratulation congratulation)
{
    std::u32string announcement = ResultsDescription(results);
    if (congratulation == TCongratulation::BroughtUp)
        announcement += U". Doskonale !!!";
    return announcement;
}

std::u32string StartFailureMessage()
{
    return U"Metafile is not valid";
}

} // namespace nazwij
