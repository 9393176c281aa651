// Test editions, test pictures and helpers that look at the window the way a
// person does: through its pixels and real key and mouse events.
#pragma once

#include "colours.h"
#include "design_colours.h"
#include "main_window.h"
#include "metafile_fixtures.h"
#include "program.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>

namespace nazwij::test {

inline constexpr TWords TestAnswers{U"mucha", U"żółw", U"pszczoła", U"źdźbło", U"ćma", U"gęś", U"łoś"};
// The glossary's words are words of the editions' glossaries: the window
// takes the width of each word from the table of text places, which the
// build lays out for the editions' own texts.
inline constexpr TWords TestGlossary{U"żółw", U"pszczoła", U"ślimak", U"mucha", U"wąż", U"pająk", U"mrówka"};

inline constexpr TEdition GlossaryEdition{
    "testglossary", U"Próba ze słowniczkiem", 202, 109, U" wyświetlanych owadów", true, TestGlossary,
    TestAnswers,    {"testglossary"}};
inline constexpr TEdition PlainEdition{
    "testplain",  U"Próba bez słowniczka", 192, 107, U" wyświetlanych zwierząt", false, std::nullopt, TestAnswers,
    {"testplain"}};

// Picture k is a rectangle of one colour filling its whole natural size.
inline QColor PictureColour(int k)
{
    static const QColor colours[PictureCount] = {
        QColor(200, 30, 30), QColor(30, 160, 30), QColor(30, 30, 200), QColor(200, 120, 0),
        QColor(120, 0, 160), QColor(0, 150, 150), QColor(90, 60, 20),
    };
    return colours[k - 1];
}

// Sizes in units at 1000 per inch; their natural sizes at 96 pixels per inch
// are 96 x 106, 120 x 90, 74 x 65, 218 x 154, 150 x 150, 191 x 175, 100 x 60.
struct TUnits {
    std::int16_t Width;
    std::int16_t Height;
};
inline constexpr TUnits PictureUnits[PictureCount] = {
    {1002, 1108}, {1250, 938}, {771, 677}, {2270, 1607}, {1563, 1563}, {1986, 1827}, {1042, 625},
};

inline std::vector<std::uint8_t> TestPictureBytes(int k)
{
    const QColor colour = PictureColour(k);
    return SolidRectanglePicture(PictureUnits[k - 1].Width, PictureUnits[k - 1].Height, 1000,
                                 TColourRef{static_cast<std::uint8_t>(colour.red()),
                                            static_cast<std::uint8_t>(colour.green()),
                                            static_cast<std::uint8_t>(colour.blue())});
}

inline TPictureSource TestPictures()
{
    return [](int k) { return TestPictureBytes(k); };
}

// Prepares the application once per test program, as a program's main does.
inline void PrepareTestApplication()
{
    static bool prepared = false;
    if (!prepared)
        PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    prepared = true;
}

// A fresh window, shown and active, as a program shows it at start.
inline std::unique_ptr<TForm1> ShowTestForm(const TEdition& edition = GlossaryEdition)
{
    std::unique_ptr<TForm1> created = TForm1::Create(edition, TestPictures());
    if (!created)
        return nullptr;
    created->ShowAtStart();
    if (!QTest::qWaitForWindowActive(created.get()))
        return nullptr;
    return created;
}

// What the window shows on the screen now: the contents of its backing store,
// without painting anything anew (a widget's grab() would repaint it).
inline QImage ScreenImage(const TForm1& form)
{
    return form.screen()->grabWindow(form.winId()).toImage();
}

// The colour on screen at a point of the client area.
inline QColor ScreenPixel(const TForm1& form, QPoint clientPoint)
{
    const QImage image = ScreenImage(form);
    const QPoint windowPoint = form.Client()->mapTo(&form, clientPoint);
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(qFloor(windowPoint.x() * ratio), qFloor(windowPoint.y() * ratio)));
}

// Circle k lies inscribed in this rectangle of the client area.
inline QRect IndicatorRect(int k)
{
    return ToQRect(IndicatorCircle(k));
}

inline QPoint IndicatorCentre(int k)
{
    return IndicatorRect(k).center();
}

// A colour as the design gives it (not as the code under test does).
inline QColor Rgb(TColour colour)
{
    const std::optional<TRgb> rgb = DesignRgb(colour);
    return rgb ? QColor(rgb->Red, rgb->Green, rgb->Blue) : QColor();
}

// The text control with this name, as the layout names it.
inline TStaticText* Label(const TForm1& form, const char* name)
{
    return form.Client()->findChild<TStaticText*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// The number of the picture on show, found from the pixel at the middle of
// the picture box; 0 when it shows none of the seven.
inline int PictureOnScreen(const TForm1& form)
{
    const QRect box = form.Image(1)->geometry();
    const QColor seen = ScreenPixel(form, box.center());
    for (int k = 1; k <= PictureCount; ++k)
        if (seen == PictureColour(k))
            return k;
    return 0;
}

// Real key events through the window, so they reach whatever has the focus.
inline void PressKey(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

inline void TypeText(TForm1& form, const QString& text)
{
    for (const QChar letter : text) {
        const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, form.windowHandle(), key, QString(letter), Qt::NoModifier);
    }
}

inline void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace nazwij::test
