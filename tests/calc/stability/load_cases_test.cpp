#include "calc/earth_pressure/sp_coulomb.h"
#include "calc/stability/antei.h"
#include "calc/stability/calc_main.h"
#include "calc/stability/load_cases.h"
#include "calc/stability/stem.h"
#include "calc/stability/weights.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

class LoadCaseTest : public FreshRecord {
protected:
    void SetUp() override
    {
        FreshRecord::SetUp();
        WorkedShape();
    }

    void Run()
    {
        CalcFailure f;
        ASSERT_TRUE(CalcMain(&f)) << f.Step << ": " << f.Reason;
    }

    static std::vector<std::string> Titles(const colAnteiKajyu& items)
    {
        std::vector<std::string> t;
        for (const auto& i : items)
            t.push_back(i->Title);
        return t;
    }

    static std::shared_ptr<clsAnteiKajyu> Find(const colAnteiKajyu& items, const std::string& title)
    {
        for (const auto& i : items)
            if (i->Title == title)
                return i;
        return nullptr;
    }
};

TEST_F(LoadCaseTest, PlainCaseHasBodyAndEarthPressureOnly)
{
    Run();
    const clsAntei& a = *Globals().ResAntei[1];
    EXPECT_EQ(Titles(a.Kajyu), (std::vector<std::string>{"  躯体自重  ", "  土    圧  "}));
    EXPECT_EQ(a.Stat, 1);
    EXPECT_EQ(a.StatU, 1);
    EXPECT_EQ(a.TitleShort, "常時");
    EXPECT_DOUBLE_EQ(a.B, 3.2);
    EXPECT_DOUBLE_EQ(a.Ea, 3.2 / 6.0);
    EXPECT_DOUBLE_EQ(a.Fak, 1.5);
    EXPECT_DOUBLE_EQ(a.Fat, 1);
    EXPECT_DOUBLE_EQ(a.Pa, 200);
    EXPECT_DOUBLE_EQ(a.Kajyu.Item(1)->V, 172.96); // the worked body weight
    EXPECT_DOUBLE_EQ(a.Kajyu.Item(1)->Mx, 318.43);
}

TEST_F(LoadCaseTest, SoilItemNeedsSoilAboveTheToe)
{
    const struct {
        double hs;
        bool soil;
    } rows[] = {{0.6005, false}, {0.61, true}, {1.8, true}};
    for (const auto& r : rows) {
        Keijyo().Hs = r.hs;
        Run();
        const auto item = Find(Globals().ResAntei[1]->Kajyu, "  土砂自重  ");
        EXPECT_EQ(item != nullptr, r.soil) << r.hs;
    }
}

TEST_F(LoadCaseTest, BodyInertiaOnlyInTheSeismicCase)
{
    Jyoken().Kh = 0.2;
    Run();
    const auto normal = Globals().ResAntei[1]->Kajyu.Item(1);
    const auto seismic = Globals().ResAntei[2]->Kajyu.Item(1);
    EXPECT_EQ(normal->h, 0);
    EXPECT_EQ(normal->My, 0);
    EXPECT_DOUBLE_EQ(seismic->h, 34.59);
    EXPECT_DOUBLE_EQ(seismic->My, 57.35);
    EXPECT_DOUBLE_EQ(Globals().ResAntei[2]->Pa, 300);
    EXPECT_DOUBLE_EQ(Globals().ResAntei[2]->Fak, 1.2);
    EXPECT_DOUBLE_EQ(Globals().ResAntei[2]->Ea, 3.2 / 3.0);
}

TEST_F(LoadCaseTest, WaterItemDependsOnPwAlone)
{
    // Front water above back water: a water item with no force.
    Keijyo().Hwf = Keijyo().Hwfe = 0.4;
    Keijyo().Hwb = Keijyo().Hwbe = 0.2;
    Run();
    const auto water = Find(Globals().ResAntei[1]->Kajyu, "\u3000水    圧\u3000");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->h, 0);
    EXPECT_EQ(water->My, 0);
}

TEST_F(LoadCaseTest, BuoyancyItemInTheConsideredCaseOnly)
{
    Keijyo().Hwf = Keijyo().Hwfe = 1.6;
    Keijyo().Hwb = Keijyo().Hwbe = 2.6;
    Zairyo().Gw = 10;
    Run();
    ASSERT_EQ(Globals().AnteiCount, 2);
    EXPECT_EQ(Find(Globals().ResAntei[1]->Kajyu, "\u3000浮\u3000\u3000力\u3000"), nullptr);
    const auto b = Find(Globals().ResAntei[2]->Kajyu, "\u3000浮\u3000\u3000力\u3000");
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->V, -52.2); // the worked uplift
    EXPECT_DOUBLE_EQ(b->Mx, -93.98);
    EXPECT_EQ(Globals().ResAntei[2]->StatU, 2);
}

