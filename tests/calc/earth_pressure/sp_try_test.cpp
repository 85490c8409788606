#include "calc/earth_pressure/sp_try.h"

#include "calc/earth_pressure/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace kelpo {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The shared wall of the worked cases: 5 m of level, dry, cohesionless backfill.
clsSpTry BaseWedge()
{
    clsSpTry w;
    w.h = 5;
    w.YP = 0;
    w.Hw = 0;
    w.Gs = 18;
    w.Gsd = 10;
    w.C = 0;
    w.Fai = 30;
    w.Kh = 0;
    w.Jei = 0;
    w.DeltaSW = 1;
    w.Delta = 0;
    w.Morido = 1;
    w.Xq = 0;
    w.Q1 = 0;
    w.Bunpu = 1;
    return w;
}

struct WorkedCase {
    const char* name;
    std::function<void(clsSpTry&)> change;
    long rows;
    double firstOmega;
    long pmax;        // 0: not checked
    double omega;     // governing angle
    double zc, hcw, pa, ka, cl, wq, we, wsa, wsw;  // kNone: not checked
};

class SpTryWorked : public ::testing::TestWithParam<WorkedCase> {};

void ExpectThree(double actual, double expected, const char* what)
{
    if (std::isnan(expected))
        return;
    EXPECT_NEAR(actual, expected, 0.0005) << what;
}

TEST_P(SpTryWorked, MatchesPrintedValues)
{
    const WorkedCase& c = GetParam();
    clsSpTry w = BaseWedge();
    c.change(w);
    w.Calc();
    ASSERT_EQ(w.Error(), 0);
    const auto& rows = *w.Omega();
    ASSERT_EQ(rows.Count(), c.rows);
    EXPECT_NEAR(rows.Item(1)->Omega, c.firstOmega, 1e-9);
    if (c.pmax != 0) {
        EXPECT_EQ(w.Pmax(), c.pmax);
    }
    const auto g = rows.Item(w.Pmax());
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->Omega, c.omega, 1e-9);
    ExpectThree(w.Zc(), c.zc, "Zc");
    ExpectThree(w.Hcw(), c.hcw, "Hcw");
    ExpectThree(w.Pa(), c.pa, "Pa");
    ExpectThree(g->Pa, c.pa, "row Pa");
    ExpectThree(w.Ka(), c.ka, "Ka");
    ExpectThree(g->CL, c.cl, "CL");
    ExpectThree(g->Wq, c.wq, "Wq");
    ExpectThree(g->We, c.we, "We");
    ExpectThree(g->Wsa, c.wsa, "Wsa");
    ExpectThree(g->Wsw, c.wsw, "Wsw");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpTryWorked,
    ::testing::Values(
        WorkedCase{"Base", [](clsSpTry&) {}, 60, 30, 31, 60, 0, 0, 75.000, 0.333, 0, 0, kNone, kNone, 0},
        WorkedCase{"Cohesion", [](clsSpTry& w) { w.C = 10; }, 60, 30, 0, 60, 1.925, kNone, 28.373,
                   kNone, 35.51, kNone, kNone, kNone, kNone},
        WorkedCase{"SurchargeTrapezoid", [](clsSpTry& w) { w.Q1 = 10; w.Bunpu = 2; }, 60, 30, 0, 60,
                   kNone, kNone, 91.667, 0.333, kNone, 28.868, kNone, kNone, kNone},
        WorkedCase{"Seismic", [](clsSpTry& w) { w.Kh = 0.2; }, 71, 19, 32, 50, kNone, kNone, 106.476,
                   0.473, kNone, kNone, 192.536, kNone, kNone},
        WorkedCase{"WaterTable", [](clsSpTry& w) { w.Hw = 2; }, 60, 30, 0, 60, kNone, 2, 69.667, 0.333,
                   kNone, kNone, kNone, 109.119, 11.547}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpTry, BaseCaseRowsAndComponents)
{
    clsSpTry w = BaseWedge();
    w.Xp = 4;
    w.Calc();
    ASSERT_EQ(w.Error(), 0);
    // Every whole degree from the lower bound 30 to 89, in order.
    long k = 0;
    for (const auto& r : *w.Omega()) {
        EXPECT_NEAR(r->Omega, 30 + k, 1e-9);
        EXPECT_DOUBLE_EQ(r->W, r->Wq + r->Wsa + r->Wsw);
        EXPECT_DOUBLE_EQ(r->Ws, r->Wsa + r->Wsw);
        EXPECT_NEAR(r->Delta, 0, 1e-12);
        ++k;
    }
    EXPECT_DOUBLE_EQ(w.Hc(), 5);
    EXPECT_NEAR(w.Ph(), 75, 1e-6);
    EXPECT_NEAR(w.Pv(), 0, 1e-9);
    EXPECT_NEAR(w.Yg(), 5.0 / 3, 1e-12);
    EXPECT_NEAR(w.Xg(), 4, 1e-12);
    EXPECT_NEAR(w.My(), 125, 1e-6);
}

