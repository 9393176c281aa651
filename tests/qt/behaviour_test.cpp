// What the buttons do to what a person sees: the picture on show, the open
// field, the field colours, the circles and the congratulation.
#include "window_test_support.h"

using namespace nazwij;
using namespace nazwij::test;

namespace {

QString Answer(int k)
{
    return ToQString(TestAnswers[k - 1]);
}

// Types the seven answers, one per picture, with the next-picture button
// between them, clicking into each newly opened field as a learner does.
void TypeAllAnswers(TForm1& form, int wrongPicture = 0)
{
    for (int k = 1; k <= PictureCount; ++k) {
        if (k > 1) {
            Click(form.ButtonNastepny());
            Click(form.Edit(k));
        }
        TypeText(form, k == wrongPicture ? Answer(k) + QLatin1Char(' ') : Answer(k));
    }
}

} // namespace

class TBehaviourTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestApplication(); }

    void NextShowsTheFollowingPictureAndOpensItsField()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        TypeText(*form, QStringLiteral("ab"));
        Click(form->ButtonNastepny());
        QTRY_COMPARE(PictureOnScreen(*form), 2);
        QVERIFY(!form->Edit(1)->isEnabled());
        QVERIFY(form->Edit(2)->isEnabled());
        QCOMPARE(ScreenPixel(*form, form->Edit(1)->geometry().center()), Rgb(TColour::clSilver));
        QCOMPARE(ScreenPixel(*form, form->Edit(2)->geometry().center()), form->palette().color(QPalette::Base));
        // The closed field keeps what was typed and shows it, and the focus
        // stays on the button.
        QCOMPARE(form->Edit(1)->text(), QStringLiteral("ab"));
        const QImage field = ScreenImage(*form).copy(form->Edit(1)->geometry().adjusted(3, 3, -3, -3));
        int dark = 0;
        for (int y = 0; y < field.height(); ++y)
            for (int x = 0; x < field.width(); ++x)
                dark += field.pixelColor(x, y).value() < 128 ? 1 : 0;
        QVERIFY2(dark > 5, "the closed field's text cannot be seen");
        QCOMPARE(QApplication::focusWidget(), form->ButtonNastepny());
    }

    void SevenNextsComeBackToTheFirstPicture()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        for (int step = 1; step <= PictureCount; ++step) {
            Click(form->ButtonNastepny());
            const int expected = step % PictureCount + 1;
            QTRY_COMPARE(PictureOnScreen(*form), expected);
            for (int k = 1; k <= PictureCount; ++k)
                QCOMPARE(form->Edit(k)->isEnabled(), k == expected);
        }
    }

    void CheckOnAFreshWindowPaintsSevenRedCirclesAtOnce()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        Click(form->ButtonSprawdz());
        // No events are processed between the click and the look at the
        // screen: the circles must have been drawn inside the handler.
        const QImage screen = ScreenImage(*form);
        for (int k = 1; k <= PictureCount; ++k)
            QCOMPARE(screen.pixelColor(form->Client()->mapTo(form.get(), IndicatorCentre(k))), Rgb(TColour::clRed));
        QVERIFY(Label(*form, "Label1")->isVisible());
        QVERIFY(Label(*form, "Label2")->isVisible());
        QVERIFY(!Label(*form, "LabelDoskonale")->isVisible());
        QCOMPARE(PictureOnScreen(*form), 1);
    }

    void SevenRightAnswersBringTheCongratulation()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        TypeAllAnswers(*form);
        QCOMPARE(form->Edit(7)->text(), Answer(7));
        Click(form->ButtonSprawdz());
        const QImage screen = ScreenImage(*form);
        for (int k = 1; k <= PictureCount; ++k)
            QCOMPARE(screen.pixelColor(form->Client()->mapTo(form.get(), IndicatorCentre(k))), Rgb(TColour::clYellow));
        QVERIFY(!Label(*form, "Label1")->isVisible());
        QVERIFY(!Label(*form, "Label2")->isVisible());
        QVERIFY(Label(*form, "LabelDoskonale")->isVisible());
        // The red congratulation covers the place of the instruction.
        const QPoint congratulation = Label(*form, "LabelDoskonale")->pos();
        QTRY_COMPARE(ScreenPixel(*form, congratulation + QPoint(4, 20)), Rgb(TColour::clRed));
        QCOMPARE(PictureOnScreen(*form), 7);
    }

    void OneWrongAnswerMarksOnlyItsCircle_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::newRow("first answer with a trailing space") << 1;
        QTest::newRow("fourth answer with a trailing space") << 4;
        QTest::newRow("seventh answer with a trailing space") << 7;
    }
    void OneWrongAnswerMarksOnlyItsCircle()
    {
        QFETCH(int, wrong);
        const auto form = ShowTestForm();
        QVERIFY(form);
        TypeAllAnswers(*form, wrong);
        Click(form->ButtonSprawdz());
        for (int k = 1; k <= PictureCount; ++k)
            QCOMPARE(ScreenPixel(*form, IndicatorCentre(k)), Rgb(k == wrong ? TColour::clRed : TColour::clYellow));
        QVERIFY(Label(*form, "Label1")->isVisible());
        QVERIFY(!Label(*form, "LabelDoskonale")->isVisible());
    }

    void CirclesKeepTheirOwnColoursWhenRepainted()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        TypeAllAnswers(*form, 3);
        Click(form->ButtonSprawdz());
        // The last circle drawn was yellow; the red third one must stay red
        // when the whole window is painted again (as after being uncovered).
        QCOMPARE(form->IndicatorRow()->Colour(PictureCount), TColour::clYellow);
        QCOMPARE(form->IndicatorRow()->Colour(3), TColour::clRed);
        form->Client()->repaint();
        for (int k = 1; k <= PictureCount; ++k)
            QCOMPARE(ScreenPixel(*form, IndicatorCentre(k)), Rgb(k == 3 ? TColour::clRed : TColour::clYellow));
    }

    void ClearAfterAPerfectCheckKeepsTheCongratulation()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        TypeAllAnswers(*form);
        Click(form->ButtonSprawdz());
        QVERIFY(Label(*form, "LabelDoskonale")->isVisible());
        Click(form->ButtonWyczysc());
        const QImage screen = ScreenImage(*form);
        for (int k = 1; k <= PictureCount; ++k) {
            QCOMPARE(screen.pixelColor(form->Client()->mapTo(form.get(), IndicatorCentre(k))), Rgb(TColour::clWhite));
            QVERIFY(form->Edit(k)->text().isEmpty());
            QCOMPARE(form->Edit(k)->isEnabled(), k == 1);
        }
        QTRY_COMPARE(PictureOnScreen(*form), 1);
        QCOMPARE(ScreenPixel(*form, form->Edit(7)->geometry().center()), Rgb(TColour::clSilver));
        QCOMPARE(ScreenPixel(*form, form->Edit(1)->geometry().center()), form->palette().color(QPalette::Base));
        QVERIFY(Label(*form, "LabelDoskonale")->isVisible());
        QVERIFY(!Label(*form, "Label1")->isVisible());
        // A later wrong check does not take the congratulation back either.
        Click(form->ButtonSprawdz());
        QCOMPARE(ScreenPixel(*form, IndicatorCentre(1)), Rgb(TColour::clRed));
        QVERIFY(Label(*form, "LabelDoskonale")->isVisible());
    }

    void UndoAfterClearDoesNotBringBackTheOldAnswer()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        TypeText(*form, QStringLiteral("mucha"));
        Click(form->ButtonWyczysc());
        form->Edit(1)->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(form->Edit(1)->hasFocus());
        PressKey(*form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Edit(1)->text(), QString());
    }

    void ClearRestartsTheCycleAtTheFirstPicture()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        Click(form->ButtonNastepny());
        Click(form->ButtonNastepny());
        QTRY_COMPARE(PictureOnScreen(*form), 3);
        Click(form->ButtonWyczysc());
        QTRY_COMPARE(PictureOnScreen(*form), 1);
        Click(form->ButtonNastepny());
        QTRY_COMPARE(PictureOnScreen(*form), 2);
        QVERIFY(form->Edit(2)->isEnabled());
    }

    void CheckMidwayLeavesThePictureAndMarksUnvisitedFieldsWrong()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        TypeText(*form, Answer(1));
        Click(form->ButtonNastepny());
        Click(form->Edit(2));
        TypeText(*form, Answer(2));
        Click(form->ButtonNastepny());
        Click(form->ButtonSprawdz());
        for (int k = 1; k <= PictureCount; ++k)
            QCOMPARE(ScreenPixel(*form, IndicatorCentre(k)), Rgb(k <= 2 ? TColour::clYellow : TColour::clRed));
        QTRY_COMPARE(PictureOnScreen(*form), 3);
        QVERIFY(form->Edit(3)->isEnabled());
    }
};

QTEST_MAIN(TBehaviourTest)
#include "behaviour_test.moc"
