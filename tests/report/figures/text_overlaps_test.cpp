#include "report/figures/text_measure.h"
#include "report/figures/text_overlaps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

using TextOverlapsTest = test::FigureTest;

// Texts of style 2: 160 twips, 2.822 mm high, 1.411 mm a single-byte character.
double H()
{
    return GetTextHeight(2);
}

std::vector<TextBox> Boxes()
{
    std::vector<TextBox> boxes;
    for (long i = 1; i <= Figs().TextCount; ++i)
        boxes.push_back(TextBoxOf(i));
    return boxes;
}

// No two texts closer than the clearance, no segment and no arrow head through one.
void ExpectReadsCleanly()
{
    const DrawingBuffers& f = Figs();
    const std::vector<TextBox> boxes = Boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_GE(BoxDistance(boxes[i], boxes[j]), kTextClearance - 1e-9) << i + 1 << " and " << j + 1;
    for (long s = 1; s <= f.SegmentCount; ++s) {
        const FigSegmentEntry& seg = f.SegmentTable[static_cast<int>(s)];
        const FigPointEntry& a = PointAt(seg.P1);
        const FigPointEntry& b = PointAt(seg.P2);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            EXPECT_FALSE(LineCrossesBox(a.X, a.Y, b.X, b.Y, boxes[i]))
                << "segment " << s << " and text " << i + 1;
    }
}

const FigTextEntry* Text(const std::string& text)
{
    for (long i = 1; i <= Figs().TextCount; ++i)
        if (Figs().TextTable[static_cast<int>(i)].Text == text)
            return &Figs().TextTable[static_cast<int>(i)];
    return nullptr;
}

// The segments in the leaders' style from (x, y), each ending on a text's box.
long LeadersFrom(double x, double y)
{
    const DrawingBuffers& f = Figs();
    long n = 0;
    for (long s = 1; s <= f.SegmentCount; ++s) {
        const FigSegmentEntry& seg = f.SegmentTable[static_cast<int>(s)];
        const FigPointEntry& a = PointAt(seg.P1);
        if (seg.LineStyle == kLeaderLineStyle && std::fabs(a.X - x) < 1e-9 && std::fabs(a.Y - y) < 1e-9)
            ++n;
    }
    return n;
}

// Dimension pieces along one line at the toe-slab figure's scale (20 mm per m).
void Pieces(const std::vector<std::pair<double, std::string>>& pieces)
{
    double x = 0.0;
    long previous = AddPoint(0.0, 0.0);
    for (const auto& [b, text] : pieces) {
        x += b * 20.0;
        const long next = AddPoint(x, 0.0);
        AddDimensionTop(previous, next, 10.0, 1, text, "11111U");
        previous = next;
    }
}

TEST_F(TextOverlapsTest, SliverDimensionTextMovesBeyondItsPiece)
{
    // A sliver of 0.050 between two pieces of 0.400: its text, centred over 1 mm,
    // would overprint its neighbours' texts: it moves aside, and the texts after it
    // give way in turn.
    Pieces({{0.4, "0.400"}, {0.05, "0.050"}, {0.4, "0.400"}});
    const FigTextEntry before = *Text("0.050");
    ResolveTextOverlaps();
    ExpectReadsCleanly();
    EXPECT_EQ(Figs().TextCount, 3);
    const FigTextEntry* sliver = Text("0.050");
    ASSERT_NE(sliver, nullptr);
    EXPECT_TRUE(sliver->X != before.X || sliver->Y != before.Y);

    // With room beyond its far end (the pieces beside it are long), it goes there.
    test::FigureTest::SetUp();
    Pieces({{3.0, "3.000"}, {0.05, "0.050"}, {3.0, "3.100"}});
    const double end = (3.0 + 0.05) * 20.0; // the sliver's far end
    ResolveTextOverlaps();
    ExpectReadsCleanly();
    ASSERT_NE(Text("0.050"), nullptr);
    EXPECT_NEAR(Text("0.050")->X, end + Figs().TextGap, 1e-9);

    // Beyond its far end it would stand 2.5 mm from the short piece's value before it,
    // on one line with it, and read as one number with it: it stands one line further
    // out over its own piece instead.
    test::FigureTest::SetUp();
    Pieces({{0.4, "0.400"}, {0.05, "0.050"}, {3.0, "3.000"}});
    const FigTextEntry own = *Text("0.050");
    ResolveTextOverlaps();
    ExpectReadsCleanly();
    ASSERT_NE(Text("0.050"), nullptr);
    EXPECT_NEAR(Text("0.050")->X, own.X, 1e-9);
    EXPECT_NEAR(Text("0.050")->Y, own.Y + H() + Figs().TextGap, 1e-9);
}

