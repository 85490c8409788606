// Dimensions too short for their arrow heads or their texts, alone and side by side
// on one chain, as they stand once the figure's texts have settled.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/figures/arrow_heads.h"
#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/number_pictures.h"
#include "report/figures/text_measure.h"
#include "report/figures/text_overlaps.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

using ShortDimensionTest = test::FigureTest;

const FigArrowEntry& Arrow(long i)
{
    return Figs().ArrowTable[static_cast<int>(i)];
}

// Whether the segment ends on the text's box: the text's own leader.
bool EndsOnBox(const FigPointEntry& p, const TextBox& b)
{
    constexpr double kOn = 1e-9;
    const bool inside =
        p.X >= b.Left - kOn && p.X <= b.Right + kOn && p.Y >= b.Bottom - kOn && p.Y <= b.Top + kOn;
    return inside && (std::fabs(p.X - b.Left) < kOn || std::fabs(p.X - b.Right) < kOn ||
                      std::fabs(p.Y - b.Bottom) < kOn || std::fabs(p.Y - b.Top) < kOn);
}

// The rules a settled figure keeps: texts apart, no line but a text's own leader
// within the lines' clearance of it, no two arrow heads with different tips crossed,
// every text nearer its own point than any other text's point.
void ExpectReadable()
{
    const DrawingBuffers& f = Figs();
    for (long i = 1; i <= f.TextCount; ++i) {
        const TextBox box = TextBoxOf(i);
        const FigTextEntry& t = f.TextTable[static_cast<int>(i)];
        for (long j = i + 1; j <= f.TextCount; ++j)
            EXPECT_GE(BoxDistance(box, TextBoxOf(j)), kTextClearance - 1e-9) << t.Text << " and text " << j;
        for (long s = 1; s <= f.SegmentCount; ++s) {
            const FigSegmentEntry& seg = f.SegmentTable[static_cast<int>(s)];
            const FigPointEntry& a = PointAt(seg.P1);
            const FigPointEntry& b = PointAt(seg.P2);
            if (EndsOnBox(a, box) || EndsOnBox(b, box))
                continue;
            EXPECT_FALSE(LineCrossesBox(a.X, a.Y, b.X, b.Y, Widened(box, kLineClearance - 1e-6), 0.0))
                << "segment " << s << " near " << t.Text;
        }
        if (!t.Led)
            continue;
        const double own = PointToBox(box, t.LeadX, t.LeadY);
        for (long j = 1; j <= f.TextCount; ++j) {
            const FigTextEntry& other = f.TextTable[static_cast<int>(j)];
            // Points less than half a millimetre apart are one place, their texts
            // told apart by order; a point whose text reads the same cannot be taken
            // for the wrong one.
            const bool onePlace = std::hypot(other.LeadX - t.LeadX, other.LeadY - t.LeadY) < 0.5;
            if (j != i && other.Led && !onePlace && other.Text != t.Text) {
                EXPECT_GE(PointToBox(box, other.LeadX, other.LeadY), own) << t.Text << " by " << other.Text;
            }
        }
    }
    for (long i = 1; i <= f.ArrowCount; ++i)
        for (long j = i + 1; j <= f.ArrowCount; ++j)
            EXPECT_FALSE(ArrowHeadsCross(Arrow(i), Arrow(j))) << "arrows " << i << " and " << j;
}

