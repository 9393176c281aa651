// What the window tells a screen reader, read through Qt's accessibility
// interfaces: roles and names of the controls, and the indicator row's
// description. (Qt sends accessibility events only to a live bridge, so the
// events that announce a new description are checked on the AT-SPI bus.)
#include "window_test_support.h"

#include <QAccessible>

#include <algorithm>
#include <vector>

using namespace nazwij;
using namespace nazwij::test;

namespace {

// Gives null when Qt has no interface for the object. Qt keeps the interface in its own cache, so
// no caller deletes it.
QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString Description(const TForm1& form)
{
    return Accessible(form.IndicatorRow())->text(QAccessible::Description);
}

// What the announcement says now, or "(hidden)" while it is not shown.
QString Announced(const TForm1& form)
{
    // The name alone does not tell whether the announcement is on show, so its invisible state is
    // looked at first.
    QAccessibleInterface* announcement = Accessible(form.IndicatorRow()->Announcement());
    if (announcement->state().invisible)
        return QStringLiteral("(hidden)");
    return announcement->text(QAccessible::Name);
}

// Clicks into each field in turn and types its answer, with the next-picture
// button between them and the given pictures' answers spoilt; then presses
// the check button.
void AnswerAndCheck(TForm1& form, std::initializer_list<int> wrong)
{
    // Expects picture 1 to be open, as in a new form or after Wyczyść, because only the open field
    // is enabled. The six moves leave picture 7 open at the end.
    for (int k = 1; k <= PictureCount; ++k) {
        if (k > 1)
            Click(form.ButtonNastepny());
        Click(form.Edit(k));
        QString answer = ToQString(TestAnswers[k - 1]);
        // Check compares the texts exactly, so one extra letter is enough to make an answer wrong.
        if (std::find(wrong.begin(), wrong.end(), k) != wrong.end())
            answer += QLatin1Char('x');
        TypeText(form, answer);
    }
    Click(form.ButtonSprawdz());
}

} // namespace

class TAccessibleWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the first test.
    void initTestCase() { PrepareTestApplication(); }

    void EveryControlHasItsRoleAndPolishName_data()
    {
        // The column holds a pointer, so a row refers to an edition that must outlive the test
        // instead of copying it.
        QTest::addColumn<const TEdition*>("edition");
        QTest::newRow("glossary") << &GlossaryEdition;
        QTest::newRow("plain") << &PlainEdition;
    }
    void EveryControlHasItsRoleAndPolishName()
    {
        QFETCH(const TEdition*, edition);
        const auto form = ShowTestForm(*edition);
        // QVERIFY returns from the test function when it fails, so the lines below never use a
        // null form.
        QVERIFY(form);
        struct TExpected {
            QObject* Control;
            QAccessible::Role Role;
            QString Name;
        };
        // Most names are spelled out here, but Label11 and Label12 are compared with their own
        // text on screen, so their wording can change without breaking this test.
        std::vector<TExpected> expected{
            {form.get(), QAccessible::Window, ToQString(edition->Caption)},
            {Label(*form, "Label1"), QAccessible::StaticText, QStringLiteral("W białych polach wpisz nazwy")},
            {Label(*form, "Label2"), QAccessible::StaticText, ToQString(edition->InstructionLine2)},
            {Label(*form, "LabelDoskonale"), QAccessible::StaticText, QStringLiteral("Doskonale !!!")},
            {Label(*form, "Label11"), QAccessible::StaticText, Label(*form, "Label11")->text()},
            {Label(*form, "Label12"), QAccessible::StaticText, Label(*form, "Label12")->text()},
            {form->ButtonNastepny(), QAccessible::Button, QStringLiteral("Następny obrazek")},
            {form->ButtonWyczysc(), QAccessible::Button, QStringLiteral("Wyczyść")},
            {form->ButtonZakoncz(), QAccessible::Button, QStringLiteral("Zakończ")},
            {form->ButtonSprawdz(), QAccessible::Button, QStringLiteral("Sprawdź")},
            {form->IndicatorRow(), QAccessible::StatusBar, QStringLiteral("Wyniki")},
        };
        // Control numbers start at 1 and the glossary array at 0, hence at(k - 1) below.
        for (int k = 1; k <= PictureCount; ++k) {
            expected.push_back({form->Image(k), QAccessible::Graphic, QStringLiteral("Obrazek %1 z 7").arg(k)});
            expected.push_back({form->Edit(k), QAccessible::EditableText, QStringLiteral("Odpowiedź %1").arg(k)});
            if (edition->Glossary)
                expected.push_back(
                    {form->GlossaryLabel(k), QAccessible::StaticText, ToQString(edition->Glossary->at(k - 1))});
        }
        // Label3 is looked up only for an edition that has a glossary.
        if (edition->Glossary)
            expected.push_back({Label(*form, "Label3"), QAccessible::StaticText, QStringLiteral("Słowniczek")});
        // The interface is checked before its first use, since a control without one would give
        // null.
        for (const TExpected& item : expected) {
            QAccessibleInterface* accessible = Accessible(item.Control);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), item.Name);
            QCOMPARE(accessible->role(), item.Role);
        }
        // A picture's name must not give its answer away.
        for (int k = 1; k <= PictureCount; ++k)
            for (const std::u32string_view answer : edition->Answers)
                QVERIFY(!Accessible(form->Image(k))->text(QAccessible::Name).contains(ToQString(answer)));
    }

    void OnlyTheOpenFieldIsEnabledForAScreenReader()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        // One step from the first picture opens number 2, which is why the loop compares with k !=
        // 2.
        Click(form->ButtonNastepny());
        for (int k = 1; k <= PictureCount; ++k) {
            const QAccessible::State state = Accessible(form->Edit(k))->state();
            // The state flags are bit-fields; the casts give QCOMPARE two plain bool values of the
            // same type.
            QCOMPARE(bool(state.disabled), k != 2);
            // Closed fields are disabled but stay visible, whereas the pictures that are not open
            // are hidden.
            QCOMPARE(bool(state.invisible), false);
            QCOMPARE(bool(Accessible(form->Image(k))->state().invisible), k != 2);
        }
    }

    void TheIndicatorRowTellsTheLastCheck()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        QCOMPARE(Description(*form), QStringLiteral("Nie sprawdzono"));

        // Nothing has been typed, and an empty text equals no answer, so all seven are wrong.
        Click(form->ButtonSprawdz());
        QCOMPARE(Description(*form), QStringLiteral("0 z 7 dobrze; źle: 1, 2, 3, 4, 5, 6, 7"));

        Click(form->ButtonWyczysc());
        // TQuiz::Clear keeps the marks of the last check, so this wording cannot be derived from
        // Results() alone.
        QCOMPARE(Description(*form), QStringLiteral("Nie sprawdzono"));

        AnswerAndCheck(*form, {3, 6});
        QCOMPARE(Description(*form), QStringLiteral("5 z 7 dobrze; źle: 3, 6"));

        // Next changes no mark.
        Click(form->ButtonNastepny());
        QCOMPARE(Description(*form), QStringLiteral("5 z 7 dobrze; źle: 3, 6"));

        // The step above already wrapped from picture 7 to 1; clearing is needed here to remove
        // the texts of the first round, two of them spoilt.
        Click(form->ButtonWyczysc());
        AnswerAndCheck(*form, {});
        QCOMPARE(Description(*form), QStringLiteral("7 z 7 dobrze"));
        // With all answers right, the congratulation is shown and the first instruction line is
        // hidden.
        QVERIFY(!Accessible(Label(*form, "LabelDoskonale"))->state().invisible);
        QVERIFY(Accessible(Label(*form, "Label1"))->state().invisible);
    }

    // A screen reader speaks a notification when it appears; Orca leaves
    // out the word "notification" for one inside a status bar.
    void EachCheckAndClearIsAnnounced()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        QAccessibleInterface* announcement = Accessible(form->IndicatorRow()->Announcement());
        QCOMPARE(announcement->role(), QAccessible::Notification);
        QCOMPARE(announcement->parent()->role(), QAccessible::StatusBar);
        // A new form has nothing to announce, although the row's description already says that
        // nothing was checked.
        QCOMPARE(Announced(*form), QStringLiteral("(hidden)"));

        AnswerAndCheck(*form, {3, 6});
        QCOMPARE(Announced(*form), QStringLiteral("5 z 7 dobrze; źle: 3, 6"));

        Click(form->ButtonWyczysc());
        // Clearing is announced as well: the notification gets a new text and is not simply
        // hidden.
        QCOMPARE(Announced(*form), QStringLiteral("Nie sprawdzono"));

        AnswerAndCheck(*form, {});
        // The announcement adds the congratulation to the result, while the row's description for
        // the same marks stays at "7 z 7 dobrze".
        QCOMPARE(Announced(*form), QStringLiteral("7 z 7 dobrze. Doskonale !!!"));

        // The congratulation stays on show, but only the check that brought
        // it up speaks it.
        Click(form->ButtonWyczysc());
        AnswerAndCheck(*form, {7});
        // The label depends on having been perfect once, which a later mistake does not undo, so
        // it is still on show next to a result of six.
        QVERIFY(!Label(*form, "LabelDoskonale")->isHidden());
        QCOMPARE(Announced(*form), QStringLiteral("6 z 7 dobrze; źle: 7"));
    }

    void TheIndicatorRowIsNoTargetForMouseOrKeyboard()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        // After a check the announcement lies over the circles too.
        Click(form->ButtonSprawdz());
        QVERIFY(form->IndicatorRow()->Announcement()->isVisible());
        // A null result means that no child widget is found at a circle's centre, so the mouse
        // reaches the client area itself.
        for (int k = 1; k <= PictureCount; ++k)
            QCOMPARE(form->Client()->childAt(IndicatorCentre(k)), nullptr);
        // The casts give the braced list a single element type, so one loop can check both
        // widgets.
        for (QWidget* element : {static_cast<QWidget*>(form->IndicatorRow()),
                                 static_cast<QWidget*>(form->IndicatorRow()->Announcement())}) {
            QCOMPARE(element->focusPolicy(), Qt::NoFocus);
            // The focus policy governs the widget itself; this checks that a screen reader is told
            // the same.
            QVERIFY(!Accessible(element)->state().focusable);
        }
    }
};

// Supplies main with an application object and runs the slots. The moc file has to be included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TAccessibleWindowTest)
#include "accessible_window_test.moc"
