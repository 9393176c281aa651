#include "accessibility.h"

#include "controls.h"
#include "main_window.h"

#include <QAccessibleWidget>
#include <QStringList>

namespace nazwij {

QString UncheckedDescription()
{
    return QStringLiteral("Nie sprawdzono");
}

QString ResultsDescription(const TQuiz::TResults& results)
{
    QStringList wrong;
    for (int k = 1; k <= PictureCount; ++k)
        if (results.at(k - 1) != 1)
            wrong.append(QString::number(k));
    QString description = QStringLiteral("%1 z %2 dobrze").arg(PictureCount - wrong.size()).arg(PictureCount);
    if (!wrong.isEmpty())
        description += QStringLiteral("; źle: ") + wrong.join(QStringLiteral(", "));
    return description;
}

QString CheckAnnouncement(const TQuiz::TResults& results, TCongratulation congratulation)
{
    QString announcement = ResultsDescription(results);
    if (congratulation == TCongratulation::BroughtUp)
        announcement += QStringLiteral(". Doskonale !!!");
    return announcement;
}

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

QAccessibleInterface* WindowAccessible(const QString&, QObject* object)
{
    // Called for each class name of the object's meta-object chain; our
    // classes carry no meta-object of their own, so they are told apart by
    // their C++ type.
    if (auto* form = dynamic_cast<TForm1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* box = dynamic_cast<TPictureBox*>(object))
        return new QAccessibleWidget(box, QAccessible::Graphic);
    if (auto* row = dynamic_cast<TIndicatorRow*>(object))
        return new QAccessibleWidget(row, QAccessible::StatusBar);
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
