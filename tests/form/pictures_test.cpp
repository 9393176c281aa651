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

// The seven pictures written as the web page's picture file: each one's
// length in four bytes, least significant first, then the differences of
// its 16-bit words from the word two before, low bytes then high bytes,
// then an odd last byte.
std::vector<std::uint8_t> PictureFile(const std::vector<std::vector<std::uint8_t>>& pictures)
{
    std::vector<std::uint8_t> file;
    for (const auto& picture : pictures) {
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<std::uint8_t>(picture.size() >> (8 * i)));
        const auto word = [&](std::size_t i) { return picture[2 * i] | picture[2 * i + 1] << 8; };
        const std::size_t words = picture.size() / 2;
        for (int high = 0; high < 2; ++high)
            for (std::size_t i = 0; i < words; ++i)
                file.push_back(static_cast<std::uint8_t>((word(i) - (i >= 2 ? word(i - 2) : 0)) >> (8 * high)));
        if (picture.size() % 2 != 0)
            file.push_back(picture.back());
    }
    return file;
}

TEST(EditionPictureFile, EachPictureComesBackByteForByte)
{
    // Words that wrap below zero and past 0xffff, and an odd last byte.
    const std::vector<std::vector<std::uint8_t>> pictures = {
        {0x01, 0x00, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00, 0x34, 0x12, 0x7f},
        {},
        {0xaa},
        {0x10, 0x20, 0x30, 0x40},
        {0xff, 0xff, 0x01, 0x00, 0x00, 0x80, 0xff, 0x7f},
        {0x00, 0x01, 0x02},
        {0x80, 0x80, 0x80, 0x80, 0x7f, 0x7f, 0x81, 0x81, 0x00},
    };
    const TPictureSource source = PictureFileSource(PictureFile(pictures));
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(source(k), pictures[static_cast<std::size_t>(k - 1)]) << "picture " << k;
    EXPECT_TRUE(source(0).empty());
    EXPECT_TRUE(source(8).empty());
}

std::vector<std::vector<std::uint8_t>> SevenGood()
{
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int k = 1; k <= 7; ++k)
        pictures.push_back(Good(k));
    return pictures;
}

TEST(EditionPictureFile, SevenPicturesAreReadInOrder)
{
    const TReadPictures read = ReadPictures(PictureFileSource(PictureFile(SevenGood())));
    ASSERT_FALSE(read.Fault.has_value());
    ASSERT_EQ(read.Pictures.size(), 7u);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(read.Pictures[static_cast<std::size_t>(k - 1)].BoundingBox().Right, 1000 + k);
}

TEST(EditionPictureFile, AFileNotOfSevenPicturesGivesNone)
{
    const std::vector<std::uint8_t> good = PictureFile(SevenGood());
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    std::vector<std::uint8_t> lengthPastEnd = good;
    lengthPastEnd[0] ^= 0x40; // picture 1 claims 64 bytes more or fewer
    std::vector<std::uint8_t> hugeLength = good;
    hugeLength[3] = 0xff;
    auto six = SevenGood();
    six.pop_back();
    auto eight = SevenGood();
    eight.push_back(Good(8));
    struct {
        const char* Name;
        std::vector<std::uint8_t> File;
    } const rows[] = {
        {"empty", {}},
        {"a length cut short", {0x10, 0x00}},
        {"a byte after the seventh picture", longer},
        {"the last byte missing", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
        {"a first length that is wrong", lengthPastEnd},
        {"a length past any file", hugeLength},
        {"six pictures", PictureFile(six)},
        {"eight pictures", PictureFile(eight)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TPictureSource source = PictureFileSource(row.File);
        for (int k = 1; k <= 7; ++k)
            EXPECT_TRUE(source(k).empty()) << "picture " << k;
        const TReadPictures read = ReadPictures(source);
        ASSERT_TRUE(read.Fault.has_value());
        EXPECT_EQ(read.Fault->Picture, 1);
    }
}

TEST(EditionPictureFile, ABadPictureInAWellFormedFileIsRefusedByTheReader)
{
    auto pictures = SevenGood();
    pictures[4][0] ^= 0x01; // picture 5's placeable key
    const TReadPictures read = ReadPictures(PictureFileSource(PictureFile(pictures)));
    ASSERT_TRUE(read.Fault.has_value());
    EXPECT_EQ(read.Fault->Picture, 5);
    EXPECT_EQ(read.Fault->Error.Code, TMetafileErrorCode::BadKey);
}

} // namespace
} // namespace nazwij
