/*
 * Checks how dimensions and rows of load arrows become numbered points, segments, arrows and texts
 * in the shared drawing tables behind Figs(). Each test stores its reference points with AddPoint,
 * passes their numbers to a drawing call and reads the tables back. Entries are numbered from 1
 * and new ones are appended, so the expected indexes are worked out from the counts before the
 * call. A test that loops over cases calls ResetElementCounts at the start of each one, since
 * leftover elements would shift those numbers.
 */
#include "report/figures/arrow_heads.h"
#include "report/figures/dimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/units.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/text_measure.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

// The shape figures' settings: DimPitch 7.5, ExtLineGap 1, TextGap 1, line style
// 1, text style 2.
using DimensionTest = test::FigureTest;

using DimensionFn = void (*)(long, long, double, long, const std::string&, const std::string&);

// One dimension between the same two points and the elements it should leave. The six points are
// three for A, then three for B: the extension line's foot 1 mm off the measured point, its
// crossing with the dimension line, and its end 1 mm beyond.
struct DimensionCase {
    const char* name;
    DimensionFn add;
    double base;
    long level;
    // Selects U or D as the sixth flag. For the left and right members "above" means towards
    // smaller x: the line at x = 45 has its text at 44, the one at -17.5 at -18.5.
    bool above;
    std::vector<FigPointEntry> points; // n+1 .. n+6
    long arrowA, arrowB;
    long direction;
    // Text anchor: a + k_w * w + k_h * h for each coordinate.
    double x0, xw, xh;
    // The factors hold the part that depends on the text's size. A width factor of -0.5 centres
    // the text on the span, along y when the text is vertical; a height factor of -1 lowers a text
    // under the line by its own height, so top_below expects 30 - 1 - h = 29 - h.
    double y0, yw, yh;
};

TEST_F(DimensionTest, MembersPlacePointsArrowsAndTextByTheirSide)
{
    // A = (0, 0), B = (20, 10); text "20000": five single-byte characters.
    const double h = TwipToMm(Figs().TextStyleTable[2].Size);
    // Each single-byte character is half as wide as the text is high, so five make 5 * 0.5 * h.
    // The width is written out here instead of being taken from GetTextWidth, so a wrong measure
    // would show.
    const double w = 2.5 * h;
    // A and B differ in both coordinates to show which one each member uses: the top member's line
    // is level at 37.5 although B stands 10 mm higher, while B's foot still starts from its own
    // height, at 11.
    const DimensionCase cases[] = {
        {"top_above",
         AddDimensionTop,
         30,
         2,
         true,
         {{0, 1}, {0, 37.5}, {0, 38.5}, {20, 11}, {20, 37.5}, {20, 38.5}},
         kArrowLeft,
         kArrowRight,
         kTextHorizontal,
         10,
         -0.5,
         0,
         38.5,
         0,
         0},
        {"top_below",
         AddDimensionTop,
         30,
         1,
         false,
         {{0, 1}, {0, 30}, {0, 31}, {20, 11}, {20, 30}, {20, 31}},
         kArrowLeft,
         kArrowRight,
         kTextHorizontal,
         10,
         -0.5,
         0,
         29,
         0,
         -1},
        {"bottom_below",
         AddDimensionBottom,
         -10,
         2,
         false,
         {{0, -1}, {0, -17.5}, {0, -18.5}, {20, 9}, {20, -17.5}, {20, -18.5}},
         kArrowLeft,
         kArrowRight,
         kTextHorizontal,
         10,
         -0.5,
         0,
         -18.5,
         0,
         -1},
        {"left_above",
         AddDimensionLeft,
         -10,
         2,
         true,
         {{-1, 0}, {-17.5, 0}, {-18.5, 0}, {19, 10}, {-17.5, 10}, {-18.5, 10}},
         kArrowDown,
         kArrowUp,
         kTextVertical,
         -18.5,
         0,
         0,
         5,
         -0.5,
         0},
        {"left_below",
         AddDimensionLeft,
         -10,
         1,
         false,
         {{-1, 0}, {-10, 0}, {-11, 0}, {19, 10}, {-10, 10}, {-11, 10}},
         kArrowDown,
         kArrowUp,
         kTextVertical,
         -9,
         0,
         1,
         5,
         -0.5,
         0},
        {"right_above",
         AddDimensionRight,
         30,
         3,
         true,
         {{1, 0}, {45, 0}, {46, 0}, {21, 10}, {45, 10}, {46, 10}},
         kArrowDown,
         kArrowUp,
         kTextVertical,
         44,
         0,
         0,
         5,
         -0.5,
         0},
    };
    for (const DimensionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetElementCounts();
        AddPoint(99.0, 99.0); // an earlier point: the new elements follow it
        const long a = AddPoint(0.0, 0.0);
        const long b = AddPoint(20.0, 10.0);
        c.add(a, b, c.base, c.level, "20000", c.above ? "11111U" : "11111D");
        // The count before the call: the earlier point, A and B.
        const long n = 3;
        ASSERT_EQ(Figs().PointCount, n + 6);
        for (long i = 0; i < 6; ++i) {
            const FigPointEntry& p = Figs().PointTable[static_cast<int>(n + 1 + i)];
            EXPECT_DOUBLE_EQ(p.X, c.points[i].X) << "point n+" << i + 1;
            EXPECT_DOUBLE_EQ(p.Y, c.points[i].Y) << "point n+" << i + 1;
        }
        ASSERT_EQ(Figs().SegmentCount, 3);
        // A's extension line, B's extension line, then the dimension line between the two
        // crossings.
        const long segs[3][2] = {{n + 1, n + 3}, {n + 4, n + 6}, {n + 2, n + 5}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Figs().SegmentTable[i + 1].P1, segs[i][0]);
            EXPECT_EQ(Figs().SegmentTable[i + 1].P2, segs[i][1]);
            EXPECT_EQ(Figs().SegmentTable[i + 1].LineStyle, 1);
        }
        ASSERT_EQ(Figs().ArrowCount, 2);
        EXPECT_EQ(Figs().ArrowTable[1].Point, n + 2);
        EXPECT_EQ(Figs().ArrowTable[1].Kind, c.arrowA);
        EXPECT_EQ(Figs().ArrowTable[2].Point, n + 5);
        EXPECT_EQ(Figs().ArrowTable[2].Kind, c.arrowB);
        ASSERT_EQ(Figs().TextCount, 1);
        const FigTextEntry& t = Figs().TextTable[1];
        EXPECT_EQ(t.Text, "20000");
        EXPECT_EQ(t.TextStyle, 2);
        EXPECT_EQ(t.Direction, c.direction);
        EXPECT_NEAR(t.X, c.x0 + c.xw * w + c.xh * h, 1e-12);
        EXPECT_NEAR(t.Y, c.y0 + c.yw * w + c.yh * h, 1e-12);
    }
}

