/*
 * Runs a layer-by-layer Coulomb pressure calculation and compares stresses, coefficients and
 * resultants with worked values. Tests fill the public fields and the layer list, call Calc, then
 * read the layer objects, which Calc writes in place, and the resultant accessors. State 1 is
 * active and 2 is passive. Exact comparison with short decimals works because results are rounded:
 * angles and pressures to two places, coefficients to four.
 */
#include "calc/earth_pressure/sp_coulomb.h"

#include "calc/earth_pressure/angles.h"
#include "model/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelpo {
namespace {

// The passive set-up of the front soil: vertical face, level ground, no wall friction.
CSpCoulomb Passive(double fai, double kh, double c, double gs = 18, double h = 1.0)
{
    CSpCoulomb p;
    p.Stat(2);
    p.ELWU = h;
    p.ELWL = 0;
    // The arguments are layer number, top level, thickness, kind, unit weight, friction angle,
    // then cohesion and seismic coefficient, each at the layer's top and bottom.
    p.Jiban()->Add(1, h, h, 0, gs, fai, c, c, kh, kh);
    return p;
}

struct PassiveCase {
    double fai, kh, c;
    double t, k, pu, pl, ph;
};

TEST(SpCoulomb, PassiveOneLayer)
{
    // The pressure is K * stress + 2 * c * sqrt(K). With K = 3 and c = 10 it runs from 34.64 to 54
    // + 34.64 = 88.64, and the resultant over 1 m is their mean, 61.64. A seismic coefficient of
    // 0.2 gives the angle atan(0.2) = 11.31 degrees.
    const PassiveCase cases[] = {
        {30, 0, 0, 0, 3.0, 0, 54.0, 27.0},
        {30, 0.2, 0, 11.31, 2.6291, 0, 47.32, 23.66},
        {30, 0, 10, 0, 3.0, 34.64, 88.64, 61.64},
        {0, 0.2, 0, 11.31, 1.0, 0, 18.0, 9.0},
    };
    for (const auto& c : cases) {
        CSpCoulomb p = Passive(c.fai, c.kh, c.c);
        p.Calc();
        ASSERT_EQ(p.Error(), 0);
        const auto j = p.Jiban()->Item(1);
        EXPECT_DOUBLE_EQ(j->GH, 18) << c.fai << " " << c.kh;
        EXPECT_DOUBLE_EQ(j->GHU, 0);
        EXPECT_DOUBLE_EQ(j->GHL, 18);
        EXPECT_DOUBLE_EQ(j->TU, c.t);
        EXPECT_DOUBLE_EQ(j->TL, c.t);
        EXPECT_DOUBLE_EQ(j->KaU, c.k);
        EXPECT_DOUBLE_EQ(j->KaL, c.k);
        EXPECT_DOUBLE_EQ(j->PaU, c.pu);
        EXPECT_DOUBLE_EQ(j->PaL, c.pl);
        EXPECT_DOUBLE_EQ(j->PU, c.pu);
        EXPECT_DOUBLE_EQ(j->PL, c.pl);
        EXPECT_NEAR(p.Ph(), c.ph, 1e-9);
        EXPECT_DOUBLE_EQ(p.Pv(), 0);
        EXPECT_DOUBLE_EQ(p.Mx(), 0);
    }
}

TEST(SpCoulomb, PassiveCoefficients)
{
    const struct {
        double fai, k;
    } cases[] = {{35, 3.6902}, {20, 2.0396}, {30, 3.0}};
    for (const auto& c : cases) {
        CSpCoulomb p = Passive(c.fai, 0, 0);
        p.Calc();
        EXPECT_DOUBLE_EQ(p.Jiban()->Item(1)->KaU, c.k) << c.fai;
    }
}

TEST(SpCoulomb, FrictionBelowSeismicAngleLeavesOutTheBracket)
{
    // u < 0: Kp = cos^2(phi - theta) / cos^2(theta).
    CSpCoulomb p = Passive(5, 0.2, 0);
    p.Calc();
    const double t = Rad(11.31);
    const double f = Rad(5);
    const double expected = std::cos(f - t) * std::cos(f - t) / (std::cos(t) * std::cos(t));
    // The coefficient is rounded to four places, so it may differ from the unrounded formula by
    // half of the last place.
    EXPECT_NEAR(p.Jiban()->Item(1)->KaU, expected, 0.00005);
}

TEST(SpCoulomb, ThinLayerGivesNoSegment)
{
    // Height 0 also makes the layer's thickness 0: the coefficient is still computed, but no
    // pressure segment is added.
    CSpCoulomb p = Passive(30, 0, 0, 18, 0);
    p.Calc();
    EXPECT_EQ(p.Error(), 0);
    EXPECT_DOUBLE_EQ(p.Jiban()->Item(1)->KaU, 3.0);
    EXPECT_DOUBLE_EQ(p.Ph(), 0);
    EXPECT_EQ(p.Pressure()->Qdi()->Count(), 0);
}

TEST(SpCoulomb, StressRunsThroughLayersAndKindsOtherThanZero)
{
    CSpCoulomb p;
    p.Stat(2);
    p.ELWU = 4;
    p.ELWL = 0;
    // Weight accumulates downwards whatever the kind: 18 * 2 = 36, then 36 + 10 * 1 = 46, then 56
    // at the bottom. With K = 3 the last layer runs from 46 * 3 = 138 to 56 * 3 = 168.
    auto a = p.Jiban()->Add(1, 4, 2, 0, 18, 30, 0, 0, 0, 0);
    auto b = p.Jiban()->Add(2, 2, 1, 1, 10, 30, 0, 0, 0, 0);
    auto c = p.Jiban()->Add(3, 1, 1, 0, 10, 30, 0, 0, 0, 0);
    p.Calc();
    EXPECT_DOUBLE_EQ(a->GHU, 0);
    EXPECT_DOUBLE_EQ(a->GHL, 36);
    EXPECT_DOUBLE_EQ(b->GHU, 36);
    EXPECT_DOUBLE_EQ(b->GHL, 46);
    EXPECT_DOUBLE_EQ(b->KaU, 0);  // kind 1: no coefficient
    EXPECT_DOUBLE_EQ(b->PaU, 0);
    EXPECT_DOUBLE_EQ(c->GHU, 46);
    EXPECT_DOUBLE_EQ(c->PaU, 138);
    EXPECT_DOUBLE_EQ(c->PaL, 168);
    // 0.5*2*108 + 0 (kind 1) + (138 + 168)/2
    EXPECT_NEAR(p.Ph(), 108 + 153, 1e-9);
}

TEST(SpCoulomb, ActiveCoefficients)
{
    const struct {
        double kh, k;
    } cases[] = {{0, 0.3333}, {0.2, 0.4733}};
    for (const auto& c : cases) {
        CSpCoulomb p;
        EXPECT_EQ(p.Stat(), 1);
        p.ELWU = 1;
        p.Jiban()->Add(1, 1, 1, 0, 18, 30, 0, 0, c.kh, c.kh);
        p.Calc();
        const auto j = p.Jiban()->Item(1);
        EXPECT_DOUBLE_EQ(j->KaU, c.k) << c.kh;
        EXPECT_DOUBLE_EQ(j->PaL, RoundHalfUp(18 * c.k, 2));
    }
}

TEST(SpCoulomb, ActiveFailurePlaneAngle)
{
    CSpCoulomb p;
    p.ELWU = 1;
    p.Jiban()->Add(1, 1, 1, 0, 18, 30, 0, 0, 0, 0);
    p.Calc();
    // 45 + phi / 2 for a vertical face, level ground, no friction.
    EXPECT_DOUBLE_EQ(p.Jiban()->Item(1)->ZetaU, 60.0);
}

TEST(SpCoulomb, OutOfRangeStateIsIgnored)
{
    CSpCoulomb p;
    p.Stat(2);
    p.Stat(0);
    p.Stat(3);
    EXPECT_EQ(p.Stat(), 2);
}

TEST(SpCoulomb, NegativeCoefficientStopsTheLayer)
{
    // With the seismic angle, a wall friction past 90 degrees less the angle gives a
    // negative passive coefficient, whose square root fails: the resultant keeps its
    // old value.
    CSpCoulomb p = Passive(30, 0.2, 0);
    p.Calc();
    ASSERT_NEAR(p.Ph(), 23.66, 1e-9);
    // The limit here is 90 - 11.31 = 78.69 degrees, so 95 lies past it.
    p.Delta = 95;
    p.Calc();
    EXPECT_NE(p.Error(), 0);
    EXPECT_NEAR(p.Ph(), 23.66, 1e-9);
}

} // namespace
} // namespace kelpo
