// Rule 9 of figure_rules.h: a piece's number stands in its piece where it fits there,
// and is otherwise led into it from a place that no other piece and no arrow's tail
// claims.
#include "tests/report/figures/figure_rules.h"

#include <algorithm>
#include <cmath>

namespace kelpo::test {

namespace {

// Whether a box of the text's size fits in its piece with room to spare: kFitLineGap
// from every line (from its centre) and kFitTextGap from every other text, on a grid of
// kFitStep over the piece.
bool FitsInPiece(const DrawnText& t, const DrawnFigure& f)
{
    const double w = t.Box.Right - t.Box.Left;
    const double h = t.Box.Top - t.Box.Bottom;
    TextBox bounds{t.Home[0].X, t.Home[0].Y, t.Home[0].X, t.Home[0].Y};
    for (FigPointEntry p : t.Home)
        bounds = {std::min(bounds.Left, p.X), std::min(bounds.Bottom, p.Y), std::max(bounds.Right, p.X),
                  std::max(bounds.Top, p.Y)};
    for (double y = bounds.Bottom; y + h <= bounds.Top; y += kFitStep) {
        for (double x = bounds.Left; x + w <= bounds.Right; x += kFitStep) {
            const TextBox box{x, y, x + w, y + h};
            if (!BoxInsidePolygon(box, t.Home))
                continue;
            const bool lineNear = std::any_of(f.Lines.begin(), f.Lines.end(), [&](const DrawnLine& l) {
                return SegmentBoxDistance(l.A, l.B, box) < kFitLineGap;
            });
            const bool textNear =
                !lineNear && std::any_of(f.Texts.begin(), f.Texts.end(), [&](const DrawnText& o) {
                    return &o != &t && (BoxDistance(o.Box, box) < kFitTextGap ||
                                        (o.Led && PointBoxDistance(o.Lead, box) < kFitTextGap));
                });
            if (!lineNear && !textNear)
                return true;
        }
    }
    return false;
}

} // namespace

void NumbersOutsidePieces(const DrawnFigure& f, std::vector<FigureFault>& faults)
{
    std::vector<FigPointEntry> tails;
    bool tailsFound = false;
    for (const DrawnText& t : f.Texts) {
        if (t.Home.size() < 3 || BoxInsidePolygon(t.Box, t.Home))
            continue;
        const std::string number = "number \"" + t.Text + "\" ";
        if (FitsInPiece(t, f))
            faults.push_back(
                {FigureRule::NumberOutsidePiece, number + "stands outside its piece where it fits in it"});
        const bool led = std::any_of(f.Lines.begin(), f.Lines.end(),
                                     [&](const DrawnLine& l) { return LeaderOf(l, t, f.Lines).has_value(); });
        if (!led)
            faults.push_back(
                {FigureRule::NumberOutsidePiece, number + "stands outside its piece with no leader into it"});
        for (const DrawnText& other : f.Texts) {
            if (&other != &t && other.Home.size() >= 3 && BoxMeetsPolygon(t.Box, other.Home))
                faults.push_back({FigureRule::NumberOutsidePiece,
                                  number + "stands in the piece of \"" + other.Text + "\""});
        }
        for (const std::vector<FigPointEntry>& claimed : f.Claimed) {
            if (BoxMeetsPolygon(t.Box, claimed))
                faults.push_back({FigureRule::NumberOutsidePiece,
                                  number + "stands in a piece of the drawing without a number"});
        }
        if (!tailsFound) {
            tails = ArrowTails(f);
            tailsFound = true;
        }
        for (FigPointEntry tail : tails) {
            const double d = PointBoxDistance(tail, t.Box);
            if (d < kByArrowTail) {
                faults.push_back(
                    {FigureRule::NumberOutsidePiece,
                     number + "stands " + MmText(d) + " mm from the tail of an arrow at " + PointText(tail)});
                break;
            }
        }
    }
}

} // namespace kelpo::test