TEST_F(TextOverlapsTest, NoTextIsLeftOutAndSettledTextsStay)
{
    // Four slivers side by side: their own places and the ones the dimension offers
    // are too few; the texts that find none of them stand farther off, led to the
    // middle of their dimension lines.
    Pieces({{0.05, "0.050"}, {0.05, "0.051"}, {0.05, "0.052"}, {0.05, "0.053"}});
    // A settled text over them all stays where it is.
    const long fixed = AddText("固定", 2, kTextHorizontal, 0.0, 14.0);
    Figs().TextTable[static_cast<int>(fixed)].Settled = true;
    ResolveTextOverlaps();
    ExpectReadsCleanly();
    EXPECT_EQ(Figs().TextCount, 5);
    for (const char* t : {"0.050", "0.051", "0.052", "0.053"})
        EXPECT_NE(Text(t), nullptr) << t;
    EXPECT_EQ(Text("固定")->X, 0.0);
    EXPECT_EQ(Text("固定")->Y, 14.0);
    long leaders = 0;
    for (int k = 0; k < 4; ++k)
        leaders += LeadersFrom((k + 0.5) * 1.0, 10.0);
    EXPECT_GE(leaders, 1);
    // Settled texts are fixed: a second pass changes nothing.
    std::vector<FigTextEntry> before;
    for (long i = 1; i <= Figs().TextCount; ++i)
        before.push_back(Figs().TextTable[static_cast<int>(i)]);
    const long segments = Figs().SegmentCount;
    ResolveTextOverlaps();
    EXPECT_EQ(Figs().SegmentCount, segments);
    for (long i = 1; i <= Figs().TextCount; ++i) {
        EXPECT_EQ(Figs().TextTable[static_cast<int>(i)].X, before[static_cast<std::size_t>(i - 1)].X);
        EXPECT_EQ(Figs().TextTable[static_cast<int>(i)].Y, before[static_cast<std::size_t>(i - 1)].Y);
    }
}

TEST_F(TextOverlapsTest, TextsWithRoomKeepTheirPlaces)
{
    Pieces({{0.8, "0.800"}, {1.2, "1.200"}});
    const double x1 = Text("0.800")->X;
    const double x2 = Text("1.200")->X;
    ResolveTextOverlaps();
    EXPECT_EQ(Figs().TextCount, 2);
    EXPECT_EQ(Text("0.800")->X, x1);
    EXPECT_EQ(Text("1.200")->X, x2);
}

TEST_F(TextOverlapsTest, CrossedTextMovesToTheNearestFreePlace)
{
    // A sloping line over a corner of a value's box, and an arrow whose head ends
    // 0.5 mm from another's: the first moves the least it must to keep the line
    // kLineClearance away, led back to its point; the second stays.
    const long a = AddPoint(0.0, 10.0);
    const long b = AddPoint(10.0, 0.0);
    AddSegment(a, b, 1);
    const long value = AddText("6.00", 2, kTextHorizontal, 6.0, 3.5);
    SetLeadPoint(value, 6.0, 3.5);
    const long tip = AddPoint(20.0, 0.0);
    AddArrow(tip, kArrowUp, 1);
    const long arrowed = AddText("9.00", 2, kTextHorizontal, 20.0, -2.0 - H());
    SetLeadPoint(arrowed, 20.0, 0.0);
    const long segments = Figs().SegmentCount;
    ResolveTextOverlaps();
    ExpectReadsCleanly();
    EXPECT_EQ(Figs().SegmentCount, segments + 1);
    EXPECT_EQ(LeadersFrom(6.0, 3.5), 1);
    const FigTextEntry& v = Figs().TextTable[static_cast<int>(value)];
    // The box's lower left corner must lie kLineClearance beyond the line x + y = 10,
    // which a move of about 0.35 + 0.4 mm reaches; the search steps by 0.25 mm.
    EXPECT_GT(std::hypot(v.X - 6.0, v.Y - 3.5), 0.5);
    EXPECT_LE(std::hypot(v.X - 6.0, v.Y - 3.5), 1.25);
    EXPECT_FALSE(LineCrossesBox(0.0, 10.0, 10.0, 0.0, Widened(TextBoxOf(value), kLineClearance), 0.0));
    // The head reaches 0.5 mm to the right and 1.5 mm down from the tip, 0.5 mm from
    // the value below it, which stays.
    const FigTextEntry& w = Figs().TextTable[static_cast<int>(arrowed)];
    EXPECT_DOUBLE_EQ(w.X, 20.0);
    EXPECT_DOUBLE_EQ(w.Y, -2.0 - H());
}

