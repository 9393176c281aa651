// wmf-render: checks a placeable metafile, prints its natural size and what
// it holds, and draws it to a PNG at its natural size (or a multiple of it).
#include "form_texts.h"
#include "metafile.h"
#include "metafile_player.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The counts start at zero because CountShapes only increments them.
struct TCounts {
    std::size_t Polygons = 0;
    std::size_t PolyPolygons = 0;
    std::size_t Polylines = 0;
};

// A kind added to TShapeKind needs a case and a field here, or the printed counts no longer add up
// to the shape total.
TCounts CountShapes(const nazwij::TMetafile& metafile)
{
    TCounts counts;
    for (const auto& shape : metafile.Shapes()) {
        switch (shape.Kind) {
        case nazwij::TShapeKind::Polygon: ++counts.Polygons; break;
        case nazwij::TShapeKind::PolyPolygon: ++counts.PolyPolygons; break;
        case nazwij::TShapeKind::Polyline: ++counts.Polylines; break;
        }
    }
    return counts;
}

// The largest image drawn, per side and in all: 8192 pixels is eight times
// the largest natural size the reader accepts, and 32 million pixels is a
// 128 MB image.
constexpr double MaxImageSide = 8192;
// Needed beside the side limit: 8192 x 4096 is exactly this many pixels, so 8192 x 8192 would pass
// per side yet hold twice as many.
constexpr double MaxImagePixels = 32.0 * 1024 * 1024;

// Returns the exit code for main to pass on. 2 stands for bad arguments or an image that is too
// large or cannot be allocated, 1 for a file that cannot be opened, is not valid or cannot be
// written.
int Refuse(const char* message)
{
    std::fprintf(stderr, "wmf-render: %s\n", message);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Rendering needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("wmf-render");

    QCommandLineParser parser;
    parser.setApplicationDescription("Checks a placeable Windows Metafile, prints its natural size and "
                                     "counts, and draws it to a PNG.");
    parser.addHelpOption();
    parser.addPositionalArgument("input", "The metafile to read.");
    parser.addPositionalArgument("output", "The PNG to write (optional).", "[output]");
    const QCommandLineOption scaleOption("scale", "Draw at this multiple of the natural size.", "factor", "1");
    const QCommandLineOption dpiOption("dpi", "Screen pixels per inch for the natural size.", "pixels", "96");
    parser.addOption(scaleOption);
    parser.addOption(dpiOption);
    parser.process(application);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty() || arguments.size() > 2)
        parser.showHelp(2);
    bool scaleOk = false;
    bool dpiOk = false;
    const double scale = parser.value(scaleOption).toDouble(&scaleOk);
    const int dpi = parser.value(dpiOption).toInt(&dpiOk);
    // Written so that NaN, which fails every comparison, fails the check too.
    if (!scaleOk || !std::isfinite(scale) || !(scale > 0 && scale <= 64))
        return Refuse("--scale must be a number in (0, 64]");
    if (!dpiOk || dpi <= 0 || dpi > 2400)
        return Refuse("--dpi must be a whole number in 1..2400");

    QFile file(arguments[0]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "wmf-render: cannot open %s\n", qPrintable(arguments[0]));
        return 1;
    }
    const QByteArray data = file.read(nazwij::TMetafileLimits::MaxFileBytes + 1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
    const auto result = nazwij::TMetafile::Read({bytes, static_cast<std::size_t>(data.size())});
    if (!result.Ok()) {
        const auto& error = result.Error();
        std::printf("%s: %s\n", qPrintable(arguments[0]),
                    QString::fromStdU32String(nazwij::StartFailureMessage()).toUtf8().constData());
        std::printf("  %s at byte %zu: %s\n", nazwij::NameOf(error.Code).data(), error.Offset, error.Detail.c_str());
        return 1;
    }

    const nazwij::TMetafile& metafile = result.Value();
    const auto box = metafile.BoundingBox();
    const auto size = metafile.NaturalSize(dpi);
    const TCounts counts = CountShapes(metafile);
    std::printf("%s\n", qPrintable(arguments[0]));
    std::printf("  box %d,%d .. %d,%d at %d units per inch\n", box.Left, box.Top, box.Right, box.Bottom,
                metafile.UnitsPerInch());
    std::printf("  natural size %d x %d pixels at %d pixels per inch\n", size.Width, size.Height, dpi);
    std::printf("  %zu records, %zu shapes (%zu polygons, %zu poly-polygons, %zu polylines), %zu points\n",
                metafile.RecordCount(), metafile.Shapes().size(), counts.Polygons, counts.PolyPolygons,
                counts.Polylines, metafile.Points().size());

    if (arguments.size() == 2) {
        // In floating point, so that no product can wrap before the check.
        const double width = std::max(1.0, std::round(size.Width * scale));
        const double height = std::max(1.0, std::round(size.Height * scale));
        if (!(width <= MaxImageSide && height <= MaxImageSide && width * height <= MaxImagePixels)) {
            std::fprintf(stderr,
                         "wmf-render: an image of %.0f x %.0f pixels is past the limit of %.0f pixels a side "
                         "and %.0f in all; lower --scale or --dpi\n",
                         width, height, MaxImageSide, MaxImagePixels);
            return 2;
        }
        const QSize pixels(static_cast<int>(width), static_cast<int>(height));
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr, "wmf-render: cannot allocate an image of %d x %d pixels\n", pixels.width(),
                         pixels.height());
            return 2;
        }
        image.fill(Qt::transparent);
        QPainter painter(&image);
        nazwij::PlayMetafile(metafile, painter, QRectF(QPointF(0, 0), pixels));
        painter.end();
        if (!image.save(arguments[1], "PNG")) {
            std::fprintf(stderr, "wmf-render: cannot write %s\n", qPrintable(arguments[1]));
            return 1;
        }
        std::printf("  drawn at %d x %d pixels to %s\n", pixels.width(), pixels.height(), qPrintable(arguments[1]));
    }
    return 0;
}
