#include "calc/stability/antei.h"
#include "calc/stability/calc_main.h"
#include "calc/stability/stem.h"
#include "calc/stability/tokki.h"
#include "fixture.h"
#include "model/load_toolkit.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

class CalcMainTest : public FreshRecord {
protected:
    void SetUp() override
    {
        FreshRecord::SetUp();
        WorkedShape();
        Keijyo().Hs = 1.2;
    }

    std::vector<std::string> CaseTitles()
    {
        std::vector<std::string> titles;
        for (long i = 1; i <= Globals().AnteiCount; ++i)
            titles.push_back(Globals().ResAntei[static_cast<int>(i)]->Title);
        return titles;
    }
};

TEST_F(CalcMainTest, DryWallNormalOnly)
{
    CalcFailure f;
    ASSERT_TRUE(CalcMain(&f)) << f.Step << ": " << f.Reason;
    EXPECT_EQ(Globals().AnteiCount, 1);
    EXPECT_EQ(CaseTitles(), std::vector<std::string>{"常時"});
    EXPECT_EQ(Globals().TateCount, 1);
    ASSERT_NE(Globals().ResMaeStress[1], nullptr);
    const clsAntei& a = *Globals().ResAntei[1];
    // Body, soil over the toe and earth pressure.
    EXPECT_EQ(a.Kajyu.Count(), 3);
    EXPECT_EQ(a.Error, 0);
}

TEST_F(CalcMainTest, LoadCaseOrderWithUpliftAndSeismic)
{
    Jyoken().Kh = 0.0011;
    Keijyo().Hwf = Keijyo().Hwfe = 0.5;
    Keijyo().Hwb = Keijyo().Hwbe = 1.5;
    CalcFailure f;
    ASSERT_TRUE(CalcMain(&f)) << f.Step << ": " << f.Reason;
    EXPECT_EQ(CaseTitles(), (std::vector<std::string>{"常時･浮力無視", "常時･浮力考慮", "地震時･浮力無視",
                                                      "地震時･浮力考慮"}));
    EXPECT_EQ(Globals().TateCount, 2);
}

TEST_F(CalcMainTest, SeismicThreshold)
{
    const struct {
        double kh;
        long count;
    } rows[] = {{0, 1}, {0.001, 1}, {0.0011, 2}};
    for (const auto& r : rows) {
        Jyoken().Kh = r.kh;
        ASSERT_TRUE(CalcMain());
        EXPECT_EQ(Globals().AnteiCount, r.count) << r.kh;
        EXPECT_EQ(Globals().TateCount, r.count) << r.kh;
    }
}

// A run never leaves the objects of an earlier run beside its own.
TEST_F(CalcMainTest, StartsFromAnEmptyResultStore)
{
    Jyoken().Kh = 0.2;
    Globals().InpTokki->IsTokki = 1;
    Globals().InpTokki->X = 1.0;
    Globals().InpTokki->B = 0.5;
    Globals().InpTokki->h = 0.5;
    Globals().InpQa->Siji = 2;
    ASSERT_TRUE(CalcMain());
    ASSERT_NE(Globals().ResAntei[2], nullptr);
    ASSERT_NE(Globals().ResTokki[1], nullptr);
    ASSERT_NE(Globals().ResQa, nullptr);

    Jyoken().Kh = 0;
    Globals().InpTokki->IsTokki = 0;
    Globals().InpQa->Siji = 1;
    Keijyo().B1 = 0;
    ASSERT_TRUE(CalcMain());
    EXPECT_EQ(Globals().AnteiCount, 1);
    EXPECT_EQ(Globals().ResAntei[2], nullptr);
    EXPECT_EQ(Globals().ResTokki[1], nullptr);
    EXPECT_EQ(Globals().ResQa, nullptr);
    EXPECT_EQ(Globals().ResTate[2], nullptr);
    EXPECT_EQ(Globals().ResMaeStress[1], nullptr);
}

