// Small controls over Qt's widgets, where Qt's own behave differently from
// what the window needs.
#pragma once

#include "accessibility.h"
#include "form_model.h"
#include "geometry.h"
#include "layout.h"
#include "metafile.h"
#include "window_colours.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>

class QPainter;

namespace nazwij {

// Draws one picture where the layout places it in its box, cut at the box,
// with no background of its own. Qt's logical coordinates are the layout's
// resolution on every screen (high-DPI scaling maps them to device pixels),
// so the natural size is always taken at the layout's 96 pixels per inch.
// The picture is the form's, which outlives the window's controls; a box
// with no picture draws nothing.
class TPictureBox : public QWidget {
public:
    TPictureBox(const TMetafile* picture, QWidget* parent);

    const TMetafile* Picture() const { return picture_; }
    // Where the picture sits inside the box, in the box's coordinates.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TMetafile* picture_;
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
};

// A push button that is never a default button; the window gives it the
// keys of its own rules (Enter, the arrows) before Qt's.
class TFormButton : public QPushButton {
public:
    TFormButton(const QString& caption, const QFont& font, QWidget* parent);
};

// The row of seven indicator circles, an accessible element whose
// description tells the marks of the last check in words. It draws the
// circles in the colours the form model holds: a circle that changed is
// drawn on screen at once, and a covered row is drawn again from the model.
// It takes no focus and lets the mouse through. Its one child, a
// TAnnouncement, speaks each new result.
class TIndicatorRow : public QWidget {
public:
    // The row at its place in the parent; the circles lie in it where the
    // layout's geometry puts them, in the colours the model holds.
    TIndicatorRow(const QRect& row, const TFormModel& model, QWidget* parent);

    // Draws circle k, k = 1..7, on screen now, in the model's colour.
    void PaintCircle(int k);
    TColour Colour(int k) const { return model_.CircleColour(k); }

    TAnnouncement* Announcement() const { return announcement_; }

    // Draws the seven circles in their stored colours.
    void FormPaint(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Circle k in the row's own coordinates.
    static QRect CircleRect(int k);

    const TFormModel& model_;
    TAnnouncement* announcement_ = nullptr;
};

} // namespace nazwij
