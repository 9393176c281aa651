// Reading an edition's seven pictures: all of them in order, or the first
// that is refused.
#include "metafile_fixtures.h"
#include "pictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace nazwij {
namespace {

std::vector<std::uint8_t> Good(int k)
{
    return test::SolidRectanglePicture(static_cast<std::int16_t>(1000 + k), 1000, 1000, {10, 20, 30});
}

TEST(EditionPictures, SevenGoodPicturesAreReadInOrder)
{
    std::vector<int> asked;
    const TReadPictures read = ReadPictures([&](int k) {
        asked.push_back(k);
        return Good(k);
    });
    ASSERT_FALSE(read.Fault.has_value());
    ASSERT_EQ(read.Pictures.size(), 7u);
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(read.Pictures[6].BoundingBox().Right, 1007);
}

TEST(EditionPictures, TheFirstRefusedPictureStopsTheReading)
{
    struct {
        const char* Name;
        int Bad;
        TMetafileErrorCode Code;
    } const rows[] = {
        {"picture 1 missing", 1, TMetafileErrorCode::Truncated},
        {"picture 4 with a wrong key", 4, TMetafileErrorCode::BadKey},
        {"picture 7 with a wrong checksum", 7, TMetafileErrorCode::BadChecksum},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        int last = 0;
        const TReadPictures read = ReadPictures([&](int k) {
            last = k;
            std::vector<std::uint8_t> bytes = Good(k);
            if (k != row.Bad)
                return bytes;
            if (row.Code == TMetafileErrorCode::Truncated)
                return std::vector<std::uint8_t>{};
            bytes[row.Code == TMetafileErrorCode::BadKey ? 0 : 20] ^= 0x01;
            return bytes;
        });
        ASSERT_TRUE(read.Fault.has_value());
        EXPECT_EQ(read.Fault->Picture, row.Bad);
        EXPECT_EQ(read.Fault->Error.Code, row.Code);
        EXPECT_TRUE(read.Pictures.empty());
        EXPECT_EQ(last, row.Bad);
    }
}

} // namespace
} // namespace nazwij
