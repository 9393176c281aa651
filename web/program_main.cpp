// The page's program: the address names the edition ("?owady" or
// "#owady"); an address that names none shows the index of the editions,
// each by its caption and icon, as does the end of an edition. An edition's
// seven pictures are one file, pictures/<key>.bin, which the page's start
// (start.js) fetches beside the program and hands to it as nazwijPictures:
// a promise of the file's bytes, or of null when there are none. The index
// draws each edition's icon, its icon picture, from the same files, which
// start.js fetches all at once for it as nazwijIconPictures.
#include "editions.h"
#include "form_texts.h"
#include "main_window.h"
#include "metafile_limits.h"
#include "pictures.h"
#include "text_utf16.h"
#include "window_image.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace nazwij;
using emscripten::val;

val Document()
{
    return val::global("document");
}

val Text(std::u32string_view text)
{
    return val(Utf16(text));
}

val Element(const char* tag)
{
    return Document().call<val>("createElement", val(tag));
}

// The key the address names, without its "?" or "#".
std::string AddressKey()
{
    val location = val::global("location");
    for (const char* part : {"search", "hash"}) {
        const std::string text = location[part].as<std::string>();
        if (text.size() > 1)
            return text.substr(1);
    }
    return {};
}

// The longest pictures file the reader could take: seven pictures, each its
// four length bytes and the longest metafile the reader takes. A longer one
// is refused by its length, before any of it is copied into the program.
constexpr std::size_t MaxPicturesFileBytes = PictureCount * (4 + TMetafileLimits::MaxFileBytes);

// A pictures file's bytes (a Uint8Array, or null when the file could not
// be had), read as the strict reader reads them. A file too long to be one
// is refused as one that could not be had: the reader sees no bytes.
TReadPictures ReadPicturesFile(val file)
{
    std::vector<std::uint8_t> bytes;
    if (file.instanceof(val::global("Uint8Array")) && file["length"].as<double>() <= MaxPicturesFileBytes) {
        // One copy into the program's memory: a byte at a time through
        // embind took a tenth of the start-up.
        bytes.resize(file["length"].as<std::size_t>());
        val(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<void>("set", file);
    }
    return ReadPictures(PictureFileSource(std::move(bytes)));
}

// The index's icons: 64 x 64 CSS pixels each, drawn at the screen's device
// pixels, and drawn anew when the ratio of those changes: a media query of
// the ratio tells a move to another screen, a resize a zoom.
constexpr double IconCssPixels = 64;

struct TIndexIcon {
    val Canvas = val::undefined();
    std::optional<TMetafile> Picture; // once its file has been read
    int Side = 0; // the device pixels it was last drawn at
};

std::vector<TIndexIcon> IndexIcons;

void DrawIcon(TIndexIcon& icon)
{
    if (!icon.Picture)
        return;
    const double ratio = std::max(val::global("devicePixelRatio").as<double>(), 0.25);
    const int side = std::max(1, static_cast<int>(std::lround(IconCssPixels * ratio)));
    if (side == icon.Side)
        return;
    icon.Side = side;
    const TWindowImage image = IconImage(*icon.Picture, side, TPixelOrder::RedGreenBlueAlpha);
    icon.Canvas.set("width", image.Width);
    icon.Canvas.set("height", image.Height);
    web::PutImage(icon.Canvas, image);
}

// Edition `key`'s pictures file has come (or null): its icon is drawn, or,
// for a file that is missing or refused, left empty.
void IconPicturesCame(std::string key, val file)
{
    const TEdition* edition = EditionForKey(key);
    if (!edition)
        return;
    TReadPictures read = ReadPicturesFile(file);
    if (read.Fault)
        return;
    TIndexIcon& icon = IndexIcons[static_cast<std::size_t>(edition - Editions.data())];
    icon.Picture = std::move(read.Pictures[static_cast<std::size_t>(edition->Desktop.IconPicture - 1)]);
    DrawIcon(icon);
}

// A listener: it is given the change event, which it needs not.
void IndexResized(val)
{
    for (TIndexIcon& icon : IndexIcons)
        DrawIcon(icon);
}

void IndexRatioChanged(val event)
{
    IndexResized(event);
    web::WatchDevicePixelRatio("nazwijIndexRatioChanged");
}

void ShowIndex(val page)
{
    Document().set("title", Text(EditionsIndexTitle));
    val heading = Element("h1");
    heading.set("textContent", Text(EditionsIndexTitle));
    page.call<void>("appendChild", heading);
    val list = Element("ul");
    list.set("id", val("editions"));
    IndexIcons.resize(Editions.size());
    for (std::size_t i = 0; i < Editions.size(); ++i) {
        const TEdition& edition = Editions[i];
        val item = Element("li");
        val link = Element("a");
        link.set("href", val("?" + std::string(edition.Key)));
        link.set("id", val(std::string(edition.Key)));
        // The caption beside it names the link; the icon is empty until
        // its pictures file has been read.
        val icon = Element("canvas");
        icon.call<void>("setAttribute", val("aria-hidden"), val("true"));
        icon.set("width", 0);
        icon.set("height", 0);
        IndexIcons[i].Canvas = icon;
        val caption = Element("span");
        caption.set("textContent", Text(edition.Caption));
        link.call<void>("appendChild", icon);
        link.call<void>("appendChild", caption);
        item.call<void>("appendChild", link);
        list.call<void>("appendChild", item);
    }
    page.call<void>("appendChild", list);
    page["classList"].call<void>("add", val("index"));
    val files = val::global("nazwijIconPictures");
    if (!files.isUndefined() && !files.isNull()) {
        for (const TEdition& edition : Editions) {
            val file = files[std::string(edition.Key)];
            if (file.instanceof(val::global("Promise")))
                file.call<void>("then", val::module_property("nazwijIconPicturesCame")
                                            .call<val>("bind", val::null(), val(std::string(edition.Key))));
        }
    }
    web::WatchDevicePixelRatio("nazwijIndexRatioChanged");
    val::global("window").call<void>("addEventListener", val("resize"), val::module_property("nazwijIndexResized"));
}

// The edition the address names, once main has found one.
const TEdition* Shown = nullptr;

// Shows the edition with its pictures file's bytes (a Uint8Array, or null
// when the file could not be had).
void ShowEdition(val file)
{
    val page = Document().call<val>("getElementById", val("page"));
    TReadPictures read = ReadPicturesFile(file);
    if (read.Fault) {
        // No window at all: the message alone, as the desktop programs show it.
        val message = Element("p");
        message.call<void>("setAttribute", val("role"), val("alert"));
        message.set("textContent", Text(StartFailureMessage()));
        page.call<void>("appendChild", message);
        return;
    }
    page["classList"].call<void>("add", val("edition"));
    // The window lives as long as the page.
    new web::TForm1(*Shown, std::move(read.Pictures), page);
}

EMSCRIPTEN_BINDINGS(nazwij_program)
{
    emscripten::function("nazwijShowEdition", &ShowEdition);
    emscripten::function("nazwijIconPicturesCame", &IconPicturesCame);
    emscripten::function("nazwijIndexRatioChanged", &IndexRatioChanged);
    emscripten::function("nazwijIndexResized", &IndexResized);
}

} // namespace

int main()
{
    Shown = EditionForKey(AddressKey());
    if (!Shown) {
        ShowIndex(Document().call<val>("getElementById", val("page")));
        return 0;
    }
    val pictures = val::global("nazwijPictures");
    if (pictures.instanceof(val::global("Promise")))
        pictures.call<void>("then", val::module_property("nazwijShowEdition"));
    else
        ShowEdition(val::null());
    return 0;
}
