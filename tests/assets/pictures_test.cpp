// The 63 edition pictures as the programs carry them (Qt resources built
// from assets/ by the svg2wmf tool): each is a valid placeable metafile of
// the agreed form that draws only inside its window, their natural sizes
// are the agreed ones, and each is a figure cut out on the window's face,
// not a scene in a box.
#include "colours.h"
#include "editions.h"
#include "layout.h"
#include "resources.h"
#include "metafile.h"
#include "metafile_player.h"
#include "metafile_records.h"
#include "svg_to_wmf.h"
#include "wmf_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace nazwij {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The picture box of the window, at 96 pixels per inch.
constexpr TPixelSize PictureBox{ControlPlace("Image1")->Plain.Width, ControlPlace("Image1")->Plain.Height};

Bytes PictureBytes(const TEdition& edition, int k)
{
    QFile file(PictureResourcePath(edition.Key, k));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return Bytes(data.begin(), data.end());
}

std::string NameOf(const TEdition& edition, int k)
{
    return std::string(edition.Key) + " picture " + std::to_string(k);
}

// Every picture is a figure cut out on the window's face: its background is
// the face itself. A scene (a sky, a box of sand) inks the whole edge of the
// picture, a strip of ground under a figure about a third of it; a figure
// that only touches its edges at a few places inks far less. So at most this
// share of the edge ring is ink.
constexpr double MaxEdgeInkShare = 0.40;
// The ring: the outermost pixels, this many deep, along all four edges.
constexpr int EdgeRingPixels = 2;
// Ink is a pixel whose red, green or blue is further than this from the
// face's: wide enough for the rounding of antialiasing, narrow enough that a
// pale sky (#e6f1f8, 9 from the face) is ink.
constexpr int InkTolerance = 4;

bool IsInk(QRgb pixel)
{
    const TRgb face = RgbOf(TColour::clBtnFace);
    return std::abs(qRed(pixel) - face.Red) > InkTolerance || std::abs(qGreen(pixel) - face.Green) > InkTolerance ||
           std::abs(qBlue(pixel) - face.Blue) > InkTolerance;
}

// The share of the edge ring that is ink, the picture drawn at its natural
// size on the face as the window draws it.
double EdgeInkShare(const TMetafile& metafile)
{
    const TPixelSize size = metafile.NaturalSize(96);
    QImage image(size.Width, size.Height, QImage::Format_RGB32);
    image.fill(ColourOf(TColour::clBtnFace));
    QPainter painter(&image);
    PlayMetafile(metafile, painter, QRectF(0, 0, size.Width, size.Height));
    painter.end();

    int ring = 0;
    int ink = 0;
    for (int y = 0; y < size.Height; ++y) {
        for (int x = 0; x < size.Width; ++x) {
            const bool inRing = x < EdgeRingPixels || y < EdgeRingPixels || x >= size.Width - EdgeRingPixels ||
                                y >= size.Height - EdgeRingPixels;
            if (inRing) {
                ++ring;
                ink += IsInk(image.pixel(x, y)) ? 1 : 0;
            }
        }
    }
    return static_cast<double>(ink) / ring;
}

class EditionPictures : public testing::TestWithParam<TEdition> {};

