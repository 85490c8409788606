// Rules 6 to 8 of figure_rules.h: what a checking engineer reads wrongly although no
// text touches a line: an arrow head longer than its arrow or over its own load's lines,
// a leader that prints as a double line beside a parallel line, and a value moved off
// its span that runs together with its neighbour's.
#include "tests/report/figures/figure_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "report/figures/settling_drawing.h"

namespace kelpo::test {

namespace {

double Distance(FigPointEntry p, FigPointEntry q)
{
    return std::hypot(p.X - q.X, p.Y - q.Y);
}

double Dot(FigPointEntry a, FigPointEntry b)
{
    return a.X * b.X + a.Y * b.Y;
}

double Cross(FigPointEntry a, FigPointEntry b)
{
    return a.X * b.Y - a.Y * b.X;
}

FigPointEntry Minus(FigPointEntry a, FigPointEntry b)
{
    return {a.X - b.X, a.Y - b.Y};
}

FigPointEntry Unit(FigPointEntry v)
{
    const double l = std::hypot(v.X, v.Y);
    return l > 0 ? FigPointEntry{v.X / l, v.Y / l} : FigPointEntry{0, 0};
}

double Length(const DrawnLine& l)
{
    return Distance(l.A, l.B);
}

// Lines this near (mm) meet; lines whose directions differ by less than this (degrees)
// are parallel.
constexpr double kMeet = 0.05;
const double kParallel = std::sin(3.0 * std::numbers::pi / 180.0);

// ---- Rule 6: arrow heads ----

struct Head {
    FigPointEntry Tip;
    FigPointEntry Axis;  // from the tip into the head
    double Length = 0.0; // along the axis
    const DrawnLine* Strokes[2] = {nullptr, nullptr};
};

FigPointEntry FarEnd(const DrawnLine& stroke, FigPointEntry tip)
{
    return Distance(stroke.A, tip) <= Distance(stroke.B, tip) ? stroke.B : stroke.A;
}

// The heads among the strokes: two strokes from one tip, of one length (within 5 %),
// opening 20 to 60 degrees; a head drawn twice counts once.
std::vector<Head> HeadsOf(const DrawnFigure& f)
{
    std::vector<Head> heads;
    for (std::size_t i = 0; i < f.Lines.size(); ++i) {
        const DrawnLine& s = f.Lines[i];
        if (!s.Head)
            continue;
        for (std::size_t j = i + 1; j < f.Lines.size(); ++j) {
            const DrawnLine& t = f.Lines[j];
            if (!t.Head || Distance(s.Tip, t.Tip) > 0.01)
                continue;
            const FigPointEntry tip = s.Tip;
            const FigPointEntry a = FarEnd(s, tip);
            const FigPointEntry b = FarEnd(t, tip);
            const double la = Distance(a, tip);
            const double lb = Distance(b, tip);
            if (la <= 0 || lb <= 0 || std::fabs(la - lb) > 0.05 * std::max(la, lb))
                continue;
            const double opening =
                std::acos(std::clamp(Dot(Minus(a, tip), Minus(b, tip)) / (la * lb), -1.0, 1.0)) * 180.0 /
                std::numbers::pi;
            if (opening < 20.0 || opening > 60.0)
                continue;
            Head h;
            h.Tip = tip;
            h.Axis = Unit(
                {Minus(a, tip).X / la + Minus(b, tip).X / lb, Minus(a, tip).Y / la + Minus(b, tip).Y / lb});
            h.Length = std::max(Dot(Minus(a, tip), h.Axis), Dot(Minus(b, tip), h.Axis));
            h.Strokes[0] = &s;
            h.Strokes[1] = &t;
            const bool known = std::any_of(heads.begin(), heads.end(), [&](const Head& o) {
                return Distance(o.Tip, h.Tip) <= 0.01 && Dot(o.Axis, h.Axis) > 0.999;
            });
            if (!known)
                heads.push_back(h);
        }
    }
    return heads;
}

struct Shaft {
    double Length = 0.0;
    std::vector<const DrawnLine*> Members;
    std::vector<FigPointEntry> Nodes; // the members' ends but the tip
};

// The shaft of a head: the plain lines along its axis from its tip into the head's
// direction, each continuing the one before; with `bridge`, a line that begins within
// that far of the tip continues it too (a line the head lies over reads as its arrow).
Shaft ShaftOf(const Head& h, const DrawnFigure& f, double bridge)
{
    Shaft shaft;
    for (;;) {
        const double reach = std::max(shaft.Length, bridge) + kMeet;
        const DrawnLine* next = nullptr;
        double nextEnd = 0.0;
        for (const DrawnLine& x : f.Lines) {
            if (x.Head || Length(x) <= 0 ||
                std::find(shaft.Members.begin(), shaft.Members.end(), &x) != shaft.Members.end())
                continue;
            const FigPointEntry v = Unit(Minus(x.B, x.A));
            if (std::fabs(Cross(v, h.Axis)) > kParallel)
                continue;
            const double pa = Dot(Minus(x.A, h.Tip), h.Axis);
            const double pb = Dot(Minus(x.B, h.Tip), h.Axis);
            const double lo = std::min(pa, pb);
            const double hi = std::max(pa, pb);
            // Its near end, or its point at the tip, on the axis through the tip.
            FigPointEntry near = pa <= pb ? x.A : x.B;
            if (lo < 0) {
                const double t =
                    std::clamp(Dot(Minus(h.Tip, x.A), Minus(x.B, x.A)) / (Length(x) * Length(x)), 0.0, 1.0);
                near = {x.A.X + t * (x.B.X - x.A.X), x.A.Y + t * (x.B.Y - x.A.Y)};
            }
            if (std::fabs(Cross(Minus(near, h.Tip), h.Axis)) > kMeet + std::max(lo, 0.0) * kParallel)
                continue;
            if (lo > reach || hi <= shaft.Length + kMeet)
                continue;
            if (lo > shaft.Length + kMeet && lo > bridge + kMeet)
                continue;
            if (lo < -kMeet && shaft.Length == 0.0 && hi <= kMeet)
                continue;
            if (next == nullptr || hi > nextEnd) {
                next = &x;
                nextEnd = hi;
            }
        }
        if (next == nullptr)
            return shaft;
        shaft.Length = nextEnd;
        shaft.Members.push_back(next);
        for (FigPointEntry e : {next->A, next->B}) {
            if (Distance(e, h.Tip) > kMeet)
                shaft.Nodes.push_back(e);
        }
    }
}

// How far along the head's axis the stroke from the tip to `end` meets the line `x`:
// where their centre lines cross, else the farthest point of the stroke within `reach`
// of x's centre line; nothing where they do not meet.
std::optional<double> TouchAlongAxis(const Head& h, FigPointEntry end, const DrawnLine& x, double reach)
{
    const FigPointEntry d1 = Minus(end, h.Tip);
    const FigPointEntry d2 = Minus(x.B, x.A);
    const double l1 = std::hypot(d1.X, d1.Y);
    const double l2 = std::hypot(d2.X, d2.Y);
    if (l1 <= 0)
        return std::nullopt;
    const double den = Cross(d1, d2);
    if (l2 > 0 && std::fabs(den) > 1e-3 * l1 * l2 && SegmentsMeet(h.Tip, end, x.A, x.B)) {
        const double k = std::clamp(Cross(Minus(x.A, h.Tip), d2) / den, 0.0, 1.0);
        return Dot({d1.X * k, d1.Y * k}, h.Axis);
    }
    const int n = std::max(2, static_cast<int>(l1 / 0.02));
    for (int i = n; i >= 0; --i) {
        const FigPointEntry p{h.Tip.X + d1.X * i / n, h.Tip.Y + d1.Y * i / n};
        if (PointSegmentDistance(p, x.A, x.B) <= reach)
            return Dot(Minus(p, h.Tip), h.Axis);
    }
    return std::nullopt;
}

} // namespace

std::vector<FigPointEntry> ArrowTails(const DrawnFigure& f)
{
    std::vector<FigPointEntry> tails;
    for (const Head& h : HeadsOf(f)) {
        const Shaft shaft = ShaftOf(h, f, 0.0);
        if (shaft.Members.empty())
            continue;
        // Only an arrow on a line that runs on past its tip: a dimension's outside arrow.
        Head back = h;
        back.Axis = {-h.Axis.X, -h.Axis.Y};
        if (ShaftOf(back, f, 0.0).Members.empty())
            continue;
        const FigPointEntry end{h.Tip.X + h.Axis.X * shaft.Length, h.Tip.Y + h.Axis.Y * shaft.Length};
        const bool free = std::none_of(f.Lines.begin(), f.Lines.end(), [&](const DrawnLine& l) {
            return !l.Head &&
                   std::find(shaft.Members.begin(), shaft.Members.end(), &l) == shaft.Members.end() &&
                   PointSegmentDistance(end, l.A, l.B) <= kMeet;
        });
        if (free)
            tails.push_back(end);
    }
    return tails;
}

void HeadsOverLines(const DrawnFigure& f, std::vector<FigureFault>& faults)
{
    for (const Head& h : HeadsOf(f)) {
        const Shaft shaft = ShaftOf(h, f, 0.0);
        if (shaft.Members.empty())
            continue;
        const double visible = ShaftOf(h, f, h.Length).Length;
        std::string what;
        if (visible < h.Length - kHeadPastArrow)
            what = "is " + MmText(h.Length) + " mm long on an arrow of " + MmText(visible) + " mm";
        for (const DrawnLine& x : f.Lines) {
            if (x.Head || std::find(shaft.Members.begin(), shaft.Members.end(), &x) != shaft.Members.end())
                continue;
            const double strokeWidth = h.Strokes[0]->Width;
            if (PointSegmentDistance(h.Tip, x.A, x.B) <= (x.Width + strokeWidth) / 2 + kMeet)
                continue; // through the tip: an extension line, the base line
            const bool attached =
                std::any_of(shaft.Nodes.begin(), shaft.Nodes.end(), [&](FigPointEntry node) {
                    return PointSegmentDistance(node, x.A, x.B) <= kMeet + x.Width / 2;
                });
            if (!attached)
                continue;
            bool over = false;
            for (const DrawnLine* stroke : h.Strokes) {
                const auto at = TouchAlongAxis(h, FarEnd(*stroke, h.Tip), x, std::max(x.Width / 2, 0.02));
                over = over || (at && *at > kHeadTipZone);
            }
            if (over) {
                what += std::string(what.empty() ? "" : ", and ") + "lies over the line " + PointText(x.A) +
                        "-" + PointText(x.B) + " at its arrow's end";
                break;
            }
        }
        if (!what.empty())
            faults.push_back({FigureRule::HeadOverLine, "arrow head at " + PointText(h.Tip) + " " + what});
    }
}

void LeadersBesideLines(const DrawnFigure& f, std::vector<FigureFault>& faults)
{
    for (const DrawnText& t : f.Texts) {
        for (const DrawnLine& a : f.Lines) {
            if (a.Dashed || a.Width > 0.15 || Length(a) <= kDoubleLineRun || !LeaderOf(a, t, f.Lines))
                continue;
            for (const DrawnLine& b : f.Lines) {
                if (&b == &a)
                    continue;
                const ParallelStretch run = ParallelRun(
                    a.A, a.B, b.A, b.B, std::max((a.Width + b.Width) / 2, kMeet), kDoubleLineGap, kParallel);
                if (run.Length > kDoubleLineRun) {
                    faults.push_back(
                        {FigureRule::DoubleLine, "the leader " + PointText(a.A) + "-" + PointText(a.B) +
                                                     " of \"" + t.Text + "\" runs " + MmText(run.Spacing) +
                                                     " mm beside the line " + PointText(b.A) + "-" +
                                                     PointText(b.B) + " for " + MmText(run.Length) + " mm"});
                    break;
                }
            }
        }
    }
}

namespace {

// ---- Rule 8: values run together ----

// A text's frame: along its reading direction, and down from its baseline (a vertical
// text reads upwards, its foot to the right).
struct TextFrame {
    FigPointEntry Along;
    FigPointEntry Down;
    double From, To; // along
    double Foot;     // the box's edge on the down side, along Down
    double Height;   // across
};

TextFrame FrameOf(const DrawnText& t)
{
    const TextBox& b = t.Box;
    if (t.Vertical)
        return {{0, 1}, {1, 0}, b.Bottom, b.Top, b.Right, b.Right - b.Left};
    return {{1, 0}, {0, -1}, b.Left, b.Right, -b.Bottom, b.Top - b.Bottom};
}

// The span of the dimension line under a value: the line parallel to the text 0 to 3 mm
// below its foot that reaches under its middle, and the nearest ticks on it either side
// of the middle (arrow tips on the line, lines across it). The middle and the span's
// ends, along the text; nothing where there is no such line or no tick on a side.
struct Span {
    double Middle, From, To;
};

std::optional<Span> SpanUnder(const DrawnText& t, const DrawnFigure& f)
{
    const TextFrame fr = FrameOf(t);
    const double middle = (fr.From + fr.To) / 2;
    const DrawnLine* dim = nullptr;
    double dimOffset = 0.0;
    for (const DrawnLine& x : f.Lines) {
        if (x.Head || x.Dashed || Length(x) <= 0)
            continue;
        if (std::fabs(Cross(Unit(Minus(x.B, x.A)), fr.Along)) > std::sin(2.0 * std::numbers::pi / 180.0))
            continue;
        const double offset = Dot(x.A, fr.Down) - fr.Foot; // below the foot
        if (offset < -0.3 || offset > 3.0)
            continue;
        const double a = Dot(x.A, fr.Along);
        const double b = Dot(x.B, fr.Along);
        if (middle < std::min(a, b) - kMeet || middle > std::max(a, b) + kMeet)
            continue;
        if (dim == nullptr || offset < dimOffset) {
            dim = &x;
            dimOffset = offset;
        }
    }
    if (dim == nullptr)
        return std::nullopt;
    const double level = Dot(dim->A, fr.Down);
    std::vector<double> ticks;
    for (const DrawnLine& x : f.Lines) {
        if (x.Head) {
            if (std::fabs(Dot(x.Tip, fr.Down) - level) <= 0.15)
                ticks.push_back(Dot(x.Tip, fr.Along));
            continue;
        }
        if (Length(x) <= 0 || std::fabs(Dot(Unit(Minus(x.B, x.A)), fr.Down)) < std::cos(std::numbers::pi / 4))
            continue; // not across the dimension line
        const double h0 = Dot(x.A, fr.Down) - level;
        const double h1 = Dot(x.B, fr.Down) - level;
        if (std::min(h0, h1) > 0.15 || std::max(h0, h1) < -0.15 || std::fabs(h1 - h0) < 1e-9)
            continue;
        const double k = std::clamp(-h0 / (h1 - h0), 0.0, 1.0);
        ticks.push_back(Dot({x.A.X + (x.B.X - x.A.X) * k, x.A.Y + (x.B.Y - x.A.Y) * k}, fr.Along));
    }
    double from = -INFINITY;
    double to = INFINITY;
    for (double tick : ticks) {
        if (tick < middle)
            from = std::max(from, tick);
        else if (tick > middle)
            to = std::min(to, tick);
    }
    if (!std::isfinite(from) || !std::isfinite(to))
        return std::nullopt;
    return Span{middle, from, to};
}

bool Centred(const Span& s)
{
    return std::fabs(s.Middle - (s.From + s.To) / 2) <= std::max(0.5, 0.2 * (s.To - s.From));
}

} // namespace

void ValuesRunTogether(const DrawnFigure& f, std::vector<FigureFault>& faults)
{
    std::vector<const DrawnText*> numbers;
    for (const DrawnText& t : f.Texts) {
        if (ReadsAsNumber(t.Text))
            numbers.push_back(&t);
    }
    for (const DrawnText* a : numbers) {
        const TextFrame fa = FrameOf(*a);
        // The next value on its line after it.
        const DrawnText* next = nullptr;
        double nextFrom = 0.0;
        for (const DrawnText* b : numbers) {
            if (b == a || b->Vertical != a->Vertical)
                continue;
            const TextFrame fb = FrameOf(*b);
            const double em = std::max(fa.Height, fb.Height);
            if (std::fabs(fa.Height - fb.Height) > 0.05 * em || std::fabs(fa.Foot - fb.Foot) > 0.1 * em ||
                fb.From < fa.To)
                continue;
            if (next == nullptr || fb.From < nextFrom) {
                next = b;
                nextFrom = fb.From;
            }
        }
        if (next == nullptr)
            continue;
        const double gap = nextFrom - fa.To;
        if (gap < kLeastTextGap || gap >= kValuesApart * std::max(fa.Height, FrameOf(*next).Height))
            continue;
        const auto sa = SpanUnder(*a, f);
        const auto sb = SpanUnder(*next, f);
        if (!sa || !sb || std::fabs(sa->From - sb->From) > kMeet || std::fabs(sa->To - sb->To) > kMeet)
            continue;
        if (Centred(*sa) && Centred(*sb))
            continue;
        faults.push_back({FigureRule::ValuesRunTogether,
                          "values \"" + a->Text + "\" and \"" + next->Text + "\" stand " + MmText(gap) +
                              " mm apart over one span of their dimension line"});
    }
}

} // namespace kelpo::test
