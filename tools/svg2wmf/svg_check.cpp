/*
 * Walks an SVG source as a stream of XML tokens and stops at the first thing a metafile picture
 * cannot carry. Run drives the walk: the first element must be svg and gives the size, then each
 * element's name and attributes go through ElementRefusal and AttributeRefusal, which answer with
 * a reason or an empty string. Refuse turns a reason into the message kept in result_, and a set
 * Error ends the loop. Size is therefore only meaningful when Error is empty.
 */
#include "svg_check.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <array>
#include <utility>

namespace nazwij {
namespace {

// Matched by exact, case-sensitive local name. A name missing here is refused even if no specific
// reason below fits it, so supporting a new element starts with this list.
constexpr std::array AllowedElements{
    QLatin1StringView("svg"),     QLatin1StringView("g"),        QLatin1StringView("path"),
    QLatin1StringView("circle"),  QLatin1StringView("ellipse"),  QLatin1StringView("rect"),
    QLatin1StringView("polygon"), QLatin1StringView("polyline"), QLatin1StringView("line"),
    QLatin1StringView("title"),   QLatin1StringView("desc"),
};

// Why an element cannot be converted, or an empty string when it can.
QString ElementRefusal(QStringView name)
{
    for (QLatin1StringView allowed : AllowedElements)
        if (name == allowed)
            return {};
    // The suffix covers linearGradient and radialGradient alike.
    if (name.endsWith(u"Gradient") || name == u"meshgradient")
        return QStringLiteral("gradients cannot be stored in a metafile picture");
    if (name == u"pattern")
        return QStringLiteral("patterns cannot be stored in a metafile picture");
    if (name == u"image")
        return QStringLiteral("images cannot be stored in a metafile picture");
    if (name == u"text" || name == u"tspan" || name == u"textPath" || name == u"textArea" || name.startsWith(u"font") ||
        name == u"glyph")
        return QStringLiteral("pictures must not contain text");
    // The prefix catches filter primitives such as feGaussianBlur. Allowed names have already
    // returned, so a broad prefix cannot hit one of them.
    if (name == u"filter" || name.startsWith(u"fe"))
        return QStringLiteral("filters cannot be stored in a metafile picture");
    if (name == u"clipPath" || name == u"mask")
        return QStringLiteral("clip paths and masks cannot be stored in a metafile picture");
    if (name == u"marker")
        return QStringLiteral("markers are not supported");
    if (name == u"use" || name == u"symbol" || name == u"defs")
        return QStringLiteral("shared definitions (defs, symbol, use) are not supported");
    if (name == u"style")
        return QStringLiteral("style sheets are not supported; use presentation attributes");
    return QStringLiteral("element is not supported");
}

// The exact comparison is sound because 0 and 1 have exact double values. "1.0" and " 0 " pass;
// "0.5", "100%" and an empty value do not, the last two because they fail to parse.
bool IsZeroOrOne(QStringView value)
{
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    return ok && (number == 0.0 || number == 1.0);
}

bool IsNone(QStringView value)
{
    return value.trimmed() == u"none";
}

// Why an attribute cannot be converted, or an empty string when it can.
QString AttributeRefusal(const QXmlStreamAttribute& attribute)
{
    const QStringView name = attribute.name();
    const QStringView value = attribute.value();
    if (name == u"style")
        return QStringLiteral("style attributes are not supported; use presentation attributes");
    // Only a reference such as "url(#a)" is refused here; plain colours and "none" pass on to the
    // renderer.
    if ((name == u"fill" || name == u"stroke") && value.trimmed().startsWith(u"url("))
        return QStringLiteral("%1 uses a paint server (gradient or pattern)").arg(name);
    if ((name == u"opacity" || name == u"fill-opacity" || name == u"stroke-opacity") && !IsZeroOrOne(value))
        return QStringLiteral("%1 other than 0 or 1 cannot be stored in a metafile picture").arg(name);
    if (name == u"stroke-dasharray" && !IsNone(value))
        return QStringLiteral("dashed strokes are not supported");
    if ((name == u"filter" || name == u"clip-path" || name == u"mask") && !IsNone(value))
        return QStringLiteral("%1 cannot be stored in a metafile picture").arg(name);
    if (name.startsWith(u"marker") && !IsNone(value))
        return QStringLiteral("markers are not supported");
    // name() leaves out the namespace prefix, so this catches xlink:href as well as href.
    if (name == u"href")
        return QStringLiteral("references are not supported");
    return {};
}

// A length in inches, from "2.5in" or "63.5mm"; nothing for any other unit.
std::optional<double> LengthInInches(QStringView text)
{
    // Takes no sign, exponent or upper-case unit. A missing attribute arrives as empty text, fails
    // the match and so counts as no length. The pattern is static so that it is compiled once.
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*([0-9]+(?:\.[0-9]*)?|\.[0-9]+)\s*(in|mm)\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const double number = match.capturedView(1).toDouble();
    // For example, "63.5mm" gives 63.5 / 25.4 = 2.5 inches, while "2.5in" is returned as 2.5.
    return match.capturedView(2) == u"mm" ? number / 25.4 : number;
}

class TChecker {
public:
    TChecker(const QByteArray& source, QString fileName) : reader_(source), fileName_(std::move(fileName)) {}