TEST_P(EditionPictures, EachIsAValidPictureOfTheAgreedForm)
{
    const TEdition& edition = GetParam();
    for (int k = 1; k <= PictureCount; ++k) {
        SCOPED_TRACE(NameOf(edition, k));
        const Bytes bytes = PictureBytes(edition, k);
        ASSERT_FALSE(bytes.empty()) << "not embedded at " << PictureResourcePath(edition.Key, k).toStdString();
        const TMetafileReadResult result = TMetafile::Read(bytes);
        ASSERT_TRUE(result.Ok()) << nazwij::NameOf(result.Error().Code) << ": " << result.Error().Detail;
        const TMetafile& metafile = result.Value();

        EXPECT_EQ(test::Word16(bytes, wmf::PlaceableChecksumOffset), wmf::PlaceableChecksum(bytes.data()));
        const TBoundingBox box = metafile.BoundingBox();
        EXPECT_EQ(box.Left, 0);
        EXPECT_EQ(box.Top, 0);
        EXPECT_EQ(metafile.UnitsPerInch(), 1000);

        // The window starts at (0, 0); its longer side is 16000 and the
        // shorter one in the box's proportion.
        const int longSide = std::max(box.Right, box.Bottom);
        const TPoint16 window{static_cast<std::int16_t>(std::lround(16000.0 * box.Right / longSide)),
                              static_cast<std::int16_t>(std::lround(16000.0 * box.Bottom / longSide))};
        ASSERT_FALSE(metafile.Shapes().empty());
        for (const TShape& shape : metafile.Shapes()) {
            EXPECT_EQ(shape.WindowOrigin, (TPoint16{0, 0}));
            EXPECT_EQ(shape.WindowExtent, window);
            // A picture holds only what shows: every point of every shape
            // lies in the window the file sets for it.
            std::uint32_t points = 0;
            for (std::uint32_t ring = 0; ring < shape.RingCount; ++ring)
                points += metafile.RingSizes()[shape.FirstRing + ring];
            const TPoint16 low = shape.WindowOrigin;
            const TPoint16 high{static_cast<std::int16_t>(low.X + shape.WindowExtent.X),
                                static_cast<std::int16_t>(low.Y + shape.WindowExtent.Y)};
            for (const TPoint16 point : metafile.Points().subspan(shape.FirstPoint, points)) {
                EXPECT_TRUE(point.X >= low.X && point.X <= high.X && point.Y >= low.Y && point.Y <= high.Y)
                    << "(" << point.X << ", " << point.Y << ") outside the window (" << low.X << ", " << low.Y
                    << ") .. (" << high.X << ", " << high.Y << ")";
            }
        }

        const TPixelSize size = metafile.NaturalSize(96);
        EXPECT_LT(size.Width, PictureBox.Width);
        EXPECT_LT(size.Height, PictureBox.Height);

        namespace r = wmf::record;
        static const std::set<std::uint16_t> allowed{
            r::SetWindowOrg, r::SetWindowExt, r::SetPolyFillMode, r::CreatePenIndirect, r::CreateBrushIndirect,
            r::SelectObject, r::DeleteObject, r::Polygon,         r::PolyPolygon,       r::Polyline,
            r::Eof};
        for (const test::TRecord& record : test::Records(bytes)) {
            EXPECT_TRUE(allowed.contains(record.Function)) << "record 0x" << std::hex << record.Function;
            // Braces: gtest's EXPECT_* is an if-else of its own, which GCC warns of.
            if (record.Function == r::CreatePenIndirect) {
                EXPECT_TRUE(record.Words.at(0) == wmf::PenSolid || record.Words.at(0) == wmf::PenNull);
            }
            if (record.Function == r::CreateBrushIndirect) {
                EXPECT_TRUE(record.Words.at(0) == wmf::BrushSolid || record.Words.at(0) == wmf::BrushNull);
            }
        }
    }
}

TEST_P(EditionPictures, EachIsAFigureOnTheFaceNotASceneInABox)
{
    const TEdition& edition = GetParam();
    for (int k = 1; k <= PictureCount; ++k) {
        SCOPED_TRACE(NameOf(edition, k));
        const TMetafileReadResult result = TMetafile::Read(PictureBytes(edition, k));
        ASSERT_TRUE(result.Ok());
        EXPECT_LE(EdgeInkShare(result.Value()), MaxEdgeInkShare) << "of its edge ring is ink";
    }
}

// The measure on drawings made for it, 192 x 144 pixels at natural size: a
// scene or a frame inks the whole edge ring, a pale sky as much as a dark
// one; a strip of ground under a figure stays under the limit, and a figure
// that touches its four edges inks only where it touches. The ring holds
// 2 * 192 * 2 + 2 * 140 * 2 = 1328 pixels; the strip (y from 115.2) inks
// the bottom two rows, 384 pixels, and rows 115 to 141 of the four side
// columns, 108 more: 492 of 1328, 0.3705.
struct TEdgeInkCase {
    const char* Name;
    const char* Shapes;
    double LowestShare, HighestShare;
    bool Passes;
};

