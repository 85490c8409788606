// Trial wedge: broken ground surfaces, surcharges on them, and the wall-friction rules.
#include "calc/earth_pressure/angles.h"
#include "calc/earth_pressure/sp_try.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kelpo {
namespace {

clsSpTry Wedge5m()
{
    clsSpTry w;
    w.h = 5;
    w.Gs = 18;
    w.Gsd = 10;
    w.Fai = 30;
    return w;
}

std::shared_ptr<clsSpTryOmega> RowAt(const clsSpTry& w, double omega)
{
    for (const auto& r : *w.Omega()) {
        if (std::abs(r->Omega - omega) < 1e-6)
            return r;
    }
    return nullptr;
}

TEST(SpTryGround, BrokenSlopeFromTheWallTop)
{
    clsSpTry w = Wedge5m();
    w.Morido = 3;
    w.B2 = 10;
    w.Ho = 2;
    w.Q1 = 5;  // on B1 = 0: no load
    w.Q2 = 10;
    w.Q3 = 20;
    w.Calc();
    ASSERT_EQ(w.Error(), 0);

    // Steep slip line: surface point on the slope.
    const auto r60 = RowAt(w, 60);
    ASSERT_TRUE(r60);
    const double x60 = 5 / (std::tan(Rad(60)) - 0.2);
    EXPECT_NEAR(r60->Beta, Deg(std::atan(0.2)), 1e-9);
    EXPECT_NEAR(r60->Wq, 10 * x60, 1e-6);

    // Flat slip line: surface point on the run-out beyond the top of the slope.
    const auto r30 = RowAt(w, 30);
    ASSERT_TRUE(r30);
    const double x30 = 7 / std::tan(Rad(30));
    EXPECT_NEAR(r30->Beta, Deg(std::atan(2 / ((x30 - 10) / 2 + 10))), 1e-9);
    EXPECT_NEAR(r30->Wq, 10 * 10 + 20 * (x30 - 10), 1e-6);
}

TEST(SpTryGround, SlopeBehindALevelStrip)
{
    clsSpTry w = Wedge5m();
    w.Morido = 4;
    w.B1 = 2;
    w.B2 = 10;
    w.Ho = 2;
    w.Q1 = 7;
    w.Calc();
    ASSERT_EQ(w.Error(), 0);

    const auto r70 = RowAt(w, 70);  // on the strip: x = 1.82
    ASSERT_TRUE(r70);
    EXPECT_NEAR(r70->Beta, 0, 1e-12);
    EXPECT_NEAR(r70->Wq, 7 * 5 / std::tan(Rad(70)), 1e-6);

    const auto r50 = RowAt(w, 50);  // on the slope
    ASSERT_TRUE(r50);
    const double x50 = (5 - 0.2 * 2) / (std::tan(Rad(50)) - 0.2);
    const double y50 = x50 * std::tan(Rad(50));
    EXPECT_NEAR(r50->Beta, Deg(std::atan((y50 - 5) / (x50 - 1))), 1e-9);
    EXPECT_NEAR(r50->Wq, 7 * 2, 1e-9);
}

TEST(SpTryGround, LevelStripOfTheToleranceIsNotAVertex)
{
    // B1 = 0.001 adds no level vertex, yet the surcharge still counts its width.
    clsSpTry w = Wedge5m();
    w.Morido = 4;
    w.B1 = 0.001;
    w.B2 = 10;
    w.Ho = 2;
    w.Q1 = 1000;
    w.Calc();
    ASSERT_EQ(w.Error(), 0);
    const auto r60 = RowAt(w, 60);
    ASSERT_TRUE(r60);
    EXPECT_NEAR(r60->Wq, 1000 * 0.001, 1e-9);
    // x2 is the top of the slope and x3 the end of the run-out: a surface point on
    // the slope counts as on the strip, one beyond it as on the slope.
    EXPECT_NEAR(r60->Beta, 0, 1e-12);
    const auto r30 = RowAt(w, 30);
    ASSERT_TRUE(r30);
    const double x30 = 7 / std::tan(Rad(30));
    EXPECT_NEAR(r30->Beta, Deg(std::atan(2 / (x30 - 0.0005))), 1e-9);
}

TEST(SpTryGround, SurchargeBeyondItsStart)
{
    clsSpTry w = Wedge5m();
    w.Q1 = 10;
    w.Xq = 2;
    w.Calc();
    const auto r80 = RowAt(w, 80);  // width 0.88: short of the surcharge
    const auto r40 = RowAt(w, 40);  // width 5.96
    ASSERT_TRUE(r80 && r40);
    EXPECT_DOUBLE_EQ(r80->Wq, 0);
    EXPECT_NEAR(r40->Wq, 10 * (5 / std::tan(Rad(40)) - 2), 1e-6);
}

TEST(SpTryGround, WallFrictionRules)
{
    const struct {
        long rule;
        double beta, kh, expected;  // expected < -90: the virtual-face formula
    } cases[] = {
        {1, 10, 0, 12.5},
        {2, 10, 0, 10},
        {3, 10, 0, -100},
        {3, 10, 0.5, 30},  // beta + seismic angle beyond phi: delta = phi
        {4, 10, 0, 0},
    };
    for (const auto& c : cases) {
        clsSpTry w = Wedge5m();
        w.Morido = 2;
        w.Beta = c.beta;
        w.Kh = c.kh;
        w.DeltaSW = c.rule;
        w.Delta = 12.5;
        w.Calc();
        ASSERT_GT(w.Omega()->Count(), 0) << c.rule;
        double expected = c.expected;
        if (expected < -90) {
            const double phi = Rad(30), g = Rad(c.beta) + std::atan(c.kh);
            const double x = std::sin(g) / std::sin(phi);
            const double d = std::atan(x / std::sqrt(1 - x * x));
            const double f = std::atan(c.kh) + d - Rad(c.beta);
            expected = Deg(std::atan(std::sin(phi) * std::sin(f) / (1 - std::sin(phi) * std::cos(f))));
        }
        for (const auto& r : *w.Omega())
            EXPECT_NEAR(r->Delta, expected, 1e-9) << c.rule;
    }
}

TEST(SpTryGround, SubmergedWedgeBelowACrack)
{
    // A crack reaching below the water table lowers the water line too.
    clsSpTry w = Wedge5m();
    w.C = 20;  // Zc = 3.849
    w.Hw = 2;
    w.Calc();
    ASSERT_EQ(w.Error(), 0);
    EXPECT_DOUBLE_EQ(w.Zc(), 3.849);
    const auto r = w.Omega()->Item(w.Pmax());
    ASSERT_TRUE(r);
    EXPECT_GT(r->Wsw, 0);
    EXPECT_DOUBLE_EQ(r->Ws, r->Wsa + r->Wsw);
}

} // namespace
} // namespace kelpo
