// Start and end of a program: the pictures read once while the window is
// made, the error box for a picture that cannot be read, and every way of
// closing ending the event loop with status 0.
#include "window_test_support.h"

#include <QMessageBox>
#include <QTimer>

#include <csignal>

using namespace nazwij;
using namespace nazwij::test;

namespace {

enum class TDamage { BadChecksum, BadKey, Missing, Truncated };

std::vector<std::uint8_t> Damaged(int k, TDamage damage)
{
    std::vector<std::uint8_t> bytes = TestPictureBytes(k);
    switch (damage) {
    case TDamage::BadChecksum: bytes[wmf::PlaceableChecksumOffset] ^= 0x01; break;
    case TDamage::BadKey: bytes[0] ^= 0x10; break;
    case TDamage::Missing: bytes.clear(); break;
    case TDamage::Truncated: bytes.resize(bytes.size() - 6); break;
    }
    return bytes;
}

// Runs `action` on the event loop as soon as a window of the program is
// shown, and answers the program's exit status.
int RunAndThen(const TEdition& edition, const TPictureSource& pictures, std::function<void(TForm1&)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* form = dynamic_cast<TForm1*>(widget); form && form->isVisible()) {
                timer->stop();
                action(*form);
                return;
            }
    });
    timer->start();
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    const int status = RunProgram(*app, edition, pictures);
    delete timer;
    return status;
}

} // namespace

Q_DECLARE_METATYPE(TDamage)

class TStartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestApplication(); }

    void AllSevenPicturesAreReadOnceWhileTheWindowIsMade()
    {
        std::vector<int> reads;
        std::unique_ptr<TForm1> created = TForm1::Create(GlossaryEdition, [&reads](int k) {
            reads.push_back(k);
            return TestPictureBytes(k);
        });
        QVERIFY(created);
        QVERIFY(!created->isVisible());
        QCOMPARE(reads, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        created->ShowAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(created.get()));
        Click(created->ButtonNastepny());
        QTRY_COMPARE(PictureOnScreen(*created), 2);
        QCOMPARE(reads.size(), std::size_t(7));
    }

    void APictureThatCannotBeReadStopsTheProgram_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<TDamage>("damage");
        QTest::newRow("checksum of picture 4 does not match") << 4 << TDamage::BadChecksum;
        QTest::newRow("key of picture 1 is wrong") << 1 << TDamage::BadKey;
        QTest::newRow("picture 7 is missing") << 7 << TDamage::Missing;
        QTest::newRow("picture 2 ends early") << 2 << TDamage::Truncated;
    }
    void APictureThatCannotBeReadStopsTheProgram()
    {
        QFETCH(int, picture);
        QFETCH(TDamage, damage);
        const TPictureSource source = [picture, damage](int k) {
            return k == picture ? Damaged(k, damage) : TestPictureBytes(k);
        };
        QString shownText;
        bool formShown = false;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shownText = box->text();
            for (QWidget* widget : QApplication::topLevelWidgets())
                formShown = formShown || (dynamic_cast<TForm1*>(widget) != nullptr);
            box->close();
        });
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        const int status = RunProgram(*app, GlossaryEdition, source);
        QCOMPARE(status, 1);
        QCOMPARE(shownText, QStringLiteral("Metafile is not valid"));
        QVERIFY(!formShown);
    }

    void EveryWayOfClosingEndsWithStatusZero_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("close button") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void EveryWayOfClosingEndsWithStatusZero()
    {
        QFETCH(int, way);
        QPoint shownAt;
        bool focusInFirstField = false;
        const int status = RunAndThen(GlossaryEdition, TestPictures(), [&](TForm1& form) {
            shownAt = form.frameGeometry().topLeft();
            focusInFirstField = form.focusWidget() == form.Edit(1);
            TypeText(form, QStringLiteral("mucha"));
            switch (way) {
            case 0: Click(form.ButtonZakoncz()); break;
            case 1: PressKey(form, Qt::Key_Escape); break;
            case 2: form.windowHandle()->close(); break;
            default: std::raise(way); break;
            }
        });
        QCOMPARE(status, 0);
        QCOMPARE(shownAt, QPoint(GlossaryEdition.WindowLeft, GlossaryEdition.WindowTop));
        QVERIFY(focusInFirstField);
    }
};

QTEST_MAIN(TStartupTest)
#include "startup_test.moc"
