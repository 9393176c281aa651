// What the window tells assistive technology such as a screen reader, beyond
// what Qt's widgets say of themselves: the roles the layout gives the picture
// boxes and the indicator row, the role of the window, and a notification
// that a screen reader speaks after each check and each clearing.
#pragma once

#include <QString>
#include <QWidget>

namespace nazwij {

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

// Makes the window report the role of a window, the picture boxes and the
// indicator row the roles of their rows in the layout, and the announcement
// that of a notification. Safe to call again.
void InstallAccessibleRoles();

} // namespace nazwij
