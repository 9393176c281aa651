// What a key does in the window, by the key, the modifiers held and the
// kind of control that has the focus. Every window layer asks this table
// and carries out the answer; where it answers Default, the toolkit's own
// handling of the key stands (typing into a field, Space on a button). Tab
// and the arrows move the focus where the form model says, never by a
// toolkit's own focus chain.
#pragma once

#include "layout.h"

#include <array>
#include <cstdint>

namespace nazwij {

enum class TKey : std::uint8_t { Escape, Return, Enter, Tab, Left, Up, Right, Down, Other };

// The modifiers that change what a key does; others (a keypad's, Meta) are
// not told apart.
enum class TKeyModifiers : std::uint8_t { None = 0, Shift = 1, Control = 2, Alt = 4 };

constexpr TKeyModifiers operator|(TKeyModifiers a, TKeyModifiers b)
{
    return static_cast<TKeyModifiers>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

enum class TKeyRepeat : std::uint8_t { First, AutoRepeat };

enum class TKeyAction : std::uint8_t {
    Default, // the toolkit handles the key as it would
    PressCancelButton, // ButtonZakoncz is pressed, wherever the focus is; the key goes no further
    PressFocusedButton, // the button with the focus is pressed
    Swallow, // nothing happens, and the key goes no further
    FocusPrevious, // the focus moves to the previous control in tab order
    FocusNext, // the focus moves to the next control in tab order
};

// The window's cancel button, which Esc presses.
inline constexpr TControlId CancelButton = ControlId("ButtonZakoncz");

namespace keys_detail {

struct TKeyRule {
    TKey Key;
    TKeyModifiers Modifiers; // exactly these held
    bool OnButtonOnly; // false: whatever control has the focus
    TKeyAction Action;
};

// Enter in a field does nothing, as the toolkit's own field does without a
// default button; no button is the default. With any other modifier held
// the window takes no key for itself.
inline constexpr std::array<TKeyRule, 9> Rules{{
    {TKey::Escape, TKeyModifiers::None, false, TKeyAction::PressCancelButton},
    {TKey::Return, TKeyModifiers::None, true, TKeyAction::PressFocusedButton},
    {TKey::Enter, TKeyModifiers::None, true, TKeyAction::PressFocusedButton},
    {TKey::Tab, TKeyModifiers::None, false, TKeyAction::FocusNext},
    {TKey::Tab, TKeyModifiers::Shift, false, TKeyAction::FocusPrevious},
    {TKey::Left, TKeyModifiers::None, true, TKeyAction::FocusPrevious},
    {TKey::Up, TKeyModifiers::None, true, TKeyAction::FocusPrevious},
    {TKey::Right, TKeyModifiers::None, true, TKeyAction::FocusNext},
    {TKey::Down, TKeyModifiers::None, true, TKeyAction::FocusNext},
}};

} // namespace keys_detail

constexpr TKeyAction KeyAction(TKey key, TKeyModifiers modifiers, TControlKind focused, TKeyRepeat repeat)
{
    for (const keys_detail::TKeyRule& rule : keys_detail::Rules) {
        if (rule.Key != key || rule.Modifiers != modifiers || (rule.OnButtonOnly && focused != TControlKind::Button))
            continue;
        // A held Enter presses its button once, not again with every repeat.
        if (rule.Action == TKeyAction::PressFocusedButton && repeat == TKeyRepeat::AutoRepeat)
            return TKeyAction::Swallow;
        return rule.Action;
    }
    return TKeyAction::Default;
}

} // namespace nazwij