// The flags are read by position: A's extension line, B's extension line, the dimension line, A's
// arrow, B's arrow, the text's side. A '2', a space or a missing character leaves its element off,
// and a sixth character other than a capital U puts the text below: "10010u" draws A's extension
// line and arrow with the text under the line.
TEST_F(DimensionTest, FlagsSwitchTheLinesAndArrows)
{
    struct Case {
        const char* flags;
        std::vector<std::pair<long, long>> segments; // relative to n
        std::vector<long> arrowPoints;
        bool above;
    };
    const Case cases[] = {
        {"11111U", {{1, 3}, {4, 6}, {2, 5}}, {2, 5}, true},
        {"01111U", {{4, 6}, {2, 5}}, {2, 5}, true},
        {"00111U", {{2, 5}}, {2, 5}, true},
        {"10010u", {{1, 3}}, {2}, false},
        {"2222 1", {}, {}, false},
        {"", {}, {}, false},
        {"00001", {}, {5}, false},
    };
    const double h = TwipToMm(Figs().TextStyleTable[2].Size);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        ResetElementCounts();
        const long a = AddPoint(0.0, 0.0);
        const long b = AddPoint(10.0, 0.0);
        AddDimensionTop(a, b, 10.0, 1, "x", c.flags);
        const long n = 2;
        EXPECT_EQ(Figs().PointCount, n + 6); // always six points
        ASSERT_EQ(Figs().SegmentCount, static_cast<long>(c.segments.size()));
        for (std::size_t i = 0; i < c.segments.size(); ++i) {
            EXPECT_EQ(Figs().SegmentTable[static_cast<int>(i + 1)].P1, n + c.segments[i].first);
            EXPECT_EQ(Figs().SegmentTable[static_cast<int>(i + 1)].P2, n + c.segments[i].second);
        }
        ASSERT_EQ(Figs().ArrowCount, static_cast<long>(c.arrowPoints.size()));
        for (std::size_t i = 0; i < c.arrowPoints.size(); ++i)
            EXPECT_EQ(Figs().ArrowTable[static_cast<int>(i + 1)].Point, n + c.arrowPoints[i]);
        ASSERT_EQ(Figs().TextCount, 1); // always one text
        // The line stands at y = 10: a text above starts 1 mm over it, at 11, and one below ends 1
        // mm under it, so it starts at 9 - h.
        EXPECT_DOUBLE_EQ(Figs().TextTable[1].Y, c.above ? 11.0 : 9.0 - h);
    }
}

