#include "pictures.h"

#include <QResource>
#include <QString>

#include <span>

namespace nazwij {

TPictureSource ResourcePictures(const TPictureAssets& assets)
{
    return [assets](int k) -> QByteArray {
        const QResource resource(QString::fromStdString(assets.ResourcePath(k)));
        if (!resource.isValid())
            return {};
        return resource.uncompressedData();
    };
}

TReadPictures ReadPictures(const TPictureSource& source)
{
    TReadPictures result;
    result.Pictures.reserve(PictureCount);
    for (int k = 1; k <= PictureCount; ++k) {
        const QByteArray bytes = source(k);
        const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                 static_cast<std::size_t>(bytes.size()));
        TMetafileReadResult read = TMetafile::Read(view);
        if (!read.Ok()) {
            result.Pictures.clear();
            result.Fault = TPictureFault{k, read.Error()};
            return result;
        }
        result.Pictures.push_back(read.TakeValue());
    }
    return result;
}

} // namespace nazwij
