// Where each letter of the window's own texts starts, and the width a text
// that fits itself takes: laid out once, when the programs are built, by
// Qt's shaping over the built-in faces at the layout's sizes (kerning
// included, as the Linux window draws them), for every static text of the
// layout table in every edition; with each font role's baseline and the
// hinting of each letter, as the Linux window draws them. Every window
// layer places and fits its texts from this table instead of measuring
// them itself, and a layer that draws the letters itself draws them where
// the rules below put them.
#pragma once

#include "geometry.h"
#include "layout.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace nazwij {

// A letter place is in 64ths of a layout pixel (at 96 pixels per inch),
// the fixed point Qt's text layout works in.
inline constexpr int PlaceUnitsPerPixel = 64;

struct TTextPlaces {
    TFontRole Font = TFontRole::Default;
    std::u32string_view Text;
    // Where UTF-16 unit i of the text starts, from the text's left edge,
    // for i = 0 .. its length; the last is where the text ends (its
    // advance). One per UTF-16 unit, the unit a layer reads each letter's
    // outline for.
    std::span<const std::int32_t> Places;
    // The width in layout pixels a text that fits itself is given:
    // FittedTextWidth of its advance and its ink's reach.
    int FittedWidth = 0;
};

// The size of the em in which a layer gives the faces' outlines: 2048
// units, the faces' own, so that an outline read at this size is the
// face's as designed.
inline constexpr int GlyphOutlineEm = 2048;

// How the Linux window's hinting moves a letter's points at the layout's
// resolution. Qt hints its letters vertically only (FreeType's light
// hinting), and only when it draws at the layout's own resolution: scaled
// for a high-DPI screen it draws them unhinted. A point's height in the
// face's units (GlyphOutlineEm to the em) is drawn at its Hinted height,
// in 64ths of a layout pixel above the baseline.
struct THintedHeight {
    std::int32_t Design = 0;
    std::int32_t Hinted = 0;
};

struct TLetterHinting {
    TFontRole Font = TFontRole::Default;
    char16_t Letter = 0;
    // Every height a point of the letter's outline has, rising.
    std::span<const THintedHeight> Heights;
};

// Whether the Linux window hints its letters at a resolution: at the
// layout's own only.
constexpr bool HintedAt(int dpi)
{
    return dpi == LayoutPixelsPerInch;
}

// Every letter of the table's texts, once for each font role it is drawn
// in; a letter with no outline (a space) has none.
std::span<const TLetterHinting> AllLetterHinting();

// A letter's hinting in a font role; null where the table has none.
const TLetterHinting* LetterHinting(TFontRole font, char16_t letter);

// Every text of the generated table, each text and font once.
std::span<const TTextPlaces> AllTextPlaces();

// Qt's ascent of a font role's face at its size, in 64ths of a layout
// pixel: a label aligned to its top, as the Linux window's are, puts its
// text's baseline this far below its top edge.
std::int32_t AscentOf(TFontRole font);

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
// draws it. text-places holds Qt's ascent of each role to it, so that the
// faces' ascent above is the one Qt finds. Qt takes the face's ascent at the font's device pixel size to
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

// Where the Linux window draws a text at a resolution, in device pixels
// from its control's device rectangle (geometry.h's DeviceRect), for a
// layer that draws the letters itself. Qt scales the whole window, so a
// control's text starts at the control's layout edge scaled, which may lie
// between device pixels, while the control itself starts at that edge
// rounded.
//
// Qt puts each letter on a quarter of a device pixel: the place scaled and
// cut to Qt's 64ths of a device pixel, then its fraction of a pixel, a
// 64th added, rounded down to quarters. At 96 per inch a letter at place
// 100 (1.5625 pixels) starts at 1.5; at 111 (1.734) at 1.75, the 64th
// added. At 120 per inch a glossary word's control starts at 30 layout
// pixels, 37.5 device pixels, drawn from 38: a letter at place 96 lies at
// 37.5 + 1.875 = 39.375, drawn at 39.25, which is 1.25 into the control.
constexpr double DeviceLetterLeft(int controlLeft, std::int32_t place, int dpi)
{
    const std::int64_t scaled =
        (std::int64_t{controlLeft} * PlaceUnitsPerPixel + place) * dpi / LayoutPixelsPerInch;
    const std::int64_t quarters = ((scaled % PlaceUnitsPerPixel) + 1) / (PlaceUnitsPerPixel / 4);
    return double(scaled / PlaceUnitsPerPixel) + quarters / 4.0 - DevicePixels(controlLeft, dpi);
}

// The baseline, on the other hand, is a whole row: the control's top and
// its font role's ascent, scaled and rounded to the nearest row, halves
// up, as Qt's raster engine puts letters on whole rows. At 96 per inch
// the instruction's control at 8 and its ascent of 1101 64ths (17.2
// pixels) put the baseline at 25.2, row 25, 17 below the control's top; at
// 120 per inch at 31.504, row 32, 22 below the control's top at 10.
constexpr int DeviceBaseline(int controlTop, std::int32_t ascent, int dpi)
{
    const std::int64_t unit = std::int64_t{LayoutPixelsPerInch} * PlaceUnitsPerPixel;
    const std::int64_t scaled = (std::int64_t{controlTop} * PlaceUnitsPerPixel + ascent) * dpi;
    return static_cast<int>((scaled + unit / 2) / unit) - DevicePixels(controlTop, dpi);
}

} // namespace nazwij
