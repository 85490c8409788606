#include "report/figures/dimensions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "report/figures/arrow_heads.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/text_measure.h"

namespace kelpo {

namespace {

// The line style of every load line and load arrow.
constexpr long kLoadLineStyle = 1;

bool FlagOn(const std::string& flags, std::size_t position)
{
    return flags.size() >= position && flags[position - 1] == '1';
}

bool TextAbove(const std::string& flags)
{
    return flags.size() >= 6 && flags[5] == 'U';
}

enum class Side { Top, Bottom, Left, Right };

// Whether an arrow at the point would cross the head of an arrow already drawn with
// another tip.
bool HeadCrossesDrawnArrow(long point, long kind, long lineStyle)
{
    const DrawingBuffers& f = Figs();
    const FigArrowEntry arrow{point, kind, lineStyle};
    for (long i = 1; i <= f.ArrowCount; ++i) {
        if (ArrowHeadsCross(arrow, f.ArrowTable[static_cast<int>(i)]))
            return true;
    }
    return false;
}

// One arrow of a distributed load, from its tail down to its tip; none where its head
// would cross the head of an arrow already drawn (the end of the load beside it).
void AddLoadArrow(double x, double tailY, double tipY)
{
    const long tail = AddPoint(x, tailY);
    const long tip = AddPoint(x, tipY);
    if (HeadCrossesDrawnArrow(tip, kArrowDown, kLoadLineStyle))
        return;
    AddSegment(tail, tip, kLoadLineStyle);
    AddArrow(tip, kArrowDown, kLoadLineStyle);
}

// The extension line from point p to point q: the one already drawn there, where the
// dimension beside shares it, else a new one. Its segment number.
long ExtensionLine(long p, long q, long lineStyle)
{
    const FigPointEntry& a = PointAt(p);
    const FigPointEntry& b = PointAt(q);
    auto same = [](const FigPointEntry& u, const FigPointEntry& v) {
        return std::fabs(u.X - v.X) < 1e-9 && std::fabs(u.Y - v.Y) < 1e-9;
    };
    const DrawingBuffers& f = Figs();
    for (long i = 1; i <= f.SegmentCount; ++i) {
        const FigSegmentEntry& s = f.SegmentTable[static_cast<int>(i)];
        const FigPointEntry& c = PointAt(s.P1);
        const FigPointEntry& d = PointAt(s.P2);
        if ((same(a, c) && same(b, d)) || (same(a, d) && same(b, c)))
            return i;
    }
    return AddSegment(p, q, lineStyle);
}

void AddDimension(Side side, long pointA, long pointB, double base, long level, const std::string& text,
                  const std::string& flags)
{
    const FigPointEntry a = PointAt(pointA);
    const FigPointEntry b = PointAt(pointB);
    const DrawingBuffers& f = Figs();
    const double g = f.ExtLineGap;
    const double step = static_cast<double>(level - 1) * f.DimPitch;
    const long lineStyle = f.CurLineStyle;
    const long textStyle = f.CurTextStyle;
    const bool horizontal = side == Side::Top || side == Side::Bottom;
    const double line = (side == Side::Top || side == Side::Right) ? base + step : base - step;
    // The gap points outwards for Top and Right, inwards for Bottom and Left.
    const double gap = (side == Side::Top || side == Side::Right) ? g : -g;

    long first = 0;
    if (horizontal) {
        first = AddPoint(a.X, a.Y + gap);
        AddPoint(a.X, line);
        AddPoint(a.X, line + gap);
        AddPoint(b.X, b.Y + gap);
        AddPoint(b.X, line);
        AddPoint(b.X, line + gap);
    } else {
        first = AddPoint(a.X + gap, a.Y);
        AddPoint(line, a.Y);
        AddPoint(line + gap, a.Y);
        AddPoint(b.X + gap, b.Y);
        AddPoint(line, b.Y);
        AddPoint(line + gap, b.Y);
    }
    const long n = first - 1;
    std::vector<long> extensionLines;
    if (FlagOn(flags, 1))
        extensionLines.push_back(ExtensionLine(n + 1, n + 3, lineStyle));
    if (FlagOn(flags, 2))
        extensionLines.push_back(ExtensionLine(n + 4, n + 6, lineStyle));
    if (FlagOn(flags, 3))
        AddSegment(n + 2, n + 5, lineStyle);
    const bool arrowA = FlagOn(flags, 4);
    const bool arrowB = FlagOn(flags, 5);
    const double along = horizontal ? b.X - a.X : b.Y - a.Y;
    if (ArrowsOutside(std::abs(along), (arrowA ? 1 : 0) + (arrowB ? 1 : 0))) {
        // Each arrow stands outside its extension line and points in, on a piece of
        // the dimension line carried past the end.
        const double tail = kArrowHeadLength + kArrowTailBeyondHead;
        auto outside = [&](long end, bool lowEnd) {
            const FigPointEntry& p = PointAt(end);
            const double d = lowEnd ? -tail : tail;
            AddSegment(end, horizontal ? AddPoint(p.X + d, p.Y) : AddPoint(p.X, p.Y + d), lineStyle);
            const long kind = horizontal ? (lowEnd ? kArrowRight : kArrowLeft) : (lowEnd ? kArrowUp : kArrowDown);
            AddUncrossedArrow(end, kind, lineStyle);
        };
        if (arrowA)
            outside(n + 2, along >= 0.0);
        if (arrowB)
            outside(n + 5, along < 0.0);
    } else {
        if (arrowA)
            AddArrow(n + 2, horizontal ? kArrowLeft : kArrowDown, lineStyle);
        if (arrowB)
            AddArrow(n + 5, horizontal ? kArrowRight : kArrowUp, lineStyle);
    }

    const double w = GetTextWidth(textStyle, text);
    const double height = GetTextHeight(textStyle);
    const double gapText = f.TextGap;
    // Where the text would be crossed or would stand too close to another text, it
    // moves beyond the far end of the piece, else beyond the near end, else one text
    // height further out from the line, else to the nearest free place, led to the
    // middle of its line.
    const double out = height + gapText;
    if (horizontal) {
        const double x = a.X + (b.X - a.X - w) / 2.0;
        const double y = TextAbove(flags) ? line + gapText : line - gapText - height;
        const long t = AddText(text, textStyle, kTextHorizontal, x, y);
        OfferOtherAnchors(t, {{std::max(a.X, b.X) + gapText, y},
                              {std::min(a.X, b.X) - gapText - w, y},
                              {x, TextAbove(flags) ? y + out : y - out}});
        SetLeadPoint(t, (a.X + b.X) / 2.0, line);
        SetOwnLines(t, extensionLines);
    } else {
        const double y = a.Y + (b.Y - a.Y - w) / 2.0;
        const double x = TextAbove(flags) ? line - gapText : line + gapText + height;
        const long t = AddText(text, textStyle, kTextVertical, x, y);
        OfferOtherAnchors(t, {{x, std::max(a.Y, b.Y) + gapText},
                              {x, std::min(a.Y, b.Y) - gapText - w},
                              {TextAbove(flags) ? x - out : x + out, y}});
        SetLeadPoint(t, line, (a.Y + b.Y) / 2.0);
        SetOwnLines(t, extensionLines);
    }
}

} // namespace

bool ArrowsOutside(double span, int arrows)
{
    return arrows > 0 && span < arrows * kArrowHeadLength + kArrowHeadsApart;
}

void AddDimensionTop(long pointA, long pointB, double base, long level, const std::string& text,
                     const std::string& flags)
{
    AddDimension(Side::Top, pointA, pointB, base, level, text, flags);
}

void AddDimensionBottom(long pointA, long pointB, double base, long level, const std::string& text,
                        const std::string& flags)
{
    AddDimension(Side::Bottom, pointA, pointB, base, level, text, flags);
}

void AddDimensionLeft(long pointA, long pointB, double base, long level, const std::string& text,
                      const std::string& flags)
{
    AddDimension(Side::Left, pointA, pointB, base, level, text, flags);
}

void AddDimensionRight(long pointA, long pointB, double base, long level, const std::string& text,
                       const std::string& flags)
{
    AddDimension(Side::Right, pointA, pointB, base, level, text, flags);
}

bool AddUncrossedArrow(long point, long kind, long lineStyle)
{
    if (HeadCrossesDrawnArrow(point, kind, lineStyle))
        return false;
    AddArrow(point, kind, lineStyle);
    return true;
}

bool AddValueArrow(long point, long kind, long lineStyle)
{
    return HeadFitsArrow({point, kind, lineStyle}) && AddUncrossedArrow(point, kind, lineStyle);
}

void AddLoadArrows(long point, double height, double length, long direction, double spacing, double angle)
{
    if (!(spacing > 0.0))
        throw FigureError("load arrow spacing must be above 0");
    const FigPointEntry p = PointAt(point);
    const double x0 = p.X;
    const double y0 = p.Y;
    const double h = height;
    const double b = length;
    if (direction > 0) {
        const double t = std::tan(angle);
        const long l1 = AddPoint(x0, y0 + h);
        const long l2 = AddPoint(x0 + b, y0 + h + b * t);
        AddSegment(l1, l2, kLoadLineStyle);
        double x = x0;
        do {
            AddLoadArrow(x, y0 + h + (x - x0) * t, y0 + (x - x0) * t);
            x += spacing;
        } while (x0 + b > x);
    } else {
        const long l1 = AddPoint(x0, y0 + h);
        const long l2 = AddPoint(x0 - b, y0 + h);
        AddSegment(l1, l2, kLoadLineStyle);
        double x = x0;
        do {
            AddLoadArrow(x, y0 + h, y0);
            x -= spacing;
        } while (x0 - b < x);
    }
}

} // namespace kelpo
