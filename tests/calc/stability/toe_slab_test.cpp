#include "calc/stability/antei.h"
#include "calc/stability/stress.h"
#include "calc/stability/toe_slab.h"
#include "fixture.h"
#include "model/load_toolkit.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

class ToeSlabTest : public FreshRecord {
protected:
    void SetUp() override
    {
        FreshRecord::SetUp();
        CInpKeijyo& k = Keijyo();
        k.B1 = 1.0;
        k.H1 = 0.5;
        k.B2 = 0.5;
        k.B3 = 1.0;
        k.B4 = 1.5; // B = 4.0
        k.Hs = 0;
        Zairyo().Gc = 23;
    }

    clsAntei& AddCase(long stat, long statU, double p1, double p2, double bx)
    {
        auto a = std::make_shared<clsAntei>();
        a->Stat = stat;
        a->StatU = statU;
        a->Title = "常時";
        a->B = 4.0;
        a->p1 = p1;
        a->p2 = p2;
        a->Bx = bx;
        ProgramRecord& g = Globals();
        g.ResAntei[static_cast<int>(++g.AnteiCount)] = a;
        return *a;
    }
};

TEST_F(ToeSlabTest, WorkedExample)
{
    AddCase(1, 1, 100, 50, 4.0);
    ASSERT_TRUE(CalcMainMae());
    const auto& ld = *Globals().ResMaeLd[1];
    ASSERT_EQ(ld.Qi()->Count(), 2);
    EXPECT_EQ(ld.Qi()->Qi(1)->Key, "躯体自重");
    EXPECT_EQ(ld.Qi()->Qi(2)->Key, "地盤反力");
    ASSERT_EQ(ld.Qd()->Count(), 2);
    EXPECT_NEAR(ld.Qd()->Q(1)->QL, 88.5, 1e-9);
    EXPECT_NEAR(ld.Qd()->Q(1)->QR, 76, 1e-9);
    const auto& P = *Globals().ResMaePressure[1];
    EXPECT_NEAR(P.p(), 82.25, 1e-9);
    EXPECT_NEAR(P.M(), 42.16, 1e-9);
    EXPECT_NEAR(P.y(), 0.513, 1e-9);
    const CStress& s = *Globals().ResMaeStress[1];
    EXPECT_DOUBLE_EQ(s.M, 42.16);
    EXPECT_DOUBLE_EQ(s.S, 82.25);
    EXPECT_DOUBLE_EQ(s.h, 500);
    EXPECT_DOUBLE_EQ(s.B, 1000);
    EXPECT_DOUBLE_EQ(s.Sca, 5.5);
    // Entries beyond the load cases are new and empty.
    EXPECT_EQ(Globals().ResMaeLd[2]->Qi()->Count(), 0);
    EXPECT_EQ(Globals().ResMaeStress[4]->Sc, 0);
}

TEST_F(ToeSlabTest, SoilSplitAtTheWaterLevel)
{
    Keijyo().Hs = 1.5;
    Keijyo().Hwf = 1.0;
    Zairyo().Gsf = 18;
    Zairyo().Gsatf = 19;
    AddCase(1, 1, 100, 50, 4.0);
    ASSERT_TRUE(CalcMainMae());
    const auto soil = Globals().ResMaeLd[1]->Qi()->Qi("土砂自重");
    ASSERT_NE(soil, nullptr);
    EXPECT_NEAR(soil->Q(1)->QL, -18.5, 1e-9);
}

TEST_F(ToeSlabTest, BuoyancyLayerCopiesTheUplift)
{
    auto up = std::make_shared<clsCalcLd>();
    up->Qd()->Add(4.0, 10, 20);
    Globals().ResUpLd[1] = up;
    AddCase(1, 2, 100, 50, 4.0);
    ASSERT_TRUE(CalcMainMae());
    const auto layer = Globals().ResMaeLd[1]->Qi()->Qi("浮\u3000\u3000力");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(Globals().ResMaeLd[1]->Qi()->Count(), 3);
}

