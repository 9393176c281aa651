// The form's images of the window's own texts, which the Windows window
// and the web page show, against the Qt window's labels painting the same
// texts: drawn from the built-in faces' unhinted outlines (read here by
// FreeType, as text-places reads them for the table those layers draw
// from), every text of every edition must come out as the Linux window
// draws it. Run at 96 pixels per inch,
// where Qt hints its letters vertically, and with QT_SCALE_FACTOR at 120,
// 144 and 192, where it draws them unhinted at places between pixels.
// The outlines the build stores for the Windows and web layers must be
// FreeType's too.
#include "built_in_outlines.h"
#include "text_image.h"
#include "text_places.h"
#include "text_utf16.h"
#include "window_test_support.h"

#include <QResource>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>

using namespace nazwij;
using namespace nazwij::test;

Q_DECLARE_METATYPE(const TEdition*)

namespace {

// The largest mean difference, per channel and of 255, between a text's
// image and the label's painting. The two rasterizers round coverage a
// little differently; a letter a quarter pixel out of place, or a row of
// hinting missed, differs by a mean of 2 and more.
constexpr double TextTolerance = 1.0;

// The faces' unhinted outlines, from the same font files the programs carry.
class TFaceOutlines final : public TGlyphOutlines {
public:
    TFaceOutlines()
    {
        FT_Init_FreeType(&library_);
        Open(":/fonts/LiberationSans-Regular.ttf", &regular_);
        Open(":/fonts/LiberationSans-Bold.ttf", &bold_);
    }
    ~TFaceOutlines() { FT_Done_FreeType(library_); }
    TFaceOutlines(const TFaceOutlines&) = delete;
    TFaceOutlines& operator=(const TFaceOutlines&) = delete;

    bool Ready() const { return regular_ && bold_; }

    const TGlyphOutline* Outline(TFontRole font, char16_t letter) override
    {
        const bool bold = FontStyle(font).Bold;
        const auto found = outlines_.find({bold, letter});
        if (found != outlines_.end())
            return &found->second;
        FT_Face face = bold ? bold_ : regular_;
        TGlyphOutline outline;
        if (FT_Load_Char(face, letter, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
            const FT_Outline& loaded = face->glyph->outline;
            int first = 0;
            for (int contour = 0; contour < loaded.n_contours; ++contour) {
                const int last = loaded.contours[contour];
                for (int i = first; i <= last; ++i)
                    outline.Points.push_back({double(loaded.points[i].x), double(loaded.points[i].y),
                                              (loaded.tags[i] & 1) != 0});
                outline.ContourSizes.push_back(static_cast<std::uint32_t>(last - first + 1));
                first = last + 1;
            }
        }
        return &outlines_.emplace(std::pair{bold, letter}, std::move(outline)).first->second;
    }

private:
    void Open(const char* path, FT_Face* face)
    {
        const QResource resource(QString::fromLatin1(path));
        if (!library_ || !resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
            FT_New_Memory_Face(library_, resource.data(), static_cast<FT_Long>(resource.size()), 0, face) != 0)
            *face = nullptr;
    }

    FT_Library library_ = nullptr;
    FT_Face regular_ = nullptr;
    FT_Face bold_ = nullptr;
    std::map<std::pair<bool, char16_t>, TGlyphOutline> outlines_;
};

// The largest of the three channels' mean differences over the image.
double MeanDifference(const QImage& painted, const TWindowImage& image)
{
    double sums[3]{};
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const std::uint8_t* p = image.Bytes.data() + (static_cast<std::size_t>(y) * image.Width + x) * 4;
            const QRgb q = painted.pixel(x, y);
            sums[0] += std::abs(p[2] - qRed(q));
            sums[1] += std::abs(p[1] - qGreen(q));
            sums[2] += std::abs(p[0] - qBlue(q));
        }
    return *std::max_element(std::begin(sums), std::end(sums)) / (double(image.Width) * image.Height);
}

} // namespace

class TTextImageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestApplication(); }

    void TextImagesAreTheLabelsPainting_data()
    {
        QTest::addColumn<const TEdition*>("edition");
        for (const TEdition& edition : Editions)
            QTest::newRow(edition.Key.data()) << &edition;
    }
    void TextImagesAreTheLabelsPainting()
    {
        QFETCH(const TEdition*, edition);
        TFaceOutlines outlines;
        QVERIFY(outlines.Ready());
        const auto form = ShowTestForm(*edition);
        QVERIFY(form);
        const qreal ratio = form->devicePixelRatioF();
        const int dpi = qRound(LayoutPixelsPerInch * ratio);
        QCOMPARE(dpi * 1.0 / LayoutPixelsPerInch, ratio);
        const QList<TStaticText*> labels = form->Client()->findChildren<TStaticText*>();
        int texts = 0;
        double worst = 0;
        for (TStaticText* label : labels) {
            if (label->text().isEmpty())
                continue;
            // Each text alone, where the window has it: the congratulation
            // shares the instruction's place.
            for (TStaticText* other : labels)
                other->setVisible(other == label);
            const QImage client = form->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const TControlPlace& place = *ControlPlace(label->objectName().toStdString());
            TLayoutRect rect = place.Rect(edition->ShowsGlossary());
            if (place.Width == TLayoutWidth::FitsText)
                rect.Width = FittedWidthOf(place, *edition);
            const TDeviceRect device = DeviceRect(rect, dpi);
            const TWindowImage image = TextImage(place, *edition, dpi, TPixelOrder::BlueGreenRedAlpha, outlines);
            QCOMPARE(image.Width, device.Width());
            QCOMPARE(image.Height, device.Height());
            const double difference =
                MeanDifference(client.copy(device.Left, device.Top, device.Width(), device.Height()), image);
            QVERIFY2(difference <= TextTolerance,
                     qPrintable(QStringLiteral("%1 \"%2\" at %3 per inch differs by a mean of %4")
                                    .arg(label->objectName(), label->text())
                                    .arg(dpi)
                                    .arg(difference)));
            worst = std::max(worst, difference);
            ++texts;
        }
        qInfo("%s at %d per inch: %d texts, the worst a mean of %.2f from the label's painting", edition->Key.data(),
              dpi, texts, worst);
        QVERIFY(texts > 0);
    }

    void StoredOutlinesAreTheFacesOwn()
    {
        TFaceOutlines faces;
        QVERIFY(faces.Ready());
        TBuiltInOutlines stored;
        int letters = 0;
        for (const TTextPlaces& text : AllTextPlaces())
            for (const char16_t letter : Utf16(text.Text)) {
                const TGlyphOutline* outline = stored.Outline(text.Font, letter);
                QVERIFY2(outline, qPrintable(QStringLiteral("no outline of %1").arg(QChar(letter))));
                QVERIFY2(*outline == *faces.Outline(text.Font, letter),
                         qPrintable(QStringLiteral("the outline of %1 in the %2 face is not FreeType's")
                                        .arg(QChar(letter))
                                        .arg(FontStyle(text.Font).Bold ? "bold" : "regular")));
                ++letters;
            }
        QVERIFY(letters > 0);
    }
};

QTEST_MAIN(TTextImageTest)
#include "text_image_test.moc"
