/*
 * Checks the stepped drivers CalcSpTryX and CalcTateSpTryX, which repeat the trial wedge at ten
 * depths and turn the growth of its horizontal thrust from step to step into a pressure for each
 * slice. The steps go into ResSpTryPhi, the slices as layers into ResSpTryX, and the wedge of the
 * last step into the same ResSpTry slot that the one-wedge driver fills. Since the last step
 * reaches the full height, CalcSpTry serves as the reference; its wedges have to be held before
 * the stepped driver runs. The remaining tests cover rounding, negative slices and the points
 * where a run stops.
 */
#include "calc/earth_pressure/calc_sp_try_x.h"

#include "calc/earth_pressure/calc_sp_try.h"
#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_try.h"
#include "calc/earth_pressure/sp_try_phi.h"
#include "calc/earth_pressure/sp_try_setup.h"
#include "earth_pressure_fixture.h"
#include "model/rounding.h"

#include <cmath>
#include <string>

namespace kelpo {
namespace {

using CalcSpTryXTest = EarthPressureFixture;

TEST_F(CalcSpTryXTest, TenStepsOfTheWall)
{
    Jyoken().Kh = 0;
    std::string reason;
    ASSERT_TRUE(CalcSpTryX(&reason)) << reason;
    const ProgramRecord& g = Globals();
    for (int i = 1; i <= 2; ++i) {
        const colSpTryPhi& rows = *g.ResSpTryPhi[i];
        // Eleven rows for ten steps: row 1 is the wall top with no thrust, and it gives the first
        // slice something to be subtracted from.
        ASSERT_EQ(rows.Count(), 11);
        EXPECT_DOUBLE_EQ(rows.Item(1)->y, 5);
        EXPECT_DOUBLE_EQ(rows.Item(1)->Pah, 0);
        for (long r = 2; r <= 11; ++r) {
            EXPECT_NEAR(rows.Item(r)->y, 5 - 0.5 * (r - 1), 1e-12);
            EXPECT_NEAR(rows.Item(r)->h, 0.5, 1e-12);
            EXPECT_DOUBLE_EQ(rows.Item(r)->DeltaPah, rows.Item(r)->Pah - rows.Item(r - 1)->Pah);
        }
        EXPECT_DOUBLE_EQ(rows.Item(2)->DeltaPah, rows.Item(2)->Pah);
        double sum = 0;
        for (long r = 2; r <= 11; ++r)
            sum += rows.Item(r)->phi * rows.Item(r)->h;
        // phi is rounded to two decimals, so a slice can be off by 0.005 times its height of 0.5;
        // over ten slices that makes 0.025.
        EXPECT_NEAR(sum, rows.Item(11)->Pah, 10 * 0.005 * 0.5 + 1e-9);

        const clsSpInp& d = *g.ResSpTryX[i];
        const colSpJiban& layers = *d.Jiban();
        ASSERT_EQ(layers.Count(), 10);
        for (long k = 1; k <= 10; ++k) {
            // A layer carries the number of the row at its lower edge, so layer 1 has No 2 and
            // layer 10 has No 11.
            EXPECT_EQ(layers.Item(k)->No, k + 1);
            EXPECT_NEAR(layers.Item(k)->EU, 5 - 0.5 * (k - 1), 1e-12);
            // The pressure is the slice's mean, so upper and lower edge get the same value and the
            // diagram is a staircase.
            EXPECT_DOUBLE_EQ(layers.Item(k)->PaU, rows.Item(k + 1)->phi);
            EXPECT_DOUBLE_EQ(layers.Item(k)->PaL, rows.Item(k + 1)->phi);
        }
        EXPECT_DOUBLE_EQ(d.ELGL, 5);
        EXPECT_DOUBLE_EQ(d.ELCL, 0);
        EXPECT_NEAR(d.Ph(), sum, 0.05);
        EXPECT_DOUBLE_EQ(g.ResSpTry[i]->YP, 0);
    }
}

TEST_F(CalcSpTryXTest, LastStepIsTheFullWedge)
{
    Jyoken().Kh = 0.15;
    Keijyo().Hwb = 2;
    Morido().Q = 10;
    ASSERT_TRUE(CalcSpTry());
    // These copies keep the full wedges alive and reachable, because CalcSpTryX writes its last
    // wedge into the same slots.
    const auto fullN = Globals().ResSpTry[1];
    const auto fullS = Globals().ResSpTry[2];
    const auto antBefore = Globals().ResSpAnt[1];
    ASSERT_TRUE(CalcSpTryX());
    const ProgramRecord& g = Globals();
    EXPECT_DOUBLE_EQ(g.ResSpTry[1]->Pa(), fullN->Pa());
    EXPECT_DOUBLE_EQ(g.ResSpTry[1]->Ka(), fullN->Ka());
    EXPECT_EQ(g.ResSpTry[1]->Pmax(), fullN->Pmax());
    EXPECT_DOUBLE_EQ(g.ResSpTry[2]->Pa(), fullS->Pa());
    EXPECT_EQ(g.ResSpAnt[1], antBefore);  // not touched
    EXPECT_DOUBLE_EQ(g.ResSpTryPhi[2]->Item(11)->Pa, fullS->Pa());
}

// Water, batter, cohesion and both sets of surcharges are set together, so an input that the
// stepped wedge handles differently from the full one shows up in the thrust. The four cases reach
// wedge kinds 1 to 4, the last through X1 = 1.0, and each runs for wall and stem.
TEST_F(CalcSpTryXTest, LastStepIsTheFullWedgeOnEveryEmbankment)
{
    Jyoken().Kh = 0.15;
    Keijyo().B4 = 0.45;
    Keijyo().Hwb = 1.5;
    Keijyo().Hwbe = 2.5;
    Zairyo().C = 3;
    CInpMorido& m = Morido();
    m.Q = 10;
    m.Qe = 5;
    m.Q1 = 10;
    m.Q2 = 8;
    m.Q3 = 6;
    m.Q1e = 5;
    m.Q2e = 4;
    m.Q3e = 3;
    m.X2 = 3;
    m.Ho = 1.5;
    const struct {
        long morido;
        double n, x1;
    } cases[] = {{1, 0, 0}, {2, 5, 0}, {3, 0, 0}, {3, 0, 1.0}};
    for (const auto& c : cases) {
        m.Morido = c.morido;
        m.N = c.n;
        m.X1 = c.x1;
        for (bool stem : {false, true}) {
            std::string reason;
            ASSERT_TRUE(stem ? CalcTateSpTry(&reason) : CalcSpTry(&reason)) << reason;
            const ProgramRecord& g = Globals();
            // A reference to the array, not a copy: after the stepped run it shows the new wedges,
            // while full1 and full2 still point to those of the run before.
            const auto& tryArr = stem ? g.ResTateSpTry : g.ResSpTry;
            const auto full1 = tryArr[1];
            const auto full2 = tryArr[2];
            ASSERT_TRUE(stem ? CalcTateSpTryX(&reason) : CalcSpTryX(&reason)) << reason;
            const auto& phiArr = stem ? g.ResTateSpTryPhi : g.ResSpTryPhi;
            for (int i = 1; i <= 2; ++i) {
                const clsSpTry& full = i == 1 ? *full1 : *full2;
                const clsSpTry& last = *tryArr[i];
                EXPECT_EQ(last.Morido, full.Morido) << c.morido << " " << stem;
                EXPECT_DOUBLE_EQ(last.YP, full.YP) << c.morido << " " << stem;
                EXPECT_DOUBLE_EQ(last.Xp, full.Xp) << c.morido << " " << stem;
                EXPECT_EQ(last.Pmax(), full.Pmax()) << c.morido << " " << stem;
                EXPECT_DOUBLE_EQ(last.Pa(), full.Pa()) << c.morido << " " << stem;
                EXPECT_DOUBLE_EQ(last.Ka(), full.Ka()) << c.morido << " " << stem;
                EXPECT_DOUBLE_EQ(phiArr[i]->Item(11)->Pa, full.Pa()) << c.morido << " " << stem;
            }
        }
    }
}

TEST_F(CalcSpTryXTest, RoundedElevationsGiveUnequalSlices)
{
    // A tenth of 4.555 is 0.4555, but elevations are kept to three decimals, so the slices come
    // out as 0.455 or 0.456. The pressure must use the real height of its slice, and the last
    // elevation must still reach 0.
    Keijyo().H1 = 0.055;
    Keijyo().H2 = 4.5;  // H = 4.555
    ASSERT_TRUE(CalcSpTryX());
    const colSpTryPhi& rows = *Globals().ResSpTryPhi[1];
    ASSERT_EQ(rows.Count(), 11);
    bool small = false, large = false;
    for (long r = 2; r <= 11; ++r) {
        const double h = rows.Item(r)->h;
        EXPECT_TRUE(std::abs(h - 0.455) < 1e-9 || std::abs(h - 0.456) < 1e-9) << h;
        small = small || std::abs(h - 0.455) < 1e-9;
        large = large || std::abs(h - 0.456) < 1e-9;
    }
    // Both heights have to occur, otherwise the wall would not have tested the rounding at all.
    EXPECT_TRUE(small && large);
    EXPECT_NEAR(rows.Item(11)->y, 0, 1e-12);
}

TEST_F(CalcSpTryXTest, StemTwinMeasuresFromTheStemBase)
{
    // The stem runs from 5.0 down to 1.0 in steps of 0.4, so the first step ends at 4.6 and the
    // last at the stem base, not at 0.
    Keijyo().H1 = 1.0;
    Keijyo().H2 = 4.0;
    ASSERT_TRUE(CalcTateSpTryX());
    const ProgramRecord& g = Globals();
    const colSpTryPhi& rows = *g.ResTateSpTryPhi[1];
    ASSERT_EQ(rows.Count(), 11);
    EXPECT_NEAR(rows.Item(2)->y, 4.6, 1e-12);
    EXPECT_NEAR(rows.Item(11)->y, 1.0, 1e-12);
    const clsSpInp& d = *g.ResTateSpTryX[1];
    EXPECT_DOUBLE_EQ(d.ELCL, 1.0);
    EXPECT_NEAR(d.B, 1.0, 1e-12);  // B2 + B3 + B4
    EXPECT_DOUBLE_EQ(g.ResTateSpTry[1]->YP, 1.0);
    // rows is read again after this call, so the test relies on the one-wedge driver leaving
    // ResTateSpTryPhi as it is.
    ASSERT_TRUE(CalcTateSpTry());
    EXPECT_NEAR(rows.Item(11)->Pa, g.ResTateSpTry[1]->Pa(), 1e-9);
}

TEST_F(CalcSpTryXTest, ShrinkingThrustGivesNegativeSlicePressure)
{
    // Cohesion under an upward surface load: the thrust of the shallow wedges first
    // falls below 0 and then grows again.
    Zairyo().C = 5;
    Morido().Q = -10;
    std::string reason;
    ASSERT_TRUE(CalcSpTryX(&reason)) << reason;
    const colSpTryPhi& rows = *Globals().ResSpTryPhi[1];
    const colSpJiban& layers = *Globals().ResSpTryX[1]->Jiban();
    ASSERT_EQ(rows.Count(), 11);
    ASSERT_EQ(layers.Count(), 10);
    long negative = 0;
    for (long r = 2; r <= 11; ++r) {
        const auto row = rows.Item(r);
        // The sign of the thrust difference goes straight into phi; a fall in thrust is not cut
        // off at 0.
        EXPECT_DOUBLE_EQ(row->phi, RoundHalfUp(row->DeltaPah / row->h, 2)) << r;
        EXPECT_DOUBLE_EQ(layers.Item(r - 1)->PaU, row->phi) << r;
        EXPECT_DOUBLE_EQ(layers.Item(r - 1)->PaL, row->phi) << r;
        if (row->phi < 0) {
            ++negative;
            EXPECT_LT(row->DeltaPah, 0) << r;
        }
    }
    // Makes sure the input really produced a falling thrust; without it the loop could pass on
    // positive slices alone.
    EXPECT_GT(negative, 0);
}

TEST_F(CalcSpTryXTest, ZeroHeightFailsOnTheSlice)
{
    // H2 stays 4.5, so the check on the stem height does not stop the run; it is the total H1 + H2
    // that is 0.
    Keijyo().H1 = -4.5;  // wall top at the base underside
    std::string reason;
    EXPECT_FALSE(CalcSpTryX(&reason));
    // The first step's wedge has no height: its coefficient cannot be formed, and that
    // failure is reported before the slice.
    EXPECT_NE(reason.find("深さ 1 段目"), std::string::npos) << reason;
    EXPECT_NE(reason.find("数値になりません"), std::string::npos) << reason;
    EXPECT_FALSE(Globals().ResSpTryX[1]);
    ASSERT_TRUE(Globals().ResSpTryPhi[1]);
    EXPECT_EQ(Globals().ResSpTryPhi[1]->Count(), 1);  // the top row only
    // Both collections are in the record before the first step, so the seismic one exists but is
    // empty when the ordinary condition fails.
    EXPECT_EQ(Globals().ResSpTryPhi[2]->Count(), 0);
}

TEST_F(CalcSpTryXTest, StepWithoutGoverningTrialFails)
{
    // In the second case the friction angle is two thirds of 60, that is 40, and the back face is
    // atan(6 / 4.5) = 53.13 degrees; together they pass 90.
    const struct {
        const char* what;
        void (*change)();
    } cases[] = {
        {"no row at all", [] { Globals().InpZairyo->Gs = 0; }},
        {"the pole of the thrust formula inside the scan", [] {
             Globals().InpZairyo->Fai = 60;   // wall friction 40
             Globals().InpKeijyo->B4 = 6;     // back face 53.13 degrees from the vertical
         }},
    };
    for (const auto& c : cases) {
        // Called by hand because the framework runs it once per test: each case must start from
        // the plain wall, without the changes and results of the case before.
        SetUp();
        c.change();
        std::string reason;
        EXPECT_FALSE(CalcSpTryX(&reason)) << c.what;
        EXPECT_NE(reason.find("深さ 1 段目"), std::string::npos) << reason;
        EXPECT_FALSE(Globals().ResSpTryX[1]) << c.what;
    }
}

TEST_F(CalcSpTryXTest, GoverningRowIsNotTakenFromAnEarlierCalc)
{
    // A wedge whose last Calc failed keeps Pmax from the Calc before; the drivers must
    // not read that row.
    clsSpTry w;
    w.h = 5;
    w.Gs = 18;
    w.Fai = 30;
    w.Calc();
    // This first Calc has to succeed, since it supplies the old row number that the second one
    // must not pass on.
    ASSERT_EQ(w.Pmax(), 31);
    ASSERT_TRUE(GoverningRow(w));
    w.Delta = 20;
    w.Jei = 75;  // the pole of the thrust formula inside the scan: rows before it stay
    w.Calc();
    // Pmax alone looks valid here, so a caller has to go through GoverningRow, which gives nothing
    // once the wedge has an error.
    EXPECT_EQ(w.Pmax(), 31);
    EXPECT_NE(w.Error(), 0);
    EXPECT_FALSE(GoverningRow(w));
}

// Cohesion that holds every trial wedge (every thrust -1 or less) is a backfill that
// stands by itself: a sound zero earth pressure, not a failure.
TEST_F(CalcSpTryXTest, SelfStandingBackfillGivesZeroPressure)
{
    // The crack depth follows from 2 * C / Gs * tan(45 + Fai / 2) = 44 / 18 * 1.732 = 4.234, less
    // than the height of 5, so the scan still has wedges to try.
    clsSpTry w;
    w.h = 5;
    w.Gs = 18;
    w.Fai = 30;
    w.Hw = 2;
    w.Gsd = 10;
    w.C = 22;  // crack depth 4.234 m, short of the wedge height
    w.Calc();
    ASSERT_EQ(w.Error(), 0);
    // Confirms the precondition that no trial thrust lies above -1; otherwise the zeros below
    // could come from another path.
    bool anyAbove = false;
    for (const auto& r : *w.Omega())
        anyAbove = anyAbove || r->Pa > -1;
    ASSERT_FALSE(anyAbove);
    // A governing row is still reported, which keeps this case apart from a failed scan; thrust
    // and coefficient are then 0.
    ASSERT_TRUE(GoverningRow(w));
    EXPECT_DOUBLE_EQ(w.Pa(), 0);
    EXPECT_DOUBLE_EQ(w.Ka(), 0);
}

TEST_F(CalcSpTryXTest, SteepSlopeFailsBeforeAnyObject)
{
    // The slope of 45 degrees exceeds the friction angle, and both stepped drivers refuse it
    // before they store a wedge.
    Morido().Morido = 2;
    Morido().N = 1.0;
    std::string reason;
    EXPECT_FALSE(CalcSpTryX(&reason));
    EXPECT_NE(reason.find("震度"), std::string::npos);
    EXPECT_FALSE(Globals().ResSpTry[1]);
    EXPECT_FALSE(CalcTateSpTryX());
    EXPECT_FALSE(Globals().ResTateSpTry[1]);
}

} // namespace
} // namespace kelpo
