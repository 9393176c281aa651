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

TIndicatorRow::TIndicatorRow(const QRect& row, QWidget* parent) : QWidget(parent)
{
    setGeometry(row);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Wyniki"));
    setAccessibleDescription(UncheckedDescription());
}

// Qt announces each change of a widget's description to assistive
// technology itself (DescriptionChanged), so a screen reader hears it.
void TIndicatorRow::ShowUnchecked()
{
    setAccessibleDescription(UncheckedDescription());
}

void TIndicatorRow::ShowResults(const TQuiz::TResults& results)
{
    setAccessibleDescription(ResultsDescription(results));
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
