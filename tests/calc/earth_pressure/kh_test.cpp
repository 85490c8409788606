/*
 * Checks CKh, which takes a column of soil layers with a water level and works out the seismic
 * coefficient at the top and bottom of each layer. Calc first cuts the layers in place at the
 * water level and at the extra levels in AddEL, then fills in weights, water heights and
 * coefficients. Siki selects the formula: 0 uses Kh as it is, 1 weighs the soil above, and 2 takes
 * the ratio of saturated to submerged unit weight. Input has to be complete before Calc, and the
 * layers are read from Jiban afterwards.
 */
#include "calc/earth_pressure/kh.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

// One layer from eu down to eu - h: wet 18, saturated 19, submerged 8.
CKh Column(double eu, double h, double rwl, double gsd = 8)
{
    CKh k;
    k.Siki(0);
    k.Kh = 0.2;
    k.Gw = 10.1;
    k.RWLKh = 0;
    k.RWL = rwl;
    k.Jiban()->Add(1, eu, h, 18, 19, gsd);
    return k;
}

TEST(Kh, SplitAtWaterLevel)
{
    CKh k = Column(3.0, 3.0, 1.0);
    k.Calc();
    ASSERT_EQ(k.Error(), 0);
    const auto& layers = *k.Jiban();
    ASSERT_EQ(layers.Count(), 2);
    const auto up = layers.Item(1);
    const auto low = layers.Item(2);
    // Both pieces keep the number of the layer they were cut from, so No does not identify a
    // single piece after Calc.
    EXPECT_EQ(up->No, 1);
    EXPECT_EQ(low->No, 1);
    EXPECT_DOUBLE_EQ(up->EU, 3.0);
    EXPECT_DOUBLE_EQ(up->EL, 1.0);
    EXPECT_DOUBLE_EQ(up->h, 2.0);
    EXPECT_DOUBLE_EQ(up->HwU, 0);
    EXPECT_DOUBLE_EQ(up->HwL, 0);
    EXPECT_DOUBLE_EQ(up->Gs3, 18);
    EXPECT_DOUBLE_EQ(low->EU, 1.0);
    EXPECT_DOUBLE_EQ(low->EL, 0);
    EXPECT_DOUBLE_EQ(low->HwU, 0);
    EXPECT_DOUBLE_EQ(low->HwL, 1.0);
    EXPECT_DOUBLE_EQ(low->GwHL, 10.1);
    EXPECT_DOUBLE_EQ(low->Gs3, 8);
    // Unit weight times piece height: 18 * 2 above the water, 8 * 1 below it.
    EXPECT_DOUBLE_EQ(up->Gs1Hi, 36);
    EXPECT_DOUBLE_EQ(low->Gs3Hi, 8);
    EXPECT_DOUBLE_EQ(low->Gs22Hi, 9);
    for (const auto& j : layers) {
        EXPECT_DOUBLE_EQ(j->KhU, 0.2);
        EXPECT_DOUBLE_EQ(j->KhL, 0.2);
    }
}

TEST(Kh, WaterOutsideTheColumn)
{
    struct Case {
        double rwl, gs3;
    };
    // Water at or above the top submerges the whole layer, and water at or below the bottom leaves
    // it dry. A level exactly on an edge must not cut off a piece without height.
    for (const Case c : {Case{3.0, 8}, Case{5.0, 8}, Case{0.0, 18}, Case{-1.0, 18}}) {
        CKh k = Column(3.0, 3.0, c.rwl);
        k.Calc();
        ASSERT_EQ(k.Jiban()->Count(), 1) << c.rwl;
        EXPECT_DOUBLE_EQ(k.Jiban()->Item(1)->Gs3, c.gs3) << c.rwl;
    }
}

TEST(Kh, SplitBelowRoundingIsSkippedButLayerIsSubmerged)
{
    // The piece below the water would be 0.004 high, which is 0.00 at two decimals.
    CKh k = Column(1.0, 1.0, 0.004);
    k.Calc();
    ASSERT_EQ(k.Jiban()->Count(), 1);
    EXPECT_DOUBLE_EQ(k.Jiban()->Item(1)->HwL, 0.004);
    EXPECT_DOUBLE_EQ(k.Jiban()->Item(1)->Gs3, 8);
}