TEST(SpTry, CrackDeeperThanWedgeGivesZeroThrust)
{
    clsSpTry w = BaseWedge();
    w.C = 30;  // Zc = 5.774 > Hc
    w.Calc();
    ASSERT_EQ(w.Error(), 0);
    EXPECT_GE(w.Zc(), w.Hc());
    ASSERT_GT(w.Omega()->Count(), 0);
    for (const auto& r : *w.Omega())
        EXPECT_NEAR(r->Pa, 0, 1e-9);
    EXPECT_EQ(w.Pmax(), 1);
    EXPECT_NEAR(w.Pa(), 0, 1e-9);
    EXPECT_NEAR(w.Ka(), 0, 1e-9);
}

TEST(SpTry, EqualLargestThrustsKeepTheSmallerAngle)
{
    // With the crack below the wedge every thrust is 0: the first row governs.
    clsSpTry w = BaseWedge();
    w.C = 50;
    w.Calc();
    EXPECT_EQ(w.Pmax(), 1);
    EXPECT_NEAR(w.Omega()->Item(1)->Omega, 30, 1e-9);
}

TEST(SpTry, WaterAboveWallTopIsClamped)
{
    clsSpTry w = BaseWedge();
    w.Hw = 8;
    w.Calc();
    EXPECT_DOUBLE_EQ(w.Hcw(), w.Hc());
}

TEST(SpTry, WedgePointAtWallTopFailsOnKa)
{
    // The wedge point at or above the wall top: no height, every thrust 0, Pa set to
    // 0, then the coefficient's divisor is 0 and Ka keeps the value of the run before.
    for (double yp : {5.0, 6.0}) {
        clsSpTry w = BaseWedge();
        w.Calc();
        ASSERT_EQ(w.Error(), 0);
        ASSERT_NEAR(w.Ka(), 1.0 / 3, 0.0005);
        const double ph = w.Ph();
        w.YP = yp;
        w.Calc();
        EXPECT_DOUBLE_EQ(w.Hc(), 0) << yp;
        EXPECT_DOUBLE_EQ(w.Hcw(), 0) << yp;
        EXPECT_NE(w.Error(), 0) << yp;
        ASSERT_GT(w.Omega()->Count(), 0) << yp;
        for (const auto& r : *w.Omega())
            EXPECT_NEAR(r->Pa, 0, 1e-12) << yp;
        EXPECT_EQ(w.Pmax(), 1) << yp;
        EXPECT_NEAR(w.Pa(), 0, 1e-12) << yp;           // set before the failure
        EXPECT_NEAR(w.Ka(), 1.0 / 3, 0.0005) << yp;    // unchanged
        EXPECT_DOUBLE_EQ(w.Ph(), ph) << yp;            // components unchanged
    }
}

