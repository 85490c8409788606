/*
 * Checks two earth-pressure diagrams that share one base: clsSpAnt multiplies the accumulated
 * vertical stress by coefficients set on the layers, while clsSpInp takes the pressures at each
 * layer's top and bottom as given. Both sum the segments into a horizontal resultant with its
 * height above ELCL, then derive the vertical part and the moments. The frame and the layer inputs
 * must be set before Calc.
 */
#include "calc/earth_pressure/sp_diagram.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

void SetFrame(SpDiagram& d, double elgl, double elcl, double b, double jei, double delta)
{
    d.ELGL = elgl;
    d.ELCL = elcl;
    d.B = b;
    d.Jei = jei;
    d.Delta = delta;
}

TEST(SpAnt, SingleLayer)
{
    clsSpAnt d;
    SetFrame(d, 5, 0, 3, 0, 20);
    auto j = d.Jiban()->Add(1, 5, 5, 0, 18, 30, 0, 0, 0, 0);
    j->KaU = j->KaL = 0.3;
    d.Calc();
    ASSERT_EQ(d.Error(), 0);
    EXPECT_DOUBLE_EQ(j->GH, 90);
    EXPECT_DOUBLE_EQ(j->GHU, 0);
    EXPECT_DOUBLE_EQ(j->GHL, 90);
    EXPECT_DOUBLE_EQ(j->PaU, 0);
    EXPECT_DOUBLE_EQ(j->PaL, 27);
    EXPECT_DOUBLE_EQ(j->PL, 27);
    // The triangle gives 27 * 5 / 2 = 67.5 at a height of 5 / 3, rounded to 1.667. The moment uses
    // the rounded height, 67.5 * 1.667 = 112.52, where the exact one would give 112.50. The
    // vertical part is 67.5 * tan(20) = 24.568, and its moment 24.568 * 3 = 73.704.
    EXPECT_DOUBLE_EQ(d.Ph(), 67.5);
    EXPECT_DOUBLE_EQ(d.My(), 112.52);
    EXPECT_DOUBLE_EQ(d.y(), 1.667);
    EXPECT_NEAR(d.Pv(), 24.568, 0.0005);
    EXPECT_DOUBLE_EQ(d.X(), 3);
    EXPECT_NEAR(d.Mx(), 73.704, 0.0005);
}

TEST(SpAnt, DryOverSubmergedWithSurfaceLoad)
{
    clsSpAnt d;
    SetFrame(d, 5, 0, 3, 0, 0);
    d.Q = 10;
    auto a = d.Jiban()->Add(1, 5, 3, 0, 18, 30, 0, 0, 0, 0);
    auto b = d.Jiban()->Add(1, 2, 2, 0, 10, 30, 0, 0, 0, 0);
    a->KaU = a->KaL = b->KaU = b->KaL = 0.3;
    d.Calc();
    ASSERT_EQ(d.Error(), 0);
    EXPECT_DOUBLE_EQ(a->GHU, 10);
    EXPECT_DOUBLE_EQ(a->GHL, 64);
    EXPECT_NEAR(a->PaU, 3.0, 1e-12);
    EXPECT_NEAR(a->PaL, 19.2, 1e-12);
    EXPECT_DOUBLE_EQ(b->GHU, 64);
    EXPECT_DOUBLE_EQ(b->GHL, 84);
    EXPECT_NEAR(b->PaU, 19.2, 1e-12);
    EXPECT_NEAR(b->PaL, 25.2, 1e-12);
    // The layers give 33.3 + 44.4 = 77.7 and moments 104.4 + 42.4 = 146.8. The height is their
    // quotient; multiplying the rounded height back would give 146.78.
    EXPECT_DOUBLE_EQ(d.Ph(), 77.7);
    EXPECT_DOUBLE_EQ(d.My(), 146.8);
    EXPECT_DOUBLE_EQ(d.y(), 1.889);
}

TEST(SpAnt, LeverOfVerticalComponent)
{
    // A positive back-face angle shortens the lever: 3 - 2 * tan(5) = 2.825. A negative one leaves
    // it at 3 instead of lengthening it.
    struct Case {
        double jei, expectedX;
    };
    // A triangle of 6 m gives y = 2.
    for (const Case c : {Case{5, 2.825}, Case{-5, 3}, Case{0, 3}}) {
        clsSpAnt d;
        SetFrame(d, 6, 0, 3, c.jei, 0);
        auto j = d.Jiban()->Add(1, 6, 6, 0, 18, 30, 0, 0, 0, 0);
        j->KaU = j->KaL = 0.3;
        d.Calc();
        ASSERT_DOUBLE_EQ(d.y(), 2);
        EXPECT_NEAR(d.X(), c.expectedX, 0.0005) << c.jei;
    }
}

