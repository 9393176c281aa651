// The window as it first shows: every control at its place with its size,
// texts that fit, fonts, colours, the pictures in their boxes, both layouts.
#include "text_places.h"
#include "window_test_support.h"

#include <QFontInfo>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

using namespace nazwij;
using namespace nazwij::test;

Q_DECLARE_METATYPE(const TEdition*)

namespace {

enum class TWidth { Fixed, FitsText };

struct TPlace {
    const char* Control;
    QRect Rect;
    TWidth Width = TWidth::Fixed;
};

// The control with this object name, found the way a tool finds it.
QWidget* ControlNamed(const TForm1& form, const QString& name)
{
    return form.Client()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// Where a label's text leaves ink, relative to the label, found by drawing it
// the way the label does but without cutting it at the label's edges.
QRect InkOf(const TStaticText& label)
{
    constexpr int margin = 20;
    QImage image(label.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(margin, margin), label.size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         label.text());
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                ink |= QRect(x - margin, y - margin, 1, 1);
    return ink;
}

} // namespace

class TLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestApplication(); }

    void WindowTakesItsPlaceAndOuterSize_data()
    {
        QTest::addColumn<const TEdition*>("edition");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("glossary edition") << &GlossaryEdition << QPoint(202, 109);
        QTest::newRow("plain edition") << &PlainEdition << QPoint(192, 107);
    }
    void WindowTakesItsPlaceAndOuterSize()
    {
        QFETCH(const TEdition*, edition);
        QFETCH(QPoint, place);
        const auto form = ShowTestForm(*edition);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), ToQString(edition->Caption));
        QCOMPARE(form->frameGeometry().topLeft(), place);
        // The offscreen platform frames its windows with a few pixels; the
        // outer size includes them, and the controls fill the client area.
        QCOMPARE(form->frameGeometry().size(), WindowOuterSize);
        QVERIFY(form->frameGeometry().size() != form->size());
        QCOMPARE(form->Client()->size(), form->size());
        QVERIFY(!form->horizontalScrollBar()->isVisible());
        QVERIFY(!form->verticalScrollBar()->isVisible());
    }

    void ControlsSitAtTheirPlaces_data()
    {
        QTest::addColumn<const TEdition*>("edition");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("fitsText");
        const TPlace common[] = {
            {"Label1", {60, 8, 258, 24}},
            {"Label2", {92, 32, 0, 24}, TWidth::FitsText},
            {"LabelDoskonale", {80, 6, 233, 44}},
            {"Label11", {120, 345, 0, 13}, TWidth::FitsText},
            {"Label12", {280, 345, 0, 13}, TWidth::FitsText},
            {"Edit1", {395, 16, 121, 28}},
            {"Edit4", {395, 124, 121, 28}},
            {"Edit7", {395, 232, 121, 28}},
            {"ButtonWyczysc", {16, 264, 73, 25}},
            {"ButtonZakoncz", {16, 304, 73, 25}},
            {"ButtonSprawdz", {408, 288, 97, 33}},
        };
        const TPlace glossary[] = {
            {"Image1", {136, 64, 241, 177}},
            {"Image7", {136, 64, 241, 177}},
            {"ButtonNastepny", {176, 256, 151, 33}},
            {"Label3", {16, 64, 95, 20}},
            {"Label4", {30, 90, 0, 20}, TWidth::FitsText},
            {"Label10", {30, 210, 0, 20}, TWidth::FitsText},
        };
        const TPlace plain[] = {
            {"Image1", {106, 64, 241, 177}},
            {"Image7", {106, 64, 241, 177}},
            {"ButtonNastepny", {146, 256, 151, 33}},
        };
        const auto add = [](const TEdition& edition, const char* variant, const auto& places) {
            for (const TPlace& place : places)
                QTest::addRow("%s %s", variant, place.Control) << &edition << QString::fromLatin1(place.Control)
                                                               << place.Rect << (place.Width == TWidth::FitsText);
        };
        add(GlossaryEdition, "glossary", common);
        add(GlossaryEdition, "glossary", glossary);
        add(PlainEdition, "plain", common);
        add(PlainEdition, "plain", plain);
    }
    void ControlsSitAtTheirPlaces()
    {
        QFETCH(const TEdition*, edition);
        QFETCH(QString, control);
        QFETCH(QRect, rect);
        QFETCH(bool, fitsText);
        const auto form = ShowTestForm(*edition);
        QVERIFY(form);
        QWidget* widget = ControlNamed(*form, control);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), form->Client());
        // A text that fits itself takes the width of the table of text
        // places (which tests/qt/text_places_test holds to Qt's own measure).
        if (fitsText) {
            const int width = FittedWidthOf(*ControlPlace(control.toStdString()), *edition);
            QVERIFY(width > 0);
            rect.setWidth(width);
        }
        QCOMPARE(widget->geometry(), rect);
    }

    // Every control of the design is there by its name, stacked in the
    // design's order: later ones lie above earlier ones.
    void ControlsAreNamedAndStackedInOrder()
    {
        const auto form = ShowTestForm();
        QVERIFY(form);
        QStringList names;
        for (const QObject* child : form->Client()->children())
            if (child->isWidgetType())
                names << child->objectName();
        const QStringList expected{
            "Image1",        "Image2",        "Image3",        "Image4",         "Image5",  "Image6",  "Image7",
            "Label1",        "Label2",        "Label3",        "Label4",         "Label5",  "Label6",  "Label7",
            "Label8",        "Label9",        "Label10",       "LabelDoskonale", "Label12", "Label11", "Edit1",
            "Edit2",         "Edit3",         "Edit4",         "Edit5",          "Edit6",   "Edit7",   "ButtonNastepny",
            "ButtonWyczysc", "ButtonZakoncz", "ButtonSprawdz", "IndicatorRow",
        };
        QCOMPARE(names, expected);
    }

    void GlossaryShowsOnlyInGlossaryEditions()
    {
        const auto withGlossary = ShowTestForm(GlossaryEdition);
        const auto plain = ShowTestForm(PlainEdition);
        QVERIFY(withGlossary && plain);
        QVERIFY(Label(*withGlossary, "Label3")->isVisible());
        QCOMPARE(Label(*withGlossary, "Label3")->text(), QStringLiteral("Słowniczek"));
        QVERIFY(!Label(*plain, "Label3")->isVisible());
        for (int j = 1; j <= PictureCount; ++j) {
            QVERIFY(withGlossary->GlossaryLabel(j)->isVisible());
            QCOMPARE(withGlossary->GlossaryLabel(j)->text(), ToQString(TestGlossary[j - 1]));
            QCOMPARE(withGlossary->GlossaryLabel(j)->y(), 90 + 20 * (j - 1));
            QVERIFY(!plain->GlossaryLabel(j)->isVisible());
        }
        // Both variants draw the circle row from x 136.
        for (const TForm1* form : {withGlossary.get(), plain.get()}) {
            QCOMPARE(ScreenPixel(*form, IndicatorCentre(1)), Rgb(TColour::clWhite));
            QCOMPARE(ScreenPixel(*form, {135, 318}), form->palette().color(QPalette::Window));
            QVERIFY(ScreenPixel(*form, {136, 318}).value() < 128);
        }
    }

    void TextsAndFontsAreAsDrawn_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("instruction") << "Label1"
                                     << "W białych polach wpisz nazwy" << 19 << false;
        QTest::newRow("instruction line 2") << "Label2"
                                            << " wyświetlanych owadów" << 19 << false;
        QTest::newRow("glossary heading") << "Label3"
                                          << "Słowniczek" << 16 << true;
        QTest::newRow("glossary word") << "Label4"
                                       << "żółw" << 16 << false;
        QTest::newRow("congratulation") << "LabelDoskonale"
                                        << "Doskonale !!!" << 37 << true;
        QTest::newRow("next") << "ButtonNastepny"
                              << "Następny obrazek" << 16 << false;
        QTest::newRow("check") << "ButtonSprawdz"
                               << "Sprawdź" << 16 << false;
        QTest::newRow("clear") << "ButtonWyczysc"
                               << "Wyczyść" << 11 << false;
        QTest::newRow("close") << "ButtonZakoncz"
                               << "Zakończ" << 11 << false;
        QTest::newRow("field") << "Edit1"
                               << "" << 16 << false;
        QTest::newRow("credit") << "Label11"
                                << "" << 11 << false;
    }
    void TextsAndFontsAreAsDrawn()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        const auto form = ShowTestForm(GlossaryEdition);
        QVERIFY(form);
        QWidget* widget = ControlNamed(*form, control);
        QVERIFY(widget);
        if (auto* label = qobject_cast<QLabel*>(widget); label && !text.isEmpty())
            QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(button->text(), text);
        // QFontInfo tells what was really found: a missing built-in font
        // would show here as another family.
        const QFontInfo font(widget->font());
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
    }

    // The next test finds the static texts by their class. Without a
    // meta-object of its own, Qt 6.4 would take any label for one.
    void StaticTextsAreFoundApartFromOtherLabels()
    {
        QWidget parent;
        new QLabel(QStringLiteral("plain"), &parent);
        auto* text = new TStaticText(QStringLiteral("static"), QFont(), Qt::black, &parent);
        QCOMPARE(parent.findChildren<TStaticText*>(), QList<TStaticText*>{text});
    }

    void EveryTextFitsItsBox_data()
    {
        QTest::addColumn<const TEdition*>("edition");
        QTest::newRow("glossary edition") << &GlossaryEdition;
        QTest::newRow("plain edition") << &PlainEdition;
        for (const TEdition& edition : Editions)
            QTest::newRow(edition.Key.data()) << &edition;
    }
    void EveryTextFitsItsBox()
    {
        QFETCH(const TEdition*, edition);
        std::unique_ptr<TForm1> created = TForm1::Create(*edition, TestPictures());
        QVERIFY(created);
        TForm1& form = *created;
        form.ShowAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto labels = form.Client()->findChildren<TStaticText*>();
        for (const TStaticText* label : labels) {
            if (label->text().isEmpty())
                continue; // the unused glossary labels of a plain edition
            const QRect ink = InkOf(*label);
            QVERIFY2(QRect(QPoint(0, 0), label->size()).contains(ink),
                     qPrintable(QStringLiteral("%1: ink %2, %3 to %4, %5 in %6 x %7")
                                    .arg(label->text())
                                    .arg(ink.left())
                                    .arg(ink.top())
                                    .arg(ink.right())
                                    .arg(ink.bottom())
                                    .arg(label->width())
                                    .arg(label->height())));
            QVERIFY2(QFontMetrics(label->font()).height() <= label->height(), qPrintable(label->text()));
            for (const TStaticText* other : labels)
                if (other != label && label->isVisible() && other->isVisible())
                    QVERIFY2(!label->geometry().intersects(other->geometry()),
                             qPrintable(label->text() + " / " + other->text()));
        }
        for (const QPushButton* button : form.Client()->findChildren<QPushButton*>()) {
            const QFontMetrics metrics(button->font());
            QVERIFY2(metrics.horizontalAdvance(button->text()) + 8 <= button->width(), qPrintable(button->text()));
            QVERIFY2(metrics.height() + 4 <= button->height(), qPrintable(button->text()));
        }
        // Every answer word of the edition fits in an answer field without scrolling.
        QLineEdit* field = form.Edit(1);
        for (const std::u32string_view answer : edition->Answers) {
            field->setText(ToQString(answer));
            field->setCursorPosition(0);
            const QFontMetrics metrics(field->font());
            const int room = field->width() - 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
            QVERIFY2(metrics.horizontalAdvance(field->text()) < room, qPrintable(field->text()));
        }
    }

    void ColoursOnScreen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("instruction is red") << "Label1" << Rgb(TColour::clRed);
        QTest::newRow("second line is red") << "Label2" << Rgb(TColour::clRed);
        QTest::newRow("glossary heading is maroon") << "Label3" << Rgb(TColour::clMaroon);
        QTest::newRow("glossary word is blue") << "Label4" << Rgb(TColour::clBlue);
        QTest::newRow("author credit is maroon") << "Label11" << Rgb(TColour::clMaroon);
        QTest::newRow("idea credit is maroon") << "Label12" << Rgb(TColour::clMaroon);
    }
    void ColoursOnScreen()
    {
        QFETCH(QString, control);
        QFETCH(QColor, ink);
        const auto form = ShowTestForm(GlossaryEdition);
        QVERIFY(form);
        QWidget* widget = ControlNamed(*form, control);
        const QImage image = ScreenImage(*form).copy(widget->geometry());
        const QColor face = form->palette().color(QPalette::Window);
        // Anti-aliased letters mix the ink with the face: every pixel must be
        // such a mix, and the strongest ones must come close to the ink.
        const auto distance = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
        };
        int nearest = distance(face, ink);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                nearest = qMin(nearest, distance(pixel, ink));
                const int total = distance(face, ink);
                const int fromFace = distance(pixel, face);
                const int fromInk = distance(pixel, ink);
                QVERIFY2(fromFace + fromInk <= total + 24,
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(pixel.name()).arg(x).arg(y)));
            }
        QVERIFY2(nearest < 60, qPrintable(QStringLiteral("closest pixel is %1 from the ink").arg(nearest)));
    }

    void StartState()
    {
        const auto form = ShowTestForm(GlossaryEdition);
        QVERIFY(form);
        QCOMPARE(PictureOnScreen(*form), 1);
        for (int k = 1; k <= PictureCount; ++k) {
            QCOMPARE(form->Image(k)->isVisible(), k == 1);
            QCOMPARE(form->Edit(k)->isEnabled(), k == 1);
            QVERIFY(form->Edit(k)->text().isEmpty());
            const QColor field = ScreenPixel(*form, form->Edit(k)->geometry().center());
            QCOMPARE(field, k == 1 ? form->palette().color(QPalette::Base) : Rgb(TColour::clSilver));
            QCOMPARE(ScreenPixel(*form, IndicatorCentre(k)), Rgb(TColour::clWhite));
            // The outline: the circle's topmost pixel is dark, the face shows just outside it.
            const QRect circle = IndicatorRect(k);
            QVERIFY(ScreenPixel(*form, {circle.center().x(), circle.top()}).value() < 100);
            QCOMPARE(ScreenPixel(*form, {circle.center().x(), circle.top() - 1}),
                     form->palette().color(QPalette::Window));
        }
        QVERIFY(Label(*form, "Label1")->isVisible());
        QVERIFY(Label(*form, "Label2")->isVisible());
        QVERIFY(!Label(*form, "LabelDoskonale")->isVisible());
        QCOMPARE(QApplication::focusWidget(), form->Edit(1));
    }

    void PictureSitsCentredAtNaturalSize_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("96 x 106 sits at 72, 35") << 1 << QRect(72, 35, 96, 106);
        QTest::newRow("74 x 65: odd margins give the odd pixel to the right and bottom") << 3 << QRect(83, 56, 74, 65);
        QTest::newRow("191 x 175 sits at 25, 1") << 6 << QRect(25, 1, 191, 175);
    }
    void PictureSitsCentredAtNaturalSize()
    {
        QFETCH(int, picture);
        QFETCH(QRect, rect);
        const auto form = ShowTestForm(GlossaryEdition);
        QVERIFY(form);
        QCOMPARE(form->Image(picture)->PictureRect(), rect);
        // Show that picture alone and look at its edges on screen.
        for (int k = 1; k <= PictureCount; ++k)
            form->Image(k)->setVisible(k == picture);
        const QPoint box = form->Image(picture)->pos();
        const QRect onScreen = rect.translated(box);
        const QColor face = form->palette().color(QPalette::Window);
        QTRY_COMPARE(ScreenPixel(*form, onScreen.topLeft()), PictureColour(picture));
        QCOMPARE(ScreenPixel(*form, onScreen.bottomRight()), PictureColour(picture));
        QCOMPARE(ScreenPixel(*form, onScreen.topLeft() - QPoint(1, 1)), face);
        QCOMPARE(ScreenPixel(*form, onScreen.bottomRight() + QPoint(1, 1)), face);
    }

    void PictureLargerThanItsBoxIsCut()
    {
        // 2600 x 2000 units is 250 x 192 pixels: larger than the box both ways.
        const auto source = [](int k) {
            if (k != 1)
                return TestPictureBytes(k);
            return SolidRectanglePicture(2600, 2000, 1000, {200, 30, 30});
        };
        std::unique_ptr<TForm1> created = TForm1::Create(GlossaryEdition, source);
        QVERIFY(created);
        TForm1& form = *created;
        form.ShowAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.Image(1)->PictureRect(), QRect(-4, -7, 250, 192));
        const QRect box = form.Image(1)->geometry();
        QCOMPARE(ScreenPixel(form, box.topLeft()), PictureColour(1));
        QCOMPARE(ScreenPixel(form, box.bottomRight()), PictureColour(1));
        QCOMPARE(ScreenPixel(form, box.topLeft() - QPoint(1, 0)), form.palette().color(QPalette::Window));
        QCOMPARE(ScreenPixel(form, box.bottomRight() + QPoint(0, 1)), form.palette().color(QPalette::Window));
    }

    void SmallWindowScrollsAndControlsKeepTheirPlaces()
    {
        const auto form = ShowTestForm(GlossaryEdition);
        QVERIFY(form);
        form->resize(400, 300);
        QTRY_VERIFY(form->horizontalScrollBar()->isVisible());
        QVERIFY(form->verticalScrollBar()->isVisible());
        QCOMPARE(form->Client()->size(), ControlsExtent);
        QCOMPARE(form->Edit(1)->geometry(), QRect(395, 16, 121, 28));
        QCOMPARE(form->ButtonSprawdz()->geometry(), QRect(408, 288, 97, 33));
        form->horizontalScrollBar()->setValue(form->horizontalScrollBar()->maximum());
        QCOMPARE(form->Client()->x(), -(ControlsExtent.width() - form->viewport()->width()));
        // Growing back hides the scroll bars.
        form->resize(WindowOuterSize);
        QTRY_VERIFY(!form->horizontalScrollBar()->isVisible());
        QVERIFY(!form->verticalScrollBar()->isVisible());
    }
};

QTEST_MAIN(TLayoutTest)
#include "layout_test.moc"
