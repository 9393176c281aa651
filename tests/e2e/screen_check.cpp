// Checks screenshots of a program's client area against the layout table,
// and the same state of the window on two platforms against each other.
//   screen_check places KEY DPI SHOT
//       every field, button and circle covers exactly its rectangle of the
//       layout scaled to DPI pixels per inch, every picture and text draws
//       inside its own rectangle, and nothing is drawn outside the controls
//   screen_check compare KEY STATE REFERENCE SHOT
//       both shots pass the places check at 96 per inch; their circles and
//       fields have the same fill; a closed field shows text in both or in
//       neither, its letters in the closed fields' ink; the texts compare as
//       below; the pictures differ by at most a mean of 3 of 255 per channel
//   screen_check texts KEY STATE DPI REFERENCE SHOT
//       each text that shows in STATE (start, mistakes or perfect), in its
//       control's rectangle at DPI pixels per inch, differs from the
//       reference's by at most a mean of 4 of 255 per channel, and each of
//       its letters starts within a pixel of where it starts in the
//       reference
// Prints one line per finding and what it measured (with
// SCREEN_CHECK_LETTERS set, each letter's edge on both too); the status is
// 1 when a check fails. SCREEN_CHECK_TEXT_TOLERANCE, when set, is the texts'
// mean difference allowed in place of 4: for a caller that holds the texts
// to a mark of its own (the web page's screens, to 3) and reads the printed
// figures.
#include "editions.h"
#include "geometry.h"
#include "layout.h"
#include "text_places.h"
#include "window_colours.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace nazwij;

// The largest mean difference, per channel and of 255, allowed between the
// two platforms' pictures, and between their texts.
constexpr double PictureTolerance = 3.0;
constexpr double DefaultTextTolerance = 4.0;

double TextTolerance()
{
    static const double tolerance = [] {
        const char* given = std::getenv("SCREEN_CHECK_TEXT_TOLERANCE");
        const double value = given ? std::atof(given) : 0;
        return value > 0 ? value : DefaultTextTolerance;
    }();
    return tolerance;
}
// How far, in device pixels, a letter's left edge may lie from the
// reference's.
constexpr double LetterEdgeTolerance = 1.0;
// A pixel this close to the face in every channel counts as the face: the
// faint fringe of an antialiased edge that blends to within this of the
// background is not part of what a control draws.
constexpr int FaceTolerance = 6;

// How far, per channel, the darkest pixel of a field's letters may lie from
// its ink: a stem of the fields' size covers whole pixels on either
// platform, whatever antialiasing blends its edges.
constexpr int FieldInkTolerance = 24;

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

// How much of the ink a pixel is, from 0 (the face) to 1 (the ink): the
// channel that differs most between the two decides.
double Inkness(QRgb pixel, QRgb ink)
{
    const QRgb face = Face();
    const int p[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)}, f[3] = {qRed(face), qGreen(face), qBlue(face)},
              i[3] = {qRed(ink), qGreen(ink), qBlue(ink)};
    int channel = 0;
    for (int c = 1; c < 3; ++c)
        if (std::abs(i[c] - f[c]) > std::abs(i[channel] - f[channel]))
            channel = c;
    return std::clamp(double(p[channel] - f[channel]) / (i[channel] - f[channel]), 0.0, 1.0);
}

// Where a letter's ink starts in a shot, in device pixels. Over the text's
// rows, each two neighbouring columns' ink is summed, so that a stem that
// falls across two columns counts as one; the edge is where that ink first
// reaches half the most it reaches in the letter's own columns (`first` to
// `last`): from the first pair there that does, leftwards while the pairs
// before it still do and hold no more (up to two columns before its own:
// more would be a neighbour's), and between two pairs as far as the ink had
// still to rise.
double LeftEdge(const QImage& shot, const QRect& rows, int first, int last, QRgb ink)
{
    constexpr int Reach = 2;
    auto column = [&](int x) {
        double sum = 0;
        if (x >= 0 && x < shot.width())
            for (int y = rows.top(); y <= rows.bottom(); ++y)
                sum += Inkness(shot.pixel(x, y), ink);
        return sum;
    };
    auto pair = [&](int x) { return column(x) + column(x + 1); };
    double most = 0;
    for (int x = first; x < last; ++x)
        most = std::max(most, pair(x));
    if (most <= 0)
        return first;
    const double half = most / 2;
    int x = first;
    while (pair(x) < half)
        ++x;
    while (x > first - Reach && pair(x - 1) >= half && pair(x - 1) <= pair(x))
        --x;
    const double before = pair(x - 1), at = pair(x);
    return before < half ? x - (at - half) / (at - before) : x;
}

struct TLetterEdges {
    int Letters = 0;
    double Furthest = 0;
    std::size_t At = 0;
};

// Each letter of a text, in its own columns from where it starts to where
// the next one does, starts where the reference's does.
TLetterEdges CompareLetterEdges(const QImage& reference, const QImage& shot, const TControlPlace& place,
                                const TEdition& edition, const QRect& rect, const TScale& scale, QRgb ink)
{
    TLetterEdges edges;
    const TTextPlaces* places = TextPlaces(place, edition);
    const std::u32string_view text = ControlText(place, edition);
    if (!places || places->Places.size() != text.size() + 1)
        return edges;
    const int left = place.Rect(edition.ShowsGlossary()).Left;
    auto column = [&](std::size_t i) {
        return rect.left() + static_cast<int>(std::floor(DeviceLetterLeft(left, places->Places[i], scale.Dpi())));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U' ')
            continue;
        const int first = column(i), last = std::max(column(i + 1) - 1, first + 1);
        const double there = LeftEdge(reference, rect, first, last, ink);
        const double here = LeftEdge(shot, rect, first, last, ink);
        ++edges.Letters;
        if (std::getenv("SCREEN_CHECK_LETTERS"))
            std::printf("  letter %zu: columns %d..%d, edge %.2f here, %.2f in the reference\n", i + 1, first, last, here, there);
        if (std::abs(here - there) >= edges.Furthest) {
            edges.Furthest = std::abs(here - there);
            edges.At = i;
        }
    }
    return edges;
}