TEST_F(TextOverlapsTest, MovedLabelIsLedAndKeepsOutOfOtherPieces)
{
    // A sliver triangle between two roomy pieces: its label does not fit in it and
    // may not stand in either neighbour; it stands outside all three, led into the
    // sliver by a line that ends on its box and enters neither neighbour.
    const std::vector<FigPointEntry> left{{0, 0}, {0, 20}, {20, 20}, {20, 0}};
    const std::vector<FigPointEntry> sliver{{20, 0}, {20, 20}, {21, 0}};
    const std::vector<FigPointEntry> right{{21, 0}, {20, 20}, {40, 20}, {40, 0}};
    for (const auto* piece : {&left, &sliver, &right}) {
        for (std::size_t k = 0; k < piece->size(); ++k) {
            const FigPointEntry& p = (*piece)[k];
            const FigPointEntry& q = (*piece)[(k + 1) % piece->size()];
            AddSegment(AddPoint(p.X, p.Y), AddPoint(q.X, q.Y), 2);
        }
    }
    auto label = [&](const char* text, const std::vector<FigPointEntry>& piece, double cx, double cy) {
        const double w = GetTextWidth(2, text);
        const long t = AddText(text, 2, kTextHorizontal, cx - w / 2.0, cy - w / 2.0);
        SetLeadPoint(t, cx, cy);
        SetHomeRegion(t, piece);
        return t;
    };
    label("(1)", left, 10, 10);
    const long moved = label("(2)", sliver, 61.0 / 3.0, 20.0 / 3.0);
    label("(3)", right, 30, 10);
    ResolveTextOverlaps();
    ExpectReadsCleanly();
    const TextBox box = TextBoxOf(moved);
    const bool outside =
        box.Top <= 0.0 + 0.04 || box.Bottom >= 20.0 - 0.04 || box.Right <= 0.04 || box.Left >= 40 - 0.04;
    EXPECT_TRUE(outside) << box.Left << " " << box.Bottom;
    const DrawingBuffers& f = Figs();
    int leaders = 0;
    for (long s = 1; s <= f.SegmentCount; ++s) {
        const FigSegmentEntry& seg = f.SegmentTable[static_cast<int>(s)];
        const FigPointEntry& a = PointAt(seg.P1);
        const FigPointEntry& b = PointAt(seg.P2);
        if (seg.LineStyle != kLeaderLineStyle)
            continue;
        ++leaders;
        EXPECT_TRUE(BoxInsidePolygon({a.X, a.Y, a.X, a.Y}, sliver)) << a.X << " " << a.Y;
        EXPECT_LT(PointToBox(box, b.X, b.Y), 1e-9);
        EXPECT_FALSE(SegmentEntersPolygon(a.X, a.Y, b.X, b.Y, left));
        EXPECT_FALSE(SegmentEntersPolygon(a.X, a.Y, b.X, b.Y, right));
    }
    EXPECT_EQ(leaders, 1);
    // The other labels stay at their places.
    EXPECT_NEAR(Text("(1)")->X, 10 - GetTextWidth(2, "(1)") / 2, 1e-9);
    EXPECT_NEAR(Text("(3)")->X, 30 - GetTextWidth(2, "(3)") / 2, 1e-9);
}