TEST_F(DimensionTest, WideTextStaysCentredBeyondBothEnds)
{
    const long a = AddPoint(0.0, 0.0);
    const long b = AddPoint(2.0, 0.0);
    const std::string text = "１２３４５６";
    AddDimensionBottom(a, b, -10.0, 1, text, "11111U");
    const double w = GetTextWidth(2, text);
    // The last two expectations mean something only if the text is wider than the 2 mm span.
    ASSERT_GT(w, 2.0);
    EXPECT_DOUBLE_EQ(Figs().TextTable[1].X, (2.0 - w) / 2.0);
    EXPECT_LT(Figs().TextTable[1].X, 0.0);
    EXPECT_GT(Figs().TextTable[1].X + w, 2.0);
}

TEST_F(DimensionTest, PointNumbersOutsideTheTableFail)
{
    const long a = AddPoint(0.0, 0.0);
    // The first call has a bad B, the second a bad A. Both must fail before adding a point,
    // because the index of footB below counts from a table holding just one.
    EXPECT_THROW(AddDimensionTop(a, 0, 0.0, 1, "x", "11111U"), FigureError);
    EXPECT_THROW(AddDimensionLeft(601, a, 0.0, 1, "x", "11111U"), FigureError);
    // A number within the table but above the count reads what the table holds.
    Figs().PointTable[500] = {7.0, 9.0};
    ASSERT_NO_THROW(AddDimensionRight(a, 500, 0.0, 1, "x", "11111U"));
    const FigPointEntry& footB = Figs().PointTable[static_cast<int>(a) + 4]; // n+4: (xb + G, yb)
    EXPECT_DOUBLE_EQ(footB.X, 8.0);
    EXPECT_DOUBLE_EQ(footB.Y, 9.0);
}

// A direction above 0 runs the load to the right, 0 or less to the left; arrowX lists the arrows'
// offsets from the start in drawing order.
struct LoadCase {
    const char* name;
    long direction;
    double length;
    double angle;
    std::vector<double> arrowX;
};

// Arrows stand at 0, 2, 4 and so on while the offset is less than the length: 10 mm gives five,
// with none at 10 itself. A zero length still gets the one at its start.
TEST_F(DimensionTest, LoadArrowsStandEverySpacingStrictlyInsideTheLength)
{
    const LoadCase cases[] = {
        {"right_10", 1, 10.0, 0.0, {0, 2, 4, 6, 8}},
        {"right_20", 1, 20.0, 0.0, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}},
        {"right_sloped", 1, 5.0, std::atan(0.5), {0, 2, 4}},
        {"zero_length", 1, 0.0, 0.0, {0}},
        {"left_10", 0, 10.0, 0.7, {0, -2, -4, -6, -8}},
        {"left_negative_direction", -1, 3.0, 0.0, {0, -2}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetElementCounts();
        const long start = AddPoint(0.0, 0.0);
        AddLoadArrows(start, 5.0, c.length, c.direction, 2.0, c.angle);
        const long k = static_cast<long>(c.arrowX.size());
        // The start, the load line's two ends, then a tail and a tip for each arrow: five arrows
        // make 1 + 2 + 10 = 13.
        ASSERT_EQ(Figs().PointCount, 1 + 2 + 2 * k);
        ASSERT_EQ(Figs().SegmentCount, 1 + k);
        ASSERT_EQ(Figs().ArrowCount, k);
        // The angle counts only to the right; left_10 passes 0.7 and stays level. With a slope of
        // 0.5 the 5 mm load line rises from y = 5 to 7.5, and the arrow at x = 4 runs from 7 down
        // to 2, so the shafts keep their 5 mm.
        const double slope = c.direction > 0 ? std::tan(c.angle) : 0.0;
        // The load line.
        const double endX = c.direction > 0 ? c.length : -c.length;
        EXPECT_DOUBLE_EQ(Figs().PointTable[2].X, 0.0);
        EXPECT_DOUBLE_EQ(Figs().PointTable[2].Y, 5.0);
        EXPECT_DOUBLE_EQ(Figs().PointTable[3].X, endX);
        EXPECT_DOUBLE_EQ(Figs().PointTable[3].Y, 5.0 + c.length * slope);
        EXPECT_EQ(Figs().SegmentTable[1].P1, 2);
        EXPECT_EQ(Figs().SegmentTable[1].P2, 3);
        for (long i = 0; i < k; ++i) {
            const int tail = static_cast<int>(4 + 2 * i);
            const int tip = tail + 1;
            const double x = c.arrowX[static_cast<std::size_t>(i)];
            EXPECT_NEAR(Figs().PointTable[tail].X, x, 1e-12);
            EXPECT_NEAR(Figs().PointTable[tail].Y, 5.0 + x * slope, 1e-12);
            EXPECT_NEAR(Figs().PointTable[tip].X, x, 1e-12);
            EXPECT_NEAR(Figs().PointTable[tip].Y, x * slope, 1e-12);
            EXPECT_EQ(Figs().SegmentTable[static_cast<int>(2 + i)].P1, tail);
            EXPECT_EQ(Figs().SegmentTable[static_cast<int>(2 + i)].P2, tip);
            EXPECT_EQ(Figs().ArrowTable[static_cast<int>(1 + i)].Point, tip);
            EXPECT_EQ(Figs().ArrowTable[static_cast<int>(1 + i)].Kind, kArrowDown);
            EXPECT_EQ(Figs().ArrowTable[static_cast<int>(1 + i)].LineStyle, 1);
        }
    }
}

