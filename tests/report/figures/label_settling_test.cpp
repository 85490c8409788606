// How the texts of a figure settle where a checking engineer would misread them
// otherwise: a leader never beside a parallel line, a moved text away from the ends of
// lines drawn double, a moved value apart from its
// neighbour's, a value that fits between its own extension lines there, a piece's number
// in its piece where it fits and else led into it, clear of pieces the drawing claims and
// of dimensions' tails.
#include "report/figures/settling_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/text_measure.h"
#include "report/figures/text_overlaps.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

using LabelSettlingTest = test::FigureTest;

const TextBox kArea{-50, -50, 150, 150};

void Line(double x1, double y1, double x2, double y2)
{
    AddSegment(AddPoint(x1, y1), AddPoint(x2, y2), 2);
}

void Outline(const std::vector<FigPointEntry>& piece)
{
    for (std::size_t k = 0; k < piece.size(); ++k) {
        const FigPointEntry& p = piece[k];
        const FigPointEntry& q = piece[(k + 1) % piece.size()];
        Line(p.X, p.Y, q.X, q.Y);
    }
}

// A piece's number at its point, the middle of its box there.
long Number(const char* text, const std::vector<FigPointEntry>& piece, double cx, double cy)
{
    const double w = GetTextWidth(2, text);
    const long t = AddText(text, 2, kTextHorizontal, cx - w / 2.0, cy - GetTextHeight(2) / 2.0);
    SetLeadPoint(t, cx, cy);
    SetHomeRegion(t, piece);
    return t;
}

// The leaders drawn: segments in the leaders' style.
std::vector<std::pair<FigPointEntry, FigPointEntry>> Leaders()
{
    std::vector<std::pair<FigPointEntry, FigPointEntry>> leaders;
    const DrawingBuffers& f = Figs();
    for (long s = 1; s <= f.SegmentCount; ++s) {
        const FigSegmentEntry& seg = f.SegmentTable[static_cast<int>(s)];
        if (seg.LineStyle == kLeaderLineStyle)
            leaders.emplace_back(PointAt(seg.P1), PointAt(seg.P2));
    }
    return leaders;
}

TEST_F(LabelSettlingTest, ALeaderKeepsClearOfParallelLines)
{
    // A long line up x = 10; leaders for a text without a point beside it.
    Line(10, 0, 10, 30);
    const long t = AddText("1.00", 2, kTextHorizontal, 40, 40);
    const SettlingDrawing drawing(std::nullopt, kArea);
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        bool free;
    };
    const Case cases[] = {
        {"0.5 mm beside it for 10 mm", 10.5, 5, 10.5, 15, false},
        {"0.85 mm beside it for 10 mm", 10.85, 5, 10.85, 15, false},
        {"1.2 mm beside it for 10 mm", 11.2, 5, 11.2, 15, true},
        {"0.5 mm beside it for 2 mm", 10.5, 5, 10.5, 7, true},
        {"slanting away from it", 10.5, 5, 15, 15, true},
        {"across it", 5, 10, 15, 12, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawing.LeaderFree(t, c.x1, c.y1, c.x2, c.y2, Rules::All), c.free) << c.what;
}

