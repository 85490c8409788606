/*
 * Runs the trial-wedge drivers, CalcSpTry for the whole wall and CalcTateSpTry for the stem, and
 * checks what they leave in the program-wide record. Each test changes the input groups through
 * the fixture's references, calls a driver, then reads the wedge (ResSpTry) and the pressure
 * diagram built from its governing row (ResSpAnt). Slot 1 holds the ordinary condition and slot 2
 * the seismic one; the stem has arrays of its own. Input set for one table row stays in the record
 * for the next, so a row has to set whatever it depends on.
 */
#include "calc/earth_pressure/calc_sp_try.h"

#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_try.h"
#include "earth_pressure_fixture.h"
#include "model/rounding.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace kelpo {
namespace {

using CalcSpTryTest = EarthPressureFixture;

TEST_F(CalcSpTryTest, BaseWallMatchesTheTrialWedge)
{
    std::string reason;
    ASSERT_TRUE(CalcSpTry(&reason)) << reason;
    const ProgramRecord& g = Globals();
    for (int i = 1; i <= 2; ++i) {
        const clsSpTry& w = *g.ResSpTry[i];
        EXPECT_EQ(w.Error(), 0);
        EXPECT_DOUBLE_EQ(w.h, 5);
        EXPECT_DOUBLE_EQ(w.YP, 0);
        // The wedge point is the sum of the fixture's widths: 0.8 + 0.5 + 0.5 + 0 = 1.8.
        EXPECT_DOUBLE_EQ(w.Xp, 1.8);
        EXPECT_EQ(w.Morido, 1);
        EXPECT_EQ(w.Bunpu, 1);
        const clsSpAnt& d = *g.ResSpAnt[i];
        ASSERT_EQ(d.Error(), 0);
        ASSERT_EQ(d.Jiban()->Count(), 1);
        const auto j = d.Jiban()->Item(1);
        EXPECT_EQ(j->No, 1);
        EXPECT_DOUBLE_EQ(j->EU, 5);
        EXPECT_DOUBLE_EQ(j->h, 5);
        EXPECT_DOUBLE_EQ(j->Gs, 18);
        // KaH times the vertical stress gives back the horizontal thrust.
        const double ph = w.Pa() * std::cos((w.Omega()->Item(w.Pmax())->Delta) * 3.141592654 / 180);
        // The back face is vertical, so the wall friction angle alone turns the thrust from the
        // horizontal; a battered back needs Delta + Jei in the cosine.
        EXPECT_NEAR(d.Ph(), ph, 0.01);
        EXPECT_DOUBLE_EQ(d.ELGL, 5);
        EXPECT_DOUBLE_EQ(d.ELCL, 0);
        EXPECT_DOUBLE_EQ(d.B, 1.8);
        EXPECT_DOUBLE_EQ(d.Q, 0);
    }
    EXPECT_DOUBLE_EQ(g.ResSpTry[1]->Kh, 0);
    EXPECT_DOUBLE_EQ(g.ResSpTry[2]->Kh, 0);  // computed even without a seismic coefficient
}

// With switch 1 the angles come from Fai, two thirds for the ordinary and one half for the seismic
// condition, rounded to two decimals: 35 gives 23.33 and 17.5. With switch 2 the given angles pass
// through unrounded, so 20.456 keeps its third decimal.
TEST_F(CalcSpTryTest, WallFrictionAngles)
{
    const struct {
        long sw;
        double fai, d1, d2, given1, given2;
        double e1, e2;
    } cases[] = {
        {1, 30, 0, 0, 0, 0, 20, 15},
        {1, 35, 0, 0, 0, 0, 23.33, 17.5},
        {1, 40, 0, 0, 0, 0, 26.67, 20},
        {2, 30, 20.456, 10.123, 20.456, 10.123, 20.456, 10.123},
    };
    for (const auto& c : cases) {
        SpMethod().DeltaSW = c.sw;
        SpMethod().Delta1 = c.d1;
        SpMethod().Delta2 = c.d2;
        Zairyo().Fai = c.fai;
        ASSERT_TRUE(CalcSpTry());
        EXPECT_DOUBLE_EQ(Globals().ResSpTry[1]->Delta, c.e1) << c.fai;
        EXPECT_DOUBLE_EQ(Globals().ResSpTry[2]->Delta, c.e2) << c.fai;
        // The wedge's own switch is 1 in the last row too, where the input switch is 2: the driver
        // hands over finished angles in Delta.
        EXPECT_EQ(Globals().ResSpTry[1]->DeltaSW, 1);
    }
}

TEST_F(CalcSpTryTest, BackFaceAngleAndWedgePoint)
{
    // The angle is atan(B4 / H2) rounded to two decimals, and extra is H1 times its tangent
    // rounded to three. For 0.5 / 4.0 that is 7.125 -> 7.13 degrees, and 0.5 * tan(7.13) = 0.0625
    // -> 0.063. B4 = 0 is a vertical back with no extra run.
    const struct {
        double b4, h2, h1, jei, extra;
    } cases[] = {{0.3, 3.0, 0.5, 5.71, 0.05}, {0.5, 4.0, 0.5, 7.13, 0.063}, {0, 4.5, 0.5, 0, 0}};
    for (const auto& c : cases) {
        Keijyo().B4 = c.b4;
        Keijyo().H2 = c.h2;
        Keijyo().H1 = c.h1;
        ASSERT_TRUE(CalcSpTry());
        // The first three terms are B1, B2 and B3 as the fixture sets them; the batter carried
        // down through the base comes on top as extra.
        const double base = 0.8 + 0.5 + 0.5 + c.b4;
        EXPECT_DOUBLE_EQ(Globals().ResSpTry[1]->Jei, c.jei);
        EXPECT_NEAR(Globals().ResSpTry[1]->Xp, base + c.extra, 1e-12);
        EXPECT_NEAR(Globals().ResSpAnt[1]->B, base + c.extra, 1e-12);
    }
}

TEST_F(CalcSpTryTest, EmbankmentKinds)
{
    // Beta is atan(1 / N) rounded to two decimals, and kind 2 alone uses it: N = 1.5 gives 33.69
    // degrees, N = 999.9 gives 0.06. Input kind 3 becomes wedge kind 4 once X1 reaches 0.001. The
    // values 0 and 7 fall back to the level backfill, kind 1.
    const struct {
        long morido;
        double n, x1, fai;
        long kind;
        double beta;
    } cases[] = {
        {2, 999.9, 0, 30, 2, 0.06},  {2, 1.5, 0, 35, 2, 33.69},   {1, 1.5, 0, 30, 1, 0},
        {1, 0, 0, 30, 1, 0},         {3, 0, 0.0009, 30, 3, 0},    {3, 0, 0.001, 30, 4, 0},
        {0, 0, 0, 30, 1, 0},         {7, 0, 0, 30, 1, 0},
    };
    for (const auto& c : cases) {
        Morido().Morido = c.morido;
        Morido().N = c.n;
        Morido().X1 = c.x1;
        Morido().X2 = 2;
        Morido().Ho = 1;
        // The slope of 33.69 degrees needs Fai = 35; with 30 the slope check would refuse the run
        // and the row would test nothing.
        Zairyo().Fai = c.fai;
        std::string reason;
        ASSERT_TRUE(CalcSpTry(&reason)) << c.morido << " " << c.n << " " << reason;
        const clsSpTry& w = *Globals().ResSpTry[1];
        EXPECT_EQ(w.Morido, c.kind) << c.morido << " " << c.x1;
        EXPECT_DOUBLE_EQ(w.Beta, c.beta) << c.morido << " " << c.n;
        // X2 and Ho are set in the input for each row, but the wedge takes them for kinds 3 and 4
        // alone. For the level and constant slopes they must stay 0.
        if (c.kind >= 3) {
            EXPECT_DOUBLE_EQ(w.B1, c.x1);
            EXPECT_DOUBLE_EQ(w.B2, 2);
            EXPECT_DOUBLE_EQ(w.Ho, 1);
        } else {
            EXPECT_DOUBLE_EQ(w.B2, 0);
            EXPECT_DOUBLE_EQ(w.Ho, 0);
        }
    }
}

TEST_F(CalcSpTryTest, SurchargesByKindAndCondition)
{
    // Each load and distance of the two conditions has its own value, so a mix-up between ordinary
    // and seismic input, or between two loads, shows in the result.
    CInpMorido& m = Morido();
    m.X = 1;
    m.Q = 10;
    m.xe = 2;
    m.Qe = 5;
    m.Q1 = 11;
    m.Q2 = 12;
    m.Q3 = 13;
    m.Q1e = 21;
    m.Q2e = 22;
    m.Q3e = 23;
    m.X2 = 2;
    m.Ho = 1;
    // Kinds 0 and 1 take one load with its distance: X and Q for the ordinary condition, xe and Qe
    // for the seismic one. Kinds 3 and 4 take three loads and leave the distance at 0, although X
    // and xe are still set.
    const struct {
        long morido;
        double xq1, q11, q21, q31, xq2, q12, q22, q32;
    } cases[] = {
        {1, 1, 10, 0, 0, 2, 5, 0, 0},
        {0, 1, 10, 0, 0, 2, 5, 0, 0},
        {3, 0, 11, 12, 13, 0, 21, 22, 23},
        {4, 0, 11, 12, 13, 0, 21, 22, 23},
    };
    for (const auto& c : cases) {
        m.Morido = c.morido;
        ASSERT_TRUE(CalcSpTry());
        const clsSpTry& n = *Globals().ResSpTry[1];
        const clsSpTry& s = *Globals().ResSpTry[2];
        EXPECT_DOUBLE_EQ(n.Xq, c.xq1) << c.morido;
        EXPECT_DOUBLE_EQ(n.Q1, c.q11) << c.morido;
        EXPECT_DOUBLE_EQ(n.Q2, c.q21) << c.morido;
        EXPECT_DOUBLE_EQ(n.Q3, c.q31) << c.morido;
        EXPECT_DOUBLE_EQ(s.Xq, c.xq2) << c.morido;
        EXPECT_DOUBLE_EQ(s.Q1, c.q12) << c.morido;
        EXPECT_DOUBLE_EQ(s.Q2, c.q22) << c.morido;
        EXPECT_DOUBLE_EQ(s.Q3, c.q32) << c.morido;
    }
}

// Bunpu decides whether the diagram carries the surcharge as well. With 1 it stays in the wedge
// and the diagram's Q is 0; with 2 the diagram gets the same 10.
TEST_F(CalcSpTryTest, DiagramSurfaceLoadByDistribution)
{
    Morido().Q = 10;
    SpMethod().Bunpu = 1;
    ASSERT_TRUE(CalcSpTry());
    EXPECT_DOUBLE_EQ(Globals().ResSpTry[1]->Q1, 10);
    EXPECT_DOUBLE_EQ(Globals().ResSpAnt[1]->Q, 0);
    SpMethod().Bunpu = 2;
    ASSERT_TRUE(CalcSpTry());
    EXPECT_EQ(Globals().ResSpTry[1]->Bunpu, 2);
    EXPECT_DOUBLE_EQ(Globals().ResSpAnt[1]->Q, 10);
    EXPECT_DOUBLE_EQ(Globals().ResSpAnt[2]->Q, 0);  // seismic surcharge Qe
}

TEST_F(CalcSpTryTest, WaterLayers)
{
    // The wall top is at 5 and the base underside at 0. A level of 2 gives a dry layer from 5 to 2
    // and a submerged one from 2 to 0, with unit weights 18 and 10.
    const struct {
        double hwb;
        long layers;
        double dryH, wetEU, wetH;
    } cases[] = {
        {8, 1, 0, 5, 5},            // above the wall top: one submerged layer
        {0, 1, 5, 0, 0},            // no water: one dry layer
        {-1, 1, 5, 0, 0},
        {4.9995, 1, 0, 4.9995, 4.9995},  // 0.0005 below the top: no dry layer
        {2, 2, 3, 2, 2},
    };
    for (const auto& c : cases) {
        Keijyo().Hwb = c.hwb;
        ASSERT_TRUE(CalcSpTry());
        const clsSpTry& w = *Globals().ResSpTry[1];
        // The level is capped at the wall top but not raised to 0: 8 becomes 5, while -1 stays -1.
        EXPECT_DOUBLE_EQ(w.Hw, std::min(c.hwb, 5.0)) << c.hwb;
        const colSpJiban& layers = *Globals().ResSpAnt[1]->Jiban();
        ASSERT_EQ(layers.Count(), c.layers) << c.hwb;
        // Layers are numbered from the top, so the submerged one is item 2 after a dry layer and
        // item 1 without one.
        long next = 1;
        if (c.dryH > 0) {
            EXPECT_DOUBLE_EQ(layers.Item(next)->EU, 5);
            EXPECT_DOUBLE_EQ(layers.Item(next)->h, c.dryH);
            EXPECT_DOUBLE_EQ(layers.Item(next)->Gs, 18);
            ++next;
        }
        if (c.wetH > 0) {
            EXPECT_NEAR(layers.Item(next)->EU, c.wetEU, 1e-12) << c.hwb;
            EXPECT_NEAR(layers.Item(next)->h, c.wetH, 1e-12) << c.hwb;
            EXPECT_DOUBLE_EQ(layers.Item(next)->Gs, 10);
        }
    }
}

TEST_F(CalcSpTryTest, ZeroStemHeightFailsBeforeAnyObject)
{
    Keijyo().H2 = 0;
    std::string reason;
    EXPECT_FALSE(CalcSpTry(&reason));
    EXPECT_FALSE(reason.empty());
    // The record was reset in SetUp, so empty slots show that the run stopped before it stored a
    // wedge or a diagram.
    EXPECT_FALSE(Globals().ResSpTry[1]);
    EXPECT_FALSE(Globals().ResSpAnt[1]);

    // A later failure keeps the objects of the run before.
    Keijyo().H2 = 4.5;
    ASSERT_TRUE(CalcSpTry());
    const auto before = Globals().ResSpTry[1];
    Keijyo().H2 = 0;
    EXPECT_FALSE(CalcSpTry());
    // This compares pointers, not values: the failed run must leave the very same object in the
    // slot.
    EXPECT_EQ(Globals().ResSpTry[1], before);
}

// N is the divisor of the slope angle for kind 2. The other kinds tried here do not depend on it,
// so a 0 left in the input must not stop them.
TEST_F(CalcSpTryTest, ZeroSlopeFailsOnlyForTheConstantSlope)
{
    Morido().N = 0;
    for (long kind : {1L, 3L}) {
        Morido().Morido = kind;
        Morido().X2 = 2;
        EXPECT_TRUE(CalcSpTry()) << kind;
    }
    Morido().Morido = 2;
    std::string reason;
    EXPECT_FALSE(CalcSpTry(&reason));
    EXPECT_NE(reason.find("N が 0"), std::string::npos) << reason;
}

TEST_F(CalcSpTryTest, SlopeSteeperThanFrictionLessSeismicAngleFails)
{
    Morido().Morido = 2;
    Morido().N = 2.0;  // 26.57 degrees
    Zairyo().Fai = 30;
    Jyoken().Kh = 0.0;
    // Without a seismic angle, 30 - 26.57 leaves 3.43 degrees, so the same slope passes here and
    // fails once Kh is 0.1.
    ASSERT_TRUE(CalcSpTry());

    // The seismic angle of 0.1 is 5.71 degrees: 30 - 26.57 - 5.71 < 0.
    Jyoken().Kh = 0.1;
    const auto before = Globals().ResSpTry[1];
    std::string reason;
    EXPECT_FALSE(CalcSpTry(&reason));
    EXPECT_NE(reason.find("震度"), std::string::npos) << reason;
    EXPECT_EQ(Globals().ResSpTry[1], before);

    // Exactly at the limit the wedge still closes.
    Jyoken().Kh = 0.0;
    // This N is the cotangent of 30 degrees, so slope and friction angle are equal and the
    // remainder is 0. The check may refuse a negative remainder but not 0.
    Morido().N = 1.0 / std::tan(30 * 3.141592654 / 180);
    Zairyo().Fai = 30;
    EXPECT_TRUE(CalcSpTry());
}

// Shows how far a run gets before it fails: both wedges are calculated and both diagram objects
// are in place, then the ordinary diagram stops for want of a governing row. Unlike the input
// checks, this failure does leave new objects in the record.
TEST_F(CalcSpTryTest, NoGoverningRowFailsAtTheDiagram)
{
    Zairyo().Gs = 0;  // the wedge stops at its crack depth and finds no row
    std::string reason;
    EXPECT_FALSE(CalcSpTry(&reason));
    // The message names the ordinary condition, since its diagram is the first to be filled.
    EXPECT_NE(reason.find("常時"), std::string::npos);
    const ProgramRecord& g = Globals();
    ASSERT_TRUE(g.ResSpTry[1] && g.ResSpTry[2]);
    EXPECT_NE(g.ResSpTry[1]->Error(), 0);
    EXPECT_NE(g.ResSpTry[2]->Error(), 0);
    ASSERT_TRUE(g.ResSpAnt[1] && g.ResSpAnt[2]);
    EXPECT_DOUBLE_EQ(g.ResSpAnt[1]->ELGL, 5);
    // The elevations were set before the governing row was asked for, so ELGL is 5 while there are
    // no layers yet.
    EXPECT_EQ(g.ResSpAnt[1]->Jiban()->Count(), 0);
    EXPECT_DOUBLE_EQ(g.ResSpAnt[2]->ELGL, 0);  // a new object with its defaults
}

TEST_F(CalcSpTryTest, MissingInputFails)
{
    Globals().InpMorido.reset();
    std::string reason;
    EXPECT_FALSE(CalcSpTry(&reason));
    EXPECT_FALSE(reason.empty());
}

TEST_F(CalcSpTryTest, SeismicWedgeTakesItsOwnWaterLevelAndCoefficient)
{
    Keijyo().Hwb = 2;
    Keijyo().Hwbe = 3;
    Jyoken().Kh = 0.15;
    ASSERT_TRUE(CalcSpTry());
    const ProgramRecord& g = Globals();
    EXPECT_DOUBLE_EQ(g.ResSpTry[1]->Hw, 2);
    EXPECT_DOUBLE_EQ(g.ResSpTry[2]->Hw, 3);
    EXPECT_DOUBLE_EQ(g.ResSpTry[1]->Kh, 0);
    EXPECT_DOUBLE_EQ(g.ResSpTry[2]->Kh, 0.15);
    // Item 2 is the submerged layer, and its upper edge is the water level of its own condition.
    EXPECT_DOUBLE_EQ(g.ResSpAnt[1]->Jiban()->Item(2)->EU, 2);
    EXPECT_DOUBLE_EQ(g.ResSpAnt[2]->Jiban()->Item(2)->EU, 3);
}

TEST_F(CalcSpTryTest, DiagramCoefficientFromTheGoverningRow)
{
    // Battered back (5.71 degrees), water, surcharge on the trapezoid diagram.
    Keijyo().B4 = 0.45;
    // 0.45 / 4.5 is a batter of 1 in 10, which gives the 5.71 degrees; the water at 1.5 makes two
    // layers, so the coefficient can be compared across them.
    Keijyo().H2 = 4.5;
    Keijyo().Hwb = 1.5;
    Keijyo().Hwbe = 1.5;
    Jyoken().Kh = 0.2;
    Morido().Q = 10;
    Morido().Qe = 5;
    SpMethod().Bunpu = 2;
    ASSERT_TRUE(CalcSpTry());
    const ProgramRecord& g = Globals();
    for (int i = 1; i <= 2; ++i) {
        const clsSpTry& w = *g.ResSpTry[i];
        const clsSpAnt& d = *g.ResSpAnt[i];
        ASSERT_EQ(w.Error(), 0);
        EXPECT_DOUBLE_EQ(w.Jei, 5.71);
        EXPECT_DOUBLE_EQ(d.Jei, 5.71);
        // The friction angle comes from the governing row of the scan, the same row that gave the
        // thrust.
        EXPECT_DOUBLE_EQ(d.Delta, w.Omega()->Item(w.Pmax())->Delta);
        EXPECT_DOUBLE_EQ(d.Q, i == 1 ? 10 : 5);
        // The wedge's Ka acts along the thrust. The cosine of friction plus batter makes it the
        // horizontal coefficient, which both layers carry unchanged at top and bottom.
        const double kaH = w.Ka() * std::cos(d.Delta * 3.141592654 / 180 + d.Jei * 3.141592654 / 180);
        const colSpJiban& layers = *d.Jiban();
        ASSERT_EQ(layers.Count(), 2);
        for (const auto& j : layers) {
            EXPECT_DOUBLE_EQ(j->KaU, kaH);
            EXPECT_DOUBLE_EQ(j->KaL, kaH);
            EXPECT_EQ(j->No, 1);
            EXPECT_EQ(j->Kind, 0);
            EXPECT_DOUBLE_EQ(j->Fai, 30);
        }
        // At the top of the first layer there is no soil weight yet, so the vertical stress is the
        // surcharge alone.
        EXPECT_DOUBLE_EQ(layers.Item(1)->GHU, i == 1 ? 10 : 5);
        // Ka was back-figured so that the diagram's resultant is the wedge's thrust.
        EXPECT_NEAR(d.Ph(), w.Pa() * std::cos((d.Delta + d.Jei) * 3.141592654 / 180), 0.01);
    }
}

// The stem's wedge point is B2 + B3 + B4 = 1.8 whatever the toe and base are. The wall's adds B1
// and the batter's run through the base: for B1 = 2.0 and H1 = 1.2 it is 2.0 + 1.8 + 0.12 = 3.92.
TEST_F(CalcSpTryTest, StemWedgePointIgnoresToeAndBase)
{
    CInpKeijyo& k = Keijyo();
    k.B2 = 1.0;
    k.B3 = 0.5;
    k.B4 = 0.3;
    k.H2 = 3.0;
    const struct {
        double b1, h1;
    } cases[] = {{0.8, 0.5}, {2.0, 1.2}, {0, 0}};
    for (const auto& c : cases) {
        k.B1 = c.b1;
        k.H1 = c.h1;
        ASSERT_TRUE(CalcTateSpTry());
        ASSERT_TRUE(CalcSpTry());
        const ProgramRecord& g = Globals();
        EXPECT_NEAR(g.ResTateSpTry[1]->Xp, 1.8, 1e-12) << c.b1;
        EXPECT_NEAR(g.ResTateSpAnt[1]->B, 1.8, 1e-12) << c.b1;
        const double run = RoundHalfUp(c.h1 * std::tan(5.71 * 3.141592654 / 180), 3);
        EXPECT_NEAR(g.ResSpTry[1]->Xp, c.b1 + 1.8 + run, 1e-12) << c.b1;
        // The stem starts on top of the base, so its wedge point and lowest diagram elevation lie
        // at H1, measured from the base underside.
        EXPECT_DOUBLE_EQ(g.ResTateSpTry[2]->YP, c.h1);
        EXPECT_DOUBLE_EQ(g.ResTateSpAnt[2]->ELCL, c.h1);
    }
}

// The stem twin.
TEST_F(CalcSpTryTest, StemWedgePointAndLayers)
{
    CInpKeijyo& k = Keijyo();
    k.B1 = 2.0;
    k.B2 = 1.0;
    k.B3 = 0.5;
    k.B4 = 0.3;
    k.H1 = 0.5;
    k.H2 = 3.0;
    // The water level counts from the base underside, not from the stem base. The stem from 3.5
    // down to 0.5 is therefore cut at 2.0 into two layers of 1.5 each.
    k.Hwb = 2.0;
    ASSERT_TRUE(CalcTateSpTry());
    ASSERT_TRUE(CalcSpTry());
    const ProgramRecord& g = Globals();
    EXPECT_NEAR(g.ResTateSpTry[1]->Xp, 1.8, 1e-12);
    EXPECT_DOUBLE_EQ(g.ResTateSpTry[1]->YP, 0.5);
    EXPECT_NEAR(g.ResSpTry[1]->Xp, 2.0 + 1.8 + 0.05, 1e-12);
    // d refers to the diagram of this run; after the later runs the slot is read again through g.
    const clsSpAnt& d = *g.ResTateSpAnt[1];
    EXPECT_DOUBLE_EQ(d.ELCL, 0.5);
    EXPECT_DOUBLE_EQ(d.ELGL, 3.5);
    ASSERT_EQ(d.Jiban()->Count(), 2);
    EXPECT_DOUBLE_EQ(d.Jiban()->Item(1)->EU, 3.5);
    EXPECT_DOUBLE_EQ(d.Jiban()->Item(1)->h, 1.5);
    EXPECT_DOUBLE_EQ(d.Jiban()->Item(2)->EU, 2.0);
    EXPECT_DOUBLE_EQ(d.Jiban()->Item(2)->h, 1.5);

    k.Hwb = 0.5;  // at the stem base: one dry layer of the stem height
    ASSERT_TRUE(CalcTateSpTry());
    ASSERT_EQ(g.ResTateSpAnt[1]->Jiban()->Count(), 1);
    EXPECT_DOUBLE_EQ(g.ResTateSpAnt[1]->Jiban()->Item(1)->h, 3.0);

    k.Hwb = 0.5005;  // just above: the dry layer stops at the water, nothing below
    ASSERT_TRUE(CalcTateSpTry());
    ASSERT_EQ(g.ResTateSpAnt[1]->Jiban()->Count(), 1);
    // The layer ends at the water, 0.0005 above the stem base at 0.5; that remainder is too thin
    // to become a submerged layer.
    EXPECT_NEAR(g.ResTateSpAnt[1]->Jiban()->Item(1)->EL, 0.5005, 1e-12);
}

// With H1 = 0 and H2 = 5 wall and stem have the same height and base level, so thrust and diagram
// must agree. The wedge points still differ by the toe width B1 = 0.8.
TEST_F(CalcSpTryTest, StemWithoutBaseDiffersOnlyInWedgePoint)
{
    Keijyo().H1 = 0;
    Keijyo().H2 = 5;
    ASSERT_TRUE(CalcSpTry());
    ASSERT_TRUE(CalcTateSpTry());
    const ProgramRecord& g = Globals();
    for (int i = 1; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(g.ResTateSpTry[i]->Pa(), g.ResSpTry[i]->Pa());
        EXPECT_DOUBLE_EQ(g.ResTateSpAnt[i]->Ph(), g.ResSpAnt[i]->Ph());
        EXPECT_DOUBLE_EQ(g.ResTateSpAnt[i]->My(), g.ResSpAnt[i]->My());
        EXPECT_NEAR(g.ResSpTry[i]->Xp - g.ResTateSpTry[i]->Xp, 0.8, 1e-12);
    }
}

TEST_F(CalcSpTryTest, StemFailsLikeTheWall)
{
    Morido().Morido = 2;
    // N = 1.0 is a slope of 45 degrees, steeper than the friction angle of 30.
    Morido().N = 1.0;
    std::string reason;
    EXPECT_FALSE(CalcTateSpTry(&reason));
    EXPECT_NE(reason.find("震度"), std::string::npos);
    EXPECT_FALSE(Globals().ResTateSpTry[1]);
    // Back to the level backfill, so that the second failure comes from the stem height and not
    // from the slope again.
    Morido().Morido = 1;
    Keijyo().H2 = 0;
    EXPECT_FALSE(CalcTateSpTry());
}

} // namespace
} // namespace kelpo
