#include "resources.h"

#include <QResource>

namespace nazwij {

QString PictureResourcePath(std::string_view key, int k)
{
    return QStringLiteral(":/pictures/%1/%2.wmf")
        .arg(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())))
        .arg(k);
}

TPictureSource ResourcePictures(const TPictureAssets& assets)
{
    return [assets](int k) -> std::vector<std::uint8_t> {
        const QResource resource(PictureResourcePath(assets.Key, k));
        if (!resource.isValid())
            return {};
        const QByteArray data = resource.uncompressedData();
        return std::vector<std::uint8_t>(data.begin(), data.end());
    };
}

} // namespace nazwij