TEST_F(TextOverlapsTest, ValueBesideItsOrdinateIsByIt)
{
    // Two upright ordinates 6 mm apart from a base line at y = 0 down to y = -40 and
    // -12; each value hangs from the base line, 0.5 mm right of its own ordinate.
    // "40.00" stands nearer the end of the other ordinate than the end of its own, but
    // nearest its own ordinate: it stays, and needs no leader.
    AddSegment(AddPoint(0, 0), AddPoint(0, -40), 2);
    AddSegment(AddPoint(6, 0), AddPoint(6, -12), 2);
    const double w = GetTextWidth(2, "40.00");
    const long first = AddText("40.00", 2, kTextVertical, 0.5 + H(), -w - 1.0);
    SetLeadOrdinate(first, 0, -40, 0, 0);
    const long second = AddText("12.00", 2, kTextVertical, 6.5 + H(), -w - 1.0);
    SetLeadOrdinate(second, 6, -12, 6, 0);
    ASSERT_LT(PointToBox(TextBoxOf(first), 6, -12), PointToBox(TextBoxOf(first), 0, -40));
    ResolveTextOverlaps();
    ExpectReadsCleanly();
    EXPECT_NEAR(Text("40.00")->X, 0.5 + H(), 1e-9);
    EXPECT_NEAR(Text("40.00")->Y, -w - 1.0, 1e-9);
    EXPECT_NEAR(Text("12.00")->X, 6.5 + H(), 1e-9);
    for (long s = 1; s <= Figs().SegmentCount; ++s)
        EXPECT_NE(Figs().SegmentTable[static_cast<int>(s)].LineStyle, kLeaderLineStyle);
}

TEST_F(TextOverlapsTest, MovedTextLeavesOtherLeadPointsFree)
{
    // Two labels on one spot: the one that moves does not settle over the other's
    // lead point, which its leader might have to reach.
    const long first = AddText("(a)", 2, kTextHorizontal, 0.0, 0.0);
    SetLeadPoint(first, 2.0, 1.4);
    const long second = AddText("(b)", 2, kTextHorizontal, 0.5, 0.0);
    SetLeadPoint(second, 2.5, 1.4);
    ResolveTextOverlaps();
    ExpectReadsCleanly();
    for (const long t : {first, second}) {
        const TextBox b = TextBoxOf(t);
        const FigTextEntry& other = Figs().TextTable[static_cast<int>(t == first ? second : first)];
        EXPECT_FALSE(other.LeadX > b.Left && other.LeadX < b.Right && other.LeadY > b.Bottom &&
                     other.LeadY < b.Top);
    }
}

TEST_F(TextOverlapsTest, ValuesOfNearOrdinatesStandInTheOrderOfTheirPoints)
{
    // Two values hanging below a base line, each drawn beside the other's ordinate
    // (the first right of the second's point, the second left of the first's): each
    // moves to stand nearer its own point than the other's, so the two read in the
    // order of their ordinates and are never swapped.
    for (const double apart : {0.5, 1.0, 2.0, 4.0}) {
        SCOPED_TRACE(apart);
        test::FigureTest::SetUp();
        const double h = H();
        const double w = GetTextWidth(2, "11.00");
        const long base0 = AddPoint(0.0, 0.0);
        const long base1 = AddPoint(30.0, 0.0);
        AddSegment(base0, base1, 3);
        const double first = 10.0;
        const double second = 10.0 + apart;
        for (const double x : {first, second})
            AddSegment(AddPoint(x, 0.0), AddPoint(x, 0.3), 1);
        const long a = AddText("11.00", 2, kTextVertical, second + 0.5 + h, -w - 1.0);
        SetLeadPoint(a, first, 0.0);
        const long b = AddText("11.94", 2, kTextVertical, first - 0.5, -w - 1.0);
        SetLeadPoint(b, second, 0.0);
        ResolveTextOverlaps();
        ExpectReadsCleanly();
        const TextBox boxA = TextBoxOf(a);
        const TextBox boxB = TextBoxOf(b);
        // No nearer the other's point than its own (where both lie under a box, as
        // near), and its middle nearer its own: the first left of the second.
        EXPECT_LE(PointToBox(boxA, first, 0.0), PointToBox(boxA, second, 0.0));
        EXPECT_LE(PointToBox(boxB, second, 0.0), PointToBox(boxB, first, 0.0));
        EXPECT_LT(std::fabs((boxA.Left + boxA.Right) / 2.0 - first), std::fabs((boxA.Left + boxA.Right) / 2.0 - second));
        EXPECT_LT(std::fabs((boxB.Left + boxB.Right) / 2.0 - second), std::fabs((boxB.Left + boxB.Right) / 2.0 - first));
        EXPECT_LT(boxA.Left + boxA.Right, boxB.Left + boxB.Right);
    }
}

