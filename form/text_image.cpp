#include "text_image.h"

#include "text_utf16.h"

#include <algorithm>
#include <string>

namespace nazwij {

namespace {

// A height of the face's units where the letter's hinting draws it, in
// device pixels above the baseline at the layout's resolution: at the
// hinted height of the same design height, between two of them in
// proportion, and below the lowest or above the highest moved as that one.
double HintedHeight(std::span<const THintedHeight> heights, double design, double pixelsPerUnit)
{
    const auto above = std::lower_bound(heights.begin(), heights.end(), design,
                                        [](const THintedHeight& h, double value) { return h.Design < value; });
    if (above == heights.begin() || above == heights.end()) {
        const THintedHeight& end = above == heights.begin() ? heights.front() : heights.back();
        return end.Hinted / double(PlaceUnitsPerPixel) + (design - end.Design) * pixelsPerUnit;
    }
    const THintedHeight& below = *(above - 1);
    const double share = (design - below.Design) / (above->Design - below.Design);
    return (below.Hinted + share * (above->Hinted - below.Hinted)) / PlaceUnitsPerPixel;
}

// The outline in device pixels from its origin, each point at its hinted
// height and its unhinted width: the letter as the Linux window draws it
// at the layout's resolution.
TGlyphOutline HintedVertically(const TGlyphOutline& outline, const TLetterHinting& hinting, double pixelsPerUnit)
{
    TGlyphOutline hinted = outline;
    for (TOutlinePoint& point : hinted.Points) {
        point.X *= pixelsPerUnit;
        point.Y = HintedHeight(hinting.Heights, point.Y, pixelsPerUnit);
    }
    return hinted;
}

} // namespace

TWindowImage TextImage(const TControlPlace& place, const TEdition& edition, int devicePixelsPerInch,
                       TPixelOrder order, TGlyphOutlines& outlines)
{
    TLayoutRect rect = place.Rect(edition.ShowsGlossary());
    if (place.Width == TLayoutWidth::FitsText)
        rect.Width = FittedWidthOf(place, edition);
    const TDeviceRect device = DeviceRect(rect, devicePixelsPerInch);
    TRasterImage image(device.Width(), device.Height(), OpaquePixel(ColourRefOf(TColour::clBtnFace)));
    const TTextPlaces* places = TextPlaces(place, edition);
    const std::u16string text = Utf16(ControlText(place, edition));
    if (!places || places->Places.size() != text.size() + 1)
        return WindowImageOf(image, order);

    const TColourRef ink = ColourRefOf(place.Ink.value_or(TColour::clWindowText));
    const double pixelsPerUnit = FontStyle(place.Font).PixelSize * DeviceScale(devicePixelsPerInch) / GlyphOutlineEm;
    const double baseline = DeviceBaseline(rect.Top, AscentOf(place.Font), devicePixelsPerInch);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const TGlyphOutline* outline = outlines.Outline(place.Font, text[i]);
        if (!outline)
            continue;
        const double left = DeviceLetterLeft(rect.Left, places->Places[i], devicePixelsPerInch);
        const TLetterHinting* hinting = HintedAt(devicePixelsPerInch) ? LetterHinting(place.Font, text[i]) : nullptr;
        if (hinting && !hinting->Heights.empty())
            FillGlyph(image, HintedVertically(*outline, *hinting, pixelsPerUnit), {left, baseline, 1.0}, ink);
        else
            FillGlyph(image, *outline, {left, baseline, pixelsPerUnit}, ink);
    }
    return WindowImageOf(image, order);
}

} // namespace nazwij
