// The window under Qt's high-DPI scaling (run with QT_SCALE_FACTOR set): the
// layout keeps its proportions and the pictures are drawn at device
// resolution, with edges as sharp as at 96 pixels per inch.
#include "window_test_support.h"

using namespace nazwij;
using namespace nazwij::test;

namespace {

// The window painted afresh at the screen's device pixel ratio. (The
// offscreen platform's screen grab does not scale, so the window is rendered
// here instead.)
QImage Rendered(TForm1& form)
{
    return form.grab().toImage();
}

QColor RenderedPixel(TForm1& form, QPoint clientPoint)
{
    const QImage image = Rendered(form);
    const QPoint point = form.Client()->mapTo(&form, clientPoint);
    return image.pixelColor(qFloor(point.x() * image.devicePixelRatio()), qFloor(point.y() * image.devicePixelRatio()));
}

} // namespace

class THighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareTestApplication();
        QVERIFY2(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), "run with QT_SCALE_FACTOR set");
    }

    void ScreenImageIsScaledAsAWhole()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        const QImage image = Rendered(*form);
        QCOMPARE(image.devicePixelRatio(), factor);
        QCOMPARE(image.width(), qRound(form->width() * factor));
        QCOMPARE(image.height(), qRound(form->height() * factor));
        // The layout in logical pixels is the same as at 96 per inch.
        QCOMPARE(form->Edit(1)->geometry(), ToQRect(ControlPlace("Edit1")->WithGlossary));
        QCOMPARE(form->Image(1)->PictureRect(), QRect(72, 35, 96, 106));
    }

    void PictureEdgeIsSharpAtDeviceResolution()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        const QImage image = Rendered(*form);
        const QRect picture = form->Image(1)->PictureRect().translated(form->Image(1)->pos());
        const int row = qRound((picture.top() + picture.height() / 2) * factor);
        const QColor face = form->palette().color(QPalette::Window);
        // Walk across the left edge: face, at most one blended pixel, picture.
        const int edge = qRound(picture.left() * factor);
        int blended = 0;
        for (int x = edge - 4; x <= edge + 4; ++x) {
            const QColor pixel = image.pixelColor(x, row);
            if (x < edge - 1)
                QCOMPARE(pixel, face);
            else if (x > edge)
                QCOMPARE(pixel, PictureColour(1));
            else if (pixel != face && pixel != PictureColour(1))
                ++blended;
        }
        QVERIFY(blended <= 1);
    }

    void CirclesAreDrawnAtTheirScaledPlaces()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        Click(form->ButtonSprawdz());
        for (int k = 1; k <= PictureCount; ++k) {
            QCOMPARE(RenderedPixel(*form, IndicatorCentre(k)), Rgb(TColour::clRed));
            // Just left of each circle the face shows.
            QCOMPARE(RenderedPixel(*form, IndicatorRect(k).topLeft() + QPoint(-2, 12)),
                     form->palette().color(QPalette::Window));
        }
    }
};

QTEST_MAIN(THighDpiTest)
#include "high_dpi_test.moc"
