// The Qt window still draws its static texts itself (a QLabel paints its
// text), so Qt must lay out every text where the table of text places puts
// it, or the Windows window, which draws from the table, would differ. Run
// at 96 pixels per inch and, with QT_SCALE_FACTOR=2, at 192: every letter of
// every text of every edition, in its label's font, against the table, in
// the screen's device pixels.
#include "text_places.h"
#include "window_test_support.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

using namespace nazwij;
using namespace nazwij::test;

Q_DECLARE_METATYPE(const TEdition*)

namespace {

// One line of a label's text, as Qt lays it out in the label's font.
QList<QGlyphRun> QtLayout(const TStaticText& label)
{
    QTextLayout layout(label.text(), label.font(), &label);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.glyphRuns();
}

QString Name(const TEdition& edition, const TStaticText& label)
{
    return QString::fromLatin1(edition.Key.data(), static_cast<qsizetype>(edition.Key.size())) + ' ' +
           label.objectName() + " \"" + label.text() + '"';
}

} // namespace

class TTextPlacesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareTestApplication();
        const qreal factor =
            qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
        QCOMPARE(qApp->devicePixelRatio(), factor);
    }

    void QtLaysOutEveryTextAtTheTablesPlaces_data()
    {
        QTest::addColumn<const TEdition*>("edition");
        for (const TEdition& edition : Editions)
            QTest::newRow(edition.Key.data()) << &edition;
    }
    void QtLaysOutEveryTextAtTheTablesPlaces()
    {
        QFETCH(const TEdition*, edition);
        const auto form = ShowTestForm(*edition);
        QVERIFY(form);
        int texts = 0, letters = 0;
        double worst = 0, total = 0;
        for (const TStaticText* label : form->Client()->findChildren<TStaticText*>()) {
            if (label->text().isEmpty())
                continue; // a glossary word of an edition without a glossary
            const QString name = Name(*edition, *label);
            const TTextPlaces* places = TextPlaces(*ControlPlace(label->objectName().toStdString()), *edition);
            QVERIFY2(places, qPrintable(name + ": not in the table"));
            QCOMPARE(places->Places.size(), static_cast<std::size_t>(label->text().size()) + 1);
            const qreal ratio = label->devicePixelRatioF();
            const QList<QGlyphRun> runs = QtLayout(*label);
            int i = 0;
            for (const QGlyphRun& run : runs)
                for (const QPointF& position : run.positions()) {
                    QVERIFY2(i < label->text().size(), qPrintable(name + ": more glyphs than letters"));
                    // Both in the screen's device pixels.
                    const double qt = position.x() * ratio;
                    const double table = places->Places[i] * ratio / PlaceUnitsPerPixel;
                    worst = std::max(worst, std::abs(qt - table));
                    total += std::abs(qt - table);
                    ++letters;
                    ++i;
                }
            QCOMPARE(i, label->text().size());
            ++texts;

            // What Qt itself would measure the text to take, as the window
            // once fitted it: the table's width.
            const QFontMetrics metrics(label->font(), label);
            QCOMPARE(FittedTextWidth(metrics.horizontalAdvance(label->text()),
                                     metrics.tightBoundingRect(label->text()).right()),
                     places->FittedWidth);
        }
        qInfo("%s at %g per inch: %d texts, %d letters; Qt's places differ from the table's by at most %g "
              "device pixels, %g in the mean",
              edition->Key.data(), LayoutPixelsPerInch * double(qApp->devicePixelRatio()), texts, letters, worst,
              letters ? total / letters : 0.0);
        QVERIFY(texts > 0);
        QCOMPARE(worst, 0.0);
    }

    // The label draws what its layout says: its own painting comes out
    // pixel for pixel as its glyphs drawn at the table's places.
    void LabelsDrawTheirLettersAtTheTablesPlaces_data() { QtLaysOutEveryTextAtTheTablesPlaces_data(); }
    void LabelsDrawTheirLettersAtTheTablesPlaces()
    {
        QFETCH(const TEdition*, edition);
        const auto form = ShowTestForm(*edition);
        QVERIFY(form);
        for (TStaticText* label : form->Client()->findChildren<TStaticText*>()) {
            if (label->text().isEmpty())
                continue;
            const QString name = Name(*edition, *label);
            const TTextPlaces* places = TextPlaces(*ControlPlace(label->objectName().toStdString()), *edition);
            QVERIFY2(places, qPrintable(name + ": not in the table"));
            const qreal ratio = label->devicePixelRatioF();
            const QSize device = (QSizeF(label->size()) * ratio).toSize();

            QImage painted(device, QImage::Format_RGB32);
            painted.setDevicePixelRatio(ratio);
            label->render(&painted);

            QImage placed(device, QImage::Format_RGB32);
            placed.setDevicePixelRatio(ratio);
            placed.fill(label->palette().color(QPalette::Window));
            {
                QPainter painter(&placed);
                painter.setPen(label->palette().color(QPalette::WindowText));
                int i = 0;
                for (QGlyphRun run : QtLayout(*label)) {
                    QList<QPointF> positions = run.positions();
                    for (QPointF& position : positions)
                        position.setX(places->Places[i++] / double(PlaceUnitsPerPixel));
                    run.setPositions(positions);
                    painter.drawGlyphRun(QPointF(0, 0), run);
                }
            }
            const QRgb face = label->palette().color(QPalette::Window).rgb();
            int differing = 0, inked = 0;
            for (int y = 0; y < device.height(); ++y)
                for (int x = 0; x < device.width(); ++x) {
                    differing += painted.pixel(x, y) != placed.pixel(x, y);
                    inked += placed.pixel(x, y) != face;
                }
            QVERIFY2(differing == 0, qPrintable(name + QStringLiteral(": %1 pixels differ").arg(differing)));
            QVERIFY2(inked > 0, qPrintable(name + ": no ink"));
        }
    }
};

QTEST_MAIN(TTextPlacesTest)
#include "text_places_test.moc"
