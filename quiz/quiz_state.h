// The rules of the exercise: which picture is on show, the marks of the last
// check, and whether the learner has once had all seven answers right.
// Nothing here knows about windows or controls; every operation returns the
// ordered list of control changes the window is to carry out.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace nazwij {

// Answer texts are held as UTF-32: one element is one Unicode code point, so
// plain string equality is exactly the code-point-for-code-point comparison
// the exercise demands (no case folding, trimming or normalisation), and no
// encoding step can make two different inputs equal.
using TText = std::u32string;

inline constexpr int PictureCount = 7;
using TTexts = std::array<TText, PictureCount>;

// Whether a field is open for typing. The quiz says which; the form gives
// each its colour.
enum class TFieldState : std::uint8_t { Closed, Open };

// The mark a circle shows: none yet, or the last check's right or wrong.
enum class TMark : std::uint8_t { Unmarked, Right, Wrong };

const char* NameOf(TFieldState state);
const char* NameOf(TMark mark);

// The items of a TQuizEffects list. Picture and field numbers run 1..7.
struct ShowPicture {
    int k;
    friend bool operator==(const ShowPicture&, const ShowPicture&) = default;
};
struct HidePicture {
    int k;
    friend bool operator==(const HidePicture&, const HidePicture&) = default;
};
struct EnableField {
    int k;
    friend bool operator==(const EnableField&, const EnableField&) = default;
};
struct DisableField {
    int k;
    friend bool operator==(const DisableField&, const DisableField&) = default;
};
struct FieldColour {
    int k;
    TFieldState state;
    friend bool operator==(const FieldColour&, const FieldColour&) = default;
};
struct EmptyField {
    int k;
    friend bool operator==(const EmptyField&, const EmptyField&) = default;
};
struct PaintIndicator {
    int k;
    TMark mark;
    friend bool operator==(const PaintIndicator&, const PaintIndicator&) = default;
};
struct ShowCongratulation {
    friend bool operator==(const ShowCongratulation&, const ShowCongratulation&) = default;
};

using TQuizEffect = std::variant<ShowPicture, HidePicture, EnableField, DisableField, FieldColour, EmptyField,
                                 PaintIndicator, ShowCongratulation>;
using TQuizEffects = std::vector<TQuizEffect>;

std::ostream& operator<<(std::ostream& out, const TQuizEffect& effect);

class TQuiz {
public:
    using TResults = std::array<int, PictureCount>;

    explicit TQuiz(TTexts answers);

    // The state the window first shows, which the quiz starts in: picture 1
    // with field 1 open, the six other fields closed, seven unmarked
    // circles. It changes nothing; a window applies it once, before it shows.
    TQuizEffects Start() const;

    // Moves to the following picture, from the seventh back to the first.
    TQuizEffects Next();
    // Marks the seven field texts, given in field order whether open or not.
    TQuizEffects Check(const TTexts& texts);
    // Empties the fields and returns to picture 1; marks and Perfect stay.
    TQuizEffects Clear();

    int CurrentPicture() const { return currentPicture_; }
    const TResults& Results() const { return results_; }
    bool Perfect() const { return perfect_; }
    const TTexts& Answers() const { return answers_; }

private:
    TTexts answers_;
    int currentPicture_ = 1;
    TResults results_{};
    bool perfect_ = false;
};

} // namespace nazwij
