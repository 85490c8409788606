// The rules a drawn figure keeps so that it reads cleanly, measured on what is drawn:
// the texts' boxes as the font draws them and the lines as strokes of their width.
// The same rules serve the figure files as Preview draws them (figure_check.h) and the
// figures of an exported PDF (pdf_figures.h); rules 4, 7 and 9 need what the texts name,
// which only the report knows, and serve the figure files only. Millimetres, Y up.
//
//   1. Two texts stand at least kLeastTextGap apart.
//   2. No line passes nearer to a text than kLeastLineGap, measured from the stroke's
//      edge, but the text's own: a line one of whose free ends (an end on no other
//      line) lies within kOwnReach of the text, its leader or its ordinate, or an arrow
//      head whose tip lies within kOwnReach, the arrow it names. A line through the
//      text is never its own.
//   3. No two arrow heads whose tips lie more than kSameTip apart cross (a fault for
//      each two tips).
//   4. A text that names a point (its lead point) or an ordinate stands nearer to it
//      than to the point or ordinate of any other text that reads otherwise and lies
//      kOnePlace or farther from its own, unless it names a piece of the drawing (its home, a
//      convex polygon) and stands wholly inside it: a piece's number is by its piece;
//      or a leader joins it to its point or ordinate or into its piece: a line from
//      there (a start within kInPiece of its piece) whose other, free end lies within
//      kOwnReach of the text, that passes no
//      other text's point (but its own piece's corners) nearer than kOwnReach and
//      enters no other text's piece (one, from a piece that other pieces border all
//      round).
//   6. An arrow head is no longer than its arrow by more than kHeadPastArrow: the lines
//      from its tip along its axis, each continuing the one before, and a line along it
//      that begins under the head. No stroke of a head crosses or lies on a line that
//      meets its arrow's far end (the load line, the edge of a band, a value's leader)
//      farther than kHeadTipZone from the tip, lest the head reach past its arrow.
//   7. No leader (LeaderOf: a solid line no wider than 0.15 mm and longer than
//      kDoubleLineRun) runs beside another line, parallel to it (within 3 degrees) at a
//      centre spacing of at most kDoubleLineGap yet apart by more than their half widths,
//      over more than kDoubleLineRun: the two print as a double line.
//   8. Two numbers on one line (one direction, one size, their feet within a tenth of
//      their height), apart by kLeastTextGap or more but less than kValuesApart times
//      their height, do not stand over one span of their dimension line (the line 0 to
//      3 mm below them, between the nearest arrow tips or lines across it) where either
//      stands off the span's middle (by more than 0.5 mm and a fifth of the span): a value
//      moved off its span beside its neighbour's reads as one number with it.
//   9. A piece's number (a text that names a piece) stands inside its piece where a box
//      of its size fits there with room to spare (kFitLineGap from every line, kFitTextGap
//      from every other text and labelled point); otherwise a leader joins it into its
//      piece, and it stands in no other piece (nor in a piece the drawing claims without
//      a number) and kByArrowTail or farther from the tail of an arrow (the end of a
//      dimension line past an outside arrow), lest it read as that dimension's.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "report/figures/text_geometry.h"

