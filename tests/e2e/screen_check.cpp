// Checks screenshots of a program's client area against the layout table,
// and the same state of the window on two platforms against each other.
//   screen_check places KEY DPI SHOT
//       every field, button and circle covers exactly its rectangle of the
//       layout scaled to DPI pixels per inch, every picture and text draws
//       inside its own rectangle, and nothing is drawn outside the controls
//   screen_check compare KEY STATE REFERENCE SHOT
//       both shots pass the places check at 96 per inch; their circles and
//       fields have the same fill; each text that shows in STATE (start,
//       mistakes or perfect) lies in its rectangle and in its design colour
//       on both; the pictures differ by at most a mean of 3 of 255 per
//       channel
// Prints one line per finding and what it measured; the status is 1 when a
// check fails.
#include "editions.h"
#include "geometry.h"
#include "layout.h"
#include "text_places.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace nazwij;

// The largest mean difference, per channel and of 255, allowed between the
// two platforms' pictures.
constexpr double PictureTolerance = 3.0;
// A pixel this close to the face in every channel counts as the face: the
// faint fringe of an antialiased edge that blends to within this of the
// background is not part of what a control draws.
constexpr int FaceTolerance = 6;

int failures = 0;

void Fail(const std::string& what)
{
    std::printf("FAIL: %s\n", what.c_str());
    ++failures;
}

QRgb Face()
{
    const TRgb face = RgbOf(TColour::clBtnFace);
    return qRgb(face.Red, face.Green, face.Blue);
}

QRgb RgbValue(TColour colour)
{
    const TRgb rgb = RgbOf(colour);
    return qRgb(rgb.Red, rgb.Green, rgb.Blue);
}

bool IsFace(QRgb pixel)
{
    const QRgb face = Face();
    return std::abs(qRed(pixel) - qRed(face)) <= FaceTolerance &&
           std::abs(qGreen(pixel) - qGreen(face)) <= FaceTolerance &&
           std::abs(qBlue(pixel) - qBlue(face)) <= FaceTolerance;
}

std::string Text(const QRect& rect)
{
    if (rect.isNull())
        return "nothing";
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "+" + std::to_string(rect.left()) +
           "+" + std::to_string(rect.top());
}

std::string Text(QRgb pixel)
{
    return std::to_string(qRed(pixel)) + "," + std::to_string(qGreen(pixel)) + "," + std::to_string(qBlue(pixel));
}