std::string Utf8(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// Each text that shows in a state differs from the reference's by at most
// the texts' tolerance in its control's rectangle, and each of its
// letters starts within a pixel of the reference's.
void CompareTexts(const TEdition& edition, const std::string& state, const QImage& reference, const QImage& shot,
                  const TScale& scale)
{
    for (const TControl& control : Controls(edition, scale)) {
        if (control.Kind != TControlKind::Text || !ShownIn(control.Name, state))
            continue;
        const TControlPlace& place = Place(control.Name);
        const QRgb ink = RgbValue(place.Ink.value_or(TColour::clWindowText));
        TLayoutRect layout = place.Rect(edition.ShowsGlossary());
        if (control.Fitted)
            layout.Width = FittedWidthOf(place, edition);
        const QRect rect = scale.Of(layout);
        const std::string name = control.Name + " \"" + Utf8(ControlText(place, edition)) + "\"";
        if (!rect.intersects(reference.rect()) || !rect.intersects(shot.rect()) ||
            !reference.rect().contains(rect) || !shot.rect().contains(rect)) {
            Fail(name + ": its rectangle " + Text(rect) + " is not inside both shots");
            continue;
        }
        if (InkBounds(reference, rect).isNull())
            Fail(name + ": the reference shows no ink in " + Text(rect));
        double channels[3];
        const double difference = MeanDifference(reference, shot, rect, channels);
        const TLetterEdges edges = CompareLetterEdges(reference, shot, place, edition, rect, scale, ink);
        std::printf("%s: mean difference %.2f,%.2f,%.2f of 255 (at most %.1f); %d letters, the furthest %.2f pixels "
                    "from the reference's\n",
                    name.c_str(), channels[0], channels[1], channels[2], TextTolerance(), edges.Letters, edges.Furthest);
        if (difference > TextTolerance())
            Fail(name + ": differs from the reference by a mean of " + std::to_string(difference) + " of 255");
        if (edges.Furthest > LetterEdgeTolerance)
            Fail(name + ": letter " + std::to_string(edges.At + 1) + " starts " + std::to_string(edges.Furthest) +
                 " pixels from where it starts in the reference");
    }
}

// The darkest pixel of a field's text area, inside its sunken edge, and
// whether any pixel there stands out from the fill at all.
struct TFieldInk {
    QRgb Darkest;
    bool Shown;
};

TFieldInk FieldInkOf(const QImage& shot, const QRect& field, QRgb fill)
{
    const QRect inside = field.adjusted(3, 3, -3, -3).intersected(shot.rect());
    TFieldInk ink{fill, false};
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            if (qGray(pixel) < qGray(ink.Darkest))
                ink.Darkest = pixel;
        }
    ink.Shown = std::abs(qGray(ink.Darkest) - qGray(fill)) > FieldInkTolerance;
    return ink;
}

// A closed field's letters are in the closed fields' ink, as dark as the
// core gives them, where a toolkit's own grey for disabled text would make
// them faint; the darkest pixel of a letter's stem takes the ink itself.
// (An open field's text may be selected, in the toolkit's own colours.)
void CompareClosedFieldInk(int k, const QRect& field, const QImage& reference, const QImage& shot)
{
    const QRgb fill = reference.pixel(field.bottomRight() - QPoint(3, 3));
    if (fill != RgbValue(FieldColourOf(TFieldState::Closed)))
        return;
    const TFieldInk there = FieldInkOf(reference, field, fill);
    const TFieldInk here = FieldInkOf(shot, field, fill);
    const std::string name = "closed field " + std::to_string(k);
    if (there.Shown != here.Shown) {
        Fail(name + (there.Shown ? " shows no text, where the reference shows some"
                                 : " shows text, where the reference shows none"));
        return;
    }
    if (!there.Shown)
        return;
    const QRgb ink = qRgb(ClosedFieldText.Red, ClosedFieldText.Green, ClosedFieldText.Blue);
    for (const auto& [which, found] : {std::pair{"reference", there.Darkest}, std::pair{"shot", here.Darkest}}) {
        std::printf("%s in the %s: letters as dark as %s (ink %s)\n", name.c_str(), which, Text(found).c_str(),
                    Text(ink).c_str());
        if (std::abs(qRed(found) - qRed(ink)) > FieldInkTolerance ||
            std::abs(qGreen(found) - qGreen(ink)) > FieldInkTolerance ||
            std::abs(qBlue(found) - qBlue(ink)) > FieldInkTolerance)
            Fail(name + "'s letters in the " + which + " are at most as dark as " + Text(found) + ", not " +
                 Text(ink) + ", the closed fields' ink");
    }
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
        else
            CompareClosedFieldInk(k, field, reference, shot);
    }

    CompareTexts(edition, state, reference, shot, scale);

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
    std::fprintf(stderr, "usage: screen_check places KEY DPI SHOT | compare KEY STATE REFERENCE SHOT | "
                         "texts KEY STATE DPI REFERENCE SHOT\n");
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
    } else if (mode == "texts" && argc == 7) {
        const int dpi = std::atoi(argv[4]);
        if (dpi < LayoutPixelsPerInch)
            return Usage();
        CompareTexts(*edition, argv[3], Load(argv[5]), Load(argv[6]), TScale(dpi));
    } else {
        return Usage();
    }
    return failures ? 1 : 0;
}