TEST_F(TextOverlapsTest, ValueBesideTheNextStepsCornerStandsInItsOwnStep)
{
    // Two steps of a pressure diagram whose right corners stand 0.5 mm apart on one
    // line: the upper step's value, drawn right of both corners, stands nearer the
    // lower step's corner than its own, and no leader to its own corner keeps clear of
    // the other. It moves into its own step, by its corner.
    const std::vector<FigPointEntry> upper{{0, 0}, {0, -6}, {20, -6}, {20, 0}};
    const std::vector<FigPointEntry> lower{{0, -6}, {0, -12}, {20.5, -12}, {20.5, -6}};
    for (const auto* step : {&upper, &lower}) {
        for (std::size_t k = 0; k < step->size(); ++k) {
            const FigPointEntry& p = (*step)[k];
            const FigPointEntry& q = (*step)[(k + 1) % step->size()];
            AddSegment(AddPoint(p.X, p.Y), AddPoint(q.X, q.Y), 2);
        }
    }
    const long six = AddText("(6)", 2, kTextHorizontal, 2.0, -4.0);
    SetLeadPoint(six, 10.0, -3.0);
    SetHomeRegion(six, upper);
    const long seven = AddText("(7)", 2, kTextHorizontal, 2.0, -10.0);
    SetLeadPoint(seven, 10.0, -9.0);
    SetHomeRegion(seven, lower);
    const long own = AddText("12.35", 2, kTextHorizontal, 21.0, -5.6);
    SetLeadPoint(own, 20.0, -6.0);
    const long next = AddText("12.64", 2, kTextHorizontal, 21.0, -6.4 - H());
    SetLeadPoint(next, 20.5, -6.0);
    ASSERT_LT(PointToBox(TextBoxOf(own), 20.5, -6.0), PointToBox(TextBoxOf(own), 20.0, -6.0));
    ResolveTextOverlaps();
    ExpectReadsCleanly();
    const TextBox box = TextBoxOf(own);
    EXPECT_LT(PointToBox(box, 20.0, -6.0), PointToBox(box, 20.5, -6.0));
    EXPECT_TRUE(BoxInsidePolygon(box, upper)) << box.Left << " " << box.Bottom;
    EXPECT_LT(PointToBox(box, 20.0, -6.0), 1.5);
    // The lower step's value stays where it was drawn, by its own corner.
    EXPECT_NEAR(Text("12.64")->X, 21.0, 1e-9);
}

TEST_F(TextOverlapsTest, TextsKeepWithinTheRoom)
{
    // A text reaching past the room's right edge moves in; one inside stays.
    const long out = AddText("12345", 2, kTextHorizontal, 18.0, 0.0);
    const long in = AddText("1", 2, kTextHorizontal, 0.0, 0.0);
    ResolveTextOverlaps(TextRoom{-5.0, -5.0, 20.0, 5.0});
    EXPECT_LE(TextBoxOf(out).Right, 20.0);
    EXPECT_EQ(Figs().TextTable[static_cast<int>(in)].X, 0.0);
}

TEST_F(TextOverlapsTest, RoomAroundTheDrawingIsCentredOnItsExtents)
{
    AddPoint(0.0, 0.0);
    AddPoint(40.0, 10.0);
    AddText("1", 2, kTextHorizontal, -10.0, 0.0);
    const TextRoom r = RoomAroundDrawing(120.0, 100.0);
    EXPECT_DOUBLE_EQ(r.Left, 15.0 - 60.0);
    EXPECT_DOUBLE_EQ(r.Right, 15.0 + 60.0);
    EXPECT_DOUBLE_EQ(r.Bottom, 5.0 - 50.0);
    EXPECT_DOUBLE_EQ(r.Top, 5.0 + 50.0);
}

} // namespace
} // namespace kelpo
