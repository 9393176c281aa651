// The headless window driven by a script: `headless_form KEY [PICTURES]`
// makes the window of edition KEY in memory, with the pictures
// PICTURES/1.wmf .. 7.wmf when given, and reads one command a line on its
// standard input, answering each with one line ("ok", a value, or "error:"
// and why):
//   click X Y                a click at a point of the client area
//   type TEXT                TEXT typed, letter by letter (UTF-8)
//   key NAME...              keys by their X names: Tab, shift+Tab, space,
//                            Return, KP_Enter, Escape, BackSpace, Left, ...
//   close                    the close box
//   screenshot FILE          the client area, kept and written to FILE as PPM
//   pixel FILE X Y           "r,g,b" of a pixel of a kept screenshot
//   red FILE W H X Y         how many pixels of the rectangle are pure red
//   place                    "LEFT TOP WIDTH HEIGHT TITLE" of the client area
// The program ends with status 0 once the window closes, with 1 when a
// picture cannot be read, and with 2 on a key that is not an edition's.
#include "editions.h"
#include "main_window.h"
#include "pictures.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace nazwij;

std::u32string FromUtf8(std::string_view bytes)
{
    std::u32string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size()) {
            text += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int j = 1; j < length; ++j)
            c = (c << 6) | (static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(j)]) & 0x3F);
        text += c;
        i += static_cast<std::size_t>(length);
    }
    return text;
}

std::string ToUtf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// A key by its X name, with "shift+", "ctrl+" and "alt+" before it.
std::optional<headless::TKeyPress> KeyNamed(std::string name)
{
    headless::TKeyPress press;
    for (std::size_t plus; (plus = name.find('+')) != std::string::npos && plus + 1 < name.size();) {
        const std::string modifier = name.substr(0, plus);
        if (modifier == "shift")
            press.Modifiers = press.Modifiers | TKeyModifiers::Shift;
        else if (modifier == "ctrl")
            press.Modifiers = press.Modifiers | TKeyModifiers::Control;
        else if (modifier == "alt")
            press.Modifiers = press.Modifiers | TKeyModifiers::Alt;
        else
            return std::nullopt;
        name = name.substr(plus + 1);
    }
    static const std::map<std::string, std::pair<TKey, char32_t>> named{
        {"Escape", {TKey::Escape, 0}}, {"Return", {TKey::Return, 0}}, {"KP_Enter", {TKey::Enter, 0}},
        {"Tab", {TKey::Tab, 0}},       {"Left", {TKey::Left, 0}},     {"Up", {TKey::Up, 0}},
        {"Right", {TKey::Right, 0}},   {"Down", {TKey::Down, 0}},     {"space", {TKey::Other, U' '}},
        {"BackSpace", {TKey::Other, U'\b'}},
    };
    if (const auto found = named.find(name); found != named.end()) {
        press.Key = found->second.first;
        press.Letter = found->second.second;
        return press;
    }
    const std::u32string letter = FromUtf8(name);
    if (letter.size() != 1)
        return std::nullopt;
    press.Letter = letter[0];
    return press;
}

void WritePpm(const TRasterImage& image, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image.Width() << ' ' << image.Height() << "\n255\n";
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const TRasterPixel pixel = image.Pixel(x, y);
            out.put(static_cast<char>(pixel.Red)).put(static_cast<char>(pixel.Green)).put(static_cast<char>(pixel.Blue));
        }
}

class TDriver {
public:
    TDriver(const TEdition& edition, std::vector<TMetafile> pictures)
        : edition_(edition), window_(edition, std::move(pictures))
    {
    }

    // The answer to one command.
    std::string Run(const std::string& line)
    {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "click") {
            int x = 0, y = 0;
            if (!(words >> x >> y))
                return "error: click X Y";
            window_.Click({x, y});
            return "ok";
        }
        if (command == "type") {
            window_.Type(FromUtf8(line.size() > 5 ? std::string_view(line).substr(5) : std::string_view{}));
            return "ok";
        }
        if (command == "key") {
            for (std::string name; words >> name;) {
                const std::optional<headless::TKeyPress> key = KeyNamed(name);
                if (!key)
                    return "error: no key '" + name + "'";
                window_.Press(*key);
            }
            return "ok";
        }
        if (command == "close") {
            window_.CloseBox();
            return "ok";
        }
        if (command == "screenshot") {
            std::string path;
            if (!(words >> path))
                return "error: screenshot FILE";
            TRasterImage& shot = shots_.insert_or_assign(path, window_.Picture()).first->second;
            WritePpm(shot, path);
            return "ok";
        }
        if (command == "pixel" || command == "red")
            return Inspect(command, words);
        if (command == "place") {
            return std::to_string(edition_.WindowLeft) + ' ' + std::to_string(edition_.WindowTop) + ' ' +
                   std::to_string(WindowOuterRect.Width) + ' ' + std::to_string(WindowOuterRect.Height) + ' ' +
                   ToUtf8(edition_.Caption);
        }
        return "error: no command '" + command + "'";
    }

    bool Closed() const { return window_.Closed(); }

private:
    std::string Inspect(const std::string& command, std::istringstream& words)
    {
        std::string path;
        words >> path;
        const auto shot = shots_.find(path);
        if (shot == shots_.end())
            return "error: no screenshot " + path;
        const TRasterImage& image = shot->second;
        const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < image.Width() && y < image.Height(); };
        if (command == "pixel") {
            int x = -1, y = -1;
            if (!(words >> x >> y) || !inside(x, y))
                return "error: pixel FILE X Y, inside the screenshot";
            const TRasterPixel pixel = image.Pixel(x, y);
            return std::to_string(pixel.Red) + ',' + std::to_string(pixel.Green) + ',' + std::to_string(pixel.Blue);
        }
        int width = 0, height = 0, left = 0, top = 0;
        if (!(words >> width >> height >> left >> top))
            return "error: red FILE W H X Y";
        int count = 0;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                if (inside(x, y) && image.Pixel(x, y) == TRasterPixel{0, 0, 255, 255})
                    ++count;
        return std::to_string(count);
    }

    const TEdition& edition_;
    headless::TForm1 window_;
    std::map<std::string, TRasterImage> shots_;
};

} // namespace

int main(int argc, char* argv[])
{
    const TEdition* edition = argc == 2 || argc == 3 ? EditionForKey(argv[1]) : nullptr;
    if (!edition) {
        std::fprintf(stderr, "usage: headless_form KEY [PICTURES] (KEY the key of an edition)\n");
        return 2;
    }
    std::vector<TMetafile> pictures;
    if (argc == 3) {
        const std::string folder = argv[2];
        TReadPictures read = ReadPictures([&folder](int k) {
            std::ifstream file(folder + "/" + std::to_string(k) + ".wmf", std::ios::binary);
            return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
        });
        if (read.Fault) {
            std::fprintf(stderr, "headless_form: picture %d of %s: %s\n", read.Fault->Picture, argv[2],
                         read.Fault->Error.Detail.c_str());
            return 1;
        }
        pictures = std::move(read.Pictures);
    }
    TDriver driver(*edition, std::move(pictures));
    for (std::string line; !driver.Closed() && std::getline(std::cin, line);)
        std::cout << driver.Run(line) << std::endl;
    return 0;
}
