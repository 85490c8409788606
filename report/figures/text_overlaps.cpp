#include "report/figures/text_overlaps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "report/figures/cell_index.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_file.h"

namespace kelpo {

namespace {

// After the places its figure offers, a text that must move tries its own anchor moved
// in steps (mm), nearest first, fine close by and coarser farther out, this far at most.
constexpr double kSearchRadius = 30.0;

struct Line {
    double X1, Y1, X2, Y2;
    double Left, Bottom, Right, Top; // bounding box
};

Line MakeLine(double x1, double y1, double x2, double y2)
{
    return {x1, y1, x2, y2, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// A leader keeps this far (mm) from the points other texts name: 0.5 mm, and a little
// for the rounding of the coordinates in the file.
constexpr double kLeaderPointClearance = 0.5 + 0.03;

double PointToSegment(double x, double y, const Line& l)
{
    const double dx = l.X2 - l.X1;
    const double dy = l.Y2 - l.Y1;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((x - l.X1) * dx + (y - l.Y1) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (l.X1 + t * dx), y - (l.Y1 + t * dy));
}

// What a text names: a point, or an ordinate from its end to its foot.
struct Lead {
    FigPointEntry End;
    FigPointEntry Foot;
};

Lead LeadOf(const FigTextEntry& e)
{
    return {{e.LeadX, e.LeadY}, {e.LeadX2, e.LeadY2}};
}

double LeadToBox(const Lead& l, const TextBox& b)
{
    return SegmentToBox(b, l.End.X, l.End.Y, l.Foot.X, l.Foot.Y);
}

// A piece's number that stands outside its piece is led to a point this far (mm) inside
// it from its edge, towards the piece's point, or to the piece's point where that is
// nearer.
constexpr double kPieceInset = 1.0;
// Around each corner of its piece, a piece's number looks for a place this far (mm).
constexpr double kCornerSearchRadius = 25.0;

// Towards `point` from `from`, kPieceInset or half the way, whichever is shorter.
FigPointEntry Inset(const FigPointEntry& from, const FigPointEntry& point)
{
    const double length = std::hypot(point.X - from.X, point.Y - from.Y);
    if (length <= 0.0)
        return point;
    const double t = std::min(kPieceInset / length, 0.5);
    return {from.X + t * (point.X - from.X), from.Y + t * (point.Y - from.Y)};
}

// Just inside the middle of a piece's edge from `a` to `b`: kEdgeInset in from it,
// square to it, where the piece is that deep there. A leader from there leaves the
// piece low along that edge, past the tips of the pieces that meet it at the edge's
// ends.
constexpr double kEdgeInset = 0.3;
std::optional<FigPointEntry> InFromEdge(const FigPointEntry& a, const FigPointEntry& b,
                                        const std::vector<FigPointEntry>& piece, const FigPointEntry& point)
{
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    if (length <= 2.0 * kEdgeInset)
        return std::nullopt;
    const FigPointEntry middle{(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0};
    double nx = -(b.Y - a.Y) / length;
    double ny = (b.X - a.X) / length;
    if (nx * (point.X - middle.X) + ny * (point.Y - middle.Y) < 0.0)
        nx = -nx, ny = -ny;
    const FigPointEntry in{middle.X + nx * kEdgeInset, middle.Y + ny * kEdgeInset};
    if (!BoxInsidePolygon({in.X, in.Y, in.X, in.Y}, piece))
        return std::nullopt;
    return in;
}

// Other places inside a piece where the leader of its number may start, for a way out
// of the piece through another edge: the piece's point, and in from its corners and
// from the middles of its edges; apart, just inside those middles (a leader from there
// ends close to the edge, so it serves only where no other place has a leader).
struct PieceStarts {
    std::vector<FigPointEntry> Inside;
    std::vector<FigPointEntry> ByEdges;
};
PieceStarts PieceLeaderStarts(const std::vector<FigPointEntry>& piece, const FigPointEntry& point)
{
    PieceStarts starts{{point}, {}};
    for (std::size_t k = 0; k < piece.size(); ++k) {
        const FigPointEntry& a = piece[k];
        const FigPointEntry& b = piece[(k + 1) % piece.size()];
        starts.Inside.push_back(Inset(a, point));
        starts.Inside.push_back(Inset({(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0}, point));
        if (const auto in = InFromEdge(a, b, piece, point))
            starts.ByEdges.push_back(*in);
    }
    return starts;
}

// Where the leader of a piece's number standing at `box` starts first: in from the
// piece's edge nearest the box.
FigPointEntry PieceLeaderStart(const std::vector<FigPointEntry>& piece, const FigPointEntry& point,
                               const TextBox& box)
{
    FigPointEntry edge = point;
    double least = INFINITY;
    for (std::size_t k = 0; k < piece.size(); ++k) {
        const FigPointEntry& a = piece[k];
        const FigPointEntry& b = piece[(k + 1) % piece.size()];
        const auto [onEdge, onBox] = NearestSegmentAndBox(a.X, a.Y, b.X, b.Y, box);
        const double d = std::hypot(onEdge.X - onBox.X, onEdge.Y - onBox.Y);
        if (d < least) {
            least = d;
            edge = onEdge;
        }
    }
    const double length = std::hypot(point.X - edge.X, point.Y - edge.Y);
    if (length <= kPieceInset)
        return point;
    const double t = kPieceInset / length;
    return {edge.X + t * (point.X - edge.X), edge.Y + t * (point.Y - edge.Y)};
}

// Labelled points nearer each other than this (mm) are one place on the page: their
// labels are told apart by their order, not their distance (half a millimetre, the
// least gap between texts, less a little for the rounding of the coordinates).
constexpr double kOnePlace = 0.5 - 0.03;

// Whether one of the piece's corners lies at (x, y).
bool HasCornerAt(const std::vector<FigPointEntry>& piece, double x, double y)
{
    return std::any_of(piece.begin(), piece.end(),
                       [&](const FigPointEntry& c) { return std::hypot(c.X - x, c.Y - y) <= kSameTip / 2.0; });
}

// Whether two segments cross each other at a point inside both.
bool SegmentsCross(const Line& a, const Line& b)
{
    auto side = [](double x1, double y1, double x2, double y2, double x, double y) {
        return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
    };
    const double d1 = side(a.X1, a.Y1, a.X2, a.Y2, b.X1, b.Y1);
    const double d2 = side(a.X1, a.Y1, a.X2, a.Y2, b.X2, b.Y2);
    const double d3 = side(b.X1, b.Y1, b.X2, b.Y2, a.X1, a.Y1);
    const double d4 = side(b.X1, b.Y1, b.X2, b.Y2, a.X2, a.Y2);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

const std::vector<FigPointEntry>& SearchSteps()
{
    static const std::vector<FigPointEntry> steps = [] {
        std::vector<FigPointEntry> s;
        auto ring = [&s](double step, double from, double to) {
            const int n = static_cast<int>(std::ceil(to / step));
            for (int i = -n; i <= n; ++i) {
                for (int j = -n; j <= n; ++j) {
                    const double dx = i * step;
                    const double dy = j * step;
                    const double r = std::hypot(dx, dy);
                    if (r > from && r <= to)
                        s.push_back({dx, dy});
                }
            }
        };
        ring(0.25, 0.0, 2.0);
        ring(0.5, 2.0, 6.0);
        ring(1.0, 6.0, 14.0);
        ring(2.0, 14.0, kSearchRadius);
        std::stable_sort(s.begin(), s.end(), [](const FigPointEntry& a, const FigPointEntry& b) {
            return std::hypot(a.X, a.Y) < std::hypot(b.X, b.Y);
        });
        return s;
    }();
    return steps;
}

TextBox BoxAt(const FigTextEntry& e, double x, double y)
{
    const double w = GetTextWidth(e.TextStyle, e.Text);
    const double h = GetTextHeight(e.TextStyle);
    if (e.Direction == kTextVertical)
        return {x - h, y, x, y + w};
    return {x, y, x + w, y + h};
}

// The head the preview program draws for an arrow, as two lines from its tip.
void AddArrowHead(const FigArrowEntry& a, std::vector<Line>& lines)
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
        return; // the preview program draws no head
    }
    for (const auto& c : back)
        lines.push_back(MakeLine(tip.X, tip.Y, tip.X + c[0], tip.Y + c[1]));
}

// The area a figure's texts may reach: its points and texts, and as far again as a
// text may move.
TextBox SettlingArea(const std::vector<TextBox>& texts)
{
    const FigureExtents e = ComputeFigureExtents();
    TextBox area{e.Xmin, e.Ymin, e.Xmax, e.Ymax};
    for (const TextBox& t : texts) {
        area.Left = std::min(area.Left, t.Left);
        area.Bottom = std::min(area.Bottom, t.Bottom);
        area.Right = std::max(area.Right, t.Right);
        area.Top = std::max(area.Top, t.Top);
    }
    return Widened(area, kSearchRadius);
}

// How strictly a place is judged. A text takes a place that reads cleanly by every
// rule where there is one; else one nearer another text's point than its own, joined
// to its own by a leader that passes no other point and enters no other piece; else,
// for a text that names a point, one by every rule inside the piece whose corner that
// point is (a step of a pressure diagram whose corner stands close beside the next
// step's, where no leader keeps clear of the other corner); else
// one whose leader may pass them; last, one that no line crosses, however close a
// line comes.
enum class Rules { All, AnyNearness, IntoCornerPiece, Clear, Uncrossed };

// Grid cells of this size (mm) hold the lines, texts, lead points and pieces.
constexpr double kCell = 4.0;

// The lines of the drawing and the leaders drawn so far, the texts kept so far, the
// points the texts name and the pieces they label.
class Settling {
public:
    Settling(std::optional<TextRoom> room, const TextBox& area)
        : room_(room), lineCells_(area, kCell), keptCells_(area, kCell), leadCells_(area, kCell),
          homeCells_(area, kCell)
    {
        const DrawingBuffers& f = Figs();
        for (long i = 1; i <= f.SegmentCount; ++i) {
            const FigSegmentEntry& s = f.SegmentTable[static_cast<int>(i)];
            const FigPointEntry& a = PointAt(s.P1);
            const FigPointEntry& b = PointAt(s.P2);
            AddLine(MakeLine(a.X, a.Y, b.X, b.Y));
        }
        std::vector<Line> heads;
        for (long i = 1; i <= f.ArrowCount; ++i) {
            const FigArrowEntry& a = f.ArrowTable[static_cast<int>(i)];
            AddArrowHead(a, heads);
            tips_.push_back(PointAt(a.Point));
        }
        for (const Line& l : heads)
            AddLine(l);
    }

    // Whether a text with this box may stand here: within the room, no line nearer
    // than kLineClearance and apart from every text kept so far.
    bool Free(const TextBox& box, Rules rules = Rules::All) const
    {
        if (room_ && (box.Left < room_->Left || box.Right > room_->Right || box.Bottom < room_->Bottom ||
                      box.Top > room_->Top))
            return false;
        const bool clearance = rules != Rules::Uncrossed;
        const TextBox clear = clearance ? Widened(box, kLineClearance) : box;
        const double touch = clearance ? 0.0 : kTouchDepth;
        const bool crossed = lineCells_.Any(clear, [&](int i) {
            const Line& l = lines_[static_cast<std::size_t>(i)];
            return !(l.Right <= clear.Left || l.Left >= clear.Right || l.Top <= clear.Bottom ||
                     l.Bottom >= clear.Top) &&
                   LineCrossesBox(l.X1, l.Y1, l.X2, l.Y2, clear, touch);
        });
        if (crossed)
            return false;
        return !keptCells_.Any(Widened(box, kTextClearance), [&](int i) {
            return BoxDistance(box, kept_[static_cast<std::size_t>(i)]) < kTextClearance;
        });
    }

    // Whether a leader from (x1, y1) to (x2, y2) keeps kLineClearance from every text
    // kept so far, and, for a text that labels a piece, passes through no other piece.
    bool LeaderFree(long self, double x1, double y1, double x2, double y2, Rules rules, int piecesAllowed = 0) const
    {
        const Line l = MakeLine(x1, y1, x2, y2);
        const TextBox reach = Widened({l.Left, l.Bottom, l.Right, l.Top}, kLineClearance);
        const bool nearText = keptCells_.Any(reach, [&](int i) {
            return LineCrossesBox(x1, y1, x2, y2, Widened(kept_[static_cast<std::size_t>(i)], kLineClearance),
                                  0.0);
        });
        if (nearText)
            return false;
        if (rules == Rules::Clear || rules == Rules::Uncrossed)
            return true;
        // It passes no other text's point, lest it seem to lead there (a piece's number
        // may pass its piece's corners), and enters no other text's piece, but for
        // `piecesAllowed` of them.
        const FigTextEntry& e = Figs().TextTable[static_cast<int>(self)];
        const std::vector<FigPointEntry>& piece = e.Home;
        const FigPointEntry ownPoint{e.LeadX, e.LeadY};
        const bool nearPoint = leadCells_.Any(Widened(reach, kLeaderPointClearance), [&](int i) {
            const LeadPoint& p = leadPoints_[static_cast<std::size_t>(i)];
            const bool ownCorner = HasCornerAt(piece, p.X, p.Y);
            return p.Owner != self && !ownCorner && std::hypot(p.X - ownPoint.X, p.Y - ownPoint.Y) >= kOnePlace &&
                   PointToSegment(p.X, p.Y, l) < kLeaderPointClearance;
        });
        if (nearPoint)
            return false;
        // The grid may offer a piece once for each cell it spans.
        std::vector<long> entered;
        return !homeCells_.Any(reach, [&](int i) {
            const Home& h = homes_[static_cast<std::size_t>(i)];
            if (h.Owner != self && std::find(entered.begin(), entered.end(), h.Owner) == entered.end() &&
                SegmentEntersPolygon(x1, y1, x2, y2, *h.Polygon))
                entered.push_back(h.Owner);
            return static_cast<int>(entered.size()) > piecesAllowed;
        });
    }

    // Whether other pieces border the text's piece all round.
    bool Enclosed(long self, const std::vector<FigPointEntry>& piece) const
    {
        std::vector<const std::vector<FigPointEntry>*> others;
        for (const Home& h : homes_) {
            if (h.Owner != self)
                others.push_back(h.Polygon);
        }
        return PieceEnclosed(piece, others);
    }

    // The number of lines of the drawing that a leader from `start` to `end` crosses.
    int LinesCrossed(const FigPointEntry& start, const FigPointEntry& end) const
    {
        const Line leader = MakeLine(start.X, start.Y, end.X, end.Y);
        int n = 0;
        lineCells_.Any({leader.Left, leader.Bottom, leader.Right, leader.Top}, [&](int i) {
            n += SegmentsCross(leader, lines_[static_cast<std::size_t>(i)]) ? 1 : 0;
            return false;
        });
        return n;
    }

    void Keep(const TextBox& box)
    {
        kept_.push_back(box);
        keptCells_.Insert(static_cast<int>(kept_.size() - 1), box);
    }

    // The point a text names: no other text covers it, for that text's leader may
    // have to reach it.
    void Reserve(long owner, const Lead& lead)
    {
        leadPoints_.push_back({owner, lead.End.X, lead.End.Y, lead});
        leadCells_.Insert(static_cast<int>(leadPoints_.size() - 1),
                          {std::min(lead.End.X, lead.Foot.X), std::min(lead.End.Y, lead.Foot.Y),
                           std::max(lead.End.X, lead.Foot.X), std::max(lead.End.Y, lead.Foot.Y)});
    }

    // Whether a text of this lead at this box stands nearer to its point or ordinate
    // than to that of any other text, by kNearerBy at least: the page rounds every
    // place, and a reader cannot tell a closer call. Another text's point that shares
    // the place (kOnePlace) does not count, nor one whose text reads the same, nor an
    // ordinate whose nearest point to the box is that of its own, on the same line.
    bool ByOwnPoint(const TextBox& box, long self, const Lead& lead) const
    {
        constexpr double kNearerBy = 0.02;
        const auto ownNearest = NearestSegmentAndBox(lead.End.X, lead.End.Y, lead.Foot.X, lead.Foot.Y, box);
        const double own = std::hypot(ownNearest.first.X - ownNearest.second.X,
                                      ownNearest.first.Y - ownNearest.second.Y);
        return !leadCells_.Any(Widened(box, own + kNearerBy), [&](int i) {
            const LeadPoint& p = leadPoints_[static_cast<std::size_t>(i)];
            if (p.Owner == self || std::hypot(p.X - lead.End.X, p.Y - lead.End.Y) < kOnePlace ||
                Figs().TextTable[static_cast<int>(p.Owner)].Text == Figs().TextTable[static_cast<int>(self)].Text)
                return false;
            const Lead& other = p.Whole;
            const auto nearest = NearestSegmentAndBox(other.End.X, other.End.Y, other.Foot.X, other.Foot.Y, box);
            const double d = std::hypot(nearest.first.X - nearest.second.X, nearest.first.Y - nearest.second.Y);
            if (d >= own + kNearerBy)
                return false;
            const bool sameLine = std::hypot(nearest.first.X - ownNearest.first.X,
                                             nearest.first.Y - ownNearest.first.Y) < 1e-9 &&
                                  std::fabs(d - own) < 1e-9;
            return !sameLine;
        });
    }

    // Whether an arrow's tip lies on (x, y): a short leader from there would read as a
    // stroke of another head.
    bool AtArrowTip(double x, double y) const
    {
        return std::any_of(tips_.begin(), tips_.end(),
                           [&](const FigPointEntry& t) { return std::hypot(t.X - x, t.Y - y) <= kSameTip; });
    }

    // Whether the box, made larger by `margin`, covers the point of another text.
    bool CoversLeadPoint(const TextBox& box, long self, double margin = 0.0) const
    {
        return leadCells_.Any(Widened(box, margin), [&](int i) {
            const LeadPoint& p = leadPoints_[static_cast<std::size_t>(i)];
            return p.Owner != self && p.X > box.Left - margin && p.X < box.Right + margin &&
                   p.Y > box.Bottom - margin && p.Y < box.Top + margin;
        });
    }

    // The piece a text labels: a text that moves goes into no other text's piece.
    void AddHome(long owner, const std::vector<FigPointEntry>& polygon)
    {
        if (polygon.empty())
            return;
        TextBox bounds{polygon[0].X, polygon[0].Y, polygon[0].X, polygon[0].Y};
        for (const FigPointEntry& p : polygon) {
            bounds.Left = std::min(bounds.Left, p.X);
            bounds.Bottom = std::min(bounds.Bottom, p.Y);
            bounds.Right = std::max(bounds.Right, p.X);
            bounds.Top = std::max(bounds.Top, p.Y);
        }
        homes_.push_back({owner, &polygon});
        homeCells_.Insert(static_cast<int>(homes_.size() - 1), bounds);
    }

    // Whether the box enters the piece of another text; with `corner`, a piece one of
    // whose corners lies there does not count.
    bool EntersOtherHome(const TextBox& box, long self, const std::optional<FigPointEntry>& corner) const
    {
        return homeCells_.Any(box, [&](int i) {
            const Home& h = homes_[static_cast<std::size_t>(i)];
            const bool cornerPiece = corner && HasCornerAt(*h.Polygon, corner->X, corner->Y);
            return h.Owner != self && !cornerPiece && BoxMeetsPolygon(box, *h.Polygon);
        });
    }

    // The leader of text `self` standing at `box`, where one may be drawn: a piece's
    // number is led into its piece, from the place inside (`pieceStarts`, or in from
    // the edge nearest the box) that gives the shortest leader free by the rules; any
    // other text to its point or the nearest point of its ordinate.
    std::optional<std::pair<FigPointEntry, FigPointEntry>> LeaderTo(long self, const TextBox& box, Rules rules,
                                                                    const std::vector<FigPointEntry>& pieceStarts,
                                                                    int piecesAllowed) const
    {
        const FigTextEntry& e = Figs().TextTable[static_cast<int>(self)];
        const Lead lead = LeadOf(e);
        auto length = [](const std::pair<FigPointEntry, FigPointEntry>& l) {
            return std::hypot(l.second.X - l.first.X, l.second.Y - l.first.Y);
        };
        auto usable = [&](const std::pair<FigPointEntry, FigPointEntry>& l) {
            const auto& [from, to] = l;
            return length(l) >= kShortestLeader && (length(l) >= kLeaderBesideHead || !AtArrowTip(from.X, from.Y)) &&
                   LeaderFree(self, from.X, from.Y, to.X, to.Y, rules, piecesAllowed);
        };
        std::vector<std::pair<FigPointEntry, FigPointEntry>> leaders;
        if (pieceStarts.empty()) {
            leaders.push_back(NearestSegmentAndBox(lead.End.X, lead.End.Y, lead.Foot.X, lead.Foot.Y, box));
        } else {
            const FigPointEntry first = PieceLeaderStart(e.Home, lead.End, box);
            leaders.emplace_back(first, NearestOnBox(box, first.X, first.Y));
            for (const FigPointEntry& from : pieceStarts)
                leaders.emplace_back(from, NearestOnBox(box, from.X, from.Y));
            std::stable_sort(leaders.begin() + 1, leaders.end(),
                             [&](const auto& l, const auto& m) { return length(l) < length(m); });
        }
        for (const auto& l : leaders) {
            if (usable(l))
                return l;
        }
        return std::nullopt;
    }

    // Moves text `self` to a place free by the rules: the first of its own and its other
    // anchors; else, when `search` is set, the place around its own that is nearest and
    // whose leader crosses the fewest lines of the drawing. A text standing away from
    // its lead point is joined to it by a leader; with `byEdges`, a piece's number is
    // led from just inside its edges only. False, and nothing changed, when no place is
    // free.
    bool Place(long self, bool search, Rules rules, bool byEdges = false)
    {
        FigTextEntry& e = Figs().TextTable[static_cast<int>(self)];
        const TextBox own = BoxAt(e, e.X, e.Y);
        const Lead lead = LeadOf(e);
        auto leadDistance = [&lead](const TextBox& b) { return LeadToBox(lead, b); };
        const double ownDistance = e.Led ? leadDistance(own) : 0.0;
        const bool piece = e.Led && e.Home.size() >= 3;
        if (byEdges && !piece)
            return false; // only a piece's number has other starts
        const PieceStarts starts = piece ? PieceLeaderStarts(e.Home, lead.End) : PieceStarts{};
        const std::vector<FigPointEntry>& pieceStarts = byEdges ? starts.ByEdges : starts.Inside;
        // A piece bordered all round by others has no way out that crosses none: its
        // number's leader may cross one.
        const bool enclosed = piece && Enclosed(self, e.Home);
        // The box of the text moved to `at`, and its leader where it needs one: from its
        // point or ordinate to the box; nothing where the place is not free.
        struct Spot {
            TextBox Box;
            std::optional<std::pair<FigPointEntry, FigPointEntry>> Leader;
        };
        const bool intoCornerPiece = rules == Rules::IntoCornerPiece;
        if (intoCornerPiece && (!e.Led || piece))
            return false; // only a text that names a point steps into the piece it is a corner of
        auto spotAt = [&](const FigPointEntry& at) -> std::optional<Spot> {
            const double dx = at.X - e.X;
            const double dy = at.Y - e.Y;
            const TextBox box{own.Left + dx, own.Bottom + dy, own.Right + dx, own.Top + dy};
            // Its own place is the figure's, whatever piece it lies in; a text that moves
            // goes into no other text's piece.
            const bool moved = dx != 0.0 || dy != 0.0;
            // A text that moves keeps clear of the other texts' points, where their
            // leaders would start.
            if (!Free(box, rules) || CoversLeadPoint(box, self, moved ? kLineClearance : 0.0) ||
                (moved && EntersOtherHome(box, self, intoCornerPiece ? std::optional{lead.End} : std::nullopt)))
                return std::nullopt;
            // A piece's number inside its piece is by it; another text nearer another
            // text's point than its own needs a leader to its own.
            const bool inPiece = piece && BoxInsidePolygon(box, e.Home);
            const bool byOwn = !e.Led || inPiece || ByOwnPoint(box, self, lead);
            if ((rules == Rules::All || intoCornerPiece) && !byOwn)
                return std::nullopt;
            Spot spot{box, std::nullopt};
            if (e.Led && !inPiece) {
                const double d = leadDistance(box);
                // Within kShortestLeader of its own lead, and nearest to it, a text
                // reads as its own without one.
                if (!byOwn || (d > ownDistance + kLeaderSlack && d >= kShortestLeader)) {
                    spot.Leader = LeaderTo(self, box, rules, pieceStarts, enclosed ? 1 : 0);
                    if (!spot.Leader)
                        return std::nullopt;
                }
            }
            return spot;
        };
        auto take = [&](const FigPointEntry& at, const Spot& spot) {
            e.X = at.X;
            e.Y = at.Y;
            Keep(spot.Box);
            if (spot.Leader)
                AddLeader(spot.Leader->first.X, spot.Leader->first.Y, spot.Leader->second.X,
                          spot.Leader->second.Y);
        };
        std::vector<FigPointEntry> anchors{{e.X, e.Y}};
        anchors.insert(anchors.end(), e.OtherAnchors.begin(), e.OtherAnchors.end());
        for (const FigPointEntry& at : anchors) {
            if (const auto spot = spotAt(at)) {
                take(at, *spot);
                return true;
            }
        }
        if (!search)
            return false;
        // Each line a leader crosses costs as much as standing this much (mm) farther.
        // A piece's number led out of its piece costs its leader's length and
        // kPieceLeaderCost, so that a short move needing no leader comes first; it also
        // looks around the piece's corners, for a way out that crosses no other piece.
        constexpr double kCrossingCost = 4.0;
        constexpr double kPieceLeaderCost = 2.0;
        std::optional<std::pair<FigPointEntry, Spot>> best;
        double bestCost = INFINITY;
        auto consider = [&](const FigPointEntry& at, double distance) {
            const auto spot = spotAt(at);
            if (!spot)
                return;
            double cost = distance;
            if (spot->Leader) {
                const auto& [from, to] = *spot->Leader;
                cost = (piece ? kPieceLeaderCost + std::hypot(to.X - from.X, to.Y - from.Y) : distance) +
                       kCrossingCost * LinesCrossed(from, to);
            }
            if (cost < bestCost) {
                bestCost = cost;
                best.emplace(at, *spot);
            }
        };
        for (const FigPointEntry& d : SearchSteps()) {
            const double distance = std::hypot(d.X, d.Y);
            if (!piece && distance >= bestCost)
                break; // the steps come nearest first
            consider({e.X + d.X, e.Y + d.Y}, distance);
        }
        if (piece) {
            // The box centred on a point around the corner.
            const double halfW = (own.Right - own.Left) / 2.0;
            const double halfH = (own.Top - own.Bottom) / 2.0;
            const double toAnchorX = e.X - own.Left - halfW;
            const double toAnchorY = e.Y - own.Bottom - halfH;
            for (const FigPointEntry& corner : e.Home) {
                for (const FigPointEntry& d : SearchSteps()) {
                    const double distance = std::hypot(d.X, d.Y);
                    if (distance > kCornerSearchRadius)
                        break;
                    const FigPointEntry at{corner.X + d.X + toAnchorX, corner.Y + d.Y + toAnchorY};
                    consider(at, std::hypot(at.X - e.X, at.Y - e.Y));
                }
            }
        }
        if (!best)
            return false;
        take(best->first, best->second);
        return true;
    }

private:
    struct LeadPoint {
        long Owner;
        double X, Y; // the point, or the ordinate's end
        Lead Whole;
    };
    struct Home {
        long Owner;
        const std::vector<FigPointEntry>* Polygon;
    };

    void AddLine(const Line& l)
    {
        lines_.push_back(l);
        lineCells_.Insert(static_cast<int>(lines_.size() - 1), {l.Left, l.Bottom, l.Right, l.Top});
    }

    void AddLeader(double x1, double y1, double x2, double y2)
    {
        AddLine(MakeLine(x1, y1, x2, y2));
        const long a = AddPoint(x1, y1);
        const long b = AddPoint(x2, y2);
        AddSegment(a, b, kLeaderLineStyle);
    }

    std::optional<TextRoom> room_;
    std::vector<Line> lines_;
    std::vector<FigPointEntry> tips_;
    std::vector<TextBox> kept_;
    std::vector<LeadPoint> leadPoints_;
    std::vector<Home> homes_;
    CellIndex lineCells_;
    CellIndex keptCells_;
    CellIndex leadCells_;
    CellIndex homeCells_;
};

void Resolve(std::optional<TextRoom> room)
{
    DrawingBuffers& f = Figs();
    const long n = f.TextCount;
    auto text = [&f](long i) -> const FigTextEntry& { return f.TextTable[static_cast<int>(i)]; };
    auto at = [](long i) { return static_cast<std::size_t>(i); };
    std::vector<TextBox> boxes(at(n) + 1);
    for (long i = 1; i <= n; ++i)
        boxes[at(i)] = TextBoxOf(i);
    const TextBox area = SettlingArea(boxes);
    Settling settling(room, area);
    for (long i = 1; i <= n; ++i) {
        const FigTextEntry& e = text(i);
        if (e.Text.empty())
            continue;
        if (e.Led)
            settling.Reserve(i, LeadOf(e));
        settling.AddHome(i, e.Home);
    }
    // Texts that have settled, and texts that read cleanly where they are (apart from
    // every other text at its own place), stay.
    CellIndex own(area, kCell);
    for (long i = 1; i <= n; ++i) {
        if (!text(i).Text.empty())
            own.Insert(static_cast<int>(i), boxes[at(i)]);
    }
    std::vector<bool> stays(at(n) + 1, false);
    for (long i = 1; i <= n; ++i) {
        const FigTextEntry& e = text(i);
        const TextBox& box = boxes[at(i)];
        bool clean = e.Settled || e.Text.empty();
        if (!clean) {
            clean = settling.Free(box) && !settling.CoversLeadPoint(box, i) &&
                    (!e.Led || settling.ByOwnPoint(box, i, LeadOf(e))) &&
                    !own.Any(Widened(box, kTextClearance), [&](int j) {
                        return j != i && BoxDistance(box, boxes[at(j)]) < kTextClearance;
                    });
        }
        stays[at(i)] = clean;


    }
    for (long i = 1; i <= n; ++i) {
        if (stays[at(i)] && !text(i).Text.empty())
            settling.Keep(boxes[at(i)]);
    }
    // The texts that must move: first each to its own place or one its figure offers,
    // where free; then the rest to the nearest free place. A text with no free place
    // at all stays where it is.
    std::vector<long> moving;
    for (long i = 1; i <= n; ++i) {
        if (!stays[at(i)] && !settling.Place(i, false, Rules::All))
            moving.push_back(i);
    }
    for (const long i : moving) {
        if (!settling.Place(i, true, Rules::All) && !settling.Place(i, true, Rules::AnyNearness) &&
            !settling.Place(i, true, Rules::AnyNearness, true) && !settling.Place(i, true, Rules::IntoCornerPiece) &&
            !settling.Place(i, true, Rules::Clear) && !settling.Place(i, true, Rules::Uncrossed))
            settling.Keep(TextBoxOf(i));
    }
    for (long i = 1; i <= n; ++i) {
        FigTextEntry& e = f.TextTable[static_cast<int>(i)];
        e.Settled = true;
        e.OtherAnchors.clear();
    }
}

} // namespace

bool ArrowHeadsCross(const FigArrowEntry& a, const FigArrowEntry& b)
{
    const FigPointEntry& tipA = PointAt(a.Point);
    const FigPointEntry& tipB = PointAt(b.Point);
    if (std::hypot(tipA.X - tipB.X, tipA.Y - tipB.Y) < kDistinctTips)
        return false;
    std::vector<Line> first;
    std::vector<Line> second;
    AddArrowHead(a, first);
    AddArrowHead(b, second);
    for (const Line& l : first)
        for (const Line& m : second)
            if (SegmentsCross(l, m))
                return true;
    return false;
}

TextBox TextBoxOf(long number)
{
    const FigTextEntry& e = Figs().TextTable[static_cast<int>(number)];
    return BoxAt(e, e.X, e.Y);
}

TextRoom RoomAroundDrawing(double W, double H)
{
    const FigureExtents e = ComputeFigureExtents();
    const double cx = (e.Xmin + e.Xmax) / 2.0;
    const double cy = (e.Ymin + e.Ymax) / 2.0;
    return {cx - W / 2.0, cy - H / 2.0, cx + W / 2.0, cy + H / 2.0};
}

void ResolveTextOverlaps()
{
    Resolve(std::nullopt);
}

void ResolveTextOverlaps(const TextRoom& room)
{
    Resolve(room);
}

} // namespace kelpo
