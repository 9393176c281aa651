// Prints the places of the window's controls for one edition, from the
// layout table, so the scripts that click and look at the window write no
// coordinate of their own. One control a line:
//   NAME LEFT TOP WIDTH HEIGHT CENTRE_X CENTRE_Y
// in the client area's logical pixels. A text that takes the width of its
// text has width 0 here. The window itself is "Window" (its outer size),
// the extent of its controls "Controls", and the indicator row's circles are
// "Indicator1" .. "Indicator7".
//   layout_places --scaled DPI LENGTH...
// prints each length of the layout in device pixels at DPI pixels per inch,
// one a line, by the window layers' one rounding rule, so the scripts round
// no pixel of their own.
#include "editions.h"
#include "geometry.h"
#include "layout.h"

#include <cstdio>
#include <cstdlib>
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

// A whole number in [low, high], or nothing.
bool ReadNumber(const char* text, long low, long high, int* value)
{
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < low || number > high)
        return false;
    *value = static_cast<int>(number);
    return true;
}

int PrintScaled(int count, char* values[])
{
    int dpi = 0;
    if (count < 2 || !ReadNumber(values[0], 1, 9600, &dpi)) {
        std::fprintf(stderr, "usage: layout_places --scaled DPI LENGTH...\n");
        return 2;
    }
    for (int i = 1; i < count; ++i) {
        int length = 0;
        if (!ReadNumber(values[i], -100000, 100000, &length)) {
            std::fprintf(stderr, "layout_places: '%s' is not a length\n", values[i]);
            return 2;
        }
        std::printf("%d\n", nazwij::DevicePixels(length, dpi));
    }
    return 0;
}

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::string_view(argv[1]) == "--scaled")
        return PrintScaled(argc - 2, argv + 2);
    if (argc != 2) {
        std::fprintf(stderr, "usage: layout_places KEY | layout_places --scaled DPI LENGTH...\n");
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
