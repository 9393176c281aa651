// Answer fields take texts of any length: what is typed stays in the field
// whole.
#include "window_test_support.h"

using namespace nazwij;
using namespace nazwij::test;

class TLongTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestApplication(); }

    void FieldKeepsEveryCharacterTyped_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("ten thousand") << 10000;
        // Qt's line edit stops at 32767 characters unless told otherwise.
        QTest::newRow("past the toolkit's usual limit") << 40000;
    }

    void FieldKeepsEveryCharacterTyped()
    {
        QFETCH(int, length);
        const auto form = ShowTestForm();
        QVERIFY(form);
        const QString text = QString(length, QChar(u'ł'));
        // One key event carrying the whole text, as an input method delivers a
        // long composition.
        QTest::sendKeyEvent(QTest::Click, form->windowHandle(), Qt::Key_unknown, text, Qt::NoModifier);
        QCOMPARE(form->Edit(1)->text().size(), text.size());
        TypeText(*form, QStringLiteral("ab"));
        QCOMPARE(form->Edit(1)->text().size(), text.size() + 2);
    }
};

QTEST_MAIN(TLongTextTest)
#include "long_text_test.moc"