TEST(SpTry, ComponentsUseTheGoverningWallFriction)
{
    struct Case {
        long deltaSW;
        long morido;
        double beta, delta, jei;
    };
    for (const Case c : {Case{1, 1, 0, 20, 10}, Case{2, 2, 10, 0, 10}, Case{1, 1, 0, 15, -5}}) {
        clsSpTry w = BaseWedge();
        w.h = 6;
        w.YP = 1;
        w.Xp = 4;
        w.DeltaSW = c.deltaSW;
        w.Morido = c.morido;
        w.Beta = c.beta;
        w.Delta = c.delta;
        w.Jei = c.jei;
        w.Calc();
        ASSERT_EQ(w.Error(), 0) << c.deltaSW;
        const auto g = w.Omega()->Item(w.Pmax());
        ASSERT_TRUE(g);
        const double deltaStar = c.deltaSW == 1 ? c.delta : c.beta;
        EXPECT_NEAR(g->Delta, deltaStar, 1e-9);
        const double a = Rad(deltaStar) + Rad(c.jei);
        const double yg = 5.0 / 3 + 1;
        const double xg = 4 - std::tan(Rad(c.jei)) * yg;
        EXPECT_DOUBLE_EQ(w.Hc(), 5);
        EXPECT_NEAR(w.Pv(), w.Pa() * std::sin(a), 1e-9);
        EXPECT_NEAR(w.Ph(), w.Pa() * std::cos(a), 1e-9);
        EXPECT_NEAR(w.Yg(), yg, 1e-12);
        EXPECT_NEAR(w.Xg(), xg, 1e-12);
        EXPECT_NEAR(w.Mx(), w.Pv() * xg, 1e-9);
        EXPECT_NEAR(w.My(), w.Ph() * yg, 1e-9);
    }
}

TEST(SpTry, NegativeBackFaceAngleLimitsTheScan)
{
    clsSpTry w = BaseWedge();
    w.Jei = -10;
    w.Calc();
    ASSERT_EQ(w.Error(), 0);
    const auto& rows = *w.Omega();
    ASSERT_GT(rows.Count(), 0);
    EXPECT_NEAR(rows.Item(rows.Count())->Omega, 80, 1e-9);
    EXPECT_NEAR(rows.Item(1)->Omega, 30, 1e-9);
}

TEST(SpTry, ConstantSlopeUsesBetaForEveryRow)
{
    clsSpTry w = BaseWedge();
    w.Morido = 2;
    w.Beta = 10;
    w.DeltaSW = 2;
    w.Calc();
    ASSERT_EQ(w.Error(), 0);
    for (const auto& r : *w.Omega()) {
        EXPECT_NEAR(r->Beta, 10, 1e-9);
        EXPECT_NEAR(r->Delta, 10, 1e-9);
    }
}

TEST(SpTry, LevelStripGivesZeroSlopeNearTheWall)
{
    clsSpTry w = BaseWedge();
    w.Morido = 4;
    w.B1 = 10;  // every surface point of a 5 m wedge lies on the strip
    w.B2 = 2;
    w.Ho = 1;
    w.Calc();
    ASSERT_EQ(w.Error(), 0);
    for (const auto& r : *w.Omega())
        EXPECT_NEAR(r->Beta, 0, 1e-12);
    EXPECT_NEAR(w.Pa(), 75, 1e-6);
}

TEST(SpTry, BrokenSlopeWithoutWidthStopsAtOnce)
{
    for (long kind : {3L, 4L}) {
        clsSpTry w = BaseWedge();
        w.Calc();
        ASSERT_EQ(w.Error(), 0);
        const double pa = w.Pa();
        const long rows = w.Omega()->Count();
        w.Morido = kind;
        w.Ho = 1;
        w.B2 = 0;
        w.C = 10;
        w.Calc();
        EXPECT_NE(w.Error(), 0) << kind;
        EXPECT_EQ(w.Omega()->Count(), rows) << kind;
        EXPECT_DOUBLE_EQ(w.Pa(), pa) << kind;
        EXPECT_DOUBLE_EQ(w.Zc(), 0) << kind;  // computed after the stop: unchanged
    }
}

