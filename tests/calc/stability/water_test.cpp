/*
 * Checks the water loads on the wall: the residual pressure from a higher level behind it, and the
 * uplift under its base. The residual tests fill a clsRWp directly, call Calc and read the sums in
 * Pressure. The uplift tests work through the shared record instead: shape, levels and Gw must be
 * set before CalcUp, which takes no arguments and leaves the load segments in ResUpLd and their
 * sums in ResUp.
 */
#include "calc/stability/calc_error.h"
#include "calc/stability/residual_water.h"
#include "calc/stability/uplift.h"
#include "fixture.h"
#include "model/load_toolkit.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

struct RWpCase {
    const char* name;
    double back, front;
    double DH, Pw, p, M;
};

TEST(ResidualWater, Table)
{
    // In the worked row the triangle is 20 at 1.667 and the rectangle below the front level 20 at
    // 0.5, so M = 33.34 + 10. A higher front level still reports its DH and a positive Pw but
    // gives no pressure, and a difference of 0.004 counts as zero.
    const RWpCase cases[] = {
        {"worked", 3.0, 1.0, 2, 20, 40, 43.34},
        {"equal levels", 2.0, 2.0, 0, 0, 0, 0},
        {"front higher", 1.0, 2.0, -1, 10, 0, 0},
        {"closer than 0.005", 2.004, 2.0, 0, 0, 0, 0},
    };
    for (const RWpCase& c : cases) {
        SCOPED_TRACE(c.name);
        clsRWp w;
        w.ELRWL = c.back;
        w.ELLWL = c.front;
        w.Gw = 10;
        w.ELGL = 4.0;
        w.ELDL = 0;
        w.Calc();
        EXPECT_EQ(w.Error, 0);
        EXPECT_DOUBLE_EQ(w.DH, c.DH);
        EXPECT_DOUBLE_EQ(w.Pw, c.Pw);
        EXPECT_NEAR(w.Pressure.p(), c.p, 1e-9);
        EXPECT_NEAR(w.Pressure.M(), c.M, 1e-9);
    }
}

TEST(ResidualWater, StemRangeTakesMomentAboutStemBase)
{
    clsRWp w;
    w.ELRWL = 3.0;
    w.ELLWL = 1.0;
    w.Gw = 10;
    w.ELGL = 4.0;
    w.ELDL = 0.5;
    w.Calc();
    // Triangle 20 at 1.667 above 0 -> 1.167 above 0.5; rectangle 1.0..0.5 of 20 -> 10 at 0.25.
    EXPECT_NEAR(w.Pressure.p(), 30, 1e-9);
    EXPECT_NEAR(w.Pressure.M(), 20 * 1.167 + 10 * 0.25, 1e-9);
}

class UpliftTest : public FreshRecord {};

TEST_F(UpliftTest, WorkedCaseWithoutFrontSoil)
{
    WorkedShape();
    Keijyo().Hs = 0;
    Keijyo().Hwf = Keijyo().Hwfe = 1.6;
    Keijyo().Hwb = Keijyo().Hwbe = 2.6;
    Zairyo().Gw = 10;
    CalcUp();
    const auto& qd = *Globals().ResUpLd[1]->Qd();
    ASSERT_EQ(qd.Count(), 4);
    // Net ordinates: the uplift rises from 16 at the toe to 26 at the heel, less the water
    // standing on the base. At 0.8 that is 18.5 - 10 = 8.5, at 1.0 the front water has run out,
    // and at the heel it is 26 - 20 = 6.
    const double expected[4][3] = {{0.8, 6, 8.5}, {0.2, 8.5, 19.125}, {1.6, 19.125, 24.125}, {0.6, 24.125, 6}};
    for (long j = 1; j <= 4; ++j) {
        EXPECT_NEAR(qd.Q(j)->B, expected[j - 1][0], 1e-9);
        EXPECT_NEAR(qd.Q(j)->QL, expected[j - 1][1], 1e-9);
        EXPECT_NEAR(qd.Q(j)->QR, expected[j - 1][2], 1e-9);
    }
    EXPECT_NEAR(Globals().ResUp[1]->p(), 52.2, 1e-9);
    EXPECT_NEAR(Globals().ResUp[1]->M(), 93.98, 1e-9);
    EXPECT_NEAR(Globals().ResUp[1]->y(), 1.8, 1e-9);
}

