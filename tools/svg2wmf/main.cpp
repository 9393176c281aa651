// svg2wmf: converts one SVG drawing into one placeable metafile picture.
#include "svg_to_wmf.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

constexpr const char* Usage = "usage: svg2wmf INPUT.svg OUTPUT.wmf\n"
                              "Converts a flat SVG drawing (paths and basic shapes with solid fills and\n"
                              "strokes; width and height in in or mm) into a placeable Windows Metafile\n"
                              "that holds only what lies inside the viewBox.\n"
                              "Refuses gradients, patterns, images, text, filters, clip paths, masks,\n"
                              "markers, dashes and partial opacity, naming the element.\n";

// Gives status 1 for a file or drawing that could not be handled, as opposed to 2 for a wrong
// command line.
int Fail(const QString& message)
{
    QTextStream(stderr) << "svg2wmf: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Help is recognised only as the sole argument; with two arguments, "-h" is taken as the
    // input's name.
    if (arguments.size() == 2 && (arguments[1] == "--help" || arguments[1] == "-h")) {
        QTextStream(stdout) << Usage;
        return 0;
    }
    if (arguments.size() != 3) {
        QTextStream(stderr) << Usage;
        return 2;
    }
    const QString inputName = arguments[1];
    QFile input(inputName);
    if (!input.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("%1: %2").arg(inputName, input.errorString()));

    // The result holds either an error text or the picture's bytes. The text is printed as it
    // comes, without the input name being added here.
    const nazwij::TConversion conversion = nazwij::ConvertSvgToWmf(input.readAll(), inputName);
    if (const QString* error = std::get_if<QString>(&conversion))
        return Fail(*error);
    const auto& bytes = std::get<std::vector<std::uint8_t>>(conversion);

    // Written whole or not at all, so a failed build leaves no half picture.
    QSaveFile output(arguments[2]);
    // The order matters: open, write, then commit, each tried only if the one before succeeded. A
    // short write counts as failure, and without a commit an existing output file keeps its old
    // content.
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !output.commit())
        return Fail(QStringLiteral("%1: %2").arg(arguments[2], output.errorString()));
    return 0;
}
