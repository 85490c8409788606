// The page model of Preview: the document the viewer shows, prints and exports.
//
// A Document is a list of Pages. Each Page is a display list: items drawn in the
// order they stand in `items`, on a sheet of paper whose size and orientation the
// page carries itself (the orientation may change in the middle of a document).
// Nothing here draws; preview/ui holds the one QPainter renderer that serves the
// screen, the printer, PDF and PNG, and preview/core fills the model (print-file
// interpreter, figures, RTF reader, document-file reader).
//
// Units and axes (everywhere in this header):
//   - lengths and positions are whole twips (1/1440 inch), measured from the
//     paper's top-left corner, X to the right, Y downwards;
//   - font sizes are points (real numbers);
//   - text angles are tenths of a degree, counter-clockwise (0 or 900).
//
// Drawing rules the renderer must keep, so that what the interpreter laid out on
// its character grid lands exactly where it was placed:
//   - Text: (x, y) is the top-left corner of the text's box before rotation (the
//     top of the line, not the baseline). With angle 900 the text is turned a
//     quarter turn counter-clockwise about (x, y): it then reads upwards and its
//     box spans x .. x + height, y - width .. y.
//     When `char_x` is not empty it holds one absolute X per character (Unicode
//     code point) of `text`: character k is drawn with its left edge at
//     char_x[k] (all on the same top y). This is how grid text is stored: the
//     cell positions are the interpreter's, not the font's advances. When
//     `char_x` is empty the text is drawn as one run from x.
//     Underline belongs to the font: draw it under the whole run.
//   - Lines and ellipse outlines use `Pen`: width in millimetres, 0 meaning the
//     thinnest line the device draws (one device pixel, a "cosmetic" pen); the
//     style Solid, or one of the two dash patterns. Dashed lines are always drawn
//     with the thinnest pen by their producer; the renderer draws what it is told.
//   - Ellipses are outlines inside their bounding box; they are never filled.
//   - Pictures: `path` is the picture file's full path (already resolved). The
//     picture is drawn with its top-left corner at (x, y), scaled into
//     width × height. A picture that cannot be loaded is skipped silently.
//   - Tags are invisible marks: a contents entry ("%TOC|1|title" or
//     "%TOC|2|title") at the position where its heading begins. PDF export turns
//     them into bookmarks (the contents tree in Document::contents carries the same
//     entries with their page numbers).
//   - Header and footer (Page::header, Page::footer): three parts, left, centre and
//     right. The header's text box has its top edge `distance` twips below the
//     paper's top edge; the footer's box has its bottom edge `distance` twips above
//     the paper's bottom edge. The left part is aligned at the left margin, the
//     centre part centred between the left and right margins, the right part
//     right-aligned at the right margin, each in the slot's font. Empty parts draw
//     nothing; `enabled == false` draws none of the three.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace preview {

// A font as the document names it. The family is the name the print file,
// settings or figure styles give ("ＭＳ 明朝", "MVD外字", "Courier New", ...);
// SubstituteFontFamily (font_substitute.h) maps it to a family installed here.
struct FontSpec {
    std::string name;
    double size = 10.0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// Line style of lines and ellipse outlines.
enum class PenStyle : std::uint8_t {
    Solid = 0,
    Dot = 2,     // the first dash pattern
    DashDot = 3, // the second dash pattern
};

struct Pen {
    double width_mm = 0.0; // 0: thinnest line of the device
    PenStyle style = PenStyle::Solid;

    bool operator==(const Pen&) const = default;
};

struct TextItem {
    int x = 0;
    int y = 0;
    FontSpec font;
    int angle = 0;           // tenths of a degree, counter-clockwise: 0 or 900
    std::string text;        // UTF-8
    std::vector<int> char_x; // empty, or one absolute X per code point of text

    bool operator==(const TextItem&) const = default;
};

struct LineItem {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Pen pen;

    bool operator==(const LineItem&) const = default;
};

// An ellipse outline in the box left..right × top..bottom.
struct EllipseItem {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    Pen pen;

    bool operator==(const EllipseItem&) const = default;
};

struct PictureItem {
    int x = 0;
    int y = 0;
    int width = 0;  // twips, > 0
    int height = 0; // twips, > 0
    std::string path;

    bool operator==(const PictureItem&) const = default;
};

// An invisible mark of a contents entry at (x, y).
struct TagItem {
    int x = 0;
    int y = 0;
    std::string text; // "%TOC|<level>|<title>"

    bool operator==(const TagItem&) const = default;
};

using PageItem = std::variant<TextItem, LineItem, EllipseItem, PictureItem, TagItem>;

// One header or footer line of a page, macros already expanded.
struct HeaderFooter {
    bool enabled = false;
    int distance = 0; // twips from the paper's top (header) or bottom (footer) edge
    std::string left;
    std::string centre;
    std::string right;
    FontSpec font;

    bool operator==(const HeaderFooter&) const = default;
};

enum class Orientation : std::uint8_t { Portrait = 0, Landscape = 1 };

struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Margins&) const = default;
};

struct Page {
    int paper_code = 9; // 8 A3, 9 A4, 11 A5, 12 B4, 13 B5, 256 user size
    Orientation orientation = Orientation::Portrait;
    int width = 0;  // twips of the paper as it lies (landscape: the long side)
    int height = 0; // twips
    Margins margins;
    int number = 0; // the printed page number (the header/footer "%p" value)
    HeaderFooter header;
    HeaderFooter footer;
    std::vector<PageItem> items; // drawn in this order

    bool operator==(const Page&) const = default;
};

// One node of the contents tree. `text` is what the tree shows: the title
// followed by the page in the form "(0003)"; `page` is that page, 1-based index
// into Document::pages.
struct ContentsNode {
    int level = 1; // 1 or 2
    std::string title;
    std::string text;
    int page = 0;
    std::vector<ContentsNode> children; // level-2 nodes under a level-1 node

    bool operator==(const ContentsNode&) const = default;
};

struct Document {
    std::vector<Page> pages;
    std::vector<ContentsNode> contents; // level-1 nodes in order
    std::string printer_device;         // the printer device the settings named

    bool operator==(const Document&) const = default;
};

// Paper size in twips (portrait) of a paper code; A4 for any unknown code and for
// the user size 256.
struct PaperSize {
    int width = 0;
    int height = 0;
};
PaperSize PaperSizeTwips(int paper_code);

// A fresh page of the given paper, lying as oriented.
Page MakePage(int paper_code, Orientation orientation, const Margins& margins);

// Millimetres to twips, value / 25.4 × 1440, nearest whole twip with halves to even.
// Non-finite values give 0; values beyond the int range are clamped.
int MmToTwips(double mm);
// Twips to millimetres, value / 1440 × 25.4, not rounded.
double TwipsToMm(double twips);
// Nearest whole number, halves to even; non-finite gives 0, clamped to int.
int RoundHalfEvenToInt(double value);
// The sum of positions or lengths, kept within the int range (absurd font sizes
// or millions of lines without a page break must not overflow).
int ClampedSum(long long a, long long b, long long c = 0);

} // namespace preview
