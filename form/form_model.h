// The state of the window's controls after every change the form has made:
// which show, which are enabled, the fields' and the circles' colours, the
// descriptions and the focus. A window layer mirrors it into its controls
// and asks it what a toolkit would otherwise decide for itself: where the
// focus goes next, the ink of a field, the fields' length rule and which
// controls act when pressed.
#pragma once

#include "form_changes.h"
#include "layout.h"
#include "window_colours.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace nazwij {

struct TControlState {
    bool Shown = true;
    bool Enabled = true;
    TColour FieldColour = TColour::clWindow; // of a field; the others have none
    std::u32string Description;
};

enum class TFocusDirection { Previous, Next };

// The most letters a field holds: no limit, since every text is an answer
// and a toolkit's own limit would cut one short without a word.
inline constexpr std::optional<std::size_t> FieldLengthLimit = std::nullopt;

class TFormModel {
public:
    // Every control as a layer makes it: shown, enabled, fields white, circles
    // white, no description and no focus, until the form's start changes it.
    TFormModel();

    void Apply(const TFormChange& change);
    // The toolkit moved the focus itself, as a click into a field does.
    void FocusTaken(TControlId control);

    const TControlState& State(TControlId control) const { return states_.at(control); }
    // Circle k, k = 1..7.
    TColour CircleColour(int k) const { return circles_.at(static_cast<std::size_t>(k - 1)); }
    const std::array<TColour, PictureCount>& CircleColours() const { return circles_; }
    std::optional<TControlId> Focus() const { return focus_; }
    bool CloseAsked() const { return closeAsked_; }

    // A control takes the focus when it is a tab stop that shows and is
    // enabled: a closed field takes none.
    bool TakesFocus(TControlId control) const;
    // The control the focus moves to from `from`, in tab order, skipping
    // what takes no focus and wrapping round at either end; `from` itself
    // when nothing else can take it. From a control that is no tab stop,
    // Next gives the first that can and Previous the last.
    TControlId NextFocus(TControlId from, TFocusDirection direction) const;

    // The colour of a field's letters: black in an open field, a dark grey
    // in a closed one, where a toolkit's own grey would all but vanish on
    // silver.
    TRgb FieldInk(TControlId field) const;
    // Whether pressing the control does something: a button with an
    // operation, that shows and is enabled.
    bool Acts(TControlId control) const;

private:
    std::array<TControlState, WindowLayout.size()> states_{};
    std::array<TColour, PictureCount> circles_{};
    std::optional<TControlId> focus_;
    bool closeAsked_ = false;
};

} // namespace nazwij
