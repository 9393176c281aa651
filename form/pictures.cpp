#include "pictures.h"

namespace nazwij {

TReadPictures ReadPictures(const TPictureSource& source)
{
    TReadPictures result;
    result.Pictures.reserve(PictureCount);
    for (int k = 1; k <= PictureCount; ++k) {
        const std::vector<std::uint8_t> bytes = source(k);
        TMetafileReadResult read = TMetafile::Read(bytes);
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