TEST_F(CalcMainTest, FailedStepIsReported)
{
    struct Row {
        const char* name;
        void (*breakInput)(ProgramRecord&);
        const char* step;
    };
    const Row rows[] = {
        {"zero stem height", [](ProgramRecord& g) { g.InpKeijyo->H2 = 0; }, "土圧の計算"},
        // n = 0 lies outside its dialog's range: refused before any step.
        {"zero allowable eccentricity n", [](ProgramRecord& g) { g.InpJyoken->N = 0; }, "入力データの確認"},
        {"missing given distribution",
         [](ProgramRecord& g) {
             g.InpSpMethod->Method = 2;
             g.InpSp[1] = nullptr;
         },
         "土圧の計算"},
        {"upward resultant",
         [](ProgramRecord& g) {
             g.InpSonota->Gairyoku.Add("引抜き", -600, 0, 1.0, 0, 2);
             g.InpSonota->Gairyoku.Add("引抜き", -600, 0, 1.0, 0, 2);
         },
         "安定計算"},
        {"zero key width",
         [](ProgramRecord& g) {
             g.InpTokki->IsTokki = 1;
             g.InpTokki->X = 1.0;
             g.InpTokki->B = 0;
         },
         "突起の照査"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ResetGlobals();
        ResetInputData();
        WorkedShape();
        r.breakInput(Globals());
        CalcFailure f;
        EXPECT_FALSE(CalcMain(&f));
        EXPECT_EQ(f.Step, r.step);
        EXPECT_FALSE(f.Reason.empty());
    }
}

// A horizontal load that throws the resultant beyond the toe: the run goes through,
// but the eccentricity and both bearing checks fail with margins 0.
TEST_F(CalcMainTest, ResultantBeyondTheBaseFailsItsChecks)
{
    Globals().InpSonota->Gairyoku.Add("衝突", 0, 300, 0, 4.0, 0);
    CalcFailure f;
    ASSERT_TRUE(CalcMain(&f)) << f.Step << ": " << f.Reason;
    const clsAntei& a = *Globals().ResAntei[1];
    EXPECT_LT(a.X1, 0);
    EXPECT_EQ(a.Keijyo, 0);
    EXPECT_EQ(a.p1, 0);
    EXPECT_EQ(a.p2, 0);
    EXPECT_FALSE(a.HanteiFt);
    EXPECT_EQ(a.YudoFt, 0);
    EXPECT_FALSE(a.HanteiP1);
    EXPECT_FALSE(a.HanteiP2);
    EXPECT_EQ(a.YudoP1, 0);
    EXPECT_EQ(a.YudoP2, 0);
    EXPECT_EQ(a.qu, 0);
    // The toe slab then carries only its own weight and the soil: a negative moment
    // that the tension check sees.
    const CStress& toe = *Globals().ResMaeStress[1];
    EXPECT_LT(toe.M, 0);
    EXPECT_LT(toe.Fsct, 999.99);
}

// A resultant on the heel side within the base, with a shear key: the key check is
// computed on the heel-side reaction (never zeros with "OUT").
TEST_F(CalcMainTest, HeelSideReactionWithShearKey)
{
    // A heavy load near the heel moves the resultant behind the middle third.
    Globals().InpSonota->Gairyoku.Add("載荷", 400, 0, 3.1, 0, 0);
    Globals().InpTokki->IsTokki = 1;
    Globals().InpTokki->X = 3.0;
    Globals().InpTokki->B = 0.5;
    Globals().InpTokki->h = 0.5;
    CalcFailure f;
    ASSERT_TRUE(CalcMain(&f)) << f.Step << ": " << f.Reason;
    const clsAntei& a = *Globals().ResAntei[1];
    ASSERT_EQ(a.Keijyo, 2) << "E " << a.E;
    EXPECT_TRUE(a.HanteiFt);
    EXPECT_DOUBLE_EQ(a.Ft, 99.99);
    const CTokki& t = *Globals().ResTokki[1];
    EXPECT_EQ(t.Error, 0);
    EXPECT_GT(t.Hk, 0);
    EXPECT_GT(t.Fk, 0);
    EXPECT_NEAR(t.L1 + t.L2, a.Bx, 1e-9);
    EXPECT_GE(t.L2, 0);
}

TEST_F(CalcMainTest, StemDesignReportsItsFailure)
{
    Globals().InpSpMethod->Method = 2;
    Globals().InpSp[2] = nullptr;
    CalcFailure f;
    EXPECT_FALSE(CalcMainTate(&f));
    EXPECT_EQ(f.Step, "たて壁の土圧の計算");
    EXPECT_FALSE(f.Reason.empty());
}

TEST_F(CalcMainTest, MissingInputGroupFailsWithoutThrowing)
{
    Globals().InpZairyo = nullptr;
    CalcFailure f;
    EXPECT_FALSE(CalcMain(&f));
    EXPECT_FALSE(f.Step.empty());
}

} // namespace
} // namespace kelpo
