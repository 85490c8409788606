// Inputs that once gave an absurd result while the run answered true. Each is written
// to a small input file and read back, as a user would open it; the run then answers
// false with the step and a reason, or, where the design is sound, goes through.
#include "calc/earth_pressure/calc_sp_try.h"
#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_try.h"
#include "calc/stability/antei.h"
#include "calc/stability/calc_main.h"
#include "calc/stability/tokki.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"
#include "tests/model/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kelpo {
namespace {

// An ordinary 5 m wall: base 0.5, stem 4.5, level dry backfill of phi 30.
void OrdinaryWall(ProgramRecord& g)
{
    CInpKeijyo& k = *g.InpKeijyo;
    k.H1 = 0.5;
    k.H2 = 4.5;
    k.B1 = 0.8;
    k.B2 = 0.5;
    k.B3 = 0.5;
    k.B4 = 0.5;
    k.Hs = 1.0;
}

// Writes the design to a file, starts afresh and reads it back.
void ThroughAFile(const test::ScratchFolder& folder)
{
    const std::string path = folder.File("design.klp");
    long err = 0;
    ASSERT_TRUE(SaveInputFile(path, err)) << err;
    ResetGlobals();
    ResetInputData();
    ASSERT_TRUE(LoadInputFile(path, err)) << err;
}

struct UnsoundCase {
    const char* name;
    std::function<void(ProgramRecord&)> change;
    bool driverOnly;      // the trial-wedge driver alone (CalcSpTry), not CalcMain
    const char* step;     // CalcMain's failed step (not for the driver)
    const char* reason;   // a part of the reason
};

class UnsoundInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetInputData();
    }
    void TearDown() override { ResetGlobals(); }
    test::ScratchFolder folder;
};

TEST_F(UnsoundInput, AnswersFalseWithTheReason)
{
    const char* const ep = "土圧の計算";
    const char* const open = "閉じた土くさびを作らない";
    const char* const pole = "平行になる試行";
    const char* const kRange = "入力データの確認";
    const UnsoundCase cases[] = {
        // No slip line closes a finite wedge (phi - beta - seismic angle < 0).
        {"level backfill, Kh 1.0", [](ProgramRecord& g) { g.InpJyoken->Kh = 1.0; }, false, ep, open},
        {"level backfill, Kh 0.5, phi 25",
         [](ProgramRecord& g) {
             g.InpJyoken->Kh = 0.5;
             g.InpZairyo->Fai = 25;
         },
         false, ep, open},
        {"level backfill, phi 0",
         [](ProgramRecord& g) {
             g.InpJyoken->Kh = 0.2;
             g.InpZairyo->Fai = 0;
         },
         false, ep, open},
        {"trapezoid backfill, Kh 1.0",
         [](ProgramRecord& g) {
             g.InpJyoken->Kh = 1.0;
             g.InpMorido->Morido = 3;
             g.InpMorido->X1 = 1;
             g.InpMorido->X2 = 2;
             g.InpMorido->Ho = 1;
         },
         false, ep, open},
        {"trapezoid backfill, non-linear distribution, Kh 1.0",
         [](ProgramRecord& g) {
             g.InpJyoken->Kh = 1.0;
             g.InpMorido->Morido = 3;
             g.InpMorido->X2 = 2;
             g.InpMorido->Ho = 1;
             g.InpSpMethod->Bunpu = 3;
         },
         false, ep, open},
        // The pole of the thrust formula inside the scan.
        {"phi 60 with Kh 1.0 on an inclined back face",
         [](ProgramRecord& g) {
             g.InpJyoken->Kh = 1.0;
             g.InpZairyo->Fai = 60;
             g.InpKeijyo->B4 = 1.5;
         },
         false, ep, pole},
        {"a 1 cm stem", [](ProgramRecord& g) { g.InpKeijyo->H2 = 0.01; }, false, ep, pole},
        {"a 1 cm stem, non-linear distribution",
         [](ProgramRecord& g) {
             g.InpKeijyo->H2 = 0.01;
             g.InpSpMethod->Bunpu = 3;
         },
         false, ep, pole},
        // Numbers that no dialog would take, read from a file.
        {"front-soil phi 90", [](ProgramRecord& g) { g.InpZairyo->Faif = 90; }, false, kRange,
         "「材料：前面土砂の内部摩擦角 φ」の値 90 が入力範囲 0.0 ～ 60.0 の外にあります。"},
        {"shear-key phi 90",
         [](ProgramRecord& g) {
             g.InpTokki->IsTokki = 1;
             g.InpTokki->Fai = 90;
         },
         false, kRange, "「突起：基礎地盤の内部摩擦角 φ」の値 90 が入力範囲 0.0 ～ 60.0"},
        {"negative B1", [](ProgramRecord& g) { g.InpKeijyo->B1 = -0.5; }, false, kRange,
         "「躯体形状：B1」の値 -0.5 が入力範囲 0.00 ～ 99.99"},
        {"n = 1e-308", [](ProgramRecord& g) { g.InpJyoken->N = 1e-308; }, false, kRange,
         "の n（常時）」の値 1e-308 が入力範囲 1.0 ～ 9.9"},
        {"H1 -5", [](ProgramRecord& g) { g.InpKeijyo->H1 = -5; }, false, kRange, "「躯体形状：H1」の値 -5"},
        {"surcharge 9.9e307", [](ProgramRecord& g) { g.InpMorido->Q = 9.9e307; }, false, kRange,
         "「盛土：上載荷重 q（常時）」の値 9.9e+307 が入力範囲 0.0 ～ 99.9"},
        {"a given layer thinner than its range",
         [](ProgramRecord& g) {
             g.InpSpMethod->Method = 2;
             g.InpSp[2]->Pa.Add(0.05, 0, 1, 2);
         },
         false, kRange, "「土圧分布（地震時）：1 行目の区分厚 H」の値 0.05 が入力範囲 0.10 ～ 99.99"},
        // A wedge whose arithmetic fails is never passed on as zero earth pressure.
        {"surcharge 9.9e307 (driver)", [](ProgramRecord& g) { g.InpMorido->Q = 9.9e307; }, true, nullptr,
         "数値になりません"},
        {"wall below its base (driver)", [](ProgramRecord& g) { g.InpKeijyo->H1 = -5; }, true, nullptr,
         "数値になりません"},
    };
    for (const UnsoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        OrdinaryWall(Globals());
        c.change(Globals());
        ThroughAFile(folder);
        if (c.driverOnly) {
            std::string reason;
            EXPECT_FALSE(CalcSpTry(&reason));
            EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
            continue;
        }
        CalcFailure f;
        EXPECT_FALSE(CalcMain(&f));
        EXPECT_EQ(f.Step, c.step) << f.Reason;
        EXPECT_NE(f.Reason.find(c.reason), std::string::npos) << f.Reason;
    }
}