namespace kelpo::test {

inline constexpr double kLeastTextGap = 0.5;
inline constexpr double kLeastLineGap = 0.2;
inline constexpr double kOwnReach = 0.5;
inline constexpr double kSameTip = 0.1;
// Labelled points nearer each other than the least gap between two texts (mm) are one
// place on the page: their labels are told apart by their order, not their distance.
inline constexpr double kOnePlace = kLeastTextGap;
// A line whose middle runs this far inside a text's box (mm) or less only touches it.
inline constexpr double kLineTouch = 0.05;
// A leader's start this near its piece (mm) lies in it: the page places every point to
// a twip (0.018 mm), more than the width of a sliver of a piece at its tip.
inline constexpr double kInPiece = 0.02;
// An end this near another line (mm) meets it: it is no free end.
inline constexpr double kEndMeets = 0.05;
// Rule 6: how much longer than its arrow a head may be, and how near its tip (along its
// axis) a head may touch its arrow's other lines (mm).
inline constexpr double kHeadPastArrow = 0.1;
inline constexpr double kHeadTipZone = 0.4;
// Rule 7 (mm).
inline constexpr double kDoubleLineGap = 0.8;
inline constexpr double kDoubleLineRun = 3.0;
// Rule 9 (mm).
inline constexpr double kFitLineGap = 0.9;
inline constexpr double kFitTextGap = 1.0;
inline constexpr double kFitStep = 0.2;
inline constexpr double kByArrowTail = 1.5;
// Rule 8: values on one line stand at least this many times their height apart, unless
// each stands over its own span.
inline constexpr double kValuesApart = 1.5;

enum class FigureRule {
    Unread,
    TextGap,
    LineNearText,
    ArrowHeadsCross,
    LabelByOwnPoint,
    Frame,
    HeadOverLine,
    DoubleLine,
    ValuesRunTogether,
    NumberOutsidePiece
};
inline constexpr int kFigureRuleCount = 10;

// The rule's short name, as the listings print it.
const char* RuleName(FigureRule rule);

struct FigureFault {
    FigureRule Rule = FigureRule::Unread;
    std::string What;
};

struct DrawnText {
    std::string Text;
    TextBox Box;
    bool Led = false; // whether it names a point
    FigPointEntry Lead;
    std::vector<FigPointEntry> Home = {}; // the piece it names, empty for none
    // The foot of the ordinate it names, from Lead; none where it names the point.
    std::optional<FigPointEntry> Foot = {};
    bool Vertical = false; // reads upwards
};

struct DrawnLine {
    FigPointEntry A;
    FigPointEntry B;
    double Width = 0.0; // of the stroke, mm
    // A stroke of an arrow head, and the head's tip.
    bool Head = false;
    FigPointEntry Tip;
    bool Dashed = false;
};

struct DrawnFigure {
    std::vector<DrawnText> Texts;
    std::vector<DrawnLine> Lines;
    // Pieces of the drawing that no text names but that are its own (convex polygons).
    std::vector<std::vector<FigPointEntry>> Claimed = {};
};

// A length or a point as the fault texts give it: millimetres with two decimals.
std::string MmText(double v);
std::string PointText(FigPointEntry p);

// Faults of rules 1 to 4 and 6 to 9, each naming the texts or lines concerned.
std::vector<FigureFault> LegibilityFaults(const DrawnFigure& figure);

// Whether the line is a leader of the text: from its point or ordinate, or from inside
// its piece (within kInPiece), to a free end within kOwnReach of it. Its start and its
// end where it is.
std::optional<std::pair<FigPointEntry, FigPointEntry>> LeaderOf(const DrawnLine& l, const DrawnText& t,
                                                                const std::vector<DrawnLine>& lines);

// The tails of the figure's arrows that stand on a line running on past their tips (a
// dimension's outside arrows): the far ends of their shafts where no other line meets
// them (the end of the dimension line carried past the head).
std::vector<FigPointEntry> ArrowTails(const DrawnFigure& figure);

// Faults of rule 9 (figure_rules_pieces.cpp).
void NumbersOutsidePieces(const DrawnFigure& figure, std::vector<FigureFault>& faults);

// Faults of rules 6, 7 and 8 (figure_rules_drafting.cpp).
void HeadsOverLines(const DrawnFigure& figure, std::vector<FigureFault>& faults);
void LeadersBesideLines(const DrawnFigure& figure, std::vector<FigureFault>& faults);
void ValuesRunTogether(const DrawnFigure& figure, std::vector<FigureFault>& faults);

// Geometry of the rules, with tests of their own.
double PointBoxDistance(FigPointEntry p, const TextBox& box);
double PointSegmentDistance(FigPointEntry p, FigPointEntry a, FigPointEntry b);
double SegmentBoxDistance(FigPointEntry a, FigPointEntry b, const TextBox& box);
// Whether the two segments meet anywhere, their ends included.
bool SegmentsMeet(FigPointEntry a, FigPointEntry b, FigPointEntry c, FigPointEntry d);

} // namespace kelpo::test