TEST(Kh, SubmergedWeightFromSaturatedWhenNotGiven)
{
    CKh k = Column(1.0, 1.0, 2.0, 0);
    k.Gw = 9.81;
    k.Calc();
    // With no submerged weight given, the expected 9 is 19 less 10; taking off Gw instead would
    // give 9.19.
    EXPECT_DOUBLE_EQ(k.Jiban()->Item(1)->Gs3, 9);
}

TEST(Kh, ZeroCoefficient)
{
    CKh k = Column(3.0, 3.0, 1.0);
    k.Kh = 0;
    k.Calc();
    for (const auto& j : *k.Jiban()) {
        EXPECT_DOUBLE_EQ(j->KhU, 0);
        EXPECT_DOUBLE_EQ(j->KhL, 0);
    }
}

TEST(Kh, FormulaTwoByUnitWeights)
{
    CKh k;
    k.Siki(2);
    k.Kh = 0.15;
    k.RWL = 1.0;
    k.Jiban()->Add(1, 3.0, 3.0, 18, 20, 10);
    k.Calc();
    ASSERT_EQ(k.Jiban()->Count(), 2);
    EXPECT_DOUBLE_EQ(k.Jiban()->Item(1)->KhU, 0.15);
    // Below the water the coefficient is Kh * 20 / (20 - 10) = 0.3; the dry piece above keeps
    // 0.15.
    EXPECT_DOUBLE_EQ(k.Jiban()->Item(2)->KhU, 0.3);
    EXPECT_DOUBLE_EQ(k.Jiban()->Item(2)->KhL, 0.3);
}

TEST(Kh, FormulaTwoFailsOnSaturatedWeightOfWater)
{
    CKh k;
    k.Siki(2);
    k.RWL = 5;
    // A saturated weight of 10 less 10 for the water leaves a divisor of 0, which has to end in an
    // error. The water at 5 lies above the layer, so the formula is used for it.
    k.Jiban()->Add(1, 3.0, 3.0, 18, 10, 0);
    k.Calc();
    EXPECT_NE(k.Error(), 0);
}

TEST(Kh, FormulaOneByWeightsAbove)
{
    CKh k;
    k.Siki(1);
    k.Kh = 0.2;
    k.RWL = 1.0;
    k.Q = 0;
    k.Jiban()->Add(1, 3.0, 3.0, 18, 20, 10);
    k.Calc();
    ASSERT_EQ(k.Jiban()->Count(), 2);
    EXPECT_DOUBLE_EQ(k.GtHi(), 36);
    const auto low = k.Jiban()->Item(2);
    // ((2 * 36 + 20) / (2 * 36 + 10)) * 0.2 = 0.2244 -> 0.22
    EXPECT_DOUBLE_EQ(low->KhU, 0.22);
    // GHj sums the submerged layers above this one, and here there are none; the dry soil is
    // counted separately in GtHi as 18 * 2 = 36.
    EXPECT_DOUBLE_EQ(low->GHj, 0);
    EXPECT_DOUBLE_EQ(k.Jiban()->Item(1)->KhU, 0.2);
}

