/*
 * Turns a report's print file into a word processor's document package and saves it as one zip
 * archive. ExportWord loads the settings and has the print file laid out as a WordDocument, which
 * WriteDocx passes to MakeDocxParts. There the pictures are encoded first, since the body refers
 * to them by relationship id, and then the XML parts are built in memory. WriteZip puts the
 * finished parts into an archive at the temporary path that SaveAtomically hands out. A picture's
 * index in the document ties together its media name, its relationship id and its drawing id. A
 * failed layout, picture or archive step returns false and leaves a reason in the caller's error
 * string, if there is one.
 */
#include "preview/ui/word_export.h"

#include "preview/core/command_line.h"
#include "preview/core/failure_reasons.h"
#include "preview/core/font_substitute.h"
#include "preview/core/settings_file.h"
#include "preview/ui/atomic_save.h"
#include "preview/ui/page_renderer.h"
#include "preview/ui/picture_file.h"
#include "preview/ui/qt_text_metrics.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace preview {

namespace {

// Figures are drawn at this resolution and placed with kEmuPerPixel, so the two must change
// together or figures come out at the wrong size.
constexpr double kFigureDpi = 96.0;
// An inch has 914400 EMU: divided by 72 points it gives 12700, by 96 pixels 9525.
constexpr int kEmuPerPoint = 12700;
constexpr int kEmuPerPixel = 9525; // at 96 pixels per inch
// Sizes the word processor accepts, in half points.
constexpr int kSmallestHalfPoints = 2;
// That is 1638 points; the lower bound above is 1 point.
constexpr int kLargestHalfPoints = 3276;
// In twentieths of a point: 1584 points, or 22 inches.
constexpr int kLargestLineTwips = 31680;
constexpr int kLargestWidthPercent = 600;

// Namespace names and relationship types are identifiers that a reader compares character by
// character, so a changed letter makes the elements or parts unknown to it.
const QString kW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kR = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kWp = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString kA = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kPic = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
const QString kRelsNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kTypesNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
const QString kRelOffice =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");
const QString kRelCore =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties");
const QString kRelStyles = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles");
const QString kRelSettings =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings");
const QString kRelFontTable =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/fontTable");
const QString kRelImage = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");

// QString::number ignores the locale, so no group separators get into the attribute values.
QString Num(long long v)
{
    return QString::number(v);
}

// The bytes are read as UTF-8, so strings handed to the writers must be in that encoding.
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Font sizes are stored in half points: 10.5 points give 21. A size of 0 or less is raised to 2,
// one point, so that text keeps a size the word processor takes.
int HalfPoints(double points)
{
    return std::clamp(RoundHalfEvenToInt(points * 2.0), kSmallestHalfPoints, kLargestHalfPoints);
}

// 10 points give 127000. The result is a 64-bit number because EMU values grow quickly.
long long Emu(double points)
{
    return std::llround(points * kEmuPerPoint);
}

// Starts a part's writer on a buffer.
class Part {
public:
    // The writer keeps a pointer to this object's own byte array, so a Part is used where it was
    // made. The second argument below marks the document as standalone.
    Part() : xml(&data)
    {
        xml.setAutoFormatting(false);
        xml.writeStartDocument(QStringLiteral("1.0"), true);
    }
    // Called once, after the last element. Ending the document also closes elements still open, so
    // a forgotten writeEndElement shows up as wrong nesting and not as an error here.
    QByteArray finish()
    {
        xml.writeEndDocument();
        return data;
    }
    // Declared before the writer, because members are constructed in this order and the writer's
    // constructor takes this array's address.
    QByteArray data;
    QXmlStreamWriter xml;
};

// An attribute without a prefix belongs to no namespace, so the namespace is given explicitly. It
// goes on the element written last and must come before that element gets text or children.
void WAttr(QXmlStreamWriter& x, const char* name, const QString& value)
{
    x.writeAttribute(kW, QLatin1String(name), value);
}

// Without an attribute the bare element is written, which for a switch such as "b" means on. The
// tag stays open until the next element, so callers may add more attributes with WAttr.
void WEmpty(QXmlStreamWriter& x, const char* element, const char* attr = nullptr, const QString& value = {})
{
    x.writeEmptyElement(kW, QLatin1String(element));
    if (attr)
        WAttr(x, attr, value);
}

// Gives the package's parts their content types: a default by file extension and an override by
// full part name, which wins over the default. A new XML part needs its override here, and a new
// picture extension its default.
QByteArray ContentTypes()
{
    Part p;
    QXmlStreamWriter& x = p.xml;
    // Declared before the element starts, the namespace lands on the root, and the children need
    // no prefix.
    x.writeDefaultNamespace(kTypesNs);
    x.writeStartElement(kTypesNs, QStringLiteral("Types"));
    const auto def = [&](const char* ext, const char* type) {
        x.writeEmptyElement(kTypesNs, QStringLiteral("Default"));
        x.writeAttribute(QStringLiteral("Extension"), QLatin1String(ext));
        x.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
    };
    const auto over = [&](const char* part, const char* type) {
        x.writeEmptyElement(kTypesNs, QStringLiteral("Override"));
        x.writeAttribute(QStringLiteral("PartName"), QLatin1String(part));
        x.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
    };
    def("rels", "application/vnd.openxmlformats-package.relationships+xml");
    def("xml", "application/xml");
    def("png", "image/png");
    // FilePicture names JPEG files with this extension, also when the reader reports "jpg", so no
    // further default is needed.
    def("jpeg", "image/jpeg");
    def("gif", "image/gif");
    over("/word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    over("/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    over("/word/settings.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
    over("/word/fontTable.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml");
    over("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
    x.writeEndElement();
    return p.finish();
}

// One link from a part to another. The id must be unique within its list, and the target is
// relative to the folder of the part that owns the list.
struct Relationship {
    QString id;
    QString type;
    QString target;
};

// Serves both lists of the package: the root one, which leads to the main document, and the
// document's own, which leads to styles, settings, fonts and pictures.
QByteArray Relationships(const std::vector<Relationship>& rels)
{
    Part p;
    QXmlStreamWriter& x = p.xml;
    x.writeDefaultNamespace(kRelsNs);
    x.writeStartElement(kRelsNs, QStringLiteral("Relationships"));
    for (const Relationship& r : rels) {
        x.writeEmptyElement(kRelsNs, QStringLiteral("Relationship"));
        x.writeAttribute(QStringLiteral("Id"), r.id);
        x.writeAttribute(QStringLiteral("Type"), r.type);
        x.writeAttribute(QStringLiteral("Target"), r.target);
    }
    x.writeEndElement();
    return p.finish();
}

// The title is the target's file name without folder and extension, as WriteDocx passes it. The
// writer escapes markup characters, so a name containing "&" still gives well-formed XML.
QByteArray CoreProperties(const std::string& title)
{
    const QString cp = QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    Part p;
    QXmlStreamWriter& x = p.xml;
    x.writeNamespace(cp, QStringLiteral("cp"));
    x.writeNamespace(dc, QStringLiteral("dc"));
    x.writeStartElement(cp, QStringLiteral("coreProperties"));
    x.writeTextElement(dc, QStringLiteral("title"), Q(title));
    x.writeTextElement(dc, QStringLiteral("creator"), Q(std::string(kProgramTitle)));
    x.writeEndElement();
    return p.finish();
}

// Tab stops default to 720 twips, half an inch. The compatibility setting matters for layout:
// without it Word opens the document in the mode of an older release.
QByteArray Settings()
{
    Part p;
    QXmlStreamWriter& x = p.xml;
    x.writeNamespace(kW, QStringLiteral("w"));
    x.writeStartElement(kW, QStringLiteral("settings"));
    WEmpty(x, "defaultTabStop", "val", QStringLiteral("720"));
    x.writeStartElement(kW, QStringLiteral("compat"));
    x.writeEmptyElement(kW, QStringLiteral("compatSetting"));
    WAttr(x, "name", QStringLiteral("compatibilityMode"));
    WAttr(x, "uri", QStringLiteral("http://schemas.microsoft.com/office/word"));
    WAttr(x, "val", QStringLiteral("15"));
    x.writeEndElement();
    x.writeEndElement();
    return p.finish();
}

// The face the document's text is set in: the installed fixed-pitch face that stands
// in for the report's font, as on Preview's pages. Every kind of text takes it, so
// that the half-width characters keep the grid's columns; a face of the report's own
// (the Windows fonts, "Century" for other text) would be replaced here by a
// proportional one.
QString TextFace(const WordDocument& doc)
{
    return Q(SubstituteFontFamily(doc.font_name));
}

// A word processor picks one of these four faces by the kind of character, so naming the same face
// in each keeps Latin and Japanese text in one font. The runs carry no font of their own and
// inherit it from the styles.
void Fonts(QXmlStreamWriter& x, const WordDocument& doc)
{
    const QString face = TextFace(doc);
    x.writeEmptyElement(kW, QStringLiteral("rFonts"));
    for (const char* kind : {"ascii", "eastAsia", "hAnsi", "cs"})
        WAttr(x, kind, face);
}

// The font table: the text face, fixed-pitch and Japanese, with the report's own font
// name as its alternative for a word processor that lacks the face.
QByteArray FontTable(const WordDocument& doc)
{
    Part p;
    QXmlStreamWriter& x = p.xml;
    x.writeNamespace(kW, QStringLiteral("w"));
    x.writeStartElement(kW, QStringLiteral("fonts"));
    x.writeStartElement(kW, QStringLiteral("font"));
    WAttr(x, "name", TextFace(doc));
    // An alternative is written when it adds something: not when the report's font is itself the
    // text face, nor when the report names no font.
    if (Q(doc.font_name) != TextFace(doc) && !doc.font_name.empty())
        WEmpty(x, "altName", "val", Q(doc.font_name));
    // The value is hexadecimal: 80 is 128, the Japanese character set.
    WEmpty(x, "charset", "val", QStringLiteral("80"));
    WEmpty(x, "family", "val", QStringLiteral("modern"));
    WEmpty(x, "pitch", "val", QStringLiteral("fixed"));
    x.writeEndElement();
    x.writeEndElement();
    return p.finish();
}

// The document's "標準" style: the standard font and size, plain upright text, lines
// spaced exactly by the standard size, no widow control and no snapping to a grid.
QByteArray Styles(const WordDocument& doc)
{
    // The schema fixes the order of child elements, here and in the section and run properties
    // below. A new property has to go in at its own place, not at the end.
    Part p;
    QXmlStreamWriter& x = p.xml;
    x.writeNamespace(kW, QStringLiteral("w"));
    x.writeStartElement(kW, QStringLiteral("styles"));
    x.writeStartElement(kW, QStringLiteral("docDefaults"));
    x.writeStartElement(kW, QStringLiteral("rPrDefault"));
    x.writeStartElement(kW, QStringLiteral("rPr"));
    Fonts(x, doc);
    // "sz" sets the size of ordinary and Japanese text, "szCs" that of complex scripts, so both
    // are written wherever a size is given.
    WEmpty(x, "sz", "val", Num(HalfPoints(doc.font_size)));
    WEmpty(x, "szCs", "val", Num(HalfPoints(doc.font_size)));
    x.writeEmptyElement(kW, QStringLiteral("lang"));
    WAttr(x, "val", QStringLiteral("en-US"));
    WAttr(x, "eastAsia", QStringLiteral("ja-JP"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(kW, QStringLiteral("pPrDefault"));
    x.writeStartElement(kW, QStringLiteral("pPr"));
    x.writeEmptyElement(kW, QStringLiteral("spacing"));
    WAttr(x, "before", QStringLiteral("0"));
    WAttr(x, "after", QStringLiteral("0"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement(); // docDefaults

    // Marked as the default, this style applies to paragraphs that name none. DocumentPart writes
    // no style name, so its paragraphs depend on this one.
    x.writeStartElement(kW, QStringLiteral("style"));
    WAttr(x, "type", QStringLiteral("paragraph"));
    WAttr(x, "default", QStringLiteral("1"));
    WAttr(x, "styleId", QStringLiteral("Normal"));
    WEmpty(x, "name", "val", QStringLiteral("Normal"));
    WEmpty(x, "qFormat");
    x.writeStartElement(kW, QStringLiteral("pPr"));
    WEmpty(x, "widowControl", "val", QStringLiteral("0"));
    WEmpty(x, "snapToGrid", "val", QStringLiteral("0"));
    x.writeEmptyElement(kW, QStringLiteral("spacing"));
    WAttr(x, "before", QStringLiteral("0"));
    WAttr(x, "after", QStringLiteral("0"));
    // Line spacing is in twentieths of a point: a 10.5-point font gives 210. The lower bound of 1
    // keeps a zero size from producing a line of no height.
    WAttr(x, "line", Num(std::clamp(RoundHalfEvenToInt(doc.font_size * 20.0), 1, kLargestLineTwips)));
    WAttr(x, "lineRule", QStringLiteral("exact"));
    x.writeEndElement();
    x.writeStartElement(kW, QStringLiteral("rPr"));
    Fonts(x, doc);
    // Written out as 0, since an element without a value would switch the property on.
    for (const char* off : {"b", "bCs", "i", "iCs", "caps", "smallCaps", "strike", "dstrike", "outline", "shadow",
                            "emboss", "imprint", "vanish"})
        WEmpty(x, off, "val", QStringLiteral("0"));
    WEmpty(x, "color", "val", QStringLiteral("000000"));
    WEmpty(x, "spacing", "val", QStringLiteral("0"));
    WEmpty(x, "w", "val", QStringLiteral("100"));
    WEmpty(x, "position", "val", QStringLiteral("0"));
    WEmpty(x, "sz", "val", Num(HalfPoints(doc.font_size)));
    WEmpty(x, "szCs", "val", Num(HalfPoints(doc.font_size)));
    WEmpty(x, "u", "val", QStringLiteral("none"));
    WEmpty(x, "vertAlign", "val", QStringLiteral("baseline"));
    x.writeEndElement(); // rPr
    x.writeEndElement(); // style
    x.writeEndElement(); // styles
    return p.finish();
}

// Describes one section on A4 paper. DocumentPart calls it inside the last paragraph of a section,
// or at the end of the body for the final one.
void SectionProperties(QXmlStreamWriter& x, const WordSection& s)
{
    const PaperSize a4 = PaperSizeTwips(9);
    const bool landscape = s.orientation == Orientation::Landscape;
    x.writeStartElement(kW, QStringLiteral("sectPr"));
    // The type says how this section itself begins, here on a new page, and not how the next one
    // does.
    WEmpty(x, "type", "val", QStringLiteral("nextPage"));
    x.writeEmptyElement(kW, QStringLiteral("pgSz"));
    // Landscape needs both the exchanged sides and the orient attribute: the sides shape the page,
    // while the attribute records that the paper is turned.
    WAttr(x, "w", Num(landscape ? a4.height : a4.width));
    WAttr(x, "h", Num(landscape ? a4.width : a4.height));
    if (landscape)
        WAttr(x, "orient", QStringLiteral("landscape"));
    x.writeEmptyElement(kW, QStringLiteral("pgMar"));
    WAttr(x, "top", Num(MmToTwips(s.top_mm)));
    // With no right or bottom margin the text area reaches the paper's edges, so the layout is
    // limited by the top and left offsets alone.
    WAttr(x, "right", QStringLiteral("0"));
    WAttr(x, "bottom", QStringLiteral("0"));
    WAttr(x, "left", Num(MmToTwips(s.left_mm)));
    WAttr(x, "header", QStringLiteral("0"));
    WAttr(x, "footer", QStringLiteral("0"));
    WAttr(x, "gutter", QStringLiteral("0"));
    x.writeEndElement();
}

// Writes what differs from the Normal style, plus the size. A property left out here falls back to
// the value in Styles, so a changed default there also changes runs that stay silent about it.
void RunProperties(QXmlStreamWriter& x, const WordCharFormat& f)
{
    x.writeStartElement(kW, QStringLiteral("rPr"));
    if (f.bold) {
        WEmpty(x, "b");
        WEmpty(x, "bCs");
    }
    // Extra space after each character, in twentieths of a point: 0.5 points give 10. Zero or a
    // negative value writes nothing, which leaves the style's 0.
    if (f.spacing > 0.0)
        WEmpty(x, "spacing", "val", Num(std::clamp(RoundHalfEvenToInt(f.spacing * 20.0), 0, kLargestLineTwips)));
    // A factor of 0.5 becomes 50 percent.
    if (f.width != 1.0)
        WEmpty(x, "w", "val", Num(std::clamp(RoundHalfEvenToInt(f.width * 100.0), 1, kLargestWidthPercent)));
    // Points become half points: -3 gives -6, which lowers the text by 3 points. The doubling is
    // done in 64 bits, so a huge value is clamped and does not overflow.
    if (f.position != 0)
        WEmpty(x, "position", "val", Num(std::clamp(f.position * 2LL, -kLargestHalfPoints * 1LL, kLargestHalfPoints * 1LL)));
    WEmpty(x, "sz", "val", Num(HalfPoints(f.size)));
    WEmpty(x, "szCs", "val", Num(HalfPoints(f.size)));
    if (f.underline)
        WEmpty(x, "u", "val", QStringLiteral("single"));
    x.writeEndElement();
}

// Text with its tabs; other control characters have no place in the text.
void TextContent(QXmlStreamWriter& x, const std::string& text)
{
    // Collects characters until a tab or the end: "A", tab, "B" gives a text element, a tab
    // element and another text element. Tabs at the start or side by side leave the piece empty,
    // and no empty text element is written.
    QString piece;
    const auto flush = [&]() {
        if (piece.isEmpty())
            return;
        x.writeStartElement(kW, QStringLiteral("t"));
        // Without this, blanks at the start and end of the piece would be dropped, and text
        // aligned by blanks would shift.
        x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        x.writeCharacters(piece);
        x.writeEndElement();
        piece.clear();
    };
    for (const QChar c : QString::fromStdString(text)) {
        if (c == QLatin1Char('\t')) {
            flush();
            WEmpty(x, "tab");
        } else if (c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF) {
            // The loop goes by UTF-16 units. The halves of a surrogate pair pass the test one
            // after the other and meet again in the piece, so characters outside the basic plane
            // survive.
            piece += c;
        }
    }
    flush();
}

// Writes one drawing: a floating picture as an anchor, another as an inline that sits in the line
// like a character. The index counts from 0, while ids and names count from 1. The size is given
// in EMU and appears twice, in the extent and in the shape's own transform, and both must agree.
void Picture(QXmlStreamWriter& x, const WordPicture& pic, int index, const QString& relId, long long cx, long long cy)
{
    const QString name = QStringLiteral("Picture %1").arg(index + 1);
    x.writeStartElement(kW, QStringLiteral("drawing"));
    if (pic.floating) {
        x.writeStartElement(kWp, QStringLiteral("anchor"));
        for (const char* d : {"distT", "distB", "distL", "distR"})
            x.writeAttribute(QLatin1String(d), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("simplePos"), QStringLiteral("0"));
        // Sets the stacking order, so a picture with a higher index lies above one with a lower
        // index where they overlap.
        x.writeAttribute(QStringLiteral("relativeHeight"), Num(index + 1));
        // Places the picture behind the text, so text printed over it stays visible.
        x.writeAttribute(QStringLiteral("behindDoc"), QStringLiteral("1"));
        x.writeAttribute(QStringLiteral("locked"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("layoutInCell"), QStringLiteral("1"));
        x.writeAttribute(QStringLiteral("allowOverlap"), QStringLiteral("1"));
        // The schema demands this element even though the attribute of the same name, 0 above,
        // tells the reader to ignore it.
        x.writeEmptyElement(kWp, QStringLiteral("simplePos"));
        x.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
        // The horizontal offset starts from the place of the run that holds the picture, the
        // vertical one from the top of its paragraph. Moving the run to another paragraph
        // therefore moves the picture.
        x.writeStartElement(kWp, QStringLiteral("positionH"));
        x.writeAttribute(QStringLiteral("relativeFrom"), QStringLiteral("character"));
        x.writeTextElement(kWp, QStringLiteral("posOffset"), Num(Emu(pic.left)));
        x.writeEndElement();
        x.writeStartElement(kWp, QStringLiteral("positionV"));
        x.writeAttribute(QStringLiteral("relativeFrom"), QStringLiteral("paragraph"));
        x.writeTextElement(kWp, QStringLiteral("posOffset"), QStringLiteral("0"));
        x.writeEndElement();
    } else {
        x.writeStartElement(kWp, QStringLiteral("inline"));
        for (const char* d : {"distT", "distB", "distL", "distR"})
            x.writeAttribute(QLatin1String(d), QStringLiteral("0"));
    }
    x.writeEmptyElement(kWp, QStringLiteral("extent"));
    x.writeAttribute(QStringLiteral("cx"), Num(cx));
    x.writeAttribute(QStringLiteral("cy"), Num(cy));
    x.writeEmptyElement(kWp, QStringLiteral("effectExtent"));
    for (const char* e : {"l", "t", "r", "b"})
        x.writeAttribute(QLatin1String(e), QStringLiteral("0"));
    // The wrapping choice belongs to anchors and is not allowed in an inline. With no wrapping,
    // the text runs on as if the picture were not there.
    if (pic.floating)
        x.writeEmptyElement(kWp, QStringLiteral("wrapNone"));
    x.writeEmptyElement(kWp, QStringLiteral("docPr"));
    x.writeAttribute(QStringLiteral("id"), Num(index + 1));
    x.writeAttribute(QStringLiteral("name"), name);
    x.writeStartElement(kWp, QStringLiteral("cNvGraphicFramePr"));
    x.writeEmptyElement(kA, QStringLiteral("graphicFrameLocks"));
    x.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    x.writeEndElement();
    x.writeStartElement(kA, QStringLiteral("graphic"));
    x.writeStartElement(kA, QStringLiteral("graphicData"));
    // Tells the reader which kind of graphic follows; it must match the namespace of the element
    // inside.
    x.writeAttribute(QStringLiteral("uri"), kPic);
    x.writeStartElement(kPic, QStringLiteral("pic"));
    x.writeStartElement(kPic, QStringLiteral("nvPicPr"));
    x.writeEmptyElement(kPic, QStringLiteral("cNvPr"));
    x.writeAttribute(QStringLiteral("id"), Num(index + 1));
    x.writeAttribute(QStringLiteral("name"), name);
    x.writeEmptyElement(kPic, QStringLiteral("cNvPicPr"));
    x.writeEndElement();
    x.writeStartElement(kPic, QStringLiteral("blipFill"));
    x.writeEmptyElement(kA, QStringLiteral("blip"));
    // Refers to the entry with this id in the document's relationship list, which leads to the
    // image file.
    x.writeAttribute(kR, QStringLiteral("embed"), relId);
    // Stretches the image over the whole shape, so the size shown comes from cx and cy and not
    // from the image's own resolution.
    x.writeStartElement(kA, QStringLiteral("stretch"));
    x.writeEmptyElement(kA, QStringLiteral("fillRect"));
    x.writeEndElement();
    x.writeEndElement(); // blipFill
    x.writeStartElement(kPic, QStringLiteral("spPr"));
    x.writeStartElement(kA, QStringLiteral("xfrm"));
    x.writeEmptyElement(kA, QStringLiteral("off"));
    x.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    x.writeEmptyElement(kA, QStringLiteral("ext"));
    x.writeAttribute(QStringLiteral("cx"), Num(cx));
    x.writeAttribute(QStringLiteral("cy"), Num(cy));
    x.writeEndElement();
    x.writeStartElement(kA, QStringLiteral("prstGeom"));
    x.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    x.writeEmptyElement(kA, QStringLiteral("avLst"));
    x.writeEndElement();
    x.writeEndElement(); // spPr
    x.writeEndElement(); // pic
    x.writeEndElement(); // graphicData
    x.writeEndElement(); // graphic
    x.writeEndElement(); // inline / anchor
    x.writeEndElement(); // drawing
}

// A picture's file in the package: its name under word/media and its bytes.
struct Media {
    // Without its folder, because the relationship target and the part name put different paths in
    // front of it.
    QString name;
    QByteArray data;
};

// Draws a figure with the page renderer into an image and encodes that as PNG. The error pointer
// is written without a test, so it must not be null; MakeDocxParts passes a string of its own.
bool FigurePng(const WordPicture& pic, QByteArray& png, std::string* error)
{
    // The image is null when a side is not positive or the memory cannot be had, which is why the
    // size is not tested separately.
    QImage image(pic.pixel_width, pic.pixel_height, QImage::Format_RGB32);
    if (image.isNull()) {
        *error = "図が大きすぎて描けません";
        return false;
    }
    // 96 dots per inch are 3779.5 per metre, rounded to 3780. This is set before the painter
    // starts, because fonts sized in points take their pixel size from the image's resolution.
    const int dotsPerMeter = static_cast<int>(std::lround(kFigureDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new image holds arbitrary memory, so parts the figure leaves bare need a background.
    image.fill(Qt::white);
    QPainter painter(&image);
    const double scale = TwipsTransformScale(kFigureDpi);
    painter.scale(scale, scale);
    RenderPage(painter, pic.figure, kFigureDpi);
    // The painter has to let go of the image before it is saved.
    painter.end();
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        *error = "図を画像として保存できません";
        return false;
    }
    return true;
}

// A picture file as stored: PNG, JPEG and GIF as they are, any other format as PNG.
bool FilePicture(const WordPicture& pic, Media& media, int index, std::string* error)
{
    PictureReader picture(pic.path);
    QImageReader& reader = picture.reader();
    // Empty when the reader does not recognise the file; the picture then takes the path through
    // decoding below, where a null image is reported as an error.
    const QByteArray format = reader.format().toLower();
    if (format == "png" || format == "jpeg" || format == "jpg" || format == "gif") {
        // The stored bytes go into the package untouched, which avoids a second lossy JPEG
        // compression and keeps the frames of an animated GIF.
        media.data = picture.bytes();
        const QString ext = format == "gif" ? QStringLiteral("gif") : format == "png" ? QStringLiteral("png")
                                                                                      : QStringLiteral("jpeg");
        media.name = QStringLiteral("image%1.%2").arg(index + 1).arg(ext);
        return true;
    }
    const QImage image = picture.read(reader.size());
    QBuffer buffer(&media.data);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG")) {
        *error = "画像ﾌｧｲﾙ " + pic.path + " を読み込めません";
        return false;
    }
    media.name = QStringLiteral("image%1.png").arg(index + 1);
    return true;
}

// Writes the body: paragraphs, their runs, and the section properties. The ids must hold one entry
// for each picture in the document, in the same order, since a run's picture number is used as the
// index to both.
QByteArray DocumentPart(const WordDocument& doc, const std::vector<QString>& relIds)
{
    Part p;
    QXmlStreamWriter& x = p.xml;
    x.writeNamespace(kW, QStringLiteral("w"));
    x.writeNamespace(kR, QStringLiteral("r"));
    x.writeNamespace(kWp, QStringLiteral("wp"));
    x.writeNamespace(kA, QStringLiteral("a"));
    x.writeNamespace(kPic, QStringLiteral("pic"));
    x.writeStartElement(kW, QStringLiteral("document"));
    x.writeStartElement(kW, QStringLiteral("body"));
    // The number of sections closed so far, and so the index of the one now being filled.
    std::size_t section = 0;
    for (const WordParagraph& para : doc.paragraphs) {
        x.writeStartElement(kW, QStringLiteral("p"));
        x.writeStartElement(kW, QStringLiteral("pPr"));
        x.writeEmptyElement(kW, QStringLiteral("spacing"));
        WAttr(x, "before", QStringLiteral("0"));
        WAttr(x, "after", QStringLiteral("0"));
        if (para.rule == WordLineRule::Exactly) {
            // A spacing of 12.5 points gives 250 with the exact rule. Under the automatic rule
            // below the unit is 240ths of a line, so 240 means single spacing.
            WAttr(x, "line", Num(std::clamp(RoundHalfEvenToInt(para.spacing * 20.0), 1, kLargestLineTwips)));
            WAttr(x, "lineRule", QStringLiteral("exact"));
        } else {
            WAttr(x, "line", QStringLiteral("240"));
            WAttr(x, "lineRule", QStringLiteral("auto"));
        }
        // A section's properties stand in its last paragraph, except for the final section, whose
        // properties close the body. With three sections the paragraphs write 0 and 1, and 2 is
        // left for the end; the bound keeps a surplus end mark from writing the last one twice.
        if (para.ends_section && section + 1 < doc.sections.size())
            SectionProperties(x, doc.sections[section++]);
        x.writeEndElement(); // pPr
        for (const WordRun& run : para.runs) {
            x.writeStartElement(kW, QStringLiteral("r"));
            RunProperties(x, run.format);
            if (run.kind == WordRunKind::Text) {
                TextContent(x, run.text);
            } else if (run.kind == WordRunKind::PageBreak) {
                WEmpty(x, "br", "type", QStringLiteral("page"));
            } else if (run.picture >= 0 && static_cast<std::size_t>(run.picture) < doc.pictures.size()) {
                // A picture number outside the list does not get here; the run then holds just its
                // properties.
                const WordPicture& pic = doc.pictures[static_cast<std::size_t>(run.picture)];
                const bool figure = pic.source == WordPictureSource::Figure;
                // Figures are sized by their pixels, 100 of them giving 952500 EMU, so an image
                // pixel matches a 96-dpi one. Picture files use the laid-out size in points. The
                // cast comes before the multiplication, which would overflow an int above some
                // 225000 pixels.
                const long long cx = figure ? static_cast<long long>(pic.pixel_width) * kEmuPerPixel : Emu(pic.width);
                const long long cy = figure ? static_cast<long long>(pic.pixel_height) * kEmuPerPixel : Emu(pic.height);
                Picture(x, pic, run.picture, relIds[static_cast<std::size_t>(run.picture)], cx, cy);
            }
            x.writeEndElement(); // r
        }
        x.writeEndElement(); // p
    }
    // The body needs section properties even when the document lists no section, so a default one
    // steps in.
    SectionProperties(x, doc.sections.empty() ? WordSection{} : doc.sections.back());
    x.writeEndElement(); // body
    x.writeEndElement(); // document
    return p.finish();
}

} // namespace

// Builds the package's parts in memory. The pictures come first, as they can fail: the parts list
// is cleared after them, so on failure the caller's list is unchanged. The error pointer may be
// null.
bool MakeDocxParts(const WordDocument& document, const std::string& title, std::vector<DocxPart>& parts,
                   std::string* error)
{
    std::string why;
    std::vector<Media> media(document.pictures.size());
    std::vector<QString> relIds;
    // The picture ids below start with "rIdImage" and so cannot collide with these three.
    std::vector<Relationship> rels = {
        {QStringLiteral("rId1"), kRelStyles, QStringLiteral("styles.xml")},
        {QStringLiteral("rId2"), kRelSettings, QStringLiteral("settings.xml")},
        {QStringLiteral("rId3"), kRelFontTable, QStringLiteral("fontTable.xml")},
    };
    for (std::size_t k = 0; k < document.pictures.size(); ++k) {
        const WordPicture& pic = document.pictures[k];
        bool ok = false;
        if (pic.source == WordPictureSource::Figure) {
            media[k].name = QStringLiteral("image%1.png").arg(k + 1);
            ok = FigurePng(pic, media[k].data, &why);
        } else {
            ok = FilePicture(pic, media[k], static_cast<int>(k), &why);
        }
        if (!ok) {
            if (error)
                *error = why;
            return false;
        }
        // Picture 0 gets "rIdImage1" and a file named "image1" with its extension. The push takes
        // place in picture order, which keeps the id at the picture's own index.
        relIds.push_back(QStringLiteral("rIdImage%1").arg(k + 1));
        rels.push_back({relIds.back(), kRelImage, QStringLiteral("media/") + media[k].name});
    }
    parts.clear();
    parts.push_back({"[Content_Types].xml", ContentTypes()});
    // The root list is where a reader starts: it finds the main document through this entry, not
    // by its file name.
    parts.push_back({"_rels/.rels", Relationships({{QStringLiteral("rId1"), kRelOffice, QStringLiteral("word/document.xml")},
                                                   {QStringLiteral("rId2"), kRelCore, QStringLiteral("docProps/core.xml")}})});
    parts.push_back({"docProps/core.xml", CoreProperties(title)});
    parts.push_back({"word/document.xml", DocumentPart(document, relIds)});
    parts.push_back({"word/styles.xml", Styles(document)});
    parts.push_back({"word/settings.xml", Settings()});
    parts.push_back({"word/fontTable.xml", FontTable(document)});
    // The place is prescribed: a "_rels" folder beside the part, and the part's file name followed
    // by ".rels". Elsewhere the links would not be found.
    parts.push_back({"word/_rels/document.xml.rels", Relationships(rels)});
    for (const Media& m : media)
        parts.push_back({"word/media/" + m.name.toStdString(), m.data});
    return true;
}

namespace {

// What libzip says went wrong, in words: the system's reason when it has one.
std::string ZipReason(zip_error_t* ze)
{
    // A libzip error carries a system error number just for some kinds. For the others the result
    // is empty, and the caller's message stands without an added reason.
    if (zip_error_system_type(ze) == ZIP_ET_SYS && zip_error_code_system(ze) != 0)
        return "：" + SystemErrorReason(zip_error_code_system(ze));
    return {};
}

} // namespace

// Writes the parts to a new archive at the path. After the archive is open, each failing exit
// first fetches the reason and then discards the archive, because the error belongs to the handle
// and goes with it.
bool WriteZip(const std::vector<DocxPart>& parts, const std::string& path, std::string* error)
{
    const auto fail = [error](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    int code = 0;
    // Truncating drops the entries of an archive already there, so no old part is left among the
    // new ones.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        // With no handle to ask, the error is rebuilt from the code. The reason is taken before
        // the error object is released.
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        const std::string why = ZipReason(&ze);
        zip_error_fini(&ze);
        return fail("文書ﾌｧｲﾙを作成できません" + why);
    }
    for (const DocxPart& part : parts) {
        // The buffers stay alive until zip_close, which reads them.
        zip_source_t* source = zip_source_buffer(zip, part.data.constData(), static_cast<zip_uint64_t>(part.data.size()), 0);
        if (!source) {
            const std::string why = ZipReason(zip_get_error(zip));
            zip_discard(zip);
            return fail("文書ﾌｧｲﾙを書き込めません" + why);
        }
        // Once added, the source belongs to the archive. If adding fails it still belongs to this
        // function and has to be freed here.
        if (zip_file_add(zip, part.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            const std::string why = ZipReason(zip_get_error(zip));
            zip_source_free(source);
            zip_discard(zip);
            return fail("文書ﾌｧｲﾙを書き込めません" + why);
        }
    }
    // The entries are compressed and written at this point, so a full disk shows up here. A failed
    // close leaves the handle open, hence the discard.
    if (zip_close(zip) != 0) {
        const std::string why = ZipReason(zip_get_error(zip));
        zip_discard(zip);
        return fail("文書ﾌｧｲﾙを完成できません" + why);
    }
    return true;
}

// Builds the parts before any saving starts, so a picture that cannot be read leaves an existing
// file at the path as it was. "out/report.docx" gives the title "report".
bool WriteDocx(const WordDocument& document, const std::string& path, std::string* error)
{
    std::vector<DocxPart> parts;
    const std::string title = std::filesystem::path(path).stem().string();
    if (!MakeDocxParts(document, title, parts, error))
        return false;
    // The archive is written to the temporary name passed to the callback, not to the path itself.
    // The parts are captured by reference and must outlive the writing.
    return SaveAtomically(
        path, [&parts](const std::string& temp, std::string* why) { return WriteZip(parts, temp, why); }, error);
}

// The entry to the export: settings, layout, then saving. The layout needs text measures from the
// installed fonts, which is why the metrics come from Qt here.
bool ExportWord(const WordExportInput& input, const std::string& target, std::string* error)
{
    WordSettings settings;
    if (input.preview_ini_path.empty()) {
        // The settings of a fresh Preview.ini.
        QTemporaryDir dir;
        // The temporary folder is deleted at the end of this block, so the settings are loaded
        // inside it. Going through a real file gives the same defaults as a newly created one.
        const std::string ini = dir.filePath(QStringLiteral("Preview.ini")).toStdString();
        CreateINIFile(ini);
        settings = LoadWordSettings(ini);
    } else {
        settings = LoadWordSettings(input.preview_ini_path);
    }
    QtTextMetrics metrics;
    const WordBuildResult built = WriteWordDocumentFile(input.print_file, settings, input.folders, metrics);
    if (!built.ok) {
        if (error)
            *error = built.error;
        return false;
    }
    return WriteDocx(built.document, target, error);
}

} // namespace preview
