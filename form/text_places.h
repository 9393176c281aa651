// Where each letter of the window's own texts starts, and the width a text
// that fits itself takes: laid out once, when the programs are built, by
// Qt's shaping over the built-in faces at the layout's sizes (kerning
// included, as the Linux window draws them), for every static text of the
// layout table in every edition. Every window layer places and fits its
// texts from this table instead of measuring them itself.
#pragma once

#include "geometry.h"
#include "layout.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace nazwij {

// A letter place is in 64ths of a layout pixel (at 96 pixels per inch),
// the fixed point Qt's text layout works in.
inline constexpr int PlaceUnitsPerPixel = 64;

struct TTextPlaces {
    TFontRole Font = TFontRole::Default;
    std::u32string_view Text;
    // Where UTF-16 unit i of the text starts, from the text's left edge,
    // for i = 0 .. its length; the last is where the text ends (its
    // advance). One per UTF-16 unit, because that is what Windows' drawing
    // takes a step for.
    std::span<const std::int32_t> Places;
    // The width in layout pixels a text that fits itself is given:
    // FittedTextWidth of its advance and its ink's reach.
    int FittedWidth = 0;
};

// Every text of the generated table, each text and font once.
std::span<const TTextPlaces> AllTextPlaces();

// The places of a text in a font role; null for a text that is not drawn
// in that role by any edition.
const TTextPlaces* TextPlaces(std::u32string_view text, TFontRole font);

// The places of a text control's text in an edition; null for a control
// that shows no text there (a glossary word of an edition without one).
const TTextPlaces* TextPlaces(const TControlPlace& place, const TEdition& edition);

// The width a text control that fits its text takes in an edition, in
// layout pixels; 0 where it shows no text.
int FittedWidthOf(const TControlPlace& place, const TEdition& edition);

// The built-in faces' ascent, in their design units per em: Liberation
// Sans's regular and bold faces share it (their hhea and OS/2 win
// ascents). text-places refuses a face whose ascent Qt finds otherwise.
inline constexpr int FaceAscentUnits = 1854;
inline constexpr int FaceUnitsPerEm = 2048;

// How far below a text control's top its baseline lies, in device pixels
// at a resolution: where Qt, which puts the text's top at the label's top,
// draws it. Qt takes the face's ascent at the font's device pixel size to
// its 64ths of a pixel (rounded) and rounds that to a whole pixel, halves
// up. Two roundings, not one: at 37 pixels the ascent is 33.495 pixels,
// 2143.7 64ths, so 2144 = 33.5 pixels and a baseline at 34, where rounding
// 33.495 once would give 33; at 11 pixels 9.958 -> 637 64ths -> 10.
constexpr int BaselineBelowTop(TFontRole role, int dpi)
{
    const long long sizeTimesDpi = static_cast<long long>(FontStyle(role).PixelSize) * dpi;
    const long long unit = static_cast<long long>(FaceUnitsPerEm) * LayoutPixelsPerInch;
    const long long sixtyFourths = (FaceAscentUnits * sizeTimesDpi * PlaceUnitsPerPixel + unit / 2) / unit;
    return static_cast<int>((sixtyFourths + PlaceUnitsPerPixel / 2) / PlaceUnitsPerPixel);
}

// A letter place at a resolution, in whole device pixels, by the layout's
// one rounding rule (geometry.h).
constexpr int DevicePlace(std::int32_t place, int dpi)
{
    return DevicePixelsOfUnits(place, PlaceUnitsPerPixel, dpi);
}

// The device pixels from each letter's start to the next one's, at a
// resolution: what Windows' ExtTextOutW takes as its letter steps. Each
// start is rounded on its own and the steps are their differences, so the
// rounding never adds up along the text. Three letters each a pixel and a
// half wide, at places 0, 96, 192, 288: at 96 per inch the starts are 0, 2,
// 3, 5 and the steps 2, 1, 2 (where rounding each width would give 2, 2, 2
// and a text a pixel too wide); at 144 per inch the starts are 0, 2, 5, 7
// and the steps 2, 3, 2.
inline std::vector<int> LetterSteps(std::span<const std::int32_t> places, int dpi)
{
    std::vector<int> steps;
    if (places.empty())
        return steps;
    steps.reserve(places.size() - 1);
    int previous = DevicePlace(places[0], dpi);
    for (std::size_t i = 1; i < places.size(); ++i) {
        const int next = DevicePlace(places[i], dpi);
        steps.push_back(next - previous);
        previous = next;
    }
    return steps;
}

} // namespace nazwij
