#include "accessibility.h"

#include "controls.h"
#include "layout.h"
#include "main_window.h"

#include <QAccessibleWidget>

namespace nazwij {

TAnnouncement::TAnnouncement(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setVisible(false);
}

// Orca speaks a change of name or description only for the control that
// has the focus, and cannot read the one Qt 6.4 sends (the element in place
// of the text); a notification it speaks when it appears, wherever the focus
// is. Hiding it first makes each announcement a new appearance.
void TAnnouncement::Announce(const QString& text)
{
    setVisible(false);
    setAccessibleName(text);
    setVisible(true);
}

namespace {

QAccessible::Role RoleOf(TAccessibleRole role)
{
    switch (role) {
    case TAccessibleRole::Graphic: return QAccessible::Graphic;
    case TAccessibleRole::StaticText: return QAccessible::StaticText;
    case TAccessibleRole::EditableText: return QAccessible::EditableText;
    case TAccessibleRole::PushButton: return QAccessible::PushButton;
    case TAccessibleRole::StatusBar: return QAccessible::StatusBar;
    }
    return QAccessible::NoRole;
}

QAccessibleInterface* WindowAccessible(const QString&, QObject* object)
{
    // Called for each class name of the object's meta-object chain; our
    // classes carry no meta-object of their own, so they are told apart by
    // their C++ type. Qt's own fields, buttons and labels have their roles.
    if (auto* form = dynamic_cast<TForm1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* box = dynamic_cast<TPictureBox*>(object))
        return new QAccessibleWidget(box, RoleOf(WindowLayout[ImageId(1)].Role));
    if (auto* row = dynamic_cast<TIndicatorRow*>(object))
        return new QAccessibleWidget(row, RoleOf(WindowLayout[IndicatorRowId].Role));
    if (auto* announcement = dynamic_cast<TAnnouncement*>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(WindowAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace nazwij
