/*
 * Places figure files in a frame and writes the placement as a layout file, and reads a frame
 * height back from such a file. The placements share one order: extents are read from the figure
 * files into the shared SubFigTable, X and Y are computed from them, and the table is written out.
 * The offsets rest on the extents, so the reading must come first. Failures reach the caller as
 * FigureError, except in the height lookup, which turns them into 0.
 */
#include "report/figures/layout_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "model/atomic_file.h"
#include "model/cp932.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/number_pictures.h"
#include "report/print_file_path.h"

namespace kelpo {

namespace {

// A figure path as its layout line holds it.
std::optional<std::string> LayoutFilePath(const std::string& path)
{
    const std::optional<std::string> bytes = PrintFilePath(path);
    return bytes ? LayoutLineItem(*bytes) : std::nullopt;
}

// Gap between stacked figure files, mm.
constexpr double kStackGap = 5.0;

// The second number starts at the next zone's edge: 210 prints as " 210 ", 5 characters, so 9
// blanks follow and the second number's form begins after 14.
std::string TwoNumberLine(double first, double second)
{
    std::string line = PrintForm(first);
    line += BlanksToNextZone(line.size());
    line += PrintForm(second);
    return line;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The whole text must be one finite number. std::from_chars takes no leading plus, so that is
// dropped first; it would accept "inf" and "nan", which the finite check turns away, and text left
// over after the number fails too.
double ParseNumber(std::string_view text)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() ||
        !std::isfinite(value))
        throw FigureError("extents line holds a bad number");
    return value;
}

// The largest figure or layout file read; one at the table limits is some 100 kB.
constexpr std::size_t kMaxFigureFileBytes = 4u << 20;

// Line n (1-based) of a file, without its line end; what names the file in a failure.
std::string LineOfFile(const std::string& path, int n, const char* what)
{
    const std::optional<std::string> bytes = path.empty() ? std::nullopt : ReadWholeFile(path, kMaxFigureFileBytes);
    if (!bytes)
        throw FigureError(std::string(what) + " cannot be opened: " + path);
    std::string_view rest = *bytes;
    for (int i = 1; i < n; ++i) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            throw FigureError(std::string(what) + " ends before line " + std::to_string(n) + ": " + path);
        rest.remove_prefix(end + 1);
    }
    if (rest.empty())
        throw FigureError(std::string(what) + " ends before line " + std::to_string(n) + ": " + path);
    std::string_view line = rest.substr(0, rest.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return std::string(line);
}

// The third line of a figure file (its extents line).
std::string ThirdLine(const std::string& path)
{
    return LineOfFile(path, 3, "figure file");
}

// The left edge, X + Xmin, comes to 0 and the top edge, Y + Ymin + H, to frameH. With frameH 200,
// H 50 and Ymin -10, Y is 160 and the file spans 150 to 200.
void SetTopLeft(SubFigEntry& e, double frameH)
{
    e.X = -e.Xmin;
    e.Y = frameH - e.H - e.Ymin;
}

// Entries beyond the count are worked on by some placements; they stay in the table.
SubFigEntry& Entry(int k)
{
    return Figs().SubFigTable[k];
}

} // namespace

void WriteLayoutFile(const std::string& path, const std::string& title, double frameW, double frameH)
{
    const DrawingBuffers& f = Figs();
    // The lines are all made before the file is opened, so a title or path that cannot be written
    // leaves a file already there as it was.
    std::vector<std::string> lines;
    // Lines as cp932 bytes; a figure file is named as Preview opens it from any
    // working folder.
    auto text = [](const std::string& line) {
        auto bytes = Utf8ToCp932(line);
        if (!bytes)
            throw FigureError("layout text has no cp932 form");
        return *bytes;
    };
    lines.push_back(text(title));
    lines.push_back(text(TwoNumberLine(frameW, frameH)));
    for (long k = 1; k <= f.SubFigCount; ++k) {
        const SubFigEntry& e = f.SubFigTable[static_cast<int>(k)];
        const std::optional<std::string> figurePath = LayoutFilePath(e.Path);
        if (!figurePath)
            throw FigureError("figure path cannot stand in a layout file: " + e.Path);
        lines.push_back(*figurePath);
        lines.push_back(text(TwoNumberLine(e.X, e.Y)));
    }
    lines.push_back("END");

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (path.empty() || !out)
        throw FigureError("layout file cannot be opened: " + path);
    for (const std::string& line : lines)
        out << line << "\r\n";
    out.close();
    if (!out)
        throw FigureError("layout file cannot be written: " + path);
}

