#include "text_places.h"

namespace nazwij {

const TTextPlaces* TextPlaces(std::u32string_view text, TFontRole font)
{
    for (const TTextPlaces& entry : AllTextPlaces())
        if (entry.Font == font && entry.Text == text)
            return &entry;
    return nullptr;
}

const TTextPlaces* TextPlaces(const TControlPlace& place, const TEdition& edition)
{
    const std::u32string_view text = ControlText(place, edition);
    if (place.Kind != TControlKind::Text || text.empty())
        return nullptr;
    return TextPlaces(text, place.Font);
}

const TLetterHinting* LetterHinting(TFontRole font, char16_t letter)
{
    for (const TLetterHinting& entry : AllLetterHinting())
        if (entry.Font == font && entry.Letter == letter)
            return &entry;
    return nullptr;
}

int FittedWidthOf(const TControlPlace& place, const TEdition& edition)
{
    const TTextPlaces* places = TextPlaces(place, edition);
    return places ? places->FittedWidth : 0;
}

} // namespace nazwij
