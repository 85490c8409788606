/*
 * Checks clsPressure, which clips trapezoidal pressure segments to the range from WU down to WL
 * and sums them into a resultant. Input segments go into Qdi; Calc leaves the clipped segments in
 * Qdo, their rectangles and triangles in Detail, and the total force, moment and arm in p, M and
 * y. One table of worked cases runs through a shared checker, and further tests cover repeated
 * runs and overflow. WU and WL must be set before Calc.
 */
#include "model/load_toolkit.h"
#include "model/tools.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace kelpo {
namespace {

// EU is the elevation of the top and h the height down from it; PU and PL are the intensities at
// top and bottom.
struct Seg {
    double EU, h, PU, PL;
};

struct SegOut {
    double EU, EL, h, PU, PL;
};

// Section is 0 for a rectangle, 1 for the triangle on the top intensity and 2 for the one on the
// bottom intensity. y is the height of the piece's bottom above WL, and Yi that of its centroid: a
// top triangle with h 2 and y 2 has Yi = 2 + 2 * 2/3 = 3.333.
struct Piece {
    long Section;
    double p, y, h, Pi, Yi, Mi;
};

// The final y is the arm M / p above WL, while ELY is the same point as an elevation, WL + y: with
// WL 1, 27 / 21 gives 1.286 and 2.286.
struct PressureCase {
    const char* name;
    std::vector<Seg> input;
    double WU, WL;
    std::vector<SegOut> qdo;
    std::vector<Piece> detail;
    double p, M, y, ELY;
};

constexpr double kTol = 1e-9; // exact up to the arithmetic of the unrounded heights

void ExpectCase(const PressureCase& c)
{
    SCOPED_TRACE(c.name);
    clsPressure pr;
    for (const auto& s : c.input)
        ASSERT_NE(pr.Qdi()->Add(s.EU, s.h, s.PU, s.PL), nullptr);
    pr.WU = c.WU;
    pr.WL = c.WL;
    pr.Calc();
    EXPECT_EQ(pr.Error(), 0);
    ASSERT_EQ(pr.Qdo()->Count(), static_cast<long>(c.qdo.size()));
    for (std::size_t i = 0; i < c.qdo.size(); ++i) {
        // Item counts from 1, the expected vector from 0.
        const auto seg = pr.Qdo()->Item(static_cast<long>(i) + 1);
        EXPECT_NEAR(seg->EU, c.qdo[i].EU, kTol) << "segment " << i + 1;
        EXPECT_NEAR(seg->EL, c.qdo[i].EL, kTol) << "segment " << i + 1;
        EXPECT_NEAR(seg->h, c.qdo[i].h, kTol) << "segment " << i + 1;
        // An intensity at a cut is rounded to two decimals and an uncut one is returned as given,
        // so both compare exactly.
        EXPECT_EQ(seg->PU, c.qdo[i].PU) << "segment " << i + 1;
        EXPECT_EQ(seg->PL, c.qdo[i].PL) << "segment " << i + 1;
    }
    ASSERT_EQ(pr.Detail()->Count(), static_cast<long>(c.detail.size()));
    long i = 0;
    for (const auto& d : *pr.Detail()) {
        // The increment here makes the piece numbers in the messages below start at 1.
        const Piece& e = c.detail[static_cast<std::size_t>(i++)];
        EXPECT_EQ(d->Section, e.Section) << "piece " << i;
        EXPECT_EQ(d->p, e.p) << "piece " << i;
        EXPECT_EQ(d->y, e.y) << "piece " << i;
        EXPECT_NEAR(d->h, e.h, kTol) << "piece " << i;
        // Rounded values compare exactly.
        EXPECT_EQ(d->Pi, e.Pi) << "piece " << i;
        EXPECT_EQ(d->Yi, e.Yi) << "piece " << i;
        EXPECT_EQ(d->Mi, e.Mi) << "piece " << i;
    }
    EXPECT_NEAR(pr.p(), c.p, kTol);
    EXPECT_NEAR(pr.M(), c.M, kTol);
    EXPECT_EQ(pr.y(), c.y);
    EXPECT_EQ(pr.ELY(), c.ELY);
}

TEST(clsPressure, NewObjectIsEmpty)
{
    clsPressure pr;
    EXPECT_EQ(pr.Error(), 0);
    EXPECT_EQ(pr.Qdi()->Count(), 0);
    EXPECT_EQ(pr.Qdo()->Count(), 0);
    EXPECT_EQ(pr.Detail()->Count(), 0);
    EXPECT_EQ(pr.WU, 0.0);
    EXPECT_EQ(pr.WL, 0.0);
    EXPECT_EQ(pr.p(), 0.0);
    EXPECT_EQ(pr.M(), 0.0);
    EXPECT_EQ(pr.y(), 0.0);
    EXPECT_EQ(pr.ELY(), 0.0);
}

// The bottom elevation is the top less the height, 6 - 4 = 2. An insert position beyond the list
// returns null and leaves the list unchanged.
TEST(clsPressure, AddDerivesTheBottom)
{
    colPressureLoad loads;
    const auto seg = loads.Add(6.0, 4.0, 1.0, 2.0);
    ASSERT_NE(seg, nullptr);
    EXPECT_EQ(seg->EL, 2.0);
    EXPECT_EQ(loads.Add(1.0, 1.0, 0.0, 0.0, 3), nullptr); // no position 3
    EXPECT_EQ(loads.Count(), 1);
}

TEST(clsPressure, WorkedCases)
{
    // Moments use the rounded arm: a bottom triangle of force 8 at 2.667 gives 21.34, where the
    // unrounded arm would give 21.33. A triangle whose intensity is zero adds no piece, nor does a
    // zero segment filling the range. When the forces cancel, as 20 - 20 does, the arm is set to 0
    // instead of dividing by zero, although the moment stays at 40.
    const PressureCase cases[] = {
        {"empty input fills the range with one zero segment", {}, 5.0, 0.0,
         {{5.0, 0.0, 5.0, 0.0, 0.0}}, {}, 0.0, 0.0, 0.0, 0.0},
        {"segments touching the range or too thin are dropped",
         {{7.0, 2.0, 1.0, 1.0}, {3.0, 0.001, 5.0, 5.0}, {0.0, 1.0, 3.0, 3.0}}, 5.0, 0.0,
         {{5.0, 0.0, 5.0, 0.0, 0.0}}, {}, 0.0, 0.0, 0.0, 0.0},
        {"top cut then a zero segment below", {{6.0, 4.0, 0.0, 8.0}}, 4.0, 0.0,
         {{4.0, 2.0, 2.0, 4.0, 8.0}, {2.0, 0.0, 2.0, 0.0, 0.0}},
         {{1, 4.0, 2.0, 2.0, 4.0, 3.333, 13.33}, {2, 8.0, 2.0, 2.0, 8.0, 2.667, 21.34}},
         12.0, 34.67, 2.889, 2.889},
        {"top cut leaving 0.001 removes the only segment", {{5.0, 3.0, 1.0, 1.0}}, 2.0005, 0.0,
         {{2.0005, 0.0, 2.0005, 0.0, 0.0}}, {}, 0.0, 0.0, 0.0, 0.0},
        {"one segment cut at both ends", {{6.0, 6.0, 0.0, 12.0}}, 4.0, 1.0,
         {{4.0, 1.0, 3.0, 4.0, 10.0}},
         {{1, 4.0, 0.0, 3.0, 6.0, 2.0, 12.0}, {2, 10.0, 0.0, 3.0, 15.0, 1.0, 15.0}},
         21.0, 27.0, 1.286, 2.286},
        {"bottom cut of a bottom triangle", {{4.0, 4.0, 0.0, 8.0}}, 4.0, 1.0,
         {{4.0, 1.0, 3.0, 0.0, 6.0}}, {{2, 6.0, 0.0, 3.0, 9.0, 1.0, 9.0}}, 9.0, 9.0, 1.0, 2.0},
        {"rectangle of 10 over 2 at 1", {{3.0, 2.0, 10.0, 10.0}}, 3.0, 0.0,
         {{3.0, 1.0, 2.0, 10.0, 10.0}, {1.0, 0.0, 1.0, 0.0, 0.0}},
         {{0, 10.0, 1.0, 2.0, 20.0, 2.0, 40.0}}, 20.0, 40.0, 2.0, 2.0},
        {"trapezoid 10 to 20 over 3", {{3.0, 3.0, 10.0, 20.0}}, 3.0, 0.0,
         {{3.0, 0.0, 3.0, 10.0, 20.0}},
         {{1, 10.0, 0.0, 3.0, 15.0, 2.0, 30.0}, {2, 20.0, 0.0, 3.0, 30.0, 1.0, 30.0}},
         45.0, 60.0, 1.333, 1.333},
        {"zero segment inserted above", {{3.0, 2.0, 5.0, 5.0}}, 4.5, 1.0,
         {{4.5, 3.0, 1.5, 0.0, 0.0}, {3.0, 1.0, 2.0, 5.0, 5.0}},
         {{0, 5.0, 0.0, 2.0, 10.0, 1.0, 10.0}}, 10.0, 10.0, 1.0, 2.0},
        {"intensities within 0.001 give one rectangle of the top intensity",
         {{2.0, 2.0, 5.0, 5.0005}}, 2.0, 0.0, {{2.0, 0.0, 2.0, 5.0, 5.0005}},
         {{0, 5.0, 0.0, 2.0, 10.0, 1.0, 10.0}}, 10.0, 10.0, 1.0, 1.0},
        {"rectangle test comes before the zero tests", {{2.0, 2.0, 0.0005, 0.0012}}, 2.0, 0.0,
         {{2.0, 0.0, 2.0, 0.0005, 0.0012}}, {{0, 0.0005, 0.0, 2.0, 0.0, 1.0, 0.0}}, 0.0, 0.0, 0.0, 0.0},
        {"top triangle only", {{2.0, 2.0, 6.0, 0.0}}, 2.0, 0.0, {{2.0, 0.0, 2.0, 6.0, 0.0}},
         {{1, 6.0, 0.0, 2.0, 6.0, 1.333, 8.0}}, 6.0, 8.0, 1.333, 1.333},
        {"pieces that cancel give no arm", {{4.1234, 2.0, 10.0, 10.0}, {2.1234, 2.0, -10.0, -10.0}},
         4.1234, 0.1234, {{4.1234, 2.1234, 2.0, 10.0, 10.0}, {2.1234, 0.1234, 2.0, -10.0, -10.0}},
         {{0, 10.0, 2.0, 2.0, 20.0, 3.0, 60.0}, {0, -10.0, 0.0, 2.0, -20.0, 1.0, -20.0}},
         0.0, 40.0, 0.0, 0.123},
        {"a gap between segments stays open", {{5.0, 1.0, 1.0, 1.0}, {3.0, 1.0, 1.0, 1.0}}, 5.0, 2.0,
         {{5.0, 4.0, 1.0, 1.0, 1.0}, {3.0, 2.0, 1.0, 1.0, 1.0}},
         {{0, 1.0, 2.0, 1.0, 1.0, 2.5, 2.5}, {0, 1.0, 0.0, 1.0, 1.0, 0.5, 0.5}}, 2.0, 3.0, 1.5, 3.5},
    };
    for (const auto& c : cases)
        ExpectCase(c);
}

TEST(clsPressure, CalcAgainStartsFromScratch)
{
    clsPressure pr;
    pr.Qdi()->Add(3.0, 3.0, 10.0, 20.0);
    pr.WU = 3.0;
    pr.WL = 0.0;
    pr.Calc();
    // If the second run added to the first, there would be four pieces and a force of 90.
    pr.Calc();
    EXPECT_EQ(pr.Qdo()->Count(), 1);
    EXPECT_EQ(pr.Detail()->Count(), 2);
    EXPECT_EQ(pr.p(), 45.0);
    // A changed range is taken up by the next run.
    pr.WL = 1.0;
    pr.Calc();
    EXPECT_EQ(pr.Qdo()->Count(), 1);
    // The cut at 1 lies 2 below the top of a segment 3 high: 10 + 10 * 2/3 = 16.67 after rounding.
    EXPECT_EQ(pr.Qdo()->Item(1)->PL, 16.67);
    EXPECT_EQ(pr.ELY(), RoundHalfUp(1.0 + pr.y(), 3));
}

TEST(clsPressure, OverflowIsKeptInErrorAndOldTotalsStay)
{
    clsPressure pr;
    const auto seg = pr.Qdi()->Add(2.0, 2.0, 5.0, 5.0);
    pr.WU = 2.0;
    pr.WL = 0.0;
    pr.Calc();
    ASSERT_EQ(pr.p(), 10.0);
    // The pointer returned by Add refers to the segment in the list, so this changes the input of
    // the next run. The force 1e308 * 2 exceeds the range of a double.
    seg->PU = 1e308;
    seg->PL = 1e308;
    pr.Calc();
    EXPECT_EQ(pr.Error(), clsPressure::ErrorOverflow);
    EXPECT_EQ(pr.p(), 10.0);
    EXPECT_EQ(pr.M(), 10.0);
    EXPECT_EQ(pr.Qdo()->Count(), 1);   // the clip was done
    EXPECT_EQ(pr.Detail()->Count(), 0); // the piece was not
    // A valid run after a failed one must clear the error and replace the old totals: 1 * 2 = 2.
    seg->PU = 1.0;
    seg->PL = 1.0;
    pr.Calc();
    EXPECT_EQ(pr.Error(), 0);
    EXPECT_EQ(pr.p(), 2.0);
}

} // namespace
} // namespace kelpo
