/*
 * Answers whether a text box or a leader may stand at a place of the drawing, and records what
 * later answers must take into account. The constructor loads lines, arrow tips and tails from the
 * figure's shared buffers; kept boxes, leads and pieces are added through later calls. These
 * lines, boxes, leads and pieces sit in lists and, by their index there, in grids of cells that
 * narrow a search before the exact test. A query knows only what was added before it, so the order
 * of calls matters.
 */
#include "report/figures/settling_drawing.h"

#include <algorithm>
#include <cmath>

#include "report/figures/arrow_heads.h"
#include "report/figures/piece_leaders.h"

namespace kelpo {

namespace {

// A leader keeps this far (mm) from the points other texts name: 0.5 mm, and a little
// for the rounding of the coordinates in the file.
constexpr double kLeaderPointClearance = 0.5 + 0.03;

// A leader that runs beside a line, parallel to it (within 5 degrees, the sine of that)
// and this near (mm, centre to centre, yet apart), over this far, would print as a double
// line with it.
constexpr double kBesideGap = 0.9;
constexpr double kBesideRun = 2.5;
constexpr double kBesideSlope = 0.0872;
constexpr double kApart = 0.02;

// Labelled points nearer each other than this (mm) are one place on the page: their
// labels are told apart by their order, not their distance (half a millimetre, the
// least gap between texts, less a little for the rounding of the coordinates).
constexpr double kOnePlace = 0.5 - 0.03;

} // namespace

// An optional sign, digits, and at most one point with digits on both sides. The point resets
// digits, so "-12.5" is a number while "5.", ".5", "1.2.3" and an empty text are not.
bool ReadsAsNumber(const std::string& text)
{
    std::size_t i = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && digits && !point) {
            point = true;
            digits = false;
        } else {
            return false;
        }
    }
    return digits;
}

Lead LeadOf(const FigTextEntry& e)
{
    return {{e.LeadX, e.LeadY}, {e.LeadX2, e.LeadY2}};
}

double LeadToBox(const Lead& l, const TextBox& b)
{
    return SegmentToBox(b, l.End.X, l.End.Y, l.Foot.X, l.Foot.Y);
}

