// Writes the table of form/text_places.h: every static text of the layout
// table in every edition, laid out in its font role's face and size by Qt's
// own text layout over the built-in faces, as the Linux window lays it out
// (the same fonts, from qt/fonts.cpp). For each text and font it writes
// where each UTF-16 unit starts, in 64ths of a layout pixel, and the width
// the text takes when it fits itself; for each font role, Qt's ascent,
// which puts a label's baseline below its top; and for each letter of a
// font role's texts, how the Linux window's light hinting moves the
// letter's points up or down at the layout's resolution, which FreeType
// does for Qt (Qt's vertical hinting is FreeType's light hinting, and only
// heights move). Given a second file, it writes there each letter's
// unhinted outline in the built-in faces, as FreeType reads them, for a
// layer that cannot read the faces' outlines itself (form/
// built_in_outlines.h). The build runs it once (cmake/NazwijTextPlaces.cmake):
//   text-places OUTPUT.cpp [OUTLINES.cpp]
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
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QString>
#include <QTextLayout>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <QResource>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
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

// Qt's ascent of each font role, in 64ths: a label aligned to its top puts
// its text's baseline this far below it.
bool Ascents(std::vector<int>* ascents)
{
    for (const TFontRole role : FontRoles) {
        if (static_cast<std::size_t>(role) != ascents->size())
            return Fail(QString::fromLatin1(RoleName(role)), "is out of the font roles' order");
        int ascent = 0;
        if (!InPlaceUnits(QFontMetricsF(FontFor(role)).ascent(), &ascent))
            return Fail(QString::fromLatin1(RoleName(role)), "has an ascent between Qt's 64ths of a pixel");
        ascents->push_back(ascent);
    }
    return true;
}

// The built-in faces as FreeType reads them, from the same resources as Qt.
class TFaces {
public:
    TFaces()
    {
        if (FT_Init_FreeType(&library_) != 0)
            library_ = nullptr;
        Open(":/fonts/LiberationSans-Regular.ttf", &regular_);
        Open(":/fonts/LiberationSans-Bold.ttf", &bold_);
    }
    ~TFaces()
    {
        if (library_)
            FT_Done_FreeType(library_); // and its faces
    }
    TFaces(const TFaces&) = delete;
    TFaces& operator=(const TFaces&) = delete;

    FT_Face Face(TFontRole role) const { return Face(FontStyle(role).Bold); }
    FT_Face Face(bool bold) const { return bold ? bold_ : regular_; }

private:
    void Open(const char* path, FT_Face* face)
    {
        const QResource resource(QString::fromLatin1(path));
        if (!library_ || resource.compressionAlgorithm() != QResource::NoCompression ||
            FT_New_Memory_Face(library_, resource.data(), static_cast<FT_Long>(resource.size()), 0, face) != 0)
            *face = nullptr;
    }

    FT_Library library_ = nullptr;
    FT_Face regular_ = nullptr;
    FT_Face bold_ = nullptr;
};

struct TLetterHinted {
    TFontRole Font;
    char16_t Letter;
    // Each height a point of the letter has, in the face's units, and the
    // height light hinting draws it at, in 64ths of a pixel; rising.
    std::vector<std::pair<int, int>> Heights;
};

// How light hinting, at the font role's pixel size, moves the heights of a
// letter's points: the letter loaded unhinted in the face's units and
// hinted as Qt's vertical hinting loads it, point by point. Where hinting
// moves two points of one height apart (a few do, by a fraction of a
// pixel), the height is drawn at their mean.
bool Hint(const TFaces& faces, TFontRole role, char16_t letter, TLetterHinted* hinted)
{
    const QString name = QString(QChar(letter));
    FT_Face face = faces.Face(role);
    if (!face)
        return Fail(name, "cannot be hinted: FreeType cannot read the built-in face");
    if (face->units_per_EM != GlyphOutlineEm)
        return Fail(name, "cannot be hinted: the face's em is not GlyphOutlineEm units");
    const FT_UInt glyph = FT_Get_Char_Index(face, letter);
    if (glyph == 0)
        return Fail(name, "is not in the built-in face");
    if (FT_Set_Char_Size(face, 0, FontStyle(role).PixelSize * PlaceUnitsPerPixel, 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0)
        return Fail(name, "cannot be loaded unhinted");
    std::vector<int> design;
    for (FT_Short i = 0; i < face->glyph->outline.n_points; ++i)
        design.push_back(static_cast<int>(face->glyph->outline.points[i].y));
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        face->glyph->outline.n_points != static_cast<FT_Short>(design.size()))
        return Fail(name, "cannot be loaded with light hinting, point for point");
    std::map<int, std::pair<long, int>> sums; // design height: the hinted heights' sum and count
    for (std::size_t i = 0; i < design.size(); ++i) {
        auto& [sum, count] = sums[design[i]];
        sum += face->glyph->outline.points[i].y;
        ++count;
    }
    hinted->Font = role;
    hinted->Letter = letter;
    hinted->Heights.clear();
    for (const auto& [height, sum] : sums)
        hinted->Heights.emplace_back(height, static_cast<int>(std::lround(double(sum.first) / sum.second)));
    return true;
}