    TSvgCheckResult Run()
    {
        bool rootSeen = false;
        // atEnd() also turns true on malformed XML, so the loop ends there and the error is picked
        // up below.
        while (!reader_.atEnd() && !result_.Error) {
            if (reader_.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringView name = reader_.name();
            if (!rootSeen) {
                rootSeen = true;
                if (name != u"svg") {
                    Refuse(QStringLiteral("the root element must be svg"));
                    break;
                }
                ReadSize();
            } else if (name == u"svg") {
                Refuse(QStringLiteral("nested svg elements are not supported"));
            }
            // ReadSize or the nested svg test may already have refused. Going on could overwrite
            // that message, since Refuse replaces whatever Error holds.
            if (result_.Error)
                break;
            if (const QString reason = ElementRefusal(name); !reason.isEmpty()) {
                Refuse(reason);
                break;
            }
            // The root's attributes are checked too, after its size has been read.
            for (const QXmlStreamAttribute& attribute : reader_.attributes()) {
                if (const QString reason = AttributeRefusal(attribute); !reason.isEmpty()) {
                    Refuse(reason);
                    // Leaves only the attribute loop; the condition of the outer loop then sees
                    // Error and ends the walk.
                    break;
                }
            }
        }
        // A parse error counts only if nothing was refused before it, and it goes ahead of the
        // missing root, which may be just its consequence.
        if (!result_.Error && reader_.hasError())
            result_.Error =
                QStringLiteral("%1:%2: %3").arg(fileName_).arg(reader_.lineNumber()).arg(reader_.errorString());
        else if (!result_.Error && !rootSeen)
            result_.Error = QStringLiteral("%1: no svg element").arg(fileName_);
        return result_;
    }

private:
    // Must run while the reader stands on the root's start tag, because attributes() describes the
    // current token.
    void ReadSize()
    {
        const auto attributes = reader_.attributes();
        const std::optional<double> width = LengthInInches(attributes.value(QLatin1StringView("width")));
        const std::optional<double> height = LengthInInches(attributes.value(QLatin1StringView("height")));
        if (!width || !height) {
            Refuse(QStringLiteral("width and height must be given in inches (in) or millimetres (mm)"));
            return;
        }
        if (*width <= 0 || *height <= 0) {
            Refuse(QStringLiteral("width and height must be more than zero"));
            return;
        }
        result_.Size = {*width, *height};
    }

    void Refuse(const QString& reason)
    {
        // Prefers the id, and falls back to the line number for an element without one.
        const QStringView id = reader_.attributes().value(QLatin1StringView("id"));
        const QString where =
            id.isEmpty() ? QStringLiteral("line %1").arg(reader_.lineNumber()) : QStringLiteral("id=%1").arg(id);
        // One arg() call with all four texts fills the places in a single pass, so a "%1" inside a
        // file name or id is left as it is.
        result_.Error = QStringLiteral("%1: element %2 (%3): %4").arg(fileName_, reader_.name(), where, reason);
    }

    QXmlStreamReader reader_;
    QString fileName_;
    TSvgCheckResult result_;
};

} // namespace

TSvgCheckResult CheckSvg(const QByteArray& source, const QString& fileName)
{
    return TChecker(source, fileName).Run();
}

} // namespace nazwij