SettlingDrawing::Line SettlingDrawing::MakeLine(double x1, double y1, double x2, double y2)
{
    return {x1, y1, x2, y2, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

double SettlingDrawing::PointToSegment(double x, double y, const Line& l)
{
    const double dx = l.X2 - l.X1;
    const double dy = l.Y2 - l.Y1;
    const double length2 = dx * dx + dy * dy;
    // The foot of the perpendicular is clamped to the segment, so a point past an end is measured
    // to that end: (13, 4) against (0, 0)-(10, 0) gives 5. A segment of no length takes t 0, which
    // avoids a division by zero.
    const double t = length2 > 0 ? std::clamp(((x - l.X1) * dx + (y - l.Y1) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (l.X1 + t * dx), y - (l.Y1 + t * dy));
}

SettlingDrawing::SettlingDrawing(std::optional<TextRoom> room, const TextBox& area)
    : room_(room), lineCells_(area, kSettlingCell), keptCells_(area, kSettlingCell),
      leadCells_(area, kSettlingCell), homeCells_(area, kSettlingCell)
{
    const DrawingBuffers& f = Figs();
    // Segments go in first, so that line i is segment i + 1; Free relies on this when it looks up
    // a text's own lines.
    for (long i = 1; i <= f.SegmentCount; ++i) {
        const FigSegmentEntry& s = f.SegmentTable[static_cast<int>(i)];
        const FigPointEntry& a = PointAt(s.P1);
        const FigPointEntry& b = PointAt(s.P2);
        AddLine(MakeLine(a.X, a.Y, b.X, b.Y));
    }
    // Called while lines_ holds segments only, so that no stroke of an arrow head is taken for a
    // paired line or for a join at a line's end.
    FindPairedLineEnds(lines_.size());
    std::vector<Line> heads;
    for (long i = 1; i <= f.ArrowCount; ++i) {
        const FigArrowEntry& a = f.ArrowTable[static_cast<int>(i)];
        for (const auto& [tip, back] : ArrowHeadStrokes(a))
            heads.push_back(MakeLine(tip.X, tip.Y, back.X, back.Y));
        tips_.push_back(PointAt(a.Point));
        if (const auto tail = ArrowTail(a))
            tails_.push_back(*tail);
    }
    for (const Line& l : heads)
        AddLine(l);
}

// Tests the room, then the lines, then the texts already kept. Though const, it writes lastNear_,
// which affects only the speed and not the answer.
bool SettlingDrawing::Free(const TextBox& box, Rules rules, const std::vector<long>& ownLines) const
{
    if (room_ && (box.Left < room_->Left || box.Right > room_->Right || box.Bottom < room_->Bottom ||
                  box.Top > room_->Top))
        return false;
    const bool clearance = rules != Rules::Uncrossed;
    const TextBox clear = clearance ? Widened(box, kLineClearance) : box;
    const double touch = clearance ? 0.0 : kTouchDepth;
    const TextBox ownClear = clearance ? Widened(box, kOwnLineGap) : box;
    auto crosses = [&](int i) {
        const Line& l = lines_[static_cast<std::size_t>(i)];
        if (l.Right <= clear.Left || l.Left >= clear.Right || l.Top <= clear.Bottom || l.Bottom >= clear.Top)
            return false;
        // An own line comes near where one of its ends lies by the box, as a reader
        // takes it for the text's own.
        const bool own =
            !ownLines.empty() &&
            std::find(ownLines.begin(), ownLines.end(), static_cast<long>(i) + 1) != ownLines.end() &&
            std::min(PointToBox(box, l.X1, l.Y1), PointToBox(box, l.X2, l.Y2)) <= kOwnLineEnd;
        // An own line is held only to kOwnLineGap; when both its ends lie farther off than
        // kOwnLineEnd, it is judged like a foreign line.
        return LineCrossesBox(l.X1, l.Y1, l.X2, l.Y2, own ? ownClear : clear, touch);
    };
    // The places a text tries lie close together: the line that kept it from the last
    // is asked first.
    if (lastNear_ >= 0 && crosses(lastNear_))
        return false;
    const bool crossed = lineCells_.Any(clear, [&](int i) {
        if (!crosses(i))
            return false;
        lastNear_ = i;
        return true;
    });
    if (crossed)
        return false;
    return !keptCells_.Any(Widened(box, kTextClearance), [&](int i) {
        return BoxDistance(box, kept_[static_cast<std::size_t>(i)]) < kTextClearance;
    });
}

// Runs through the tests in turn: kept texts, lines beside the leader and, under the stricter
// rules, other texts' points and pieces. Crossing a line is no obstacle here; LinesCrossed deals
// with that separately.
bool SettlingDrawing::LeaderFree(long self, double x1, double y1, double x2, double y2, Rules rules,
                                 int piecesAllowed) const
{
    const Line l = MakeLine(x1, y1, x2, y2);
    const TextBox reach = Widened({l.Left, l.Bottom, l.Right, l.Top}, kLineClearance);
    const bool nearText = keptCells_.Any(reach, [&](int i) {
        return LineCrossesBox(x1, y1, x2, y2, Widened(kept_[static_cast<std::size_t>(i)], kLineClearance),
                              0.0);
    });
    if (nearText)
        return false;
    // It runs beside no line, lest the two print as a double line.
    if (std::hypot(x2 - x1, y2 - y1) > kBesideRun) {
        // A leader of at most kBesideRun cannot run beside a line for longer than that, so only
        // longer ones come here.
        const TextBox near = Widened({l.Left, l.Bottom, l.Right, l.Top}, kBesideGap);
        const bool beside = lineCells_.Any(near, [&](int i) {
            const Line& m = lines_[static_cast<std::size_t>(i)];
            if (m.Right < near.Left || m.Left > near.Right || m.Top < near.Bottom || m.Bottom > near.Top)
                return false;
            return ParallelRun({x1, y1}, {x2, y2}, {m.X1, m.Y1}, {m.X2, m.Y2}, kApart, kBesideGap,
                               kBesideSlope)
                       .Length > kBesideRun;
        });
        if (beside)
            return false;
    }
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
        // Passing a point within kOnePlace of the text's own is allowed, since both count as one
        // place: 0.4 mm apart is under the 0.47 limit, 0.5 mm is not.
        return p.Owner != self && PointToSegment(p.X, p.Y, l) < kLeaderPointClearance &&
               std::hypot(p.X - ownPoint.X, p.Y - ownPoint.Y) >= kOnePlace && !HasCornerAt(piece, p.X, p.Y);
    });
    if (nearPoint)
        return false;
    // The grid may offer a piece once for each cell it spans.
    std::vector<long> entered;
    // Each owner is noted once, so a piece spanning several cells is not counted again. With 1
    // allowed, the first piece leaves the count at 1 and the search goes on; a second ends it and
    // the leader is refused.
    return !homeCells_.Any(reach, [&](int i) {
        const Home& h = homes_[static_cast<std::size_t>(i)];
        if (h.Owner != self && std::find(entered.begin(), entered.end(), h.Owner) == entered.end() &&
            SegmentEntersPolygon(x1, y1, x2, y2, *h.Polygon))
            entered.push_back(h.Owner);
        return static_cast<int>(entered.size()) > piecesAllowed;
    });
}

// Looks only at pieces added so far, so the answer holds once AddHome has been called for all the
// neighbours.
bool SettlingDrawing::Enclosed(long self, const std::vector<FigPointEntry>& piece) const
{
    std::vector<const std::vector<FigPointEntry>*> others;
    for (const Home& h : homes_) {
        if (h.Owner != self)
            others.push_back(h.Polygon);
    }
    return PieceEnclosed(piece, others);
}

int SettlingDrawing::LinesCrossed(const FigPointEntry& start, const FigPointEntry& end) const
{
    const Line leader = MakeLine(start.X, start.Y, end.X, end.Y);
    int n = 0;
    lineCells_.Any({leader.Left, leader.Bottom, leader.Right, leader.Top}, [&](int i) {
        const Line& l = lines_[static_cast<std::size_t>(i)];
        n +=
            SegmentsCross({leader.X1, leader.Y1}, {leader.X2, leader.Y2}, {l.X1, l.Y1}, {l.X2, l.Y2}) ? 1 : 0;
        return false;
    });
    return n;
}

// The box and its kind share one index in kept_ and keptKinds_, which the grid hands back, so both
// must grow together. The kind is taken from the text as TextTable holds it at this call.
void SettlingDrawing::Keep(const TextBox& box, long self)
{
    kept_.push_back(box);
    keptCells_.Insert(static_cast<int>(kept_.size() - 1), box);
    const FigTextEntry& e = Figs().TextTable[static_cast<int>(self)];
    keptKinds_.push_back(!ReadsAsNumber(e.Text)         ? KeptText::Other
                         : e.Direction == kTextVertical ? KeptText::VerticalValue
                                                        : KeptText::Value);
}

// Finds a kept number that would read on into this one: same direction, nearly the same height,
// feet nearly level, and too little space between them along the line. With a height of 2 mm, the
// other's may be 1.9 to 2.1 and its foot up to 0.2 off.
bool SettlingDrawing::RunsIntoValue(const TextBox& box, long self) const
{
    const FigTextEntry& e = Figs().TextTable[static_cast<int>(self)];
    if (!ReadsAsNumber(e.Text))
        return false;
    const bool vertical = e.Direction == kTextVertical;
    // Along the line, and the foot and height across it: a vertical text reads upwards
    // with its foot on the right.
    auto along = [vertical](const TextBox& b) {
        return vertical ? std::pair{b.Bottom, b.Top} : std::pair{b.Left, b.Right};
    };
    auto foot = [vertical](const TextBox& b) { return vertical ? b.Right : b.Bottom; };
    auto height = [vertical](const TextBox& b) { return vertical ? b.Right - b.Left : b.Top - b.Bottom; };
    const double h = height(box);
    const KeptText kind = vertical ? KeptText::VerticalValue : KeptText::Value;
    // Along its line as far as a value may not stand, across it as far as a foot may lie.
    const double reach = kValuesApart * h;
    const double off = 0.1 * h;
    const TextBox line = vertical
                             ? TextBox{box.Left - off, box.Bottom - reach, box.Right + off, box.Top + reach}
                             : TextBox{box.Left - reach, box.Bottom - off, box.Right + reach, box.Top + off};
    return keptCells_.Any(line, [&](int k) {
        const TextBox& other = kept_[static_cast<std::size_t>(k)];
        if (keptKinds_[static_cast<std::size_t>(k)] != kind || std::fabs(height(other) - h) > 0.05 * h ||
            std::fabs(foot(other) - foot(box)) > 0.1 * h)
            return false;
        const auto [from, to] = along(box);
        const auto [otherFrom, otherTo] = along(other);
        // Whichever text comes first, the larger difference is the gap: 10 to 14 against 17 to 20
        // gives max(3, -10), so 3. Overlapping texts give a negative gap and so count as too near.
        const double gap = std::max(otherFrom - to, from - otherTo);
        return gap < kValuesApart * h;
    });
}

// The cells cover the whole lead, from End to Foot, because ByOwnPoint measures to all of it;
// LeaderFree and CoversLeadPoint use the End alone.
void SettlingDrawing::Reserve(long owner, const Lead& lead)
{
    const TextBox bounds{std::min(lead.End.X, lead.Foot.X), std::min(lead.End.Y, lead.Foot.Y),
                         std::max(lead.End.X, lead.Foot.X), std::max(lead.End.Y, lead.Foot.Y)};
    leadPoints_.push_back({owner, lead.End.X, lead.End.Y, lead, bounds});
    leadCells_.Insert(static_cast<int>(leadPoints_.size() - 1), bounds);
}

// The place is refused when another text's lead is nearer to the box than its own, or less than
// 0.02 mm farther. With its own at 1.00, a lead at 1.01 refuses the place and one at 1.03 does
// not.
bool SettlingDrawing::ByOwnPoint(const TextBox& box, long self, const Lead& lead) const
{
    constexpr double kNearerBy = 0.02;
    const auto ownNearest = NearestSegmentAndBox(lead.End.X, lead.End.Y, lead.Foot.X, lead.Foot.Y, box);
    const double own =
        std::hypot(ownNearest.first.X - ownNearest.second.X, ownNearest.first.Y - ownNearest.second.Y);
    // A point or ordinate whose bounds stand that far from the box stands no nearer
    // (less a hair for the rounding of the two measures).
    const double reach = own + kNearerBy + 1e-9;
    return !leadCells_.Any(Widened(box, own + kNearerBy), [&](int i) {
        const LeadPoint& p = leadPoints_[static_cast<std::size_t>(i)];
        // The gap between the bounds and the box, 0 on an axis where they overlap, is no more than
        // the true distance, so a lead this far off can be skipped before the costlier measure.
        const double dx = std::max({0.0, p.Bounds.Left - box.Right, box.Left - p.Bounds.Right});
        const double dy = std::max({0.0, p.Bounds.Bottom - box.Top, box.Bottom - p.Bounds.Top});
        if (dx * dx + dy * dy >= reach * reach)
            return false;
        // Three kinds of lead do not count against the place: the text's own, one whose End is
        // practically the same point, and one whose text is the same, where a mix-up changes
        // nothing for the reader.
        if (p.Owner == self || std::hypot(p.X - lead.End.X, p.Y - lead.End.Y) < kOnePlace ||
            Figs().TextTable[static_cast<int>(p.Owner)].Text == Figs().TextTable[static_cast<int>(self)].Text)
            return false;
        const Lead& other = p.Whole;
        const auto nearest = NearestSegmentAndBox(other.End.X, other.End.Y, other.Foot.X, other.Foot.Y, box);
        const double d = std::hypot(nearest.first.X - nearest.second.X, nearest.first.Y - nearest.second.Y);
        if (d >= own + kNearerBy)
            return false;
        // Two leads may run over each other; where both are nearest at the same point and
        // distance, neither is nearer and the place stands.
        const bool sameLine =
            std::hypot(nearest.first.X - ownNearest.first.X, nearest.first.Y - ownNearest.first.Y) < 1e-9 &&
            std::fabs(d - own) < 1e-9;
        return !sameLine;
    });
}

bool SettlingDrawing::AtArrowTip(double x, double y) const
{
    return std::any_of(tips_.begin(), tips_.end(),
                       [&](const FigPointEntry& t) { return std::hypot(t.X - x, t.Y - y) <= kSameTip; });
}

// Collects the loose ends of long segments that run close beside another. The outer loop visits
// both lines of a pair, so each is examined for its own ends.
void SettlingDrawing::FindPairedLineEnds(std::size_t segments)
{
    constexpr double kJoined = 0.05; // an end this near another line is joined to it
    constexpr double kSlope = 0.0524; // sine of 3 degrees
    for (std::size_t i = 0; i < segments; ++i) {
        const Line& l = lines_[i];
        if (std::hypot(l.X2 - l.X1, l.Y2 - l.Y1) <= kPairedLength)
            continue;
        const bool paired = lineCells_.Any(Widened({l.Left, l.Bottom, l.Right, l.Top}, kPairedLines), [&](int j) {
            if (static_cast<std::size_t>(j) == i || static_cast<std::size_t>(j) >= segments)
                return false;
            const Line& m = lines_[static_cast<std::size_t>(j)];
            return ParallelRun({l.X1, l.Y1}, {l.X2, l.Y2}, {m.X1, m.Y1}, {m.X2, m.Y2}, kJoined, kPairedLines, kSlope)
                       .Length > kPairedLength;
        });
        if (!paired)
            continue;
        // An end that meets another segment is no loose end: one 0.03 mm from a neighbour counts
        // as joined, one 0.1 mm from the nearest is recorded.
        for (const FigPointEntry end : {FigPointEntry{l.X1, l.Y1}, FigPointEntry{l.X2, l.Y2}}) {
            const bool joined = lineCells_.Any(Widened({end.X, end.Y, end.X, end.Y}, kJoined), [&](int j) {
                return static_cast<std::size_t>(j) != i && static_cast<std::size_t>(j) < segments &&
                       PointToSegment(end.X, end.Y, lines_[static_cast<std::size_t>(j)]) <= kJoined;
            });
            if (!joined)
                pairedEnds_.push_back(end);
        }
    }
}

bool SettlingDrawing::NearPairedLineEnd(const TextBox& box) const
{
    return std::any_of(pairedEnds_.begin(), pairedEnds_.end(),
                       [&](const FigPointEntry& e) { return PointToBox(box, e.X, e.Y) < kPairedEndClear; });
}

bool SettlingDrawing::NearArrowTail(const TextBox& box) const
{
    return std::any_of(tails_.begin(), tails_.end(),
                       [&](const FigPointEntry& t) { return PointToBox(box, t.X, t.Y) < kArrowTailClear; });
}

bool SettlingDrawing::CoversLeadPoint(const TextBox& box, long self, double margin) const
{
    return leadCells_.Any(Widened(box, margin), [&](int i) {
        const LeadPoint& p = leadPoints_[static_cast<std::size_t>(i)];
        return p.Owner != self && p.X > box.Left - margin && p.X < box.Right + margin &&
               p.Y > box.Bottom - margin && p.Y < box.Top + margin;
    });
}

void SettlingDrawing::AddHome(long owner, const std::vector<FigPointEntry>& polygon)
{
    // The bounds start from the first corner, so an empty polygon must be turned away here; such a
    // text simply has no piece.
    if (polygon.empty())
        return;
    TextBox bounds{polygon[0].X, polygon[0].Y, polygon[0].X, polygon[0].Y};
    for (const FigPointEntry& p : polygon) {
        bounds.Left = std::min(bounds.Left, p.X);
        bounds.Bottom = std::min(bounds.Bottom, p.Y);
        bounds.Right = std::max(bounds.Right, p.X);
        bounds.Top = std::max(bounds.Top, p.Y);
    }
    // Only the address is stored: the caller's polygon must stay alive and in place while pieces
    // are tested, or those tests read memory that is gone.
    homes_.push_back({owner, &polygon});
    homeCells_.Insert(static_cast<int>(homes_.size() - 1), bounds);
}

bool SettlingDrawing::EntersOtherHome(const TextBox& box, long self,
                                      const std::optional<FigPointEntry>& corner) const
{
    return homeCells_.Any(box, [&](int i) {
        const Home& h = homes_[static_cast<std::size_t>(i)];
        return h.Owner != self && BoxMeetsPolygon(box, *h.Polygon) &&
               !(corner && HasCornerAt(*h.Polygon, corner->X, corner->Y));
    });
}

void SettlingDrawing::AddLine(const Line& l)
{
    lines_.push_back(l);
    lineCells_.Insert(static_cast<int>(lines_.size() - 1), {l.Left, l.Bottom, l.Right, l.Top});
}

// Goes to two places: to lines_, so that texts tried later keep off it, and to the figure's
// buffers as a segment of its own line style.
void SettlingDrawing::AddLeader(double x1, double y1, double x2, double y2)
{
    AddLine(MakeLine(x1, y1, x2, y2));
    const long a = AddPoint(x1, y1);
    const long b = AddPoint(x2, y2);
    AddSegment(a, b, kLeaderLineStyle);
}

} // namespace kelpo