QRect ToQRect(const TDeviceRect& rect)
{
    return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

// The layout at a resolution, as every window layer scales it (geometry.h).
class TScale {
public:
    explicit TScale(int dpi) : dpi_(dpi) {}
    int Of(int value) const { return DevicePixels(value, dpi_); }
    QRect Of(const TLayoutRect& rect) const { return ToQRect(DeviceRect(rect, dpi_)); }
    QRect Circle(int k) const { return ToQRect(DeviceIndicatorCircle(k, dpi_)); }
    int Dpi() const { return dpi_; }

private:
    int dpi_;
};

// The smallest rectangle holding every pixel of `area` that is not the face.
QRect InkBounds(const QImage& shot, const QRect& area)
{
    QRect bounds;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (!IsFace(shot.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

struct TControl {
    std::string Name;
    TControlKind Kind;
    QRect Rect; // a text that fits itself: up to the next control on its right
    bool Fitted = false;
};

std::vector<TControl> Controls(const TEdition& edition, const TScale& scale)
{
    std::vector<TControl> controls;
    const bool glossary = edition.ShowsGlossary();
    const int right = scale.Of(ControlsRect.Width) - 1;
    for (const TControlPlace& place : WindowLayout) {
        if (place.Kind == TControlKind::IndicatorRow)
            continue;
        // Texts of a glossary the edition does not show.
        if (place.Kind == TControlKind::Text &&
            (ControlText(place, edition).empty() ||
             (place.Shown == TShownAtStart::WithGlossary && !ShownAtStart(place, edition))))
            continue;
        TControl control{std::string(place.Name), place.Kind, scale.Of(place.Rect(glossary))};
        if (place.Width == TLayoutWidth::FitsText) {
            control.Fitted = true;
            control.Rect.setRight(right);
        }
        controls.push_back(control);
    }
    for (int k = 1; k <= PictureCount; ++k)
        controls.push_back({"Indicator" + std::to_string(k), TControlKind::IndicatorRow, scale.Circle(k)});
    // A text that fits itself reaches at most to the next control on its right.
    for (TControl& control : controls) {
        if (!control.Fitted)
            continue;
        for (const TControl& other : controls)
            if (other.Rect.left() > control.Rect.left() && other.Rect.top() <= control.Rect.bottom() &&
                other.Rect.bottom() >= control.Rect.top() && other.Rect.left() <= control.Rect.right())
                control.Rect.setRight(other.Rect.left() - 1);
    }
    return controls;
}

// Fields, buttons and circles cover exactly their rectangles; pictures and
// texts draw inside theirs; no pixel outside every control differs from the
// face.
void CheckPlaces(const std::string& label, const QImage& shot, const TEdition& edition, const TScale& scale)
{
    const std::vector<TControl> controls = Controls(edition, scale);
    const int margin = scale.Of(4);
    int exact = 0;
    for (const TControl& control : controls) {
        const QRect found = InkBounds(shot, control.Rect.adjusted(-margin, -margin, margin, margin));
        switch (control.Kind) {
        case TControlKind::Field:
        case TControlKind::Button:
        case TControlKind::IndicatorRow:
            if (found != control.Rect)
                Fail(label + ": " + control.Name + " covers " + Text(found) + ", not " + Text(control.Rect));
            else
                ++exact;
            break;
        case TControlKind::Picture:
        case TControlKind::Text:
            break;
        }
    }
    // Everything drawn lies in some control: a text or a picture that drew
    // past its rectangle, or a control out of place, leaves pixels here.
    const QRect area = QRect(QPoint(0, 0), QSize(scale.Of(ControlsRect.Width), scale.Of(ControlsRect.Height)));
    QRect stray;
    int strayCount = 0;
    for (int y = area.top(); y <= std::min(area.bottom(), shot.height() - 1); ++y)
        for (int x = area.left(); x <= std::min(area.right(), shot.width() - 1); ++x) {
            if (IsFace(shot.pixel(x, y)))
                continue;
            const QPoint point(x, y);
            if (std::none_of(controls.begin(), controls.end(),
                             [&](const TControl& control) { return control.Rect.contains(point); })) {
                stray |= QRect(point, QSize(1, 1));
                ++strayCount;
            }
        }
    if (strayCount)
        Fail(label + ": " + std::to_string(strayCount) + " pixels drawn outside every control, within " +
             Text(stray));
    std::printf("%s at %d per inch: %d fields, buttons and circles exactly in place, %d stray pixels\n",
                label.c_str(), scale.Dpi(), exact, strayCount);
}

const TControlPlace& Place(const std::string& name)
{
    return *ControlPlace(name);
}

double MeanDifference(const QImage& a, const QImage& b, const QRect& rect, double channels[3])
{
    double sums[3]{};
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sums[0] += std::abs(qRed(p) - qRed(q));
            sums[1] += std::abs(qGreen(p) - qGreen(q));
            sums[2] += std::abs(qBlue(p) - qBlue(q));
        }
    const double count = double(rect.width()) * rect.height();
    for (int c = 0; c < 3; ++c)
        channels[c] = sums[c] / count;
    return std::max({channels[0], channels[1], channels[2]});
}

// How many pixels of a rectangle are this colour, or within a sixth of the
// way from it to the face: a thin stroke is never quite fully inked.
int CountColour(const QImage& shot, const QRect& rect, QRgb colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            count += std::abs(qRed(p) - qRed(colour)) <= 40 && std::abs(qGreen(p) - qGreen(colour)) <= 40 &&
                     std::abs(qBlue(p) - qBlue(colour)) <= 40;
        }
    return count;
}

// The ink of a text is its design colour blended with the face: every pixel
// that is not the face lies near the line from the face to the ink, and the
// full ink shows somewhere.
void CheckTextColour(const std::string& label, const QImage& shot, const TControl& control, QRgb ink)
{
    const QRgb face = Face();
    int off = 0, inked = 0;
    const QRect rect = control.Rect.intersected(shot.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (IsFace(p))
                continue;
            ++inked;
            // The blend factor that best explains the pixel, then its distance from that blend.
            double num = 0, den = 0;
            const int pc[3] = {qRed(p), qGreen(p), qBlue(p)}, fc[3] = {qRed(face), qGreen(face), qBlue(face)},
                      ic[3] = {qRed(ink), qGreen(ink), qBlue(ink)};
            for (int c = 0; c < 3; ++c) {
                num += double(pc[c] - fc[c]) * (ic[c] - fc[c]);
                den += double(ic[c] - fc[c]) * (ic[c] - fc[c]);
            }
            const double t = std::clamp(num / den, 0.0, 1.0);
            double distance = 0;
            for (int c = 0; c < 3; ++c)
                distance = std::max(distance, std::abs(pc[c] - (fc[c] + t * (ic[c] - fc[c]))));
            off += distance > 24;
        }
    const int full = CountColour(shot, rect, ink);
    if (inked == 0 || full == 0)
        Fail(label + ": " + control.Name + " shows no ink of " + Text(ink));
    if (off * 50 > inked)
        Fail(label + ": " + control.Name + ": " + std::to_string(off) + " of " + std::to_string(inked) +
             " inked pixels are not a shade of " + Text(ink));
}

// The instruction and the congratulation share their place: which shows
// depends on whether a perfect check has been.
bool ShownIn(const std::string& name, const std::string& state)
{
    const bool congratulated = state == "perfect";
    if (name == "LabelDoskonale")
        return congratulated;
    if (name == "Label1" || name == "Label2")
        return !congratulated;
    return true;
}

void Compare(const TEdition& edition, const std::string& state, const QImage& reference, const QImage& shot)
{
    const TScale scale(LayoutPixelsPerInch);
    CheckPlaces("reference", reference, edition, scale);
    CheckPlaces("shot", shot, edition, scale);

    for (int k = 1; k <= PictureCount; ++k) {
        const QRect circle = scale.Circle(k);
        const QPoint centre = circle.topLeft() + QPoint((circle.width() - 1) / 2, (circle.height() - 1) / 2);
        if (reference.pixel(centre) != shot.pixel(centre))
            Fail("circle " + std::to_string(k) + " is " + Text(shot.pixel(centre)) + ", not " +
                 Text(reference.pixel(centre)));
        // A field's fill, just inside its bottom right corner, where no text reaches.
        const QRect field = scale.Of(Place(std::string(EditNames[k - 1])).Rect(false));
        const QPoint inside = field.bottomRight() - QPoint(3, 3);
        if (reference.pixel(inside) != shot.pixel(inside))
            Fail("field " + std::to_string(k) + " is filled " + Text(shot.pixel(inside)) + ", not " +
                 Text(reference.pixel(inside)));
    }

    for (TControl control : Controls(edition, scale)) {
        if (control.Kind != TControlKind::Text || !ShownIn(control.Name, state))
            continue;
        const TControlPlace& place = Place(control.Name);
        const QRgb ink = RgbValue(place.Ink.value_or(TColour::clWindowText));
        // A text that fits itself takes the width that the table of text
        // places gives its words: both platforms' ink must lie inside.
        if (control.Fitted)
            control.Rect.setWidth(FittedWidthOf(place, edition));
        const QRect search = control.Rect.adjusted(0, 0, scale.Of(4), 0);
        const QRect inReference = InkBounds(reference, search);
        const QRect inShot = InkBounds(shot, search);
        if (!control.Rect.contains(inReference))
            Fail(control.Name + ": the reference's ink covers " + Text(inReference) + ", outside " +
                 Text(control.Rect));
        if (!control.Rect.contains(inShot))
            Fail(control.Name + ": the ink covers " + Text(inShot) + ", outside " + Text(control.Rect));
        CheckTextColour("reference", reference, control, ink);
        CheckTextColour("shot", shot, control, ink);
        double channels[3];
        MeanDifference(reference, shot, control.Rect, channels);
        std::printf("%s: ink %s here, %s in the reference; mean difference %.1f,%.1f,%.1f\n", control.Name.c_str(),
                    Text(inShot).c_str(), Text(inReference).c_str(), channels[0], channels[1], channels[2]);
    }

    const QRect box = scale.Of(Place("Image1").Rect(edition.ShowsGlossary()));
    double channels[3];
    const double worst = MeanDifference(reference, shot, box, channels);
    std::printf("picture: mean difference %.2f,%.2f,%.2f of 255 per channel (at most %.1f)\n", channels[0],
                channels[1], channels[2], PictureTolerance);
    if (worst > PictureTolerance)
        Fail("the pictures differ by a mean of " + std::to_string(worst) + " of 255");
}

QImage Load(const char* path)
{
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) {
        std::fprintf(stderr, "screen_check: cannot read %s\n", path);
        std::exit(2);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

int Usage()
{
    std::fprintf(stderr, "usage: screen_check places KEY DPI SHOT | compare KEY STATE REFERENCE SHOT\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5)
        return Usage();
    const std::string mode = argv[1];
    const TEdition* edition = EditionForKey(argv[2]);
    if (!edition) {
        std::fprintf(stderr, "screen_check: no edition '%s'\n", argv[2]);
        return 2;
    }
    if (mode == "places" && argc == 5) {
        const int dpi = std::atoi(argv[3]);
        if (dpi < LayoutPixelsPerInch)
            return Usage();
        CheckPlaces(argv[4], Load(argv[4]), *edition, TScale(dpi));
    } else if (mode == "compare" && argc == 6) {
        Compare(*edition, argv[3], Load(argv[4]), Load(argv[5]));
    } else {
        return Usage();
    }
    return failures ? 1 : 0;
}
