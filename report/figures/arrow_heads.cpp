#include "report/figures/arrow_heads.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "report/figures/text_geometry.h"

namespace kelpo {

std::vector<std::pair<FigPointEntry, FigPointEntry>> ArrowHeadStrokes(const FigArrowEntry& a)
{
    const FigPointEntry& tip = PointAt(a.Point);
    const double l = kArrowHeadLength;
    const double w = kArrowHeadHalfWidth;
    double back[2][2] = {};
    switch (a.Kind) {
    case kArrowUp:
        back[0][0] = -w, back[0][1] = -l, back[1][0] = w, back[1][1] = -l;
        break;
    case kArrowRight:
        back[0][0] = -l, back[0][1] = -w, back[1][0] = -l, back[1][1] = w;
        break;
    case kArrowDown:
        back[0][0] = -w, back[0][1] = l, back[1][0] = w, back[1][1] = l;
        break;
    case kArrowLeft:
        back[0][0] = l, back[0][1] = -w, back[1][0] = l, back[1][1] = w;
        break;
    default:
        return {}; // the preview program draws no head
    }
    std::vector<std::pair<FigPointEntry, FigPointEntry>> strokes;
    for (const auto& c : back)
        strokes.emplace_back(tip, FigPointEntry{tip.X + c[0], tip.Y + c[1]});
    return strokes;
}

namespace {

// Segments this near (mm) meet; directions less than this apart (the sine of 3 degrees)
// are parallel.
constexpr double kMeet = 0.05;
constexpr double kParallel = 0.0523;

double Distance(const FigPointEntry& p, const FigPointEntry& q)
{
    return std::hypot(p.X - q.X, p.Y - q.Y);
}

double PointToSegment(const FigPointEntry& p, const FigPointEntry& a, const FigPointEntry& b)
{
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

// Whether the point lies within kMeet of the segment from a to b (its bounds first).
bool Meets(const FigPointEntry& e, const FigPointEntry& a, const FigPointEntry& b)
{
    if (e.X < std::min(a.X, b.X) - kMeet || e.X > std::max(a.X, b.X) + kMeet ||
        e.Y < std::min(a.Y, b.Y) - kMeet || e.Y > std::max(a.Y, b.Y) + kMeet)
        return false;
    return PointToSegment(e, a, b) <= kMeet;
}

// The shortest distance between two segments.
double SegmentToSegment(const FigPointEntry& a1, const FigPointEntry& a2, const FigPointEntry& b1,
                        const FigPointEntry& b2)
{
    if (SegmentsCross(a1, a2, b1, b2))
        return 0.0;
    return std::min({PointToSegment(a1, b1, b2), PointToSegment(a2, b1, b2), PointToSegment(b1, a1, a2),
                     PointToSegment(b2, a1, a2)});
}

// The unit direction from the tip into the head.
std::optional<FigPointEntry> HeadAxis(const FigArrowEntry& a)
{
    const auto strokes = ArrowHeadStrokes(a);
    if (strokes.size() != 2)
        return std::nullopt;
    const FigPointEntry& tip = strokes[0].first;
    const double x = strokes[0].second.X + strokes[1].second.X - 2.0 * tip.X;
    const double y = strokes[0].second.Y + strokes[1].second.Y - 2.0 * tip.Y;
    const double l = std::hypot(x, y);
    return FigPointEntry{x / l, y / l};
}

} // namespace

ArrowShaft ShaftOf(const FigArrowEntry& a)
{
    ArrowShaft shaft;
    const auto axis = HeadAxis(a);
    if (!axis)
        return shaft;
    const FigPointEntry tip = PointAt(a.Point);
    const DrawingBuffers& f = Figs();
    // The segments along the axis through the tip, with where they begin and end along it.
    struct Along {
        long Segment;
        double From, To;
    };
    std::vector<Along> along;
    auto off = [&](const FigPointEntry& e) {
        return std::fabs((e.X - tip.X) * axis->Y - (e.Y - tip.Y) * axis->X);
    };
    for (long i = 1; i <= f.SegmentCount; ++i) {
        const FigSegmentEntry& s = f.SegmentTable[static_cast<int>(i)];
        const FigPointEntry& p = PointAt(s.P1);
        const FigPointEntry& q = PointAt(s.P2);
        if (off(p) > kMeet || off(q) > kMeet)
            continue;
        const double length = Distance(p, q);
        if (length <= 0.0 || std::fabs(((q.X - p.X) * axis->Y - (q.Y - p.Y) * axis->X) / length) > kParallel)
            continue;
        const double pa = (p.X - tip.X) * axis->X + (p.Y - tip.Y) * axis->Y;
        const double pb = (q.X - tip.X) * axis->X + (q.Y - tip.Y) * axis->Y;
        along.push_back({i, std::min(pa, pb), std::max(pa, pb)});
    }
    for (;;) {
        const Along* next = nullptr;
        for (const Along& s : along) {
            if (std::find(shaft.Members.begin(), shaft.Members.end(), s.Segment) != shaft.Members.end())
                continue;
            // It begins where the shaft so far ends and reaches on.
            if (s.From > shaft.Length + kMeet || s.To <= shaft.Length + 1e-9 || s.From < -kMeet)
                continue;
            if (next == nullptr || s.To > next->To)
                next = &s;
        }
        if (next == nullptr)
            return shaft;
        shaft.Length = next->To;
        shaft.Members.push_back(next->Segment);
        const FigSegmentEntry& s = f.SegmentTable[static_cast<int>(next->Segment)];
        for (const long e : {s.P1, s.P2}) {
            if (Distance(PointAt(e), tip) > kMeet)
                shaft.Ends.push_back(PointAt(e));
        }
    }
}

bool HeadFitsArrow(const FigArrowEntry& a)
{
    const auto strokes = ArrowHeadStrokes(a);
    if (strokes.empty())
        return true;
    const ArrowShaft shaft = ShaftOf(a);
    if (shaft.Members.empty())
        return true; // a mark of its own, on no line
    if (shaft.Length < kArrowHeadLength + kHeadClear)
        return false;
    const FigPointEntry tip = PointAt(a.Point);
    const DrawingBuffers& f = Figs();
    auto ends = [&](long i) {
        const FigSegmentEntry& s = f.SegmentTable[static_cast<int>(i)];
        return std::pair<FigPointEntry, FigPointEntry>{PointAt(s.P1), PointAt(s.P2)};
    };
    auto isShaft = [&](long i) {
        return std::find(shaft.Members.begin(), shaft.Members.end(), i) != shaft.Members.end();
    };
    auto clearOfHead = [&](const FigPointEntry& p, const FigPointEntry& q) {
        for (const auto& [from, to] : strokes) {
            if (SegmentToSegment(from, to, p, q) < kHeadClear)
                return false;
        }
        return true;
    };
    // The lines that meet the shaft's far ends (the load line, the edge of a band) keep
    // clear of the head. Lines through the tip are the base line or an extension line,
    // which the head rests on.
    // A line that ends where the shaft ends leads on to the next line of the load at its
    // other end: the next ordinate of a band narrower than the head keeps clear too.
    std::vector<FigPointEntry> nextEnds;
    auto at = [](const FigPointEntry& a, const FigPointEntry& b) { return Distance(a, b) <= kMeet; };
    for (long i = 1; i <= f.SegmentCount; ++i) {
        if (isShaft(i))
            continue;
        const auto [p, q] = ends(i);
        if (!std::any_of(shaft.Ends.begin(), shaft.Ends.end(),
                         [&](const FigPointEntry& e) { return Meets(e, p, q); }))
            continue;
        if (PointToSegment(tip, p, q) <= kMeet)
            continue;
        if (!clearOfHead(p, q))
            return false;
        for (const FigPointEntry& e : shaft.Ends) {
            if (at(e, p) && !at(q, tip))
                nextEnds.push_back(q);
            else if (at(e, q) && !at(p, tip))
                nextEnds.push_back(p);
        }
    }
    if (nextEnds.empty())
        return true;
    for (long i = 1; i <= f.SegmentCount; ++i) {
        if (isShaft(i))
            continue;
        const auto [p, q] = ends(i);
        if (!std::any_of(nextEnds.begin(), nextEnds.end(),
                         [&](const FigPointEntry& e) { return at(e, p) || at(e, q); }))
            continue;
        if (PointToSegment(tip, p, q) <= kMeet)
            continue;
        if (!clearOfHead(p, q))
            return false;
    }
    return true;
}

std::optional<FigPointEntry> ArrowTail(const FigArrowEntry& a)
{
    const auto axis = HeadAxis(a);
    const ArrowShaft shaft = ShaftOf(a);
    if (!axis || shaft.Members.empty())
        return std::nullopt;
    const FigPointEntry& tip = PointAt(a.Point);
    const FigPointEntry end{tip.X + axis->X * shaft.Length, tip.Y + axis->Y * shaft.Length};
    // The arrow on a line that runs on past its tip: a dimension's outside arrow.
    const FigArrowEntry back{a.Point,
                             a.Kind == kArrowUp     ? kArrowDown
                             : a.Kind == kArrowDown ? kArrowUp
                             : a.Kind == kArrowLeft ? kArrowRight
                                                    : kArrowLeft,
                             a.LineStyle};
    if (ShaftOf(back).Members.empty())
        return std::nullopt;
    const DrawingBuffers& f = Figs();
    for (long i = 1; i <= f.SegmentCount; ++i) {
        const FigSegmentEntry& s = f.SegmentTable[static_cast<int>(i)];
        if (Meets(end, PointAt(s.P1), PointAt(s.P2)) &&
            std::find(shaft.Members.begin(), shaft.Members.end(), i) == shaft.Members.end())
            return std::nullopt;
    }
    return end;
}

void DropHeadsThatDoNotFit()
{
    DrawingBuffers& f = Figs();
    long kept = 0;
    for (long i = 1; i <= f.ArrowCount; ++i) {
        const FigArrowEntry a = f.ArrowTable[static_cast<int>(i)];
        if (HeadFitsArrow(a))
            f.ArrowTable[static_cast<int>(++kept)] = a;
    }
    f.ArrowCount = kept;
}

bool ArrowHeadsCross(const FigArrowEntry& a, const FigArrowEntry& b)
{
    const FigPointEntry& tipA = PointAt(a.Point);
    const FigPointEntry& tipB = PointAt(b.Point);
    if (std::hypot(tipA.X - tipB.X, tipA.Y - tipB.Y) < kDistinctTips)
        return false;
    for (const auto& [a1, a2] : ArrowHeadStrokes(a))
        for (const auto& [b1, b2] : ArrowHeadStrokes(b))
            if (SegmentsCross(a1, a2, b1, b2))
                return true;
    return false;
}

} // namespace kelpo
