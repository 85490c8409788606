/*
 * Turns the contents of the shared drawing buffers into a text file of numbered element lines
 * grouped in sections. WriteFigureFile settles the texts, measures the result and then sends each
 * line through FigureWriter, which converts it to cp932 and raises FigureError on the first
 * failure. A watcher, held in one static slot for the whole program, is told of the path once the
 * file is closed.
 */
#include "report/figures/figure_file.h"

#include <fstream>
#include <utility>

#include "model/cp932.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/figure_extents.h"
#include "report/figures/number_pictures.h"
#include "report/figures/text_overlaps.h"

namespace kelpo {

namespace {

constexpr const char* kSectionEnd = "END";

// "###0\, " style: the whole number and a comma with a blank.
std::string WholeComma(long value)
{
    return std::to_string(value) + ", ";
}

std::string Coord(double value)
{
    return FixedPicture(value, 6);
}

std::string CoordComma(double value)
{
    return FixedPicture(value, 6) + ", ";
}

class FigureWriter {
public:
    // Binary mode keeps the CR LF that Line appends from being translated again on Windows.
    // Opening truncates, so the earlier contents are lost even if a later line fails.
    explicit FigureWriter(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc)
    {
        if (path.empty() || !out_)
            throw FigureError("figure file cannot be opened: " + path);
    }

    void Line(const std::string& utf8)
    {
        // The whole line is converted before any of it is written, so a text that cannot be
        // converted leaves no partial line behind.
        auto bytes = Utf8ToCp932(utf8);
        if (!bytes)
            throw FigureError("text has no cp932 form");
        out_ << *bytes << "\r\n";
        if (!out_)
            throw FigureError("figure file cannot be written");
    }

    void Close()
    {
        // Closing flushes what is still buffered, and a write error may show up only here; the
        // stream's destructor would swallow it.
        out_.close();
        if (!out_)
            throw FigureError("figure file cannot be closed");
    }

private:
    std::ofstream out_;
};

std::string ExtentsLine(const FigureExtents& e)
{
    std::string line =
        FixedPicture(e.W, 2) + ", " + FixedPicture(e.H, 2) + ", " + FixedPicture(e.Xmin, 2) + ", ";
    // The blanks depend on the length of the first three numbers with their separators, so this
    // must come after they are joined and before Ymin is added.
    line += BlanksToNextZone(line.size());
    line += FixedPicture(e.Ymin, 2) + ", " + FixedPicture(e.Xmax, 2) + ", " + FixedPicture(e.Ymax, 2);
    return line;
}

std::function<void(const std::string&)>& Watcher()
{
    // Created on the first call and empty until a watcher is set; returning a reference lets the
    // same function serve for setting and calling it.
    static std::function<void(const std::string&)> watcher;
    return watcher;
}

} // namespace

void WatchWrittenFigureFiles(std::function<void(const std::string& path)> watcher)
{
    Watcher() = std::move(watcher);
}

void WriteFigureFile(const std::string& path, const std::string& header1, const std::string& header2)
{
    // Settling can move texts, so it has to precede the extents, or the extents line would
    // describe the old positions. Both run before the file is opened, so a failure in either
    // leaves an existing file untouched.
    ResolveTextOverlaps();
    const FigureExtents extents = ComputeFigureExtents();
    const DrawingBuffers& f = Figs();
    FigureWriter out(path);
    out.Line(header1);
    out.Line(header2);
    out.Line(ExtentsLine(extents));

    out.Line("座標情報");
    // The number at the start of each line is the element's slot in its table, counted from 1;
    // slot 0 is never written.
    for (long i = 1; i <= f.PointCount; ++i) {
        const FigPointEntry& p = f.PointTable[static_cast<int>(i)];
        out.Line(WholeComma(i) + CoordComma(p.X) + Coord(p.Y));
    }
    out.Line(kSectionEnd);

    if (f.RectCount > 0) {
        out.Line("矩形情報");
        for (long i = 1; i <= f.RectCount; ++i) {
            const FigRectEntry& r = f.RectTable[static_cast<int>(i)];
            out.Line(WholeComma(i) + WholeComma(r.P1) + WholeComma(r.P2) + WholeComma(r.LineStyle) +
                     std::to_string(r.Value4));
        }
        out.Line(kSectionEnd);
    }
    if (f.SegmentCount > 0) {
        out.Line("線分情報");
        for (long i = 1; i <= f.SegmentCount; ++i) {
            const FigSegmentEntry& s = f.SegmentTable[static_cast<int>(i)];
            // Segment 1 with P1 2, P2 3 and line style 1 becomes "1, 2, 3, 1"; the last value goes
            // without a comma.
            out.Line(WholeComma(i) + WholeComma(s.P1) + WholeComma(s.P2) + std::to_string(s.LineStyle));
        }
        out.Line(kSectionEnd);
    }
    if (f.CircleCount > 0) {
        out.Line("円情報");
        for (long i = 1; i <= f.CircleCount; ++i) {
            const FigCircleEntry& c = f.CircleTable[static_cast<int>(i)];
            out.Line(WholeComma(i) + WholeComma(c.Center) + CoordComma(c.Radius) +
                     std::to_string(c.LineStyle));
        }
        out.Line(kSectionEnd);
    }
    if (f.ArcCount > 0) {
        out.Line("円弧情報");
        for (long i = 1; i <= f.ArcCount; ++i) {
            const FigArcEntry& a = f.ArcTable[static_cast<int>(i)];
            // An arc carries its own X and Y as coordinates, where a circle gives its Center as a
            // whole number.
            out.Line(WholeComma(i) + CoordComma(a.X) + CoordComma(a.Y) + CoordComma(a.Radius) +
                     CoordComma(a.StartAngle) + CoordComma(a.EndAngle) + std::to_string(a.LineStyle));
        }
        out.Line(kSectionEnd);
    }
    if (f.FillCount > 0) {
        out.Line("塗潰情報");
        for (long i = 1; i <= f.FillCount; ++i) {
            const FigFillEntry& fill = f.FillTable[static_cast<int>(i)];
            out.Line(WholeComma(i) + WholeComma(fill.Value1) + WholeComma(fill.Value2) + fill.Text);
        }
        out.Line(kSectionEnd);
    }
    if (f.ArrowCount > 0) {
        out.Line("矢印(1)");
        for (long i = 1; i <= f.ArrowCount; ++i) {
            const FigArrowEntry& a = f.ArrowTable[static_cast<int>(i)];
            out.Line(WholeComma(i) + WholeComma(a.Point) + WholeComma(a.Kind) + std::to_string(a.LineStyle));
        }
        out.Line(kSectionEnd);
    }
    if (f.TextCount > 0) {
        out.Line("文字情報");
        for (long i = 1; i <= f.TextCount; ++i) {
            const FigTextEntry& t = f.TextTable[static_cast<int>(i)];
            // The text has a line to itself, so commas in it cannot be mixed up with the
            // separators of the values that follow. It carries no number, so texts are told apart
            // by their order alone.
            out.Line(t.Text);
            out.Line(CoordComma(t.X) + CoordComma(t.Y) + WholeComma(t.TextStyle) +
                     std::to_string(t.Direction));
        }
        out.Line(kSectionEnd);
    }
    out.Close();
    // Runs after the close, so the watcher finds a complete file; when a step above throws, it is
    // not called.
    if (Watcher())
        Watcher()(path);
}

} // namespace kelpo
