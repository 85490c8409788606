// The drawing as a figure's texts settle into it: its lines with the arrows' heads
// and the leaders drawn so far, the texts kept so far, the points the texts name and
// the pieces they label, each found through a grid of cells; and the tests of whether
// a text or a leader may stand among them (mm, Y up).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "report/figures/cell_index.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/text_geometry.h"
#include "report/figures/text_overlaps.h"

namespace kelpo {

// A piece's number that moves keeps this far (mm) from the tails of arrows.
inline constexpr double kArrowTailClear = 1.5;

// Values on one line stand at least this many times their height apart where one has
// moved from its own place.
inline constexpr double kValuesApart = 1.5;

// A text's own lines at its own place, those with an end this near its box (mm), need
// only keep kOwnLineGap from it.
inline constexpr double kOwnLineEnd = 0.45;
inline constexpr double kOwnLineGap = 0.1;

// Two lines closer than this (mm, centre to centre), parallel over more than
// kPairedLength, print as a double line (the extension lines of a thin layer); a free end
// of one by a text reads as a leader to it, so a text that moves keeps kPairedEndClear
// from such ends.
inline constexpr double kPairedLines = 0.8;
inline constexpr double kPairedLength = 3.0;
inline constexpr double kPairedEndClear = 1.0;

// Grid cells of this size (mm) hold the lines, texts, lead points and pieces.
inline constexpr double kSettlingCell = 6.0;

// Whether the text reads as a number: digits with a sign before them and a decimal
// point between them at most.
bool ReadsAsNumber(const std::string& text);

// What a text names: a point, or an ordinate from its end to its foot.
struct Lead {
    FigPointEntry End;
    FigPointEntry Foot;
};

Lead LeadOf(const FigTextEntry& e);

// How far the box stands from the point or ordinate.
double LeadToBox(const Lead& l, const TextBox& b);

// How strictly a place is judged. A text takes a place that reads cleanly by every
// rule where there is one; else one nearer another text's point than its own, joined
// to its own by a leader that passes no other point and enters no other piece; else,
// for a text that names a point, one by every rule inside the piece whose corner that
// point is (a step of a pressure diagram whose corner stands close beside the next
// step's, where no leader keeps clear of the other corner); else
// one whose leader may pass them; last, one that no line crosses, however close a
// line comes.
enum class Rules { All, AnyNearness, IntoCornerPiece, Clear, Uncrossed };

class SettlingDrawing {
public:
    // The lines of the drawing buffers and the heads of their arrows, in a grid over
    // `area`; texts keep within `room` where there is one.
    SettlingDrawing(std::optional<TextRoom> room, const TextBox& area);

    // Whether a text with this box may stand here: within the room, no line nearer
    // than kLineClearance and apart from every text kept so far. The segments
    // `ownLines` (numbers of the segment table) with an end by the box need only keep
    // kOwnLineGap from it.
    bool Free(const TextBox& box, Rules rules = Rules::All, const std::vector<long>& ownLines = {}) const;

    // Whether a leader from (x1, y1) to (x2, y2) keeps kLineClearance from every text
    // kept so far, and, for a text that labels a piece, passes through no other piece.
    bool LeaderFree(long self, double x1, double y1, double x2, double y2, Rules rules,
                    int piecesAllowed = 0) const;

    // Whether other pieces border the text's piece all round.
    bool Enclosed(long self, const std::vector<FigPointEntry>& piece) const;

    // The number of lines of the drawing that a leader from `start` to `end` crosses.
    int LinesCrossed(const FigPointEntry& start, const FigPointEntry& end) const;

    // Keeps text `self` at this box: later texts keep clear of it.
    void Keep(const TextBox& box, long self);

    // Whether a value (a text that reads as a number) at this box, moved from its own
    // place, would stand on one line with a value kept so far (one direction, one size,
    // their feet together) and nearer to it than kValuesApart times their height: a reader
    // would take the two for one number.
    bool RunsIntoValue(const TextBox& box, long self) const;

    // The point a text names: no other text covers it, for that text's leader may
    // have to reach it.
    void Reserve(long owner, const Lead& lead);

    // Whether a text of this lead at this box stands nearer to its point or ordinate
    // than to that of any other text, by kNearerBy at least: the page rounds every
    // place, and a reader cannot tell a closer call. Another text's point that shares
    // the place (kOnePlace) does not count, nor one whose text reads the same, nor an
    // ordinate whose nearest point to the box is that of its own, on the same line.
    bool ByOwnPoint(const TextBox& box, long self, const Lead& lead) const;

    // Whether an arrow's tip lies on (x, y): a short leader from there would read as a
    // stroke of another head.
    bool AtArrowTip(double x, double y) const;

    // Whether the box stands nearer than kArrowTailClear to the tail of an arrow (the end
    // of a dimension line past an outside arrow): a piece's number there would read as
    // that dimension's.
    bool NearArrowTail(const TextBox& box) const;

    // Whether the box stands nearer than kPairedEndClear to the free end of a line that
    // runs beside a parallel one (kPairedLines): the line would read as a leader to the
    // text, drawn double.
    bool NearPairedLineEnd(const TextBox& box) const;

    // Whether the box, made larger by `margin`, covers the point of another text.
    bool CoversLeadPoint(const TextBox& box, long self, double margin = 0.0) const;

    // The piece a text labels: a text that moves goes into no other text's piece.
    void AddHome(long owner, const std::vector<FigPointEntry>& polygon);

    // Whether the box enters the piece of another text; with `corner`, a piece one of
    // whose corners lies there does not count.
    bool EntersOtherHome(const TextBox& box, long self, const std::optional<FigPointEntry>& corner) const;

    // Draws a leader from (x1, y1) to (x2, y2) in line style kLeaderLineStyle; later
    // texts keep clear of it as of any line.
    void AddLeader(double x1, double y1, double x2, double y2);

private:
    struct Line {
        double X1, Y1, X2, Y2;
        double Left, Bottom, Right, Top; // bounding box
    };
    struct LeadPoint {
        long Owner;
        double X, Y; // the point, or the ordinate's end
        Lead Whole;
        TextBox Bounds; // of the point or ordinate
    };
    struct Home {
        long Owner;
        const std::vector<FigPointEntry>* Polygon;
    };

    static Line MakeLine(double x1, double y1, double x2, double y2);
    static double PointToSegment(double x, double y, const Line& l);
    void AddLine(const Line& l);
    void FindPairedLineEnds(std::size_t segments);

    std::optional<TextRoom> room_;
    std::vector<Line> lines_;
    mutable int lastNear_ = -1; // the line that came near the box last asked about
    std::vector<FigPointEntry> tips_;
    std::vector<FigPointEntry> tails_;
    std::vector<FigPointEntry> pairedEnds_;
    std::vector<TextBox> kept_;
    enum class KeptText : unsigned char { Other, Value, VerticalValue };
    std::vector<KeptText> keptKinds_; // of the kept texts, whether they read as numbers
    std::vector<LeadPoint> leadPoints_;
    std::vector<Home> homes_;
    CellIndex lineCells_;
    CellIndex keptCells_;
    CellIndex leadCells_;
    CellIndex homeCells_;
};

} // namespace kelpo
