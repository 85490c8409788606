// The rules a drawn figure keeps so that it reads cleanly, measured on what is drawn:
// the texts' boxes as the font draws them and the lines as strokes of their width.
// The same rules serve the figure files as Preview draws them (figure_check.h) and the
// figures of an exported PDF (pdf_figures.h). Millimetres, Y up.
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
#pragma once

#include <optional>
#include <string>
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

enum class FigureRule { Unread, TextGap, LineNearText, ArrowHeadsCross, LabelByOwnPoint, Frame };
inline constexpr int kFigureRuleCount = 6;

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
};

struct DrawnLine {
    FigPointEntry A;
    FigPointEntry B;
    double Width = 0.0; // of the stroke, mm
    // A stroke of an arrow head, and the head's tip.
    bool Head = false;
    FigPointEntry Tip;
};

struct DrawnFigure {
    std::vector<DrawnText> Texts;
    std::vector<DrawnLine> Lines;
};

// A length or a point as the fault texts give it: millimetres with two decimals.
std::string MmText(double v);
std::string PointText(FigPointEntry p);

// Faults of rules 1 to 4, each naming the texts or lines concerned.
std::vector<FigureFault> LegibilityFaults(const DrawnFigure& figure);

// Geometry of the rules, with tests of their own.
double PointBoxDistance(FigPointEntry p, const TextBox& box);
double SegmentBoxDistance(FigPointEntry a, FigPointEntry b, const TextBox& box);
// Whether the two segments meet anywhere, their ends included.
bool SegmentsMeet(FigPointEntry a, FigPointEntry b, FigPointEntry c, FigPointEntry d);

} // namespace kelpo::test