TEST(SpAnt, ThinLayerAddsWeightButNoSegment)
{
    clsSpAnt d;
    SetFrame(d, 5, 0, 3, 0, 0);
    // Its weight of 1000 * 0.001 = 1 still loads the layer below.
    auto thin = d.Jiban()->Add(1, 5, 0.001, 0, 1000, 30, 0, 0, 0, 0);
    auto rest = d.Jiban()->Add(1, 4.999, 4.999, 0, 18, 30, 0, 0, 0, 0);
    thin->KaU = thin->KaL = rest->KaU = rest->KaL = 0.3;
    d.Calc();
    EXPECT_DOUBLE_EQ(rest->GHU, 1.0);
    EXPECT_EQ(d.Pressure()->Qdi()->Count(), 1);
}

TEST(SpAnt, EmptyLayerListGivesZeroResultant)
{
    clsSpAnt d;
    SetFrame(d, 5, 0, 3, 10, 20);
    d.Calc();
    EXPECT_EQ(d.Error(), 0);
    EXPECT_DOUBLE_EQ(d.Ph(), 0);
    EXPECT_DOUBLE_EQ(d.My(), 0);
    EXPECT_DOUBLE_EQ(d.Pv(), 0);
    EXPECT_DOUBLE_EQ(d.Mx(), 0);
    // The lever stays at B although the back-face angle is 10 degrees.
    EXPECT_DOUBLE_EQ(d.X(), 3);
    EXPECT_EQ(d.Pressure()->Qdo()->Count(), 1);
}

TEST(SpInp, GivenIntensitiesMatchTheSingleLayerCase)
{
    clsSpInp d;
    SetFrame(d, 5, 0, 3, 0, 20);
    d.Q = 50;  // ignored
    auto j = d.Jiban()->Add(1, 5, 5, 0, 0, 0, 0, 0, 0, 0);
    j->PaU = 0;
    j->PaL = 27;
    d.Calc();
    EXPECT_EQ(d.Error(), 0);
    EXPECT_DOUBLE_EQ(d.Ph(), 67.5);
    EXPECT_DOUBLE_EQ(d.My(), 112.52);
    EXPECT_DOUBLE_EQ(d.y(), 1.667);
    EXPECT_NEAR(d.Pv(), 24.568, 0.0005);
    EXPECT_DOUBLE_EQ(d.X(), 3);
    EXPECT_NEAR(d.Mx(), 73.704, 0.0005);
    EXPECT_DOUBLE_EQ(j->GH, 0);  // layers are not written
}

TEST(SpInp, ClippedAtELCL)
{
    clsSpInp d;
    SetFrame(d, 3.5, 0.5, 2.15, 0, 0);
    // The layer reaches down to level 0, but only the 3 m above ELCL count: 10 * 3 = 30, acting
    // 1.5 m above ELCL.
    auto j = d.Jiban()->Add(1, 3.5, 3.5, 0, 0, 0, 0, 0, 0, 0);
    j->PaU = 10;
    j->PaL = 10;
    d.Calc();
    EXPECT_DOUBLE_EQ(d.Ph(), 30);
    EXPECT_DOUBLE_EQ(d.y(), 1.5);
    EXPECT_DOUBLE_EQ(d.My(), 45);
}

// A pressure that cannot be summed leaves the diagram failed, never with a stale or
// zero resultant that would pass as no earth pressure.
TEST(SpInp, PressureFailureIsTheDiagramsFailure)
{
    clsSpInp d;
    SetFrame(d, 5, 0, 3, 0, 0);
    auto j = d.Jiban()->Add(1, 5, 5, 0, 0, 0, 0, 0, 0, 0);
    j->PaU = j->PaL = 1e308;  // the resultant overflows
    d.Calc();
    EXPECT_NE(d.Pressure()->Error(), 0);
    EXPECT_NE(d.Error(), 0);
}

} // namespace
} // namespace kelpo