TEST_F(LoadCaseTest, PassiveResistanceOnlyWhenConsidered)
{
    Keijyo().Hs = 2.0;
    Jyoken().D = 1.0;
    Jyoken().IsPp = 1;
    Run();
    EXPECT_EQ(Globals().ResAntei[1]->Pp, 0);
    EXPECT_DOUBLE_EQ(Globals().ResSpp[1]->Ph(), 27.0);
    Jyoken().IsPp = 2;
    Run();
    EXPECT_DOUBLE_EQ(Globals().ResAntei[1]->Pp, 27.0);
}

TEST_F(LoadCaseTest, ExternalLoadsByConditionWithRoundedMoments)
{
    Jyoken().Kh = 0.2;
    auto& rows = Globals().InpSonota->Gairyoku;
    rows.Add("常時", 10, 0, 1.235, 0, 0);
    rows.Add("地震時", 10, 0, 1.2345, 0, 1);
    rows.Add("両方", 0, 4, 0, 2.0, 2);
    rows.Add("なし", 10, 0, 1.0, 0, 3);
    Run();
    const auto& normal = Globals().ResAntei[1]->Kajyu;
    const auto& seismic = Globals().ResAntei[2]->Kajyu;
    EXPECT_EQ(normal.Count(), 4);
    EXPECT_EQ(seismic.Count(), 4);
    EXPECT_EQ(normal.Item(3)->Title, "    常時");
    EXPECT_DOUBLE_EQ(normal.Item(3)->Mx, 12.35);
    EXPECT_EQ(normal.Item(4)->Title, "    両方");
    EXPECT_DOUBLE_EQ(normal.Item(4)->My, 8);
    EXPECT_EQ(seismic.Item(3)->Title, "   地震時");
    EXPECT_DOUBLE_EQ(seismic.Item(3)->Mx, 12.35);

    // The stem takes the same rows with arms from the stem front and the stem base.
    const auto& stemNormal = Globals().ResTate[1]->Kajyu;
    ASSERT_EQ(stemNormal.Count(), 4);
    EXPECT_DOUBLE_EQ(stemNormal.Item(3)->Mx, 4.35); // 10 * (1.235 - 0.8)
    EXPECT_DOUBLE_EQ(stemNormal.Item(4)->My, 5.6);  // 4 * (2.0 - 0.6)
}

TEST_F(LoadCaseTest, StemCase)
{
    Jyoken().Kh = 0.2;
    Globals().InpSonota->Gairyoku.Add("前", 10, 5, 0.5, 0.3, 2); // in front of and below the stem
    Run();
    ASSERT_EQ(Globals().TateCount, 2);
    const CTate& normal = *Globals().ResTate[1];
    const CTate& seismic = *Globals().ResTate[2];
    EXPECT_EQ(normal.Title, "常時");
    EXPECT_EQ(seismic.Title, "地震時");
    EXPECT_DOUBLE_EQ(normal.B, 2.4);
    EXPECT_EQ(normal.Kajyu.Item(1)->h, 0);
    EXPECT_DOUBLE_EQ(seismic.Kajyu.Item(1)->h, Globals().ResTateWc->He);
    EXPECT_EQ(normal.Kajyu.Item(2)->V, 0);
    EXPECT_EQ(normal.Kajyu.Item(2)->Mx, 0);
    EXPECT_DOUBLE_EQ(normal.Kajyu.Item(3)->Mx, -3.0);
    EXPECT_DOUBLE_EQ(normal.Kajyu.Item(3)->My, -1.5);
    const CStress& s = *normal.StressIfMade();
    EXPECT_DOUBLE_EQ(s.h, 2400);
    EXPECT_DOUBLE_EQ(s.B, 1000);
    EXPECT_DOUBLE_EQ(s.N, normal.Vo);
    EXPECT_DOUBLE_EQ(s.M, normal.Mo);
    EXPECT_DOUBLE_EQ(s.Sca, 5.5);
    EXPECT_DOUBLE_EQ(seismic.StressIfMade()->Sca, 8.25);
    // The stem alone has no base part.
    EXPECT_EQ(Globals().ResTateWc->Weight.Count(), 5);
}

// X is rounded before E is formed, and E before Mo: Vo 100 with (Mx - My) / Vo =
// 0.33333 gives X 0.333, E 0.167 and Mo 16.7 (16.67 without the intermediate rounding).
TEST(StemCase, RoundingOrderAndSection)
{
    CTate t;
    t.B = 1.0;
    t.Kajyu.Add("a", 100, 12, 100.0 / 3, 0);
    t.Kajyu.Add("b", 0, 3, 0, 0);
    t.Calc();
    EXPECT_EQ(t.Error, 0);
    EXPECT_DOUBLE_EQ(t.Vo, 100);
    EXPECT_DOUBLE_EQ(t.Ho, 15);
    EXPECT_DOUBLE_EQ(t.X, 0.333);
    EXPECT_DOUBLE_EQ(t.E, 0.167);
    EXPECT_DOUBLE_EQ(t.Mo, 16.7);
    const CStress& s = *t.StressIfMade();
    EXPECT_DOUBLE_EQ(s.N, 100);
    EXPECT_DOUBLE_EQ(s.M, 16.7);
    EXPECT_DOUBLE_EQ(s.S, 15);
    EXPECT_DOUBLE_EQ(s.h, 1000);
    EXPECT_DOUBLE_EQ(s.B, 1000);
}

