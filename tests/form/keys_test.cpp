// The key rules of the window, one row per rule.
#include "keys.h"

#include <gtest/gtest.h>

namespace nazwij {
namespace {

struct TKeyRow {
    const char* Name;
    TKey Key;
    TKeyModifiers Modifiers;
    TControlKind Focused;
    TKeyRepeat Repeat;
    TKeyAction Expected;
};

constexpr TKeyModifiers None = TKeyModifiers::None;
constexpr TKeyRepeat First = TKeyRepeat::First;
constexpr TControlKind Field = TControlKind::Field;
constexpr TControlKind Button = TControlKind::Button;

const TKeyRow Rows[] = {
    {"Esc in a field presses Zakończ", TKey::Escape, None, Field, First, TKeyAction::PressCancelButton},
    {"Esc on a button presses Zakończ", TKey::Escape, None, Button, First, TKeyAction::PressCancelButton},
    {"Shift+Esc is left to the field", TKey::Escape, TKeyModifiers::Shift, Field, First, TKeyAction::Default},
    {"Ctrl+Esc is left to the button", TKey::Escape, TKeyModifiers::Control, Button, First, TKeyAction::Default},
    {"Alt+Esc is left alone", TKey::Escape, TKeyModifiers::Alt, Field, First, TKeyAction::Default},
    {"Enter on a button presses it", TKey::Return, None, Button, First, TKeyAction::PressFocusedButton},
    {"keypad Enter on a button presses it", TKey::Enter, None, Button, First, TKeyAction::PressFocusedButton},
    {"a held Enter presses only once", TKey::Return, None, Button, TKeyRepeat::AutoRepeat, TKeyAction::Swallow},
    {"Enter in a field does nothing of the window's", TKey::Return, None, Field, First, TKeyAction::Default},
    {"Shift+Enter on a button is the toolkit's", TKey::Return, TKeyModifiers::Shift, Button, First,
     TKeyAction::Default},
    {"left on a button goes back", TKey::Left, None, Button, First, TKeyAction::FocusPrevious},
    {"up on a button goes back", TKey::Up, None, Button, First, TKeyAction::FocusPrevious},
    {"right on a button goes on", TKey::Right, None, Button, First, TKeyAction::FocusNext},
    {"down on a button goes on", TKey::Down, None, Button, First, TKeyAction::FocusNext},
    {"arrows in a field move its cursor", TKey::Left, None, Field, First, TKeyAction::Default},
    {"Alt+arrow on a button is the toolkit's", TKey::Right, TKeyModifiers::Alt, Button, First, TKeyAction::Default},
    {"Tab in a field goes on", TKey::Tab, None, Field, First, TKeyAction::FocusNext},
    {"Tab on a button goes on", TKey::Tab, None, Button, First, TKeyAction::FocusNext},
    {"Shift+Tab goes back", TKey::Tab, TKeyModifiers::Shift, Field, First, TKeyAction::FocusPrevious},
    {"a held Tab goes on with every repeat", TKey::Tab, None, Field, TKeyRepeat::AutoRepeat, TKeyAction::FocusNext},
    {"Ctrl+Tab is the toolkit's", TKey::Tab, TKeyModifiers::Control, Field, First, TKeyAction::Default},
    {"Ctrl+Shift+Tab is the toolkit's", TKey::Tab, TKeyModifiers::Control | TKeyModifiers::Shift, Button, First,
     TKeyAction::Default},
    {"other keys are the toolkit's", TKey::Other, None, Button, First, TKeyAction::Default},
};

TEST(FormKeys, EachKeyDoesWhatItsRuleSays)
{
    for (const TKeyRow& row : Rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(KeyAction(row.Key, row.Modifiers, row.Focused, row.Repeat), row.Expected);
    }
}

TEST(FormKeys, EscPressesTheCloseButton)
{
    EXPECT_EQ(WindowLayout[CancelButton].Name, "ButtonZakoncz");
    EXPECT_EQ(WindowLayout[CancelButton].Operation, TFormOperation::Close);
}

} // namespace
} // namespace nazwij
