// The page's program: the address names the edition ("?owady" or
// "#owady"); an address that names none shows the index of the editions,
// each by its caption and icon, as does the end of an edition. An edition's
// seven pictures are one file, pictures/<key>.bin, which the page's start
// (start.js) fetches beside the program and hands to it as nazwijPictures:
// a promise of the file's bytes, or of null when there are none.
#include "editions.h"
#include "form_texts.h"
#include "main_window.h"
#include "metafile_limits.h"
#include "pictures.h"
#include "text_utf16.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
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

void ShowIndex(val page)
{
    Document().set("title", Text(EditionsIndexTitle));
    val heading = Element("h1");
    heading.set("textContent", Text(EditionsIndexTitle));
    page.call<void>("appendChild", heading);
    val list = Element("ul");
    list.set("id", val("editions"));
    for (const TEdition& edition : Editions) {
        val item = Element("li");
        val link = Element("a");
        link.set("href", val("?" + std::string(edition.Key)));
        link.set("id", val(std::string(edition.Key)));
        val icon = Element("img");
        icon.set("src", val("icons/" + std::string(edition.Key) + ".svg"));
        // The caption beside it names the link.
        icon.set("alt", val(""));
        icon.set("width", 64);
        icon.set("height", 64);
        val caption = Element("span");
        caption.set("textContent", Text(edition.Caption));
        link.call<void>("appendChild", icon);
        link.call<void>("appendChild", caption);
        item.call<void>("appendChild", link);
        list.call<void>("appendChild", item);
    }
    page.call<void>("appendChild", list);
    page["classList"].call<void>("add", val("index"));
}

// The longest pictures file the reader could take: seven pictures, each its
// four length bytes and the longest metafile the reader takes. A longer one
// is refused by its length, before any of it is copied into the program.
constexpr std::size_t MaxPicturesFileBytes = PictureCount * (4 + TMetafileLimits::MaxFileBytes);

// The edition the address names, once main has found one.
const TEdition* Shown = nullptr;

// Shows the edition with its pictures file's bytes (a Uint8Array, or null
// when the file could not be had). A file too long to be one is refused as
// one that could not be had: the reader sees no bytes.
void ShowEdition(val file)
{
    val page = Document().call<val>("getElementById", val("page"));
    std::vector<std::uint8_t> bytes;
    if (file.instanceof(val::global("Uint8Array")) && file["length"].as<double>() <= MaxPicturesFileBytes) {
        // One copy into the program's memory: a byte at a time through
        // embind took a tenth of the start-up.
        bytes.resize(file["length"].as<std::size_t>());
        val(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<void>("set", file);
    }
    TReadPictures read = ReadPictures(PictureFileSource(std::move(bytes)));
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