TEST_F(ShortDimensionTest, ArrowsAndTextGiveWayByTheSpan)
{
    // Text "1000": four single-byte characters, 5.64 mm wide.
    const double w = GetTextWidth(2, "1000");
    const double l = kArrowHeadLength;
    struct Case {
        const char* name;
        double span;      // mm
        bool outside;     // arrows outside the extension lines
        bool textBetween; // text centred over the span
    };
    const Case cases[] = {
        {"roomy", 20.0, false, true},
        {"just_room_for_the_text", w + 2.0 * kLineClearance + 0.01, false, true},
        {"text_does_not_fit", w, false, false},
        {"arrows_just_fit", 2.0 * l + kArrowHeadsApart, false, false},
        {"arrows_do_not_fit", 2.0 * l + kArrowHeadsApart - 0.01, true, false},
        {"sliver", 0.3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetElementCounts();
        const long a = AddPoint(0.0, 0.0);
        const long b = AddPoint(c.span, 0.0);
        AddDimensionTop(a, b, 10.0, 1, "1000", "11111U");
        const DrawingBuffers& f = Figs();
        ASSERT_EQ(f.ArrowCount, 2);
        // The six points of every dimension come first, the line's pieces beyond
        // outside arrows after them.
        EXPECT_EQ(f.PointCount, 2 + 6 + (c.outside ? 2 : 0));
        EXPECT_EQ(f.SegmentCount, 3 + (c.outside ? 2 : 0));
        EXPECT_EQ(Arrow(1).Point, 4);
        EXPECT_EQ(Arrow(2).Point, 7);
        EXPECT_EQ(Arrow(1).Kind, c.outside ? kArrowRight : kArrowLeft);
        EXPECT_EQ(Arrow(2).Kind, c.outside ? kArrowLeft : kArrowRight);
        if (c.outside) {
            const double reach = kArrowHeadLength + kArrowTailBeyondHead;
            EXPECT_DOUBLE_EQ(PointAt(9).X, -reach);
            EXPECT_DOUBLE_EQ(PointAt(10).X, c.span + reach);
            EXPECT_DOUBLE_EQ(PointAt(9).Y, 10.0);
        }
        ResolveTextOverlaps();
        ExpectReadable();
        const TextBox box = TextBoxOf(1);
        if (c.textBetween) {
            EXPECT_DOUBLE_EQ(box.Left, (c.span - w) / 2.0);
            EXPECT_DOUBLE_EQ(box.Bottom, 11.0);
        } else {
            // Beside the span on the text's side of the line: past an end, or above
            // it and led to the middle of the line.
            const bool pastEnd = box.Left >= c.span || box.Right <= 0.0;
            const bool ledAbove = box.Bottom > 11.0 && f.SegmentCount > 3 + (c.outside ? 2 : 0);
            EXPECT_TRUE(pastEnd || ledAbove) << box.Left << " " << box.Bottom;
            EXPECT_GE(box.Bottom, 10.0);
        }
    }
}

TEST_F(ShortDimensionTest, AnArrowAtTheHighEndFirstPointsInToo)
{
    // B left of A, and a vertical dimension: the outside arrows still point in.
    const long a = AddPoint(2.0, 0.0);
    const long b = AddPoint(0.0, 0.0);
    AddDimensionBottom(a, b, -10.0, 1, "2", "11111U");
    EXPECT_EQ(Arrow(1).Kind, kArrowLeft); // at A, the high end
    EXPECT_EQ(Arrow(2).Kind, kArrowRight);
    ResetElementCounts();
    const long c = AddPoint(0.0, 0.0);
    const long d = AddPoint(0.0, 1.0);
    AddDimensionLeft(c, d, -10.0, 1, "1", "11111U");
    EXPECT_EQ(Arrow(1).Kind, kArrowUp);
    EXPECT_EQ(Arrow(2).Kind, kArrowDown);
    EXPECT_DOUBLE_EQ(PointAt(9).Y, -(kArrowHeadLength + kArrowTailBeyondHead));
    EXPECT_DOUBLE_EQ(PointAt(10).Y, 1.0 + kArrowHeadLength + kArrowTailBeyondHead);
}

TEST_F(ShortDimensionTest, OneArrowNeedsRoomForOneHead)
{
    struct Case {
        double span;
        const char* flags;
        bool outside;
    };
    const Case cases[] = {
        {2.0, "11101U", false}, // one head of 1.5 mm and 0.5 mm to spare
        {1.99, "11110U", true},
        {3.5, "11111U", false}, // two heads and 0.5 mm between them
        {3.49, "11111U", true},
        {0.5, "11100U", false}, // no arrows, nothing to put outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.span) + " " + c.flags);
        EXPECT_EQ(ArrowsOutside(c.span, (c.flags[3] == '1' ? 1 : 0) + (c.flags[4] == '1' ? 1 : 0)), c.outside);
    }
}

TEST_F(ShortDimensionTest, NeighbouringShortSpansOnOneChainStayApart)
{
    // Chains at the toe-slab scale (20 mm per m) with short pieces side by side,
    // between long ones and at the ends.
    const std::vector<std::vector<double>> chains = {
        {0.4, 0.05, 0.4},
        {0.4, 0.05, 3.0},
        {0.05, 0.05, 0.05, 0.05},
        {2.0, 0.1, 0.08, 0.1, 2.0},
        {0.002, 1.5, 0.007, 0.012},
        {0.2, 0.2, 0.2},
    };
    for (const auto& chain : chains) {
        SCOPED_TRACE(chain.size());
        ResetElementCounts();
        long previous = AddPoint(0.0, 0.0);
        double x = 0.0;
        std::vector<double> ends{0.0};
        for (const double b : chain) {
            x += b * 20.0;
            ends.push_back(x);
            const long next = AddPoint(x, 0.0);
            AddDimensionTop(previous, next, 10.0, 1, NumberText(b, 3), "11111U");
            previous = next;
        }
        ResolveTextOverlaps();
        ExpectReadable();
        // Every head drawn fits its arrow: none lies over the next extension line along
        // the chain. The chain's two ends, with nothing beyond them, keep their tips.
        for (long i = 1; i <= Figs().ArrowCount; ++i)
            EXPECT_TRUE(HeadFitsArrow(Arrow(i))) << PointAt(Arrow(i).Point).X;
        for (const double end : {ends.front(), ends.back()}) {
            bool tip = false;
            for (long i = 1; i <= Figs().ArrowCount; ++i) {
                const FigPointEntry& p = PointAt(Arrow(i).Point);
                tip = tip || (std::fabs(p.X - end) < 1e-9 && std::fabs(p.Y - 10.0) < 1e-9);
            }
            EXPECT_TRUE(tip) << end;
        }
    }
}

} // namespace
} // namespace kelpo