void ReadBackExtents()
{
    DrawingBuffers& f = Figs();
    for (long k = 1; k <= f.SubFigCount; ++k) {
        SubFigEntry& e = f.SubFigTable[static_cast<int>(k)];
        const std::string line = ThirdLine(e.Path);
        double values[6] = {};
        std::size_t start = 0;
        for (int i = 0; i < 6; ++i) {
            // After the last field start lies one past the line's length, so "1,2,3" fails on the
            // fourth turn; a trailing comma leaves an empty field, which ParseNumber refuses. What
            // follows a sixth comma is not looked at.
            if (start > line.size())
                throw FigureError("extents line holds fewer than six numbers: " + e.Path);
            std::size_t comma = line.find(',', start);
            if (comma == std::string::npos)
                comma = line.size();
            values[i] = ParseNumber(std::string_view(line).substr(start, comma - start));
            start = comma + 1;
        }
        // Set only once all six are read: a failure leaves this entry as it was, though earlier
        // entries already hold their new extents.
        e.W = values[0];
        e.H = values[1];
        e.Xmin = values[2];
        e.Ymin = values[3];
        e.Xmax = values[4];
        e.Ymax = values[5];
    }
}

void WriteLayoutCentered(const std::string& path, const std::string& title, double frameW, double frameH)
{
    ReadBackExtents();
    SubFigEntry& e1 = Entry(1);
    // Taking off Xmin centres the drawn extent, not the origin: frameW 200, W 80 and Xmin 10 give
    // X 50, so the left edge stands at 60.
    e1.X = (frameW - e1.W) / 2.0 - e1.Xmin;
    e1.Y = (frameH - e1.H) / 2.0 - e1.Ymin;
    WriteLayoutFile(path, title, frameW, frameH);
}

void WriteLayoutTop(const std::string& path, const std::string& title, double frameW, double frameH)
{
    ReadBackExtents();
    SubFigEntry& e1 = Entry(1);
    SetTopLeft(e1, frameH);
    SubFigEntry& e2 = Entry(2);
    e2.X = e1.X + e1.Xmin + e1.W;
    e2.Y = e1.Y;
    WriteLayoutFile(path, title, frameW, frameH);
}

void WriteLayoutTopLeft(const std::string& path, const std::string& title, double frameW, double frameH)
{
    ReadBackExtents();
    SetTopLeft(Entry(1), frameH);
    WriteLayoutFile(path, title, frameW, frameH);
}

void WriteLayoutStack(const std::string& path, const std::string& title, double frameW, double frameH)
{
    ReadBackExtents();
    SubFigEntry& e1 = Entry(1);
    SetTopLeft(e1, frameH);
    // Entry 2 is placed even when the count is 1; WriteLayoutFile stops at the count, so it then
    // stays out of the file.
    const long last = std::max<long>(Figs().SubFigCount, 2);
    for (long k = 2; k <= last && k <= kMaxSubFigs; ++k) {
        const SubFigEntry& prev = Entry(static_cast<int>(k - 1));
        SubFigEntry& e = Entry(static_cast<int>(k));
        e.X = e1.X;
        // prev.Y + prev.Ymin is the bottom of the file above, so entries must be placed in rising
        // order. With that bottom at 150, H 40 and Ymin -10, Y is 115 and the file spans 105 to
        // 145.
        e.Y = prev.Y + prev.Ymin - e.H - kStackGap - e.Ymin;
    }
    WriteLayoutFile(path, title, frameW, frameH);
}

double LayoutFrameHeight(const std::string& path)
{
    try {
        // The second line holds the frame's width and height, in print zones.
        const std::string line = LineOfFile(path, 2, "layout file");
        std::vector<std::string_view> numbers;
        std::string_view rest(line);
        while (!rest.empty()) {
            const std::size_t start = rest.find_first_not_of(" \t,");
            if (start == std::string_view::npos)
                break;
            rest.remove_prefix(start);
            const std::size_t end = std::min(rest.find_first_of(" \t,"), rest.size());
            numbers.push_back(rest.substr(0, end));
            rest.remove_prefix(end);
        }
        if (numbers.size() < 2)
            return 0.0;
        // Only the height must be a proper number; the width before it is not parsed.
        return ParseNumber(numbers[1]);
    } catch (const FigureError&) {
        return 0.0;
    }
}

} // namespace kelpo
