// contact-sheet: draws an edition's seven pictures at their natural size,
// each centred in a picture box as the program shows it, with its answer
// word under it, into one PNG for authors and reviewers. With --no-words the
// sheet has numbers only, for reviewers who judge the pictures blind.
#include "editions.h"
#include "layout.h"
#include "metafile.h"
#include "metafile_player.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

// A picture box of the window, which is the same size in every edition.
constexpr int BoxWidth = nazwij::ControlPlace("Image1")->Plain.Width;
// The lookup is evaluated by the compiler, so a layout without this control fails to build instead
// of failing when the tool runs.
constexpr int BoxHeight = nazwij::ControlPlace("Image1")->Plain.Height;
constexpr int Columns = 4;
constexpr int Margin = 16;
constexpr int WordHeight = 28;
constexpr int PixelsPerInch = 96; // the layout's resolution

// Returns the exit status, so a caller can report and leave in one statement; 1 means the work
// failed, while wrong usage ends with 2.
int Fail(const QString& message)
{
    QTextStream(stderr) << "contact-sheet: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Lets the tool run without a display. It must precede the application object, which picks its
    // platform plugin when constructed; a value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments();
    // removeOne tells whether the option was present and takes it out, so it may stand anywhere
    // and the count below sees only the program name and three operands.
    const bool withWords = !arguments.removeOne(QStringLiteral("--no-words"));
    if (arguments.size() != 4) {
        QTextStream(stderr) << "usage: contact-sheet [--no-words] KEY PICTURES_DIR OUTPUT.png\n"
                               "PICTURES_DIR holds KEY/1.wmf .. KEY/7.wmf (the build's pictures folder).\n";
        return 2;
    }
    const std::string key = arguments[1].toStdString();
    const nazwij::TEdition* edition = nazwij::EditionForKey(key);
    if (!edition)
        return Fail(QStringLiteral("no edition '%1'").arg(arguments[1]));

    // Division rounded up: seven pictures in four columns give (7 + 3) / 4 = 2 rows.
    const int rows = (nazwij::PictureCount + Columns - 1) / Columns;
    const int cellWidth = BoxWidth + Margin;
    const int cellHeight = BoxHeight + WordHeight + Margin;
    // Each cell carries its own right and bottom margin, so one extra margin at the left and top
    // frames the whole sheet.
    QImage sheet(Margin + Columns * cellWidth, Margin + rows * cellHeight, QImage::Format_RGB32);
    // Dots per metre: 96 / 0.0254 rounds to 3780, which lets a viewer that honours it show the
    // sheet at natural size.
    sheet.setDotsPerMeterX(qRound(PixelsPerInch / 0.0254));
    sheet.setDotsPerMeterY(qRound(PixelsPerInch / 0.0254));
    sheet.fill(QColor(240, 240, 240)); // the window's face colour, roughly

    QPainter painter(&sheet);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    painter.setFont(font);
    for (int k = 1; k <= nazwij::PictureCount; ++k) {
        const QString path = arguments[2] + "/" + arguments[1] + "/" + QString::number(k) + ".wmf";
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return Fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
        const QByteArray data = file.readAll();
        const std::vector<std::uint8_t> bytes(data.begin(), data.end());
        const nazwij::TMetafileReadResult result = nazwij::TMetafile::Read(bytes);
        if (!result.Ok())
            return Fail(QStringLiteral("%1: %2 (%3)")
                            .arg(path, QString::fromStdString(std::string(nazwij::NameOf(result.Error().Code))),
                                 QString::fromStdString(result.Error().Detail)));

        // Pictures count from 1 and cells from 0: picture 6 gives 5 % 4 = 1 and 5 / 4 = 1, the
        // second cell of the second row.
        const int column = (k - 1) % Columns, row = (k - 1) / Columns;
        const QRect box(Margin + column * cellWidth, Margin + row * cellHeight, BoxWidth, BoxHeight);
        painter.setPen(QColor(200, 200, 200));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so this
        // moves the frame just outside the box and no picture pixel is covered.
        painter.drawRect(box.adjusted(-1, -1, 0, 0));

        const nazwij::TPixelSize size = result.Value().NaturalSize(PixelsPerInch);
        // A picture larger than the box gets a negative offset and hangs over on both sides;
        // nothing clips it here, so the sheet shows the excess.
        const QRectF target(box.left() + (BoxWidth - size.Width) / 2, box.top() + (BoxHeight - size.Height) / 2,
                            size.Width, size.Height);
        // Playing a picture may change the painter's state; restoring it keeps the caption font
        // and the coordinates for the next cell.
        painter.save();
        nazwij::PlayMetafile(result.Value(), painter, target);
        painter.restore();

        const std::u32string_view word = edition->Answers[static_cast<std::size_t>(k - 1)];
        const QString caption = withWords ? QStringLiteral("%1. %2  (%3 x %4)")
                                                .arg(k)
                                                .arg(QString::fromUcs4(word.data(), qsizetype(word.size())))
                                                .arg(size.Width)
                                                .arg(size.Height)
                                          : QString::number(k);
        painter.setPen(Qt::black);
        // Starts a little below the frame and gives up the same 4 pixels of height, so the caption
        // stays inside its strip.
        painter.drawText(QRect(box.left(), box.bottom() + 4, BoxWidth, WordHeight - 4), Qt::AlignHCenter | Qt::AlignTop,
                         caption);
    }
    // The painter must let go of the image before it is saved.
    painter.end();
    if (!sheet.save(arguments[3], "PNG"))
        return Fail(QStringLiteral("%1: cannot write").arg(arguments[3]));
    return 0;
}
