// Small controls over Qt's widgets, where Qt's own behave differently from
// what the window needs.
#pragma once

#include "accessibility.h"
#include "metafile.h"
#include "quiz_state.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>

class QPainter;

namespace nazwij {

// Pixels per inch of the layout. Qt's logical coordinates are this resolution
// on every screen (high-DPI scaling maps them to device pixels), so the
// natural size of a picture is always taken at 96.
inline constexpr int LayoutPixelsPerInch = 96;

// Draws one picture at its natural size, never scaled, centred in the box
// with the odd pixel of a margin going to the right and bottom, and cut at
// the box. It paints no background: the window's face shows around it.
class TPictureBox : public QWidget {
public:
    TPictureBox(TMetafile picture, QWidget* parent);

    const TMetafile& Picture() const { return picture_; }
    // Where the picture sits inside the box, in the box's coordinates.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TMetafile picture_;
    TPixelSize naturalSize_;
};

// A single-line static text that fills its whole rectangle with the window's
// face colour before drawing its text at the top-left corner. Q_OBJECT gives
// it a meta-object of its own, so findChildren and qobject_cast tell it apart
// from other labels.
class TStaticText : public QLabel {
    Q_OBJECT

public:
    TStaticText(const QString& text, const QFont& font, const QColor& colour, QWidget* parent);

    // The width the text takes in its font, its ink included.
    int TextWidth() const;
};

// A push button that Enter presses as well as Space, and that the arrow keys
// leave for the previous (left, up) or next (right, down) control in tab
// order. It is never a default button.
class TFormButton : public QPushButton {
public:
    TFormButton(const QString& caption, const QFont& font, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The row of seven indicator circles, an accessible element named "Wyniki"
// that tells the marks of the last check in words. It owns the circles'
// colours: setting one stores it and draws that circle on screen at once,
// and a covered row is drawn again from the stored colours. It takes no
// focus and lets the mouse through. Each change of its words is also
// announced through its one child, a TAnnouncement.
class TIndicatorRow : public QWidget {
public:
    // The circles lie in the row's rectangle at these places of the parent.
    TIndicatorRow(const QRect& row, const std::array<QRect, PictureCount>& circles, QWidget* parent);

    // Circle k, k = 1..7.
    void SetColour(int k, TColour colour);
    TColour Colour(int k) const { return colours_.at(k - 1); }

    // After Clear: "Nie sprawdzono", told and announced.
    void ShowUnchecked();
    // After a check: the marks told, and announced with the congratulation
    // when the check brought it up.
    void ShowResults(const TQuiz::TResults& results, TCongratulation congratulation);

    TAnnouncement* Announcement() const { return announcement_; }

    // Draws the seven circles in their stored colours.
    void FormPaint(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Circle k in the row's own coordinates.
    QRect CircleRect(int k) const { return circles_.at(k - 1).translated(-pos()); }

    std::array<QRect, PictureCount> circles_;
    std::array<TColour, PictureCount> colours_{};
    TAnnouncement* announcement_ = nullptr;
};

} // namespace nazwij