TEST_F(LabelSettlingTest, AMovedTextKeepsAwayFromTheFreeEndsOfLinesDrawnDouble)
{
    // The extension lines of a layer 0.6 mm thick, 10 mm long from x = 0 to x = 10; a
    // single extension line below; a pair whose ends meet a line at x = 30; a pair
    // 1.2 mm apart.
    Line(0, 20, 10, 20);
    Line(0, 20.6, 10, 20.6);
    Line(0, 0, 10, 0);
    Line(20, 40, 30, 40);
    Line(20, 40.6, 30, 40.6);
    Line(30, 35, 30, 45);
    Line(0, 60, 10, 60);
    Line(0, 61.2, 10, 61.2);
    const SettlingDrawing drawing(std::nullopt, kArea);
    struct Case {
        const char* what;
        TextBox box;
        bool near;
    };
    const Case cases[] = {
        {"0.5 mm beyond the pair's end", {-3, 15, -0.5, 20}, true},
        {"0.9 mm below the pair's end", {-3, 12, -0.1, 19.1}, true},
        {"1 mm beyond the pair's end", {-3, 15, -1, 20}, false},
        {"0.5 mm beyond the single line's end", {-3, -5, -0.5, 0}, false},
        {"0.5 mm beyond the pair's joined ends", {30.5, 38, 33, 43}, false},
        {"0.5 mm beyond the pair's free ends by the joined ones", {17, 38, 19.5, 43}, true},
        {"0.5 mm beyond lines 1.2 mm apart", {-3, 55, -0.5, 60}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawing.NearPairedLineEnd(c.box), c.near) << c.what;
}

TEST_F(LabelSettlingTest, ALeaderCountsEachLineItCrossesOnce)
{
    // A long line across many cells of the grid, a short one, and one the leader passes.
    Line(-40, 10, 140, 10);
    Line(5, 0, 5, 20);
    Line(60, 0, 60, 20);
    const SettlingDrawing drawing(std::nullopt, kArea);
    EXPECT_EQ(drawing.LinesCrossed({0, 0}, {50, 20}), 2);
    EXPECT_EQ(drawing.LinesCrossed({0, 0}, {1, 1}), 0);
}

TEST_F(LabelSettlingTest, AMovedValueStandsApartFromTheValuesOnItsLine)
{
    const double h = GetTextHeight(2);
    const long kept = AddText("1830", 2, kTextHorizontal, 20, 10);
    const long value = AddText("400", 2, kTextHorizontal, 0, 0);
    const long name = AddText("B=4", 2, kTextHorizontal, 0, 0);
    const long vertical = AddText("400", 2, kTextVertical, 0, 0);
    SettlingDrawing drawing(std::nullopt, kArea);
    drawing.Keep(TextBoxOf(kept), kept);
    const double w = GetTextWidth(2, "400");
    struct Case {
        const char* what;
        long text;
        TextBox box;
        bool runsInto;
    };
    const Case cases[] = {
        {"1 mm before it on its line", value, {19 - w, 10, 19, 10 + h}, true},
        {"1.5 em before it", value, {20 - 1.5 * h - 0.01 - w, 10, 20 - 1.5 * h - 0.01, 10 + h}, false},
        {"1 mm after it",
         value,
         {20 + GetTextWidth(2, "1830") + 1, 10, 20 + GetTextWidth(2, "1830") + 1 + w, 10 + h},
         true},
        {"1 mm before it, a line above", value, {19 - w, 10 + h + 1, 19, 10 + 2 * h + 1}, false},
        {"a name, not a value", name, {19 - w, 10, 19, 10 + h}, false},
        {"a value reading upwards", vertical, {19 - h, 10, 19, 10 + w}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawing.RunsIntoValue(c.box, c.text), c.runsInto) << c.what;
}

TEST_F(LabelSettlingTest, AValueThatFitsBetweenItsExtensionLinesStaysThere)
{
    // "170" (4.23 mm) over a span of 4.57 mm between two long ones, at 20 mm per m: its
    // own extension lines end by its box, 0.17 mm to either side.
    const double w = GetTextWidth(2, "170");
    ASSERT_NEAR(w, 4.233, 1e-3);
    long previous = AddPoint(0, 0);
    double x = 0;
    for (const double span : {30.0, 4.57, 30.0}) {
        x += span;
        const long next = AddPoint(x, 0);
        AddDimensionTop(previous, next, 10, 1, span == 4.57 ? "170" : "1500", "11111U");
        previous = next;
    }
    long t = 0;
    for (long i = 1; i <= Figs().TextCount; ++i)
        if (Figs().TextTable[static_cast<int>(i)].Text == "170")
            t = i;
    ASSERT_NE(t, 0);
    const FigTextEntry own = Figs().TextTable[static_cast<int>(t)];
    ResolveTextOverlaps();
    EXPECT_NEAR(Figs().TextTable[static_cast<int>(t)].X, own.X, 1e-9);
    EXPECT_NEAR(Figs().TextTable[static_cast<int>(t)].Y, own.Y, 1e-9);
    EXPECT_NEAR(own.X, 30 + (4.57 - w) / 2, 1e-9);
    // The spans share their extension lines: one line at each shared end.
    long atEnd = 0;
    for (long s = 1; s <= Figs().SegmentCount; ++s) {
        const FigSegmentEntry& seg = Figs().SegmentTable[static_cast<int>(s)];
        if (std::fabs(PointAt(seg.P1).X - 30) < 1e-9 && std::fabs(PointAt(seg.P2).X - 30) < 1e-9)
            ++atEnd;
    }
    EXPECT_EQ(atEnd, 1);
}

TEST_F(LabelSettlingTest, APieceNumberStandsInItsPieceWhereverItFits)
{
    // A piece 20 by 12 mm, a line across it through its point: the number does not stand
    // at its point but inside the piece, unled, however near a place outside would be.
    const std::vector<FigPointEntry> piece{{0, 0}, {20, 0}, {20, 12}, {0, 12}};
    Outline(piece);
    Line(0, 6, 20, 6);
    const long t = Number("(1)", piece, 10, 6);
    ResolveTextOverlaps();
    EXPECT_TRUE(BoxInsidePolygon(TextBoxOf(t), piece));
    EXPECT_TRUE(Leaders().empty());
}

TEST_F(LabelSettlingTest, APieceNumberThatDoesNotFitIsLedIntoItsPiece)
{
    // A sliver 1 mm wide: its number stands outside, however near, and a leader runs
    // into the sliver from where it stands.
    const std::vector<FigPointEntry> sliver{{0, 0}, {1, 0}, {1, 20}, {0, 20}};
    Outline(sliver);
    const long t = Number("(1)", sliver, 0.5, 10);
    ResolveTextOverlaps();
    const auto leaders = Leaders();
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_TRUE(BoxInsidePolygon(
        {leaders[0].first.X, leaders[0].first.Y, leaders[0].first.X, leaders[0].first.Y}, sliver));
    EXPECT_LT(PointToBox(TextBoxOf(t), leaders[0].second.X, leaders[0].second.Y), 1e-9);
}

TEST_F(LabelSettlingTest, APieceNumberKeepsOutOfClaimedPiecesAndAwayFromDimensionsTails)
{
    // A sliver standing on a slab that the drawing claims without a number; its
    // number may not stand in the slab.
    const std::vector<FigPointEntry> sliver{{10, 0}, {11, 0}, {11, 20}, {10, 20}};
    const std::vector<FigPointEntry> slab{{-10, -10}, {40, -10}, {40, 0}, {-10, 0}};
    Outline(sliver);
    Outline(slab);
    ClaimPiece(slab);
    // An outside arrow of a short dimension, its line carried past the head to (7.5, 10).
    const long a = AddPoint(10, 10);
    const long b = AddPoint(11, 10);
    AddSegment(a, b, 2);
    AddSegment(a, AddPoint(7.5, 10), 2);
    AddArrow(a, kArrowRight, 2);
    const long t = Number("(1)", sliver, 10.5, 10);
    ResolveTextOverlaps();
    const TextBox box = TextBoxOf(t);
    EXPECT_FALSE(BoxMeetsPolygon(box, slab));
    EXPECT_GE(PointToBox(box, 7.5, 10), kArrowTailClear);
    EXPECT_EQ(Leaders().size(), 1u);
}

} // namespace
} // namespace kelpo
