// Writes the table of form/text_places.h: every static text of the layout
// table in every edition, laid out in its font role's face and size by Qt's
// own text layout over the built-in faces, as the Linux window lays it out
// (the same fonts, from qt/fonts.cpp). For each text and font it writes
// where each UTF-16 unit starts, in 64ths of a layout pixel, and the width
// the text takes when it fits itself. The build runs it once
// (cmake/NazwijTextPlaces.cmake):
//   text-places OUTPUT.cpp
// A text that Qt does not lay out as one glyph per UTF-16 unit, left to
// right (a ligature, a combining mark, a right-to-left letter), is refused,
// with its words: the table has one place for each unit, and the Windows
// layer one step.
#include "editions.h"
#include "fonts.h"
#include "layout.h"
#include "text_places.h"

#include <QByteArray>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QString>
#include <QTextLayout>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace nazwij;

struct TLaidOut {
    TFontRole Font;
    std::u32string Text;
    std::vector<int> Places;
    int FittedWidth = 0;
};

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// A length in Qt's layout as a whole number of 64ths; false for one that
// is not one (Qt lays out in 64ths, so that would mean another layout).
bool InPlaceUnits(qreal x, int* out)
{
    const qreal scaled = x * PlaceUnitsPerPixel;
    *out = static_cast<int>(std::lround(scaled));
    return std::abs(scaled - *out) < 1e-6;
}

bool Fail(const QString& text, const char* what)
{
    std::fprintf(stderr, "text-places: \"%s\": %s\n", Utf8(text).c_str(), what);
    return false;
}

bool LayOut(TFontRole role, std::u32string_view words, TLaidOut* laid)
{
    const QString text = QString::fromUcs4(words.data(), static_cast<qsizetype>(words.size()));
    const QFont font = FontFor(role);
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid() || line.textLength() != text.size() || layout.lineCount() != 1)
        return Fail(text, "does not lay out as one line");

    std::vector<int> glyphPlaces;
    for (const QGlyphRun& run : line.glyphRuns()) {
        if (run.isRightToLeft())
            return Fail(text, "is laid out right to left");
        for (const QPointF& position : run.positions()) {
            int place = 0;
            if (!InPlaceUnits(position.x(), &place))
                return Fail(text, "has a letter that Qt places between its 64ths of a pixel");
            glyphPlaces.push_back(place);
        }
    }
    if (glyphPlaces.size() != static_cast<std::size_t>(text.size()))
        return Fail(text, "is not laid out as one glyph for each UTF-16 unit");

    laid->Font = role;
    laid->Text = std::u32string(words);
    laid->Places.clear();
    for (int i = 0; i <= text.size(); ++i) {
        int place = 0;
        if (!InPlaceUnits(line.cursorToX(i), &place))
            return Fail(text, "has a letter boundary between Qt's 64ths of a pixel");
        // Each letter's glyph stands where its letter starts.
        if (i < text.size() && place != glyphPlaces[static_cast<std::size_t>(i)])
            return Fail(text, "has a glyph away from its letter's start");
        if (i > 0 && place < laid->Places.back())
            return Fail(text, "has a letter that starts before the one in front of it");
        laid->Places.push_back(place);
    }

    // What the Linux window measured when it fitted a text itself.
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(text);
    if (advance != static_cast<int>(std::lround(laid->Places.back() / double(PlaceUnitsPerPixel))))
        return Fail(text, "ends elsewhere than its advance");
    laid->FittedWidth = FittedTextWidth(advance, metrics.tightBoundingRect(text).right());
    return true;
}

// A C++ literal of the text, every letter beyond ASCII written as its code.
std::string Literal(std::u32string_view text)
{
    std::string out = "U\"";
    for (const char32_t c : text) {
        char code[16];
        if (c >= 0x20 && c < 0x7F && c != U'"' && c != U'\\') {
            out += static_cast<char>(c);
        } else {
            std::snprintf(code, sizeof code, c <= 0xFFFF ? "\\u%04X" : "\\U%08X", static_cast<unsigned>(c));
            out += code;
        }
    }
    return out + "\"";
}

const char* RoleName(TFontRole role)
{
    switch (role) {
    case TFontRole::Default: return "Default";
    case TFontRole::Big: return "Big";
    case TFontRole::Instruction: return "Instruction";
    case TFontRole::GlossaryHeading: return "GlossaryHeading";
    case TFontRole::GlossaryWord: return "GlossaryWord";
    case TFontRole::Congratulation: return "Congratulation";
    }
    return "Default";
}

std::string Source(const std::vector<TLaidOut>& texts)
{
    std::string out = "// Written by the build (cmake/text_places.cpp) from the layout table, the\n"
                      "// editions table and the built-in faces.\n"
                      "#include \"text_places.h\"\n\n"
                      "namespace nazwij {\n\nnamespace {\n\n";
    for (std::size_t n = 0; n < texts.size(); ++n) {
        out += "constexpr std::int32_t Places" + std::to_string(n) + "[] = {";
        for (std::size_t i = 0; i < texts[n].Places.size(); ++i)
            out += (i ? ", " : "") + std::to_string(texts[n].Places[i]);
        out += "};\n";
    }
    out += "\nconstexpr TTextPlaces Texts[] = {\n";
    for (std::size_t n = 0; n < texts.size(); ++n)
        out += std::string("    {TFontRole::") + RoleName(texts[n].Font) + ", " + Literal(texts[n].Text) + ", Places" +
               std::to_string(n) + ", " + std::to_string(texts[n].FittedWidth) + "},\n";
    out += "};\n\n} // namespace\n\n"
           "std::span<const TTextPlaces> AllTextPlaces()\n{\n    return Texts;\n}\n\n"
           "} // namespace nazwij\n";
    return out;
}

void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Qt asks for a runtime folder that a build's environment may not have;
    // it does not matter here.
    if (type != QtFatalMsg && message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "text-places: %s\n", Utf8(message).c_str());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: text-places OUTPUT.cpp\n");
        return 2;
    }
    qInstallMessageHandler(QuietMessages);
    // The offscreen platform, whatever the session: the build needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    RegisterBuiltInFonts();

    // The core places a text's baseline by Qt's rule (BaselineBelowTop);
    // a face with another ascent would put every text elsewhere.
    for (const TFontRole role : FontRoles) {
        const int ascent = QFontMetrics(FontFor(role)).ascent();
        if (ascent != BaselineBelowTop(role, LayoutPixelsPerInch)) {
            std::fprintf(stderr, "text-places: Qt's ascent of the %s font is %d pixels, not the %d of the face's %d/%d\n",
                         RoleName(role), ascent, BaselineBelowTop(role, LayoutPixelsPerInch), FaceAscentUnits,
                         FaceUnitsPerEm);
            return 1;
        }
    }

    std::vector<TLaidOut> texts;
    for (const TEdition& edition : Editions)
        for (const TControlPlace& place : WindowLayout) {
            const std::u32string_view words = ControlText(place, edition);
            if (place.Kind != TControlKind::Text || words.empty())
                continue;
            bool known = false;
            for (const TLaidOut& laid : texts)
                known = known || (laid.Font == place.Font && laid.Text == words);
            if (known)
                continue;
            TLaidOut laid;
            if (!LayOut(place.Font, words, &laid))
                return 1;
            texts.push_back(std::move(laid));
        }

    const std::string source = Source(texts);
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(source.data(), static_cast<qint64>(source.size())) != static_cast<qint64>(source.size())) {
        std::fprintf(stderr, "text-places: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