TEST(SpTry, ZeroUnitWeightStopsBeforeHeights)
{
    clsSpTry w = BaseWedge();
    w.Gs = 0;
    w.Calc();
    EXPECT_NE(w.Error(), 0);
    EXPECT_DOUBLE_EQ(w.Hc(), 0);
    EXPECT_EQ(w.Omega()->Count(), 0);
}

TEST(SpTry, NoValidTrialLeavesResults)
{
    clsSpTry w = BaseWedge();
    w.Morido = 9;  // no ground segment
    w.Calc();
    EXPECT_NE(w.Error(), 0);
    EXPECT_EQ(w.Omega()->Count(), 0);
    EXPECT_EQ(w.Pmax(), 0);
    EXPECT_DOUBLE_EQ(w.Pa(), 0);

    // After a run that found its governing trial, a run without any valid trial
    // empties the rows but keeps Pmax and every result of the run before.
    w.Morido = 1;
    w.Calc();
    ASSERT_EQ(w.Error(), 0);
    const double ka = w.Ka(), ph = w.Ph();
    w.Morido = 9;
    w.Calc();
    EXPECT_NE(w.Error(), 0);
    EXPECT_EQ(w.Omega()->Count(), 0);
    EXPECT_EQ(w.Pmax(), 31);
    EXPECT_NEAR(w.Pa(), 75, 1e-6);
    EXPECT_DOUBLE_EQ(w.Ka(), ka);
    EXPECT_DOUBLE_EQ(w.Ph(), ph);
}

// When every thrust is -1 or less the backfill holds itself: the first of the largest
// thrusts governs and the earth pressure is 0 (not the result of the run before).
TEST(SpTry, EveryThrustBelowMinusOneGivesZeroPressure)
{
    clsSpTry w = BaseWedge();
    w.Calc();
    ASSERT_EQ(w.Pmax(), 31);
    // An upward load on every wedge (a negative unit weight) with the lower bound
    // between two whole degrees makes every thrust fall below -1.
    w.Gs = -18;
    w.Fai = 30.5;
    w.Calc();
    long largest = 0;
    long i = 0;
    for (const auto& r : *w.Omega()) {
        ++i;
        ASSERT_LE(r->Pa, -1);
        if (largest == 0 || r->Pa > w.Omega()->Item(largest)->Pa)
            largest = i;
    }
    EXPECT_EQ(w.Error(), 0);
    EXPECT_EQ(w.Pmax(), largest);
    EXPECT_DOUBLE_EQ(w.Pa(), 0);
    EXPECT_DOUBLE_EQ(w.Ka(), 0);
    EXPECT_DOUBLE_EQ(w.Ph(), 0);
}

// The thrust formula has a pole where its divisor cos(omega - phi - delta - theta)
// reaches 0. A scan that crosses it has no sound maximum: Calc stops with rows so far,
// leaving Pmax, Pa and Ka as they were. A wedge inside the tension crack pushes nothing
// and keeps its zero thrust whatever the divisor.
TEST(SpTry, PoleOfTheThrustFormula)
{
    struct Case {
        const char* name;
        double jei, delta, kh, c;
        bool fails;
    } cases[] = {
        {"back face, friction and seismic angle below 90", 30, 20, 0.2, 0, false},
        {"their sum beyond 90", 60, 20, 0.2, 0, true},
        {"back face alone beyond 90 with friction", 75, 20, 0, 0, true},
        {"wedge swallowed by the crack", 75, 20, 0, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsSpTry w = BaseWedge();
        w.Jei = c.jei;
        w.Delta = c.delta;
        w.Kh = c.kh;
        w.C = c.c;
        w.Calc();
        if (c.fails) {
            EXPECT_NE(w.Error(), 0);
            EXPECT_EQ(w.Pmax(), 0);
            EXPECT_DOUBLE_EQ(w.Pa(), 0);
            EXPECT_DOUBLE_EQ(w.Ka(), 0);
        } else {
            EXPECT_EQ(w.Error(), 0);
            for (const auto& r : *w.Omega())
                EXPECT_TRUE(std::isfinite(r->Pa));
            EXPECT_LT(w.Ka(), 5);
        }
    }
}

} // namespace
} // namespace kelpo