// A heel-side reaction leaves the toe slab loaded downward only: the moment at the
// stem face is negative and the top of the slab is in tension. That must fail the
// tension check rather than pass with 999.99.
TEST_F(ToeSlabTest, NegativeMomentIsChecked)
{
    Keijyo().Hs = 3.5;
    Zairyo().Gsf = 18;
    AddCase(1, 1, 0, 60, 3.0);
    ASSERT_TRUE(CalcMainMae());
    const auto& reaction = *Globals().ResMaeLd[1]->Qi()->Qi("地盤反力");
    ASSERT_EQ(reaction.Count(), 2);
    EXPECT_NEAR(reaction.Q(1)->B, 1.0, 1e-12);
    const auto& P = *Globals().ResMaePressure[1];
    EXPECT_NEAR(P.p(), -65.5, 1e-9);
    EXPECT_LT(P.M(), 0);
    const CStress& s = *Globals().ResMaeStress[1];
    EXPECT_FALSE(s.HanteiSct);
    EXPECT_LT(s.Fsct, 1.0);
}

// A reaction from the toe that ends before the heel: one segment [Bx: p1, 0] (cut
// at B1 by the superposition), and without buoyancy the summed layer ends at the
// larger of B1 and Bx.
TEST_F(ToeSlabTest, ToeTriangleReaction)
{
    AddCase(1, 1, 150, 0, 2.4);
    ASSERT_TRUE(CalcMainMae());
    const auto& ld = *Globals().ResMaeLd[1];
    const auto& reaction = *ld.Qi()->Qi("地盤反力");
    ASSERT_EQ(reaction.Count(), 2);
    EXPECT_NEAR(reaction.Q(1)->B + reaction.Q(2)->B, 2.4, 1e-12);
    EXPECT_DOUBLE_EQ(reaction.Q(1)->QL, 150);
    EXPECT_NEAR(reaction.Q(1)->QR, 87.5, 1e-9);
    EXPECT_DOUBLE_EQ(reaction.Q(2)->QR, 0);
    const auto& qd = *ld.Qd();
    ASSERT_EQ(qd.Count(), 2);
    EXPECT_NEAR(qd.Q(1)->B + qd.Q(2)->B, 2.4, 1e-12);
    EXPECT_NEAR(qd.Q(1)->QL, 150 - 11.5, 1e-9);
    EXPECT_NEAR(qd.Q(1)->QR, 87.5 - 11.5, 1e-9);
    EXPECT_NEAR(qd.Q(2)->QR, 0, 1e-9);
}

// A heel-side reaction whose width lies within 0.001 of the base width is one segment
// from the toe; a narrower one starts with a zero stretch of B - Bx.
TEST_F(ToeSlabTest, HeelReactionOverNearlyTheWholeBase)
{
    const struct {
        double bx, width, atB1;
    } rows[] = {{3.9995, 3.9995, 66.67 / 3.9995}, {3.0, 4.0, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.bx);
        Globals().AnteiCount = 0;
        AddCase(1, 1, 0, 66.67, r.bx);
        ASSERT_TRUE(CalcMainMae());
        const auto& reaction = *Globals().ResMaeLd[1]->Qi()->Qi("地盤反力");
        double width = 0;
        for (const auto& seg : reaction)
            width += seg->B;
        EXPECT_NEAR(width, r.width, 1e-12);
        EXPECT_DOUBLE_EQ(reaction.Q(1)->QL, 0);
        EXPECT_NEAR(reaction.Q(1)->B, 1.0, 1e-12); // cut at the end of the toe slab
        EXPECT_NEAR(reaction.Q(1)->QR, r.atB1, 1e-9);
        EXPECT_DOUBLE_EQ(reaction.Q(reaction.Count())->QR, 66.67);
    }
}

TEST_F(ToeSlabTest, MissingLoadCaseFails)
{
    Globals().AnteiCount = 1;
    CalcFailure f;
    EXPECT_FALSE(CalcMainMae(&f));
    EXPECT_EQ(f.Step, "前趾の設計");
    EXPECT_FALSE(f.Reason.empty());
}

} // namespace
} // namespace kelpo
