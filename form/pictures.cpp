#include "pictures.h"

#include <array>
#include <memory>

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

namespace {

constexpr std::size_t LengthBytes = 4;

struct TPictureFile {
    std::vector<std::uint8_t> Bytes;
    // Where each picture starts and how long it is; all empty when the
    // file is not seven pictures and nothing else.
    std::array<std::pair<std::size_t, std::size_t>, PictureCount> Pictures{};
};

bool Split(TPictureFile& file)
{
    const std::vector<std::uint8_t>& bytes = file.Bytes;
    std::size_t at = 0;
    for (auto& picture : file.Pictures) {
        if (bytes.size() - at < LengthBytes)
            return false;
        std::size_t length = 0;
        for (std::size_t i = 0; i < LengthBytes; ++i)
            length |= static_cast<std::size_t>(bytes[at + i]) << (8 * i);
        at += LengthBytes;
        if (length > bytes.size() - at)
            return false;
        picture = {at, length};
        at += length;
    }
    return at == bytes.size();
}

} // namespace

TPictureSource PictureFileSource(std::vector<std::uint8_t> bytes)
{
    auto file = std::make_shared<TPictureFile>();
    file->Bytes = std::move(bytes);
    if (!Split(*file))
        file->Pictures = {};
    return [file](int k) {
        std::vector<std::uint8_t> picture;
        if (k < 1 || k > PictureCount)
            return picture;
        const auto [start, length] = file->Pictures[static_cast<std::size_t>(k - 1)];
        const std::uint8_t* packed = file->Bytes.data() + start;
        const std::size_t words = length / 2;
        picture.resize(length);
        for (std::size_t i = 0; i < words; ++i) {
            unsigned word = packed[i] | static_cast<unsigned>(packed[words + i]) << 8;
            if (i >= 2)
                word += picture[2 * (i - 2)] | static_cast<unsigned>(picture[2 * (i - 2) + 1]) << 8;
            picture[2 * i] = static_cast<std::uint8_t>(word);
            picture[2 * i + 1] = static_cast<std::uint8_t>(word >> 8);
        }
        if (length % 2 != 0)
            picture[length - 1] = packed[length - 1];
        return picture;
    };
}

} // namespace nazwij