// Every letter of every text, once for each font role it is drawn in.
bool HintLetters(const std::vector<TLaidOut>& texts, std::vector<TLetterHinted>* letters)
{
    const TFaces faces;
    for (const TLaidOut& text : texts)
        for (const char16_t letter : QString::fromUcs4(text.Text.data(), static_cast<qsizetype>(text.Text.size())).toStdU16String()) {
            const bool known = std::any_of(letters->begin(), letters->end(), [&](const TLetterHinted& l) {
                return l.Font == text.Font && l.Letter == letter;
            });
            if (known)
                continue;
            TLetterHinted hinted;
            if (!Hint(faces, text.Font, letter, &hinted))
                return false;
            if (!hinted.Heights.empty())
                letters->push_back(std::move(hinted));
        }
    return true;
}

struct TLetterOutline {
    bool Bold = false;
    char16_t Letter = 0;
    // Each point's x, y and whether it is on the curve, in the face's units.
    std::vector<int> Points;
    std::vector<int> ContourSizes;
};

// The unhinted outline of every letter of every text in its face, once
// for each face; a letter with no outline (a space) has an empty one.
bool OutlineLetters(const std::vector<TLaidOut>& texts, std::vector<TLetterOutline>* outlines)
{
    const TFaces faces;
    for (const TLaidOut& text : texts)
        for (const char16_t letter : QString::fromUcs4(text.Text.data(), static_cast<qsizetype>(text.Text.size())).toStdU16String()) {
            const bool bold = FontStyle(text.Font).Bold;
            const bool known = std::any_of(outlines->begin(), outlines->end(), [&](const TLetterOutline& o) {
                return o.Bold == bold && o.Letter == letter;
            });
            if (known)
                continue;
            const QString name = QString(QChar(letter));
            FT_Face face = faces.Face(bold);
            if (!face || face->units_per_EM != GlyphOutlineEm)
                return Fail(name, "has no outline: the built-in face cannot be read at GlyphOutlineEm units");
            const FT_UInt glyph = FT_Get_Char_Index(face, letter);
            if (glyph == 0)
                return Fail(name, "is not in the built-in face");
            if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0 ||
                face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
                return Fail(name, "has no outline that FreeType can read unhinted");
            const FT_Outline& loaded = face->glyph->outline;
            TLetterOutline outline{bold, letter, {}, {}};
            int first = 0;
            for (int contour = 0; contour < loaded.n_contours; ++contour) {
                const int last = loaded.contours[contour];
                for (int i = first; i <= last; ++i) {
                    // A TrueType face has quadratic curves only.
                    if (FT_CURVE_TAG(loaded.tags[i]) == FT_CURVE_TAG_CUBIC)
                        return Fail(name, "has a cubic curve");
                    outline.Points.push_back(static_cast<int>(loaded.points[i].x));
                    outline.Points.push_back(static_cast<int>(loaded.points[i].y));
                    outline.Points.push_back(FT_CURVE_TAG(loaded.tags[i]) == FT_CURVE_TAG_ON ? 1 : 0);
                }
                outline.ContourSizes.push_back(last - first + 1);
                first = last + 1;
            }
            outlines->push_back(std::move(outline));
        }
    return true;
}

