#include "report/figures/figure_file.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "model/cp932.h"
#include "model/units.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/number_pictures.h"
#include "report/figures/text_overlaps.h"

namespace kelpo {

namespace {

constexpr const char* kSectionEnd = "END";

const TextStyleEntry& TextStyleAt(long style)
{
    if (style < 1 || style > kMaxTextStyles)
        throw FigureError("text style out of range");
    return Figs().TextStyleTable[static_cast<int>(style)];
}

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
    explicit FigureWriter(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc)
    {
        if (path.empty() || !out_)
            throw FigureError("figure file cannot be opened: " + path);
    }

    void Line(const std::string& utf8)
    {
        auto bytes = Utf8ToCp932(utf8);
        if (!bytes)
            throw FigureError("text has no cp932 form");
        out_ << *bytes << "\r\n";
        if (!out_)
            throw FigureError("figure file cannot be written");
    }

    void Close()
    {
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
    line += BlanksToNextZone(line.size());
    line += FixedPicture(e.Ymin, 2) + ", " + FixedPicture(e.Xmax, 2) + ", " + FixedPicture(e.Ymax, 2);
    return line;
}

} // namespace

double GetTextHeight(long style)
{
    return TwipToMm(TextStyleAt(style).Size);
}

double GetTextWidth(long style, const std::string& text)
{
    const double size = GetTextHeight(style);
    const int bytes = Cp932Width(text);
    if (bytes < 0)
        throw FigureError("text has no cp932 form");
    // Each double-byte character counts the size, each single-byte half of it:
    // that is half the size for every byte.
    return size * static_cast<double>(bytes) / 2.0;
}

FigureExtents ComputeFigureExtents()
{
    const DrawingBuffers& f = Figs();
    const FigPointEntry& first = f.PointTable[1];
    FigureExtents e;
    e.Xmin = e.Xmax = first.X;
    e.Ymin = e.Ymax = first.Y;
    auto widen = [&e](double x, double y) {
        e.Xmin = std::min(e.Xmin, x);
        e.Xmax = std::max(e.Xmax, x);
        e.Ymin = std::min(e.Ymin, y);
        e.Ymax = std::max(e.Ymax, y);
    };
    for (long i = 2; i <= f.PointCount; ++i) {
        const FigPointEntry& p = f.PointTable[static_cast<int>(i)];
        widen(p.X, p.Y);
    }
    for (long i = 1; i <= f.TextCount; ++i) {
        const FigTextEntry& t = f.TextTable[static_cast<int>(i)];
        const double w = GetTextWidth(t.TextStyle, t.Text);
        const double h = GetTextHeight(t.TextStyle);
        widen(t.X, t.Y);
        if (t.Direction == kTextVertical)
            widen(t.X - h, t.Y + w);
        else
            widen(t.X + w, t.Y + h);
    }
    e.W = e.Xmax - e.Xmin;
    e.H = e.Ymax - e.Ymin;
    return e;
}

namespace {
std::function<void(const std::string&)>& Watcher()
{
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
    ResolveTextOverlaps();
    const FigureExtents extents = ComputeFigureExtents();
    const DrawingBuffers& f = Figs();
    FigureWriter out(path);
    out.Line(header1);
    out.Line(header2);
    out.Line(ExtentsLine(extents));

    out.Line("座標情報");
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
            out.Line(t.Text);
            out.Line(CoordComma(t.X) + CoordComma(t.Y) + WholeComma(t.TextStyle) +
                     std::to_string(t.Direction));
        }
        out.Line(kSectionEnd);
    }
    out.Close();
    if (Watcher())
        Watcher()(path);
}

} // namespace kelpo