TEST(Kh, FormulaOneRunsItsSumsOverTheSubmergedLayers)
{
    // Dry 3.0 to 2.0, then two submerged pieces 2.0 to 1.0 and 1.0 to 0.
    const struct {
        // The surcharge enters numerator and denominator doubled, like the weights above. For the
        // lowest layer without it: (2 * (18 + 20) + 20) / (2 * (18 + 10) + 10) = 96 / 66, and Q =
        // 5 adds 10 to both.
        double q, k2, k3;
    } cases[] = {
        {0, 0.24, 0.29},  // (56 / 46) * 0.2 and (96 / 66) * 0.2
        {5, 0.24, 0.28},  // (66 / 56) * 0.2 and (106 / 76) * 0.2
    };
    for (const auto& c : cases) {
        CKh k;
        k.Siki(1);
        k.Kh = 0.2;
        k.Q = c.q;
        k.RWL = 2.0;
        k.Jiban()->Add(1, 3.0, 3.0, 18, 20, 10);
        k.AddEL()->Add(1.0);
        k.Calc();
        ASSERT_EQ(k.Error(), 0);
        ASSERT_EQ(k.Jiban()->Count(), 3);
        EXPECT_DOUBLE_EQ(k.GtHi(), 18);
        const auto dry = k.Jiban()->Item(1);
        const auto mid = k.Jiban()->Item(2);
        const auto low = k.Jiban()->Item(3);
        EXPECT_DOUBLE_EQ(dry->KhU, 0.2) << c.q;
        EXPECT_DOUBLE_EQ(mid->GHj, 0);
        EXPECT_DOUBLE_EQ(mid->GHj2, 0);
        EXPECT_DOUBLE_EQ(mid->KhU, c.k2) << c.q;
        EXPECT_DOUBLE_EQ(mid->KhL, c.k2) << c.q;
        // The middle layer is 1.0 high, so it adds 20 to the saturated sum and 10 to the submerged
        // one.
        EXPECT_DOUBLE_EQ(low->GHj, 20);
        EXPECT_DOUBLE_EQ(low->GHj2, 10);
        EXPECT_DOUBLE_EQ(low->KhU, c.k3) << c.q;
        EXPECT_DOUBLE_EQ(low->KhL, c.k3) << c.q;
    }
}

TEST(Kh, WaterLevelLayerTakesKhAtItsTop)
{
    CKh k;
    k.Siki(2);
    k.Kh = 0.15;
    // With this setting the layer that begins at the water level starts from the plain Kh at its
    // top and reaches the formula's value at its bottom.
    k.RWLKh = 2;
    k.RWL = 1.0;
    k.Jiban()->Add(1, 3.0, 3.0, 18, 20, 10);
    k.Calc();
    const auto low = k.Jiban()->Item(2);
    EXPECT_DOUBLE_EQ(low->KhU, 0.15);
    EXPECT_DOUBLE_EQ(low->KhL, 0.3);
}

TEST(Kh, OutOfRangeFormulaIsIgnored)
{
    CKh k;
    k.Siki(1);
    // The setter drops a number outside 0 to 2 without an error, so the earlier choice stays in
    // force.
    k.Siki(3);
    EXPECT_EQ(k.Siki(), 1);
    k.Siki(-1);
    EXPECT_EQ(k.Siki(), 1);
}

TEST(Kh, ExtraLevelAtWaterLevelSplitsOnce)
{
    CKh k = Column(3.0, 3.0, 1.0);
    // This level equals the water level and must not cut twice. The levels are also added from low
    // to high, yet the pieces must come out from the top down.
    k.AddEL()->Add(1.0);
    k.AddEL()->Add(2.0);
    k.Calc();
    ASSERT_EQ(k.Jiban()->Count(), 3);
    EXPECT_DOUBLE_EQ(k.Jiban()->Item(1)->EL, 2.0);
    EXPECT_DOUBLE_EQ(k.Jiban()->Item(2)->EU, 2.0);
    EXPECT_DOUBLE_EQ(k.Jiban()->Item(3)->EU, 1.0);
    // A second Calc finds nothing more to split.
    k.Calc();
    EXPECT_EQ(k.Jiban()->Count(), 3);
}

TEST(Kh, SplitLevelWithMoreThanTwoDecimals)
{
    CKh k = Column(3.0, 3.0, 1.234);
    k.Calc();
    ASSERT_EQ(k.Jiban()->Count(), 2);
    const auto up = k.Jiban()->Item(1);
    const auto low = k.Jiban()->Item(2);
    // The height 3.0 - 1.234 = 1.766 is rounded to 1.77, while the edge keeps its three decimals.
    // The lower piece gets the remaining 3.00 - 1.77 = 1.23, so its bottom lies at 1.234 - 1.23 =
    // 0.004 and not at 0.
    EXPECT_DOUBLE_EQ(up->h, 1.77);
    EXPECT_DOUBLE_EQ(up->EL, 1.234);
    EXPECT_DOUBLE_EQ(low->EU, 1.234);
    EXPECT_NEAR(low->h, 1.23, 1e-12);
    EXPECT_NEAR(low->EL, 0.004, 1e-12);
}

} // namespace
} // namespace kelpo