// A cohesive, partly submerged backfill: as the cohesion grows the wedge first pushes
// less, then holds itself (every thrust -1 or less), then lies within the tension
// crack. Each is a sound design with an earth pressure of 0 or more.
TEST_F(UnsoundInput, CohesiveBackfillThatStandsByItself)
{
    const struct {
        double c;
        bool zero;
        bool held;  // every thrust -1 or less (not inside the crack)
    } rows[] = {{10, false, false}, {22, true, true}, {23, true, true}, {30, true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.c);
        SetUp();
        OrdinaryWall(Globals());
        Globals().InpKeijyo->B4 = 0;
        Globals().InpMorido->Q = 0;
        Globals().InpZairyo->C = r.c;
        Globals().InpKeijyo->Hwb = Globals().InpKeijyo->Hwbe = 2;
        ThroughAFile(folder);
        CalcFailure f;
        ASSERT_TRUE(CalcMain(&f)) << f.Step << ": " << f.Reason;
        const clsSpTry& w = *Globals().ResSpTry[1];
        EXPECT_EQ(w.Error(), 0);
        if (r.zero) {
            EXPECT_DOUBLE_EQ(w.Pa(), 0);
            EXPECT_DOUBLE_EQ(Globals().ResSpAnt[1]->Ph(), 0);
            if (r.held)
                EXPECT_LE(w.Omega()->Item(w.Pmax())->Pa, -1);
            else
                EXPECT_DOUBLE_EQ(w.Omega()->Item(w.Pmax())->Pa, 0);
        } else {
            EXPECT_GT(w.Pa(), 1);
        }
    }
}

// A resultant exactly on the middle-third line at the heel side: the rounded position
// would make the contact a millimetre wider than the base. The key check still runs.
TEST_F(UnsoundInput, ResultantOnTheMiddleThirdLineWithAShearKey)
{
    clsAntei a;
    a.B = 3.2;
    a.Myu = 0.6;
    a.Ea = 0.5;
    a.Fak = 1.5;
    a.Pa = 300;
    a.Kajyu.Add("load", 100, 20, 213.3, 0);  // X1 = 2.133, E = -0.533 = -B/6
    a.CalcAntei();
    ASSERT_EQ(a.Error, 0);
    ASSERT_EQ(a.Keijyo, 2);
    EXPECT_DOUBLE_EQ(a.Bx, 3.2);

    CTokki t;
    t.SetHo(a.h);
    t.X = 1.6;
    t.B = 0.5;
    t.h = 0.5;
    t.Fai = 35;
    t.Myu = 0.6;
    t.Q1 = a.p1;
    t.Q2 = a.p2;
    t.Bd = a.Bx;
    t.Bt = a.B;
    t.Fka = a.Fak;
    t.Calc();
    EXPECT_EQ(t.Error, 0);
    EXPECT_NEAR(t.L1 + t.L2, 3.2, 1e-12);
}

} // namespace
} // namespace kelpo