// A zero axial force stops the case before the section check: X, E, Mo keep their
// values and the stresses are not computed.
TEST(StemCase, ZeroAxialForceIsAnError)
{
    CTate t;
    t.B = 1.0;
    t.Kajyu.Add("a", 0, 12, 0, 5);
    t.Calc();
    EXPECT_NE(t.Error, 0);
    EXPECT_EQ(t.X, 0);
    EXPECT_EQ(t.Mo, 0);
    EXPECT_EQ(t.StressIfMade(), nullptr);
}

// The stem's water item needs Pw above 0.001, like the stability check's.
TEST_F(LoadCaseTest, StemWaterItemNeedsWater)
{
    const struct {
        double back;
        long items;
    } rows[] = {{0, 2}, {2.0, 3}};
    for (const auto& r : rows) {
        Keijyo().Hwb = Keijyo().Hwbe = r.back;
        Run();
        EXPECT_EQ(Globals().ResTate[1]->Kajyu.Count(), r.items) << r.back;
    }
}

// The load case fails (and so the run) on a fifth case, a weight list without its
// total row, and a missing earth-pressure diagram.
TEST_F(LoadCaseTest, LoadCaseFailures)
{
    Run();
    ProgramRecord& g = Globals();
    g.AnteiCount = 4;
    EXPECT_THROW(CalcAnteiCase("常時", 1, 0), StepFailure);
    EXPECT_EQ(g.AnteiCount, 4);

    g.AnteiCount = 0;
    g.ResWc[1] = std::make_shared<clsWc>(); // never computed: no "単位幅当り"
    EXPECT_THROW(CalcAnteiCase("常時", 1, 0), StepFailure);

    Run();
    g.AnteiCount = 0;
    g.ResSpAnt[1] = nullptr;
    EXPECT_THROW(CalcAnteiCase("常時", 1, 0), StepFailure);
}

TEST_F(LoadCaseTest, ToeSlabThreshold)
{
    const struct {
        double h1, b1;
        bool designed;
    } rows[] = {{0.6, 0.8, true}, {0.001, 0.8, false}, {0.6, 0.001, false}, {0.6, 0.0011, true}};
    for (const auto& r : rows) {
        Keijyo().H1 = r.h1;
        Keijyo().B1 = r.b1;
        Run();
        EXPECT_EQ(Globals().ResMaeStress[1] != nullptr, r.designed) << r.h1 << " " << r.b1;
    }
}

TEST_F(LoadCaseTest, FailedEarthPressureFailsTheRun)
{
    // A constant slope of 45 degrees behind a backfill of 30 degrees closes no wedge.
    Globals().InpMorido->Morido = 2;
    Globals().InpMorido->N = 1.0;
    CalcFailure f;
    EXPECT_FALSE(CalcMain(&f));
    EXPECT_EQ(f.Step, "土圧の計算");
    EXPECT_FALSE(f.Reason.empty());
}

TEST_F(LoadCaseTest, PassiveResistanceLayers)
{
    Keijyo().Hs = 2.0;
    Jyoken().D = 1.0;
    Jyoken().Kh = 0.2;
    Run();
    EXPECT_DOUBLE_EQ(Globals().ResSpp[1]->Ph(), 27.0);
    EXPECT_DOUBLE_EQ(Globals().ResSpp[2]->Ph(), 23.66);

    Keijyo().Hs = 4.0; // top 3.0, split at the front water level 1.0
    Keijyo().Hwf = 1.0;
    Zairyo().Gsdf = 0;
    Run();
    const auto& layers = *Globals().ResSpp[1]->Jiban();
    ASSERT_EQ(layers.Count(), 2);
    EXPECT_EQ(layers.Item(1)->No, 1);
    EXPECT_EQ(layers.Item(2)->No, 1);
    EXPECT_DOUBLE_EQ(layers.Item(1)->Gs, 18);
    EXPECT_DOUBLE_EQ(layers.Item(2)->Gs, 9);

    // A front water level just above the base bottom: no split, but the whole layer
    // counts submerged once the head at its bottom reaches 0.001.
    const struct {
        double hwf, gs, ph;
    } rows[] = {{0.004, 9.5, 14.25}, {0.0005, 18, 27.0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hwf);
        Keijyo().Hs = 2.0;
        Keijyo().Hwf = r.hwf;
        Zairyo().Gsdf = 9.5;
        Run();
        const auto& one = *Globals().ResSpp[1]->Jiban();
        ASSERT_EQ(one.Count(), 1);
        EXPECT_DOUBLE_EQ(one.Item(1)->Gs, r.gs);
        EXPECT_DOUBLE_EQ(Globals().ResSpp[1]->Ph(), r.ph);
    }

    Keijyo().Hs = 0.8; // below D: nothing is counted
    Run();
    EXPECT_EQ(Globals().ResSpp[1]->Ph(), 0);
    EXPECT_EQ(Globals().ResSpp[2]->Ph(), 0);
}

} // namespace
} // namespace kelpo