TEST_F(UpliftTest, WaterInsideFrontSoil)
{
    WorkedShape();
    Keijyo().Hs = 1.8;
    Keijyo().Hwf = Keijyo().Hwfe = 1.1;
    Keijyo().Hwb = Keijyo().Hwbe = 2.6;
    Zairyo().Gw = 10;
    CalcUp();
    const auto down = Globals().ResUpLd[1]->Qi()->Qi("下向き");
    ASSERT_NE(down, nullptr);
    // lev = 1.1, xt = 0.9, df = 0: no water over the front face.
    const double expected[3][3] = {{0.9, 0, 0}, {1.7, 0, 0}, {0.6, 0, -20}};
    ASSERT_EQ(down->Count(), 3);
    for (long j = 1; j <= 3; ++j) {
        EXPECT_NEAR(down->Q(j)->B, expected[j - 1][0], 1e-9);
        EXPECT_NEAR(down->Q(j)->QL, expected[j - 1][1], 1e-9);
        EXPECT_NEAR(down->Q(j)->QR, expected[j - 1][2], 1e-9);
    }
    // The exact area is 59.2 - 6 = 53.2; rounding the three segments to 11.80, 32.65 and 8.76
    // before adding them gives 53.21.
    EXPECT_NEAR(Globals().ResUp[1]->p(), 53.21, 1e-9);
    EXPECT_NEAR(Globals().ResUp[1]->M(), 89.54, 1e-9);
}

// Both water levels at or below the top of the base: the downward layer is one zero
// segment and the uplift is the trapezoid alone.
TEST_F(UpliftTest, WaterBelowTheTopOfTheBase)
{
    WorkedShape();
    Keijyo().Hwf = Keijyo().Hwfe = 0.5;
    Keijyo().Hwb = Keijyo().Hwbe = 0.6;
    Zairyo().Gw = 10;
    CalcUp();
    const auto down = Globals().ResUpLd[1]->Qi()->Qi("下向き");
    ASSERT_EQ(down->Count(), 1);
    EXPECT_NEAR(down->Q(1)->B, 3.2, 1e-12);
    EXPECT_EQ(down->Q(1)->QL, 0);
    EXPECT_EQ(down->Q(1)->QR, 0);
    // The mean ordinate of 5 and 6 over the width: 5.5 * 3.2 = 17.6.
    EXPECT_NEAR(Globals().ResUp[1]->p(), 17.6, 1e-9);
}

// Front water above the front soil: the water column over the soil surface loads the
// toe up to the face at the soil surface.
TEST_F(UpliftTest, FrontWaterAboveTheFrontSoil)
{
    WorkedShape();
    Keijyo().Hs = 1.1;
    Keijyo().Hwf = Keijyo().Hwfe = 1.6;
    Keijyo().Hwb = Keijyo().Hwbe = 0;
    Zairyo().Gw = 10;
    CalcUp();
    const auto down = Globals().ResUpLd[1]->Qi()->Qi("下向き");
    // lev = Hs = 1.1: xt = 0.5 * 0.2 + 0.8 = 0.9, df = 0.5, w2 = 0.1, w4 = 0.
    ASSERT_EQ(down->Count(), 3);
    EXPECT_NEAR(down->Q(1)->B, 0.9, 1e-9);
    EXPECT_NEAR(down->Q(1)->QL, -5, 1e-9);
    EXPECT_NEAR(down->Q(2)->B, 0.1, 1e-9);
    EXPECT_NEAR(down->Q(2)->QR, 0, 1e-9);
    EXPECT_NEAR(down->Q(3)->B, 2.2, 1e-9);
}

TEST_F(UpliftTest, DryWallHasNoUplift)
{
    WorkedShape();
    CalcUp();
    EXPECT_EQ(Globals().ResUp[1]->p(), 0);
    EXPECT_EQ(Globals().ResUp[2]->p(), 0);
}

// The slope of the stem faces has no value at zero height, and CalcUp reports this by throwing,
// not through an error field.
TEST_F(UpliftTest, ZeroStemHeightFailsTheStep)
{
    WorkedShape();
    Keijyo().H2 = 0;
    EXPECT_THROW(CalcUp(), StepFailure);
}

} // namespace
} // namespace kelpo
