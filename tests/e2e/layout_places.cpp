// Prints the places of the window's controls for one edition, from the
// layout table, so the scripts that click and look at the window write no
// coordinate of their own. One control a line:
//   NAME LEFT TOP WIDTH HEIGHT CENTRE_X CENTRE_Y
// in the client area's logical pixels. A text that takes the width of its
// text has width 0 here. The window itself is "Window" (its outer size),
// the extent of its controls "Controls", and the indicator row's circles are
// "Indicator1" .. "Indicator7".
#include "editions.h"
#include "layout.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

void Print(std::string_view name, const nazwij::TLayoutRect& rect)
{
    const nazwij::TLayoutPoint centre = rect.Centre();
    std::printf("%.*s %d %d %d %d %d %d\n", static_cast<int>(name.size()), name.data(), rect.Left, rect.Top, rect.Width,
                rect.Height, centre.X, centre.Y);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: layout_places KEY\n");
        return 2;
    }
    const nazwij::TEdition* edition = nazwij::EditionForKey(argv[1]);
    if (!edition) {
        std::fprintf(stderr, "layout_places: no edition '%s'\n", argv[1]);
        return 2;
    }
    const bool glossary = edition->HasGlossary && edition->Glossary.has_value();
    Print("Window", nazwij::WindowOuterRect);
    Print("Controls", nazwij::ControlsRect);
    for (const nazwij::TControlPlace& place : nazwij::WindowLayout)
        Print(place.Name, place.Rect(glossary));
    for (int k = 1; k <= nazwij::PictureCount; ++k)
        Print("Indicator" + std::to_string(k), nazwij::IndicatorCircle(k));
    return 0;
}
