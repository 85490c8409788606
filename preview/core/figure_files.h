// Readers of the figure files, layout files and the two style files
// (LINE_PRN.DEF, STR_PRN.DEF). Every file is cp932 text; every number read is
// checked to be finite and within its range, and every point reference to name
// an existing point; a record that fails a check ends the reading with an error,
// keeping what was read before it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace preview {

// Coordinates and lengths beyond this magnitude (millimetres) are refused.
inline constexpr double kFigureCoordinateLimit = 100000.0;
// The tables of one figure.
inline constexpr int kMaxLayoutEntries = 20;
inline constexpr int kMaxStyles = 20;
inline constexpr int kMaxPoints = 1000;

struct LineStyle {
    int width_code = 0;
    int dash_code = 0;
    bool operator==(const LineStyle&) const = default;
};

struct TextStyle {
    std::string font_name;
    int size_twips = 0;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    bool operator==(const TextStyle&) const = default;
};

struct LineStyleTable {
    bool ok = false;
    std::string error;
    std::vector<LineStyle> styles; // style n is styles[n - 1]
};

struct TextStyleTable {
    bool ok = false;
    std::string error;
    std::vector<TextStyle> styles;
};

// Skips line 1, then reads records until the key "END". More than 20 records,
// the end of the file before "END" or a bad number is a failure.
LineStyleTable LoadLineStyles(const std::string& path);
TextStyleTable LoadTextStyles(const std::string& path);
// The same over text already decoded to UTF-8.
LineStyleTable LoadLineStylesText(std::string text);
TextStyleTable LoadTextStylesText(std::string text);

struct LayoutEntry {
    std::string path;
    double x = 0.0; // offset of the figure file's origin in the frame, mm
    double y = 0.0;
    bool operator==(const LayoutEntry&) const = default;
};

struct LayoutData {
    bool ok = false;
    std::string error;
    double width = 0.0;               // frame, mm
    double height = 0.0;              // frame, mm (never negative)
    std::vector<LayoutEntry> entries; // at most 20; further entries are skipped
};

LayoutData ReadLayoutFile(const std::string& path);
LayoutData ReadLayoutText(std::string text);

struct FigPoint {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const FigPoint&) const = default;
};

// The drawing operations of a figure file in file order, points already resolved.
enum class FigureOpKind { Line, Rect, Circle, Arc, Arrow, Text };

struct FigureOp {
    FigureOpKind kind = FigureOpKind::Line;
    FigPoint p1;         // line/rect first point, circle centre, arc centre, arrow tip, text anchor
    FigPoint p2;         // line/rect second point
    double radius = 0.0; // circle, arc
    double angle0 = 0.0; // arc, radians
    double angle1 = 0.0; // arc, radians
    int style = 0;       // line style (text: text style)
    int arrow_kind = 0;  // 1 up, 3 right, 5 down, 7 left
    int direction = 0;   // text: 1 vertical, 3 horizontal
    std::string text;
    bool operator==(const FigureOp&) const = default;
};

struct FigureExtents {
    double w = 0.0;
    double h = 0.0;
    double xmin = 0.0;
    double ymin = 0.0;
    double xmax = 0.0;
    double ymax = 0.0;
    bool operator==(const FigureExtents&) const = default;
};

struct FigureData {
    bool ok = false;
    std::string error;
    std::string header1;
    std::string header2;
    FigureExtents extents;     // the extents line, valid once the header was read
    std::vector<FigureOp> ops; // those read before any failure
};

// Reads a figure file: two header items and the six extents numbers are passed
// over, then every line equal to a section name runs that section; other lines
// (the fill section among them) are passed over. `points` is the point table of
// the layout being drawn, made empty once per layout: a points section writes it
// from its first place (first 1000 records kept), places above the section's count
// keep what an earlier file wrote, and a point number from 1 to 1000 that no
// section has written reads (0, 0).
FigureData ReadFigureFile(const std::string& path, std::vector<FigPoint>& points);
FigureData ReadFigureText(std::string text, std::vector<FigPoint>& points);

// The largest layout, figure or style file read; a figure at its table limits is some
// 100 kB.
inline constexpr std::size_t kMaxFigureFileBytes = 4u << 20;

// The whole file as UTF-8 (decoded from cp932, invalid bytes replaced); false
// when it cannot be read: missing, not a regular file (a pipe or device is refused
// without waiting on it), or larger than kMaxFigureFileBytes.
bool ReadCp932File(const std::string& path, std::string& utf8);

} // namespace preview