std::string OutlinesSource(const std::vector<TLetterOutline>& outlines)
{
    std::string out = "// Written by the build (cmake/text_places.cpp) from the layout table, the\n"
                      "// editions table and the built-in faces.\n"
                      "#include \"built_in_outlines.h\"\n\n"
                      "namespace nazwij {\n\nnamespace {\n\n";
    for (std::size_t n = 0; n < outlines.size(); ++n) {
        if (outlines[n].Points.empty())
            continue;
        out += "constexpr std::int16_t Points" + std::to_string(n) + "[] = {";
        for (std::size_t i = 0; i < outlines[n].Points.size(); ++i)
            out += (i ? "," : "") + std::to_string(outlines[n].Points[i]);
        out += "};\nconstexpr std::uint16_t Contours" + std::to_string(n) + "[] = {";
        for (std::size_t i = 0; i < outlines[n].ContourSizes.size(); ++i)
            out += (i ? "," : "") + std::to_string(outlines[n].ContourSizes[i]);
        out += "};\n";
    }
    out += "\nconstexpr TStoredOutline Outlines[] = {\n";
    for (std::size_t n = 0; n < outlines.size(); ++n)
        out += std::string("    {") + (outlines[n].Bold ? "true" : "false") + ", " +
               std::to_string(static_cast<unsigned>(outlines[n].Letter)) + ", " +
               (outlines[n].Points.empty() ? std::string("{}, {}")
                                           : "Points" + std::to_string(n) + ", Contours" + std::to_string(n)) +
               "},\n";
    out += "};\n\n} // namespace\n\n"
           "std::span<const TStoredOutline> StoredOutlines()\n{\n    return Outlines;\n}\n\n"
           "} // namespace nazwij\n";
    return out;
}

bool Write(const char* path, const std::string& source)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(source.data(), static_cast<qint64>(source.size())) != static_cast<qint64>(source.size())) {
        std::fprintf(stderr, "text-places: cannot write %s\n", path);
        return false;
    }
    return true;
}

std::string Source(const std::vector<TLaidOut>& texts, const std::vector<int>& ascents,
                   const std::vector<TLetterHinted>& letters)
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
    out += "};\n\n// Default, Big, Instruction, GlossaryHeading, GlossaryWord, Congratulation.\n"
           "constexpr std::int32_t Ascents[] = {";
    for (std::size_t n = 0; n < ascents.size(); ++n)
        out += (n ? ", " : "") + std::to_string(ascents[n]);
    out += "};\n\n";
    for (std::size_t n = 0; n < letters.size(); ++n) {
        out += "constexpr THintedHeight Heights" + std::to_string(n) + "[] = {";
        for (std::size_t i = 0; i < letters[n].Heights.size(); ++i)
            out += (i ? ", {" : "{") + std::to_string(letters[n].Heights[i].first) + ", " +
                   std::to_string(letters[n].Heights[i].second) + "}";
        out += "};\n";
    }
    out += "\nconstexpr TLetterHinting Letters[] = {\n";
    for (std::size_t n = 0; n < letters.size(); ++n)
        out += std::string("    {TFontRole::") + RoleName(letters[n].Font) + ", " +
               std::to_string(static_cast<unsigned>(letters[n].Letter)) + ", Heights" + std::to_string(n) + "},\n";
    out += "};\n\n} // namespace\n\n"
           "std::span<const TTextPlaces> AllTextPlaces()\n{\n    return Texts;\n}\n\n"
           "std::span<const TLetterHinting> AllLetterHinting()\n{\n    return Letters;\n}\n\n"
           "std::int32_t AscentOf(TFontRole font)\n{\n    return Ascents[static_cast<int>(font)];\n}\n\n"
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
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: text-places OUTPUT.cpp [OUTLINES.cpp]\n");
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

    std::vector<int> ascents;
    if (!Ascents(&ascents))
        return 1;
    std::vector<TLetterHinted> letters;
    if (!HintLetters(texts, &letters))
        return 1;
    if (!Write(argv[1], Source(texts, ascents, letters)))
        return 1;
    if (argc == 3) {
        std::vector<TLetterOutline> outlines;
        if (!OutlineLetters(texts, &outlines) || !Write(argv[2], OutlinesSource(outlines)))
            return 1;
    }
    return 0;
}
