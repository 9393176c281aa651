// The page's program: the address names the edition ("?owady" or
// "#owady"); an address that names none shows the index of the editions,
// each by its caption and icon, as does the end of an edition.
#include "built_in_pictures.h"
#include "editions.h"
#include "form_texts.h"
#include "main_window.h"
#include "pictures.h"
#include "text_utf16.h"

#include <emscripten/val.h>

#include <string>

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

} // namespace

int main()
{
    val page = Document().call<val>("getElementById", val("page"));
    const TEdition* edition = EditionForKey(AddressKey());
    if (!edition) {
        ShowIndex(page);
        return 0;
    }
    TReadPictures read = ReadPictures([edition](int k) {
        const std::span<const std::uint8_t> bytes = web::BuiltInPicture(edition->Key, k);
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    });
    if (read.Fault) {
        // No window at all: the message alone, as the desktop programs show it.
        val message = Element("p");
        message.call<void>("setAttribute", val("role"), val("alert"));
        message.set("textContent", Text(StartFailureMessage()));
        page.call<void>("appendChild", message);
        return 1;
    }
    page["classList"].call<void>("add", val("edition"));
    // The window lives as long as the page.
    new web::TForm1(*edition, std::move(read.Pictures), page);
    return 0;
}
