#include "fonts.h"

#include <QFontDatabase>
#include <QResource>

namespace nazwij {

QFont FontFor(TFontRole role)
{
    QFont font(QString::fromLatin1(FontFamily));
    // A pixel size keeps the character height exact whatever the screen's
    // logical resolution; Qt scales it for high-DPI screens.
    switch (role) {
    case TFontRole::Default: font.setPixelSize(11); break;
    case TFontRole::Big: font.setPixelSize(16); break;
    case TFontRole::Instruction: font.setPixelSize(19); break;
    case TFontRole::GlossaryHeading:
        font.setPixelSize(16);
        font.setBold(true);
        break;
    case TFontRole::GlossaryWord: font.setPixelSize(16); break;
    case TFontRole::Congratulation:
        font.setPixelSize(37);
        font.setBold(true);
        break;
    }
    return font;
}

void RegisterBuiltInFonts()
{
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
