#include "tests/report/figures/figure_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace kelpo::test {

namespace {

// Two strokes whose ends lie this near (mm) touch there.
constexpr double kEndsTouch = 0.02;

std::string LineText(const DrawnLine& l)
{
    return std::string(l.Head ? "arrow head " : "line ") + PointText(l.A) + "-" + PointText(l.B);
}

double Distance(FigPointEntry p, FigPointEntry q)
{
    return std::hypot(p.X - q.X, p.Y - q.Y);
}

bool Inside(FigPointEntry p, const TextBox& b)
{
    return p.X >= b.Left && p.X <= b.Right && p.Y >= b.Bottom && p.Y <= b.Top;
}

// Whether an end of `line` near the text is free: no other plain line meets it.
bool FreeEnd(FigPointEntry end, const DrawnLine& line, const std::vector<DrawnLine>& lines)
{
    for (const DrawnLine& other : lines) {
        if (&other == &line || other.Head)
            continue;
        if (PointSegmentDistance(end, other.A, other.B) <= kEndMeets)
            return false;
    }
    return true;
}

// Whether the line is the text's own: a leader or ordinate ending near it, or the arrow
// pointing at it.
bool OwnLine(const DrawnLine& line, const DrawnText& text, const std::vector<DrawnLine>& lines)
{
    const double reach = kOwnReach + line.Width / 2;
    if (line.Head)
        return PointBoxDistance(line.Tip, text.Box) <= reach;
    for (FigPointEntry end : {line.A, line.B}) {
        if (PointBoxDistance(end, text.Box) <= reach && FreeEnd(end, line, lines))
            return true;
    }
    return false;
}

void TextGaps(const DrawnFigure& f, std::vector<FigureFault>& faults)
{
    for (std::size_t i = 0; i < f.Texts.size(); ++i) {
        for (std::size_t j = i + 1; j < f.Texts.size(); ++j) {
            const double gap = BoxDistance(f.Texts[i].Box, f.Texts[j].Box);
            if (gap < kLeastTextGap - 1e-9)
                faults.push_back({FigureRule::TextGap, "texts \"" + f.Texts[i].Text + "\" and \"" +
                                                           f.Texts[j].Text + "\" stand " + MmText(gap) +
                                                           " mm apart"});
        }
    }
}

void LinesNearTexts(const DrawnFigure& f, std::vector<FigureFault>& faults)
{
    for (const DrawnText& t : f.Texts) {
        for (const DrawnLine& l : f.Lines) {
            const TextBox& b = t.Box;
            if (LineCrossesBox(l.A.X, l.A.Y, l.B.X, l.B.Y, b, kLineTouch)) {
                faults.push_back(
                    {FigureRule::LineNearText, LineText(l) + " crosses text \"" + t.Text + "\""});
                continue;
            }
            const double gap = std::max(0.0, SegmentBoxDistance(l.A, l.B, b) - l.Width / 2);
            if (gap < kLeastLineGap - 1e-9 && !OwnLine(l, t, f.Lines))
                faults.push_back({FigureRule::LineNearText, LineText(l) + " passes " + MmText(gap) +
                                                                " mm from text \"" + t.Text + "\""});
        }
    }
}

// Counted once for each two tips, however many heads stand at them.
void CrossedHeads(const DrawnFigure& f, std::vector<FigureFault>& faults)
{
    std::vector<std::pair<FigPointEntry, FigPointEntry>> reported;
    auto known = [&reported](FigPointEntry p, FigPointEntry q) {
        for (const auto& [a, b] : reported) {
            if ((Distance(a, p) <= kSameTip && Distance(b, q) <= kSameTip) ||
                (Distance(a, q) <= kSameTip && Distance(b, p) <= kSameTip))
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < f.Lines.size(); ++i) {
        const DrawnLine& a = f.Lines[i];
        if (!a.Head)
            continue;
        for (std::size_t j = i + 1; j < f.Lines.size(); ++j) {
            const DrawnLine& b = f.Lines[j];
            if (!b.Head || Distance(a.Tip, b.Tip) <= kSameTip)
                continue;
            // Strokes that only touch at an end of each do not cross.
            const double touch =
                std::min({Distance(a.A, b.A), Distance(a.A, b.B), Distance(a.B, b.A), Distance(a.B, b.B)});
            if (touch < kEndsTouch || !SegmentsMeet(a.A, a.B, b.A, b.B) || known(a.Tip, b.Tip))
                continue;
            reported.emplace_back(a.Tip, b.Tip);
            faults.push_back({FigureRule::ArrowHeadsCross,
                              "arrow heads at " + PointText(a.Tip) + " and " + PointText(b.Tip) + " cross"});
        }
    }
}

// Whether the segment runs deeper than kLineTouch into the convex polygon (either
// winding): a leader along a piece's edge or from its corner does not enter it.
bool SegmentEntersPolygon(FigPointEntry a, FigPointEntry b, const std::vector<FigPointEntry>& polygon)
{
    return kelpo::SegmentEntersPolygon(a.X, a.Y, b.X, b.Y, polygon, kLineTouch);
}

// Whether `p` lies in the convex piece, or no farther than kInPiece outside any edge of it.
bool InPiece(FigPointEntry p, const std::vector<FigPointEntry>& piece)
{
    const auto turn = PolygonWinding(piece);
    if (!turn)
        return false;
    for (std::size_t k = 0; k < piece.size(); ++k) {
        const FigPointEntry& q = piece[k];
        const FigPointEntry& r = piece[(k + 1) % piece.size()];
        if (Distance(q, r) >= 1e-9 && DepthInsideEdge(q, r, p.X, p.Y, *turn) < -kInPiece)
            return false;
    }
    return true;
}

// How far the text's box stands from the point or ordinate `of` names.
double LeadDistance(const DrawnText& of, const TextBox& box)
{
    return of.Foot ? SegmentBoxDistance(of.Lead, *of.Foot, box) : PointBoxDistance(of.Lead, box);
}

// Whether `p` lies on the text's point or ordinate.
bool OnLead(FigPointEntry p, const DrawnText& t)
{
    return (t.Foot ? PointSegmentDistance(p, t.Lead, *t.Foot) : Distance(p, t.Lead)) <= kSameTip;
}

} // namespace

std::optional<std::pair<FigPointEntry, FigPointEntry>> LeaderOf(const DrawnLine& l, const DrawnText& t,
                                                                const std::vector<DrawnLine>& lines)
{
    if (l.Head || !t.Led)
        return std::nullopt;
    for (const auto& [start, end] : {std::pair{l.A, l.B}, std::pair{l.B, l.A}}) {
        if ((OnLead(start, t) || InPiece(start, t.Home)) &&
            PointBoxDistance(end, t.Box) <= kOwnReach + l.Width / 2 && FreeEnd(end, l, lines))
            return std::pair{start, end};
    }
    return std::nullopt;
}

namespace {

// Whether a leader joins the text to its own point or ordinate, or into its piece
// (LeaderOf), that enters no other text's piece and passes no other text's point nearer
// than kOwnReach.
bool JoinedByLeader(const DrawnText& t, const DrawnFigure& f)
{
    // A piece bordered all round by other pieces has no way out that crosses none: its
    // leader may cross one.
    std::vector<const std::vector<FigPointEntry>*> otherPieces;
    for (const DrawnText& other : f.Texts) {
        if (&other != &t && other.Home.size() >= 3)
            otherPieces.push_back(&other.Home);
    }
    const int piecesAllowed = PieceEnclosed(t.Home, otherPieces) ? 1 : 0;
    auto clear = [&](FigPointEntry from, FigPointEntry to) {
        int entered = 0;
        for (const DrawnText& other : f.Texts) {
            if (&other == &t || !other.Led || Distance(other.Lead, t.Lead) < kOnePlace)
                continue;
            // A piece's corner is no other point to its own number's leader.
            const bool ownCorner = std::any_of(t.Home.begin(), t.Home.end(), [&](FigPointEntry corner) {
                return Distance(corner, other.Lead) <= kSameTip;
            });
            if (!ownCorner && PointSegmentDistance(other.Lead, from, to) < kOwnReach)
                return false;
            if (SegmentEntersPolygon(from, to, other.Home) && ++entered > piecesAllowed)
                return false;
        }
        return true;
    };
    return std::any_of(f.Lines.begin(), f.Lines.end(), [&](const DrawnLine& l) {
        const auto leader = LeaderOf(l, t, f.Lines);
        return leader && clear(leader->first, leader->second);
    });
}

void LabelsByOwnPoints(const DrawnFigure& f, std::vector<FigureFault>& faults)
{
    for (const DrawnText& t : f.Texts) {
        if (!t.Led || BoxInsidePolygon(t.Box, t.Home) || JoinedByLeader(t, f))
            continue;
        const double own = LeadDistance(t, t.Box);
        for (const DrawnText& other : f.Texts) {
            // A point whose label reads the same cannot be taken for the wrong one.
            if (!other.Led || Distance(other.Lead, t.Lead) < kOnePlace || other.Text == t.Text)
                continue;
            const double near = LeadDistance(other, t.Box);
            if (near < own - 1e-9)
                faults.push_back({FigureRule::LabelByOwnPoint,
                                  "text \"" + t.Text + "\" stands " + MmText(near) + " mm from the point " +
                                      PointText(other.Lead) + " of \"" + other.Text + "\" but " +
                                      MmText(own) + " mm from its own " + PointText(t.Lead)});
        }
    }
}

} // namespace

std::string MmText(double v)
{
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    return std::string(buffer, r.ptr);
}

std::string PointText(FigPointEntry p)
{
    return "(" + MmText(p.X) + ", " + MmText(p.Y) + ")";
}

const char* RuleName(FigureRule rule)
{
    switch (rule) {
    case FigureRule::Unread:
        return "unread";
    case FigureRule::TextGap:
        return "text-text";
    case FigureRule::LineNearText:
        return "text-line";
    case FigureRule::ArrowHeadsCross:
        return "arrow-arrow";
    case FigureRule::LabelByOwnPoint:
        return "own-point";
    case FigureRule::Frame:
        return "frame";
    case FigureRule::HeadOverLine:
        return "head-line";
    case FigureRule::DoubleLine:
        return "double-line";
    case FigureRule::ValuesRunTogether:
        return "values-run-together";
    case FigureRule::NumberOutsidePiece:
        return "number-outside";
    }
    return "?";
}

double PointSegmentDistance(FigPointEntry p, FigPointEntry a, FigPointEntry b)
{
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return Distance(p, {a.X + t * dx, a.Y + t * dy});
}

double PointBoxDistance(FigPointEntry p, const TextBox& box)
{
    return Distance(p, NearestOnBox(box, p.X, p.Y));
}

bool SegmentsMeet(FigPointEntry a, FigPointEntry b, FigPointEntry c, FigPointEntry d)
{
    auto cross = [](FigPointEntry o, FigPointEntry p, FigPointEntry q) {
        return (p.X - o.X) * (q.Y - o.Y) - (p.Y - o.Y) * (q.X - o.X);
    };
    auto sign = [](double v) { return std::fabs(v) < 1e-12 ? 0 : (v > 0 ? 1 : -1); };
    auto within = [](FigPointEntry p, FigPointEntry q, FigPointEntry r) { // r on segment p-q, collinear
        return std::min(p.X, q.X) - 1e-12 <= r.X && r.X <= std::max(p.X, q.X) + 1e-12 &&
               std::min(p.Y, q.Y) - 1e-12 <= r.Y && r.Y <= std::max(p.Y, q.Y) + 1e-12;
    };
    const int d1 = sign(cross(c, d, a));
    const int d2 = sign(cross(c, d, b));
    const int d3 = sign(cross(a, b, c));
    const int d4 = sign(cross(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
           (d4 == 0 && within(a, b, d));
}

double SegmentBoxDistance(FigPointEntry a, FigPointEntry b, const TextBox& box)
{
    if (Inside(a, box) || Inside(b, box))
        return 0.0;
    const FigPointEntry corners[4] = {
        {box.Left, box.Bottom}, {box.Right, box.Bottom}, {box.Right, box.Top}, {box.Left, box.Top}};
    double best = std::min(PointBoxDistance(a, box), PointBoxDistance(b, box));
    for (int k = 0; k < 4; ++k) {
        if (SegmentsMeet(a, b, corners[k], corners[(k + 1) % 4]))
            return 0.0;
        best = std::min(best, PointSegmentDistance(corners[k], a, b));
    }
    return best;
}

std::vector<FigureFault> LegibilityFaults(const DrawnFigure& figure)
{
    std::vector<FigureFault> faults;
    TextGaps(figure, faults);
    LinesNearTexts(figure, faults);
    CrossedHeads(figure, faults);
    LabelsByOwnPoints(figure, faults);
    HeadsOverLines(figure, faults);
    LeadersBesideLines(figure, faults);
    ValuesRunTogether(figure, faults);
    NumbersOutsidePieces(figure, faults);
    return faults;
}

} // namespace kelpo::test