TEST(EdgeInk, ScenesAndFramesFailAndFiguresPass)
{
    static constexpr char Figure[] =
        R"(<circle cx="1000" cy="700" r="450" fill="#8b5a2b" stroke="#2b2b2b" stroke-width="16"/>)";
    const TEdgeInkCase cases[] = {
        {"scene-in-a-sand-box", R"(<rect x="0" y="0" width="2000" height="1500" fill="#f2e6c8"/>)", 1.0, 1.0, false},
        {"scene-under-a-pale-sky", R"(<rect x="0" y="0" width="2000" height="1500" fill="#e6f1f8"/>)", 1.0, 1.0,
         false},
        {"frame-round-a-figure",
         R"(<rect x="20" y="20" width="1960" height="1460" fill="none" stroke="#2b2b2b" stroke-width="40"/>)", 1.0,
         1.0, false},
        {"figure-clear-of-the-edges", "", 0.0, 0.0, true},
        {"ground-strip-under-a-figure", R"(<rect x="0" y="1200" width="2000" height="300" fill="#7cb342"/>)", 0.370,
         0.371, true},
        {"figure-touching-its-four-edges",
         R"(<ellipse cx="1000" cy="750" rx="1000" ry="750" fill="#8b5a2b"/>)", 0.05, 0.25, true},
    };
    for (const TEdgeInkCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const QByteArray source = QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2in" height="1.5in" )"
                                             R"(viewBox="0 0 2000 1500">)") +
                                  row.Shapes + Figure + "</svg>";
        const TConversion conversion = ConvertSvgToWmf(source, QString::fromUtf8(row.Name));
        ASSERT_TRUE(std::holds_alternative<Bytes>(conversion)) << std::get<QString>(conversion).toStdString();
        const TMetafileReadResult result = TMetafile::Read(std::get<Bytes>(conversion));
        ASSERT_TRUE(result.Ok());
        ASSERT_EQ(result.Value().NaturalSize(96), (TPixelSize{192, 144}));
        const double share = EdgeInkShare(result.Value());
        EXPECT_GE(share, row.LowestShare);
        EXPECT_LE(share, row.HighestShare);
        EXPECT_EQ(share <= MaxEdgeInkShare, row.Passes) << share;
    }
}

// The source of picture k is assets/<key>/<k>-<word>.svg, the word being
// Answers[k] with its Polish letters written as their base letters.
std::string PlainWord(std::u32string_view word)
{
    static const std::map<char32_t, char> plain{{U'ą', 'a'}, {U'ć', 'c'}, {U'ę', 'e'}, {U'ł', 'l'}, {U'ń', 'n'},
                                                {U'ó', 'o'}, {U'ś', 's'}, {U'ź', 'z'}, {U'ż', 'z'}};
    std::string result;
    for (char32_t letter : word)
        result += plain.contains(letter) ? plain.at(letter) : static_cast<char>(letter);
    return result;
}

TEST_P(EditionPictures, SourcesAreNamedAfterTheirAnswerWords)
{
    const TEdition& edition = GetParam();
    const QDir folder(QStringLiteral(NAZWIJ_ASSETS_DIR "/") +
                      QString::fromUtf8(edition.Key.data(), qsizetype(edition.Key.size())));
    for (int k = 1; k <= PictureCount; ++k) {
        // Appended piece by piece: GCC 12's -O3 takes the chain of + for an
        // overlapping copy (-Wrestrict).
        std::string name = std::to_string(k);
        name += '-';
        name += PlainWord(edition.Answers[static_cast<std::size_t>(k - 1)]);
        name += ".svg";
        EXPECT_TRUE(folder.exists(QString::fromStdString(name))) << folder.path().toStdString() << "/" << name;
    }
}

// The program asks for picture k at PictureResourcePath(key, k): what it finds
// there is, byte for byte, the converter's output for the drawing named after
// answer k, not another number's or another edition's.
TEST_P(EditionPictures, EachIsTheDrawingNamedAfterItsAnswer)
{
    const TEdition& edition = GetParam();
    for (int k = 1; k <= PictureCount; ++k) {
        SCOPED_TRACE(NameOf(edition, k));
        std::string name = std::string(edition.Key);
        name += '/';
        name += std::to_string(k);
        name += '-';
        name += PlainWord(edition.Answers[static_cast<std::size_t>(k - 1)]);
        name += ".svg";
        QFile source(QStringLiteral(NAZWIJ_ASSETS_DIR "/") + QString::fromStdString(name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name;
        const TConversion conversion = ConvertSvgToWmf(source.readAll(), QString::fromStdString(name));
        ASSERT_TRUE(std::holds_alternative<Bytes>(conversion)) << std::get<QString>(conversion).toStdString();
        EXPECT_TRUE(std::get<Bytes>(conversion) == PictureBytes(edition, k))
            << PictureResourcePath(edition.Key, k).toStdString() << " is not the picture of " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(All, EditionPictures, testing::ValuesIn(Editions),
                         [](const auto& info) { return std::string(info.param.Key); });

struct TExactSize {
    const char* Key;
    int K;
    int BoxWidth, BoxHeight;
    TPixelSize Pixels;
};

TEST(AllPictures, AgreedSizesAreExactAndTheRangesAreReachedAtBothEnds)
{
    const TExactSize exact[] = {
        {"owady", 1, 2150, 1800, {206, 173}},     {"owady", 6, 1986, 1827, {191, 175}},
        {"wildbirds", 4, 2270, 1607, {218, 154}}, {"warzywa", 7, 2233, 672, {214, 65}},
        {"farmbirds", 6, 2099, 903, {201, 87}},
    };
    for (const TExactSize& row : exact) {
        SCOPED_TRACE(std::string(row.Key) + " picture " + std::to_string(row.K));
        const TMetafileReadResult result = TMetafile::Read(PictureBytes(*EditionForKey(row.Key), row.K));
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(result.Value().BoundingBox().Right, row.BoxWidth);
        EXPECT_EQ(result.Value().BoundingBox().Bottom, row.BoxHeight);
        EXPECT_EQ(result.Value().NaturalSize(96), row.Pixels);
    }

    int narrowest = 10000, widest = 0, lowest = 10000, tallest = 0;
    for (const TEdition& edition : Editions) {
        for (int k = 1; k <= PictureCount; ++k) {
            const TMetafileReadResult result = TMetafile::Read(PictureBytes(edition, k));
            ASSERT_TRUE(result.Ok()) << NameOf(edition, k);
            const TPixelSize size = result.Value().NaturalSize(96);
            narrowest = std::min(narrowest, size.Width);
            widest = std::max(widest, size.Width);
            lowest = std::min(lowest, size.Height);
            tallest = std::max(tallest, size.Height);
        }
    }
    EXPECT_EQ(narrowest, 74);
    EXPECT_EQ(widest, 218);
    EXPECT_EQ(lowest, 65);
    EXPECT_EQ(tallest, 175);
}

// What is embedded is exactly what the table asks for: the 63 pictures, one
// per edition and number, and nothing else under the prefix.
TEST(AllPictures, TheResourcesHoldExactlyTheSixtyThreeTheTableNames)
{
    std::set<std::string> embedded;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        embedded.insert(it.next().toStdString());
    std::set<std::string> named;
    for (const TEdition& edition : Editions)
        for (int k = 1; k <= PictureCount; ++k)
            named.insert(PictureResourcePath(edition.Key, k).toStdString());
    EXPECT_EQ(embedded, named);
    EXPECT_EQ(embedded.size(), 63u);
}

} // namespace
} // namespace nazwij

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
