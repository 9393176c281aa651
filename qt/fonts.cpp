#include "fonts.h"

#include <QFontDatabase>
#include <QResource>

#include <fontconfig/fontconfig.h>

namespace nazwij {

QFont FontFor(TFontRole role)
{
    QFont font(QString::fromLatin1(FontFamily.data(), static_cast<qsizetype>(FontFamily.size())));
    // Slight (vertical-only) hinting keeps the letters' advances as the font
    // designs them, so the texts come out at the same widths everywhere.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // A pixel size keeps the character height exact whatever the screen's
    // logical resolution; Qt scales it for high-DPI screens.
    const TFontStyle style = FontStyle(role);
    font.setPixelSize(style.PixelSize);
    if (style.Bold)
        font.setBold(true);
    return font;
}

void RegisterBuiltInFonts()
{
    // The programs draw only with their own fonts, so the system's font
    // configuration has nothing to add: an empty one spares reading and
    // applying dozens of configuration files and listing every installed
    // font, which was about half of the start-up work, and keeps the texts
    // identical on every machine. It must be in place before Qt first asks
    // fontconfig for anything.
    if (FcConfig* empty = FcConfigCreate()) {
        FcConfigSetCurrent(empty);
        FcConfigDestroy(empty);
    }
    // The font files are stored uncompressed, so the database reads them in
    // place from the program image instead of copying them.
    for (const char* path : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
        const QResource resource(QString::fromLatin1(path));
        const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                              static_cast<qsizetype>(resource.size()))
                                    : resource.uncompressedData();
        QFontDatabase::addApplicationFontFromData(data);
    }
}

} // namespace nazwij