// Alone, a 5 mm load at 2 mm spacing has three arrows. Starting 0.4 mm from the earlier tip it
// loses the first and keeps those at 2.4 and 4.4; heads on exactly the same tip do not count as
// crossing, so all three stay.
TEST_F(DimensionTest, ALoadArrowWhoseHeadWouldCrossTheLoadBesideItIsLeftOut)
{
    // The last arrow of a load already drawn stands at (0, 0); the next load starts
    // `start` mm to its right with arrows at start, start + 2 and start + 4.
    struct Case {
        const char* what;
        double start;
        long arrows;
    };
    const Case cases[] = {
        {"0.4 mm apart: the heads cross", 0.4, 2},
        // Rounded into the file and onto the page's twips, tips 0.07 mm apart may
        // stand more than 0.1 mm apart: two heads, which cross.
        {"0.07 mm apart", 0.07, 2},
        {"at the same tip", 0.0, 3},
        {"3 mm apart", 3.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetElementCounts();
        AddArrow(AddPoint(0.0, 0.0), kArrowDown, 1);
        AddLoadArrows(AddPoint(c.start, 0.0), 5.0, 5.0, 1, 2.0, 0.0);
        ASSERT_EQ(Figs().ArrowCount, 1 + c.arrows);
        // Every arrow drawn has its shaft, and none is left without its head.
        ASSERT_EQ(Figs().SegmentCount, 1 + c.arrows);
        // Index i fits both tables: segment 1 is the load line and arrow 1 the earlier arrow,
        // which was added without a shaft.
        for (long i = 2; i <= Figs().ArrowCount; ++i) {
            const FigArrowEntry& a = Figs().ArrowTable[static_cast<int>(i)];
            EXPECT_EQ(Figs().SegmentTable[static_cast<int>(i)].P2, a.Point);
            EXPECT_FALSE(ArrowHeadsCross(a, Figs().ArrowTable[1]));
        }
    }
}

TEST_F(DimensionTest, LoadArrowsUseLineStyleOneAndRefuseABadSpacing)
{
    // A current style other than 1 shows that load arrows do not take it over.
    Figs().CurLineStyle = 3;
    const long start = AddPoint(1.0, 2.0);
    AddLoadArrows(start, 4.0, 1.0, 1, 2.0, 0.0);
    for (long i = 1; i <= Figs().SegmentCount; ++i)
        EXPECT_EQ(Figs().SegmentTable[static_cast<int>(i)].LineStyle, 1);
    EXPECT_THROW(AddLoadArrows(start, 4.0, 10.0, 1, 0.0, 0.0), FigureError);
    EXPECT_THROW(AddLoadArrows(start, 4.0, 10.0, 1, -2.0, 0.0), FigureError);
    // NaN compares false with everything, so a test for a spacing of 0 or less would not catch it
    // by itself.
    EXPECT_THROW(AddLoadArrows(start, 4.0, 10.0, 1, std::nan(""), 0.0), FigureError);
    EXPECT_THROW(AddLoadArrows(0, 4.0, 10.0, 1, 2.0, 0.0), FigureError);
    // A spacing too fine for the tables fills them and fails.
    EXPECT_THROW(AddLoadArrows(start, 4.0, 10.0, 1, 0.001, 0.0), FigureError);
}

} // namespace
} // namespace kelpo
