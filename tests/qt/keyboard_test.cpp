// Keyboard and focus: the tab order, Esc, Enter, Space and the arrow keys.
#include "window_test_support.h"

using namespace nazwij;
using namespace nazwij::test;

namespace {

// Counts the close events a window gets.
class TCloseCounter : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++Count;
        return false;
    }
};

QWidget* Focus()
{
    return QApplication::focusWidget();
}

} // namespace

class TKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestApplication(); }

    void TabWalksTheOpenFieldAndTheButtonsInOrder()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        const QWidget* forward[] = {form->ButtonNastepny(), form->ButtonWyczysc(), form->ButtonZakoncz(),
                                    form->ButtonSprawdz(),  form->Edit(1),         form->ButtonNastepny()};
        QCOMPARE(Focus(), form->Edit(1));
        for (const QWidget* expected : forward) {
            PressKey(*form, Qt::Key_Tab);
            QCOMPARE(Focus(), expected);
        }
        const QWidget* backward[] = {form->Edit(1), form->ButtonSprawdz(), form->ButtonZakoncz(), form->ButtonWyczysc(),
                                     form->ButtonNastepny()};
        for (const QWidget* expected : backward) {
            PressKey(*form, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(Focus(), expected);
        }
    }

    void TabSkipsClosedFieldsAndReachesTheOpenOne()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        Click(form->ButtonNastepny());
        Click(form->ButtonNastepny());
        QCOMPARE(Focus(), form->ButtonNastepny());
        PressKey(*form, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), form->Edit(3));
        PressKey(*form, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), form->ButtonSprawdz());
    }

    void TabSelectsTheFieldsTextAndClickingDoesNot()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        TypeText(*form, QStringLiteral("komar"));
        PressKey(*form, Qt::Key_Tab);
        PressKey(*form, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), form->Edit(1));
        QCOMPARE(form->Edit(1)->selectedText(), QStringLiteral("komar"));
        // Typing now replaces the selected text.
        TypeText(*form, QStringLiteral("m"));
        QCOMPARE(form->Edit(1)->text(), QStringLiteral("m"));

        TypeText(*form, QStringLiteral("ucha"));
        Click(form->ButtonSprawdz());
        Click(form->Edit(1));
        QCOMPARE(Focus(), form->Edit(1));
        QVERIFY(!form->Edit(1)->hasSelectedText());
    }

    void EscClosesTheWindowWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("focus in the open field") << "Edit1";
        QTest::newRow("focus on the check button") << "ButtonSprawdz";
        QTest::newRow("focus on the next button") << "ButtonNastepny";
    }
    void EscClosesTheWindowWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        const auto form = ShowTestForm();
        QVERIFY(form);
        QWidget* target = nullptr;
        const std::pair<const char*, QWidget*> controls[] = {{"Edit1", form->Edit(1)},
                                                             {"ButtonSprawdz", form->ButtonSprawdz()},
                                                             {"ButtonNastepny", form->ButtonNastepny()}};
        for (const auto& [name, widget] : controls)
            if (focus == QLatin1String(name))
                target = widget;
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(Focus(), target);
        TypeText(*form, QStringLiteral("x"));
        TCloseCounter closes;
        form->installEventFilter(&closes);
        PressKey(*form, Qt::Key_Escape);
        QCOMPARE(closes.Count, 1);
        QVERIFY(!form->isVisible());
    }

    void EscWithAModifierDoesNothing_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
    }
    void EscWithAModifierDoesNothing()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        const auto form = ShowTestForm();
        QVERIFY(form);
        TypeText(*form, QStringLiteral("ab"));
        PressKey(*form, Qt::Key_Escape, modifiers);
        QVERIFY(form->isVisible());
        QCOMPARE(form->Edit(1)->text(), QStringLiteral("ab"));
        QCOMPARE(Focus(), form->Edit(1));
    }

    void EnterInAFieldDoesNothing()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        TypeText(*form, ToQString(TestAnswers[0]));
        PressKey(*form, Qt::Key_Return);
        PressKey(*form, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(form->isVisible());
        QCOMPARE(Focus(), form->Edit(1));
        QCOMPARE(form->Quiz().CurrentPicture(), 1);
        QCOMPARE(ScreenPixel(*form, IndicatorCentre(1)), Rgb(TColour::clWhite));
        QCOMPARE(form->Edit(1)->text(), ToQString(TestAnswers[0]));
    }

    void SpaceAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Space") << Qt::Key_Space;
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("keypad Enter") << Qt::Key_Enter;
    }
    void SpaceAndEnterPressTheFocusedButton()
    {
        QFETCH(Qt::Key, key);
        const auto form = ShowTestForm();
        QVERIFY(form);
        PressKey(*form, Qt::Key_Tab);
        QCOMPARE(Focus(), form->ButtonNastepny());
        PressKey(*form, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QTRY_COMPARE(PictureOnScreen(*form), 2);
        // Check with the keyboard too: Tab three times reaches the check button.
        for (int step = 0; step < 3; ++step)
            PressKey(*form, Qt::Key_Tab);
        QCOMPARE(Focus(), form->ButtonSprawdz());
        PressKey(*form, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(ScreenPixel(*form, IndicatorCentre(1)), Rgb(TColour::clRed));
    }

    void AfterNextLettersReachNoFieldAndSpacePressesAgain()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        Click(form->ButtonNastepny());
        QCOMPARE(Focus(), form->ButtonNastepny());
        TypeText(*form, QStringLiteral("kot"));
        for (int k = 1; k <= PictureCount; ++k)
            QVERIFY(form->Edit(k)->text().isEmpty());
        PressKey(*form, Qt::Key_Space);
        QTRY_COMPARE(PictureOnScreen(*form), 3);
        QCOMPARE(Focus(), form->ButtonNastepny());
    }

    void ArrowsOnAButtonMoveTheFocus_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("Right on next goes to clear") << Qt::Key_Right << "ButtonNastepny"
                                                     << "ButtonWyczysc";
        QTest::newRow("Down on next goes to clear") << Qt::Key_Down << "ButtonNastepny"
                                                    << "ButtonWyczysc";
        QTest::newRow("Left on next goes to the open field") << Qt::Key_Left << "ButtonNastepny"
                                                             << "Edit1";
        QTest::newRow("Up on clear goes to next") << Qt::Key_Up << "ButtonWyczysc"
                                                  << "ButtonNastepny";
        QTest::newRow("Right on check wraps to the open field") << Qt::Key_Right << "ButtonSprawdz"
                                                                << "Edit1";
    }
    void ArrowsOnAButtonMoveTheFocus()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, from);
        QFETCH(QString, to);
        const auto form = ShowTestForm();
        QVERIFY(form);
        const auto named = [&form](const QString& name) -> QWidget* {
            const std::pair<const char*, QWidget*> controls[] = {{"Edit1", form->Edit(1)},
                                                                 {"ButtonNastepny", form->ButtonNastepny()},
                                                                 {"ButtonWyczysc", form->ButtonWyczysc()},
                                                                 {"ButtonSprawdz", form->ButtonSprawdz()}};
            for (const auto& [controlName, widget] : controls)
                if (name == QLatin1String(controlName))
                    return widget;
            return nullptr;
        };
        named(from)->setFocus(Qt::TabFocusReason);
        PressKey(*form, key);
        QCOMPARE(Focus(), named(to));
        // An arrow key moves the focus only: nothing was pressed.
        QCOMPARE(form->Quiz().CurrentPicture(), 1);
        QVERIFY(form->isVisible());
    }

    void ArrowsInAFieldDoNotScrollTheWindow()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        form->resize(400, 300);
        QTRY_VERIFY(form->Client()->size() == ControlsExtent);
        const QPoint before = form->Client()->pos();
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp})
            PressKey(*form, key);
        QCOMPARE(form->Client()->pos(), before);
        QCOMPARE(Focus(), form->Edit(1));
    }
};

QTEST_MAIN(TKeyboardTest)
#include "keyboard_test.moc"
