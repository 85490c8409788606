/*
 * Checks the areas, weights, centroids and moments of the wall body and of the soil over its toe.
 * The WallWeight tests set up a clsWc or clsWsf by hand, call Calc and read the rows in Weight,
 * where the parts come first and the total and per-unit-width rows last. The WeightStepTest cases
 * put their input in the shared record and run CalcWc or CalcWsf, which fill one result for the
 * normal condition and one for the seismic condition.
 */
#include "calc/stability/weights.h"

#include "fixture.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

struct Row {
    const char* title;
    double Vol, Weight, X, y, Mx, My;
};

// The fatal count check leaves this helper but not the test that called it. With moments false, Mx
// and My are not compared, so the zeros in such rows are fillers, not expected results.
void ExpectRows(const colWeightItem& items, const std::vector<Row>& rows, bool moments)
{
    ASSERT_EQ(items.Count(), static_cast<long>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto item = items.Item(static_cast<long>(i + 1));
        SCOPED_TRACE(rows[i].title);
        EXPECT_EQ(item->Title, rows[i].title);
        EXPECT_DOUBLE_EQ(item->Vol, rows[i].Vol);
        EXPECT_DOUBLE_EQ(item->Weight, rows[i].Weight);
        EXPECT_DOUBLE_EQ(item->X, rows[i].X);
        EXPECT_DOUBLE_EQ(item->y, rows[i].y);
        if (moments) {
            EXPECT_NEAR(item->Mx, rows[i].Mx, 1e-9);
            EXPECT_NEAR(item->My, rows[i].My, 1e-9);
        }
    }
}

// Serves both weight classes, which share these field names. L = 1 makes the total row and the
// per-unit-width row equal.
template <class T>
void WorkedShape(T& w)
{
    w.H1 = 0.6;
    w.H2 = 4.0;
    w.B1 = 0.8;
    w.B2 = 0.8;
    w.B3 = 0.4;
    w.B4 = 1.2;
    w.L = 1;
}

TEST(WallWeight, WorkedBody)
{
    clsWc w;
    WorkedShape(w);
    w.Gc = 23;
    w.Kh = 0.2;
    w.Calc();
    EXPECT_EQ(w.Error, 0);
    // Part (1) is the front triangle: 0.8 * 4.0 / 2 = 1.6, with X = 0.8 + 2/3 * 0.8 = 1.333. Mx is
    // weight times X and My weight times y, so the inertia moment is 0.2 * 286.76 = 57.35.
    ExpectRows(w.Weight,
               {{"(1)", 1.6, 36.8, 1.333, 1.933, 49.05, 71.13},
                {"(2)", 1.6, 36.8, 1.8, 2.6, 66.24, 95.68},
                {"(3)", 2.4, 55.2, 2.4, 1.933, 132.48, 106.7},
                {"(4)", 1.92, 44.16, 1.6, 0.3, 70.66, 13.25},
                {"合計", 7.52, 172.96, 1.841, 1.658, 318.43, 286.76},
                {"単位幅当り", 7.52, 172.96, 1.841, 1.658, 318.43, 286.76}},
               true);
    EXPECT_DOUBLE_EQ(w.V, 172.96);
    EXPECT_DOUBLE_EQ(w.He, 34.59);
    EXPECT_DOUBLE_EQ(w.MHe, 57.35);
    EXPECT_DOUBLE_EQ(w.Ve, 0);
    EXPECT_DOUBLE_EQ(w.MVe, 0);
}

TEST(WallWeight, WorkedSoil)
{
    clsWsf w;
    WorkedShape(w);
    w.Hs = 1.8;
    w.Hwf = 1.1;
    w.Gs = 18;
    w.Gsat = 19;
    w.Kh = 0.2; // the soil carries no inertia force only because the driver sets Kh 0
    w.Calc();
    EXPECT_EQ(w.Error, 0);
    // The water level splits the soil into (a), (b) above it and (c), (d) below. Weights come from
    // the rounded volume: (c) is 0.5 * 0.1 / 2 = 0.025, kept as 0.03, and 0.03 * 19 = 0.57.
    ExpectRows(w.Weight,
               {{"(a)", 0.05, 0.9, 0.947, 1.567, 0, 0},
                {"(b)", 0.63, 11.34, 0.45, 1.45, 0, 0},
                {"(c)", 0.03, 0.57, 0.833, 0.933, 0, 0},
                {"(d)", 0.4, 7.6, 0.4, 0.85, 0, 0},
                {"合計", 1.11, 20.41, 0.463, 1.217, 0, 0},
                {"単位幅当り", 1.11, 20.41, 0.463, 1.217, 0, 0}},
               false);
}

TEST(WallWeight, PartsAreTitledInOrderOfAppearance)
{
    clsWc pointed;
    WorkedShape(pointed);
    // A middle part this thin gives no row, so the parts behind it move up one number.
    pointed.B3 = 0.0005;
    pointed.Calc();
    EXPECT_EQ(pointed.Weight.Item(2)->SectType, 2);
    EXPECT_EQ(pointed.Weight.Item(2)->Title, "(2)");
    EXPECT_EQ(pointed.Weight.Item(3)->Title, "(3)");
    EXPECT_EQ(pointed.Weight.Item(3)->Size2, 0.6); // the base

    clsWc nothing;
    nothing.B2 = nothing.B3 = nothing.B4 = 0;
    nothing.H1 = 0;
    nothing.Calc();
    EXPECT_EQ(nothing.Error, 0);
    ASSERT_EQ(nothing.Weight.Count(), 2);
    EXPECT_EQ(nothing.V, 0);
    EXPECT_EQ(nothing.Xg, 0);
}

TEST(WallWeight, WaterAboveOrBelowTheSoil)
{
    clsWsf wet;
    WorkedShape(wet);
    wet.Hs = 1.8;
    wet.Hwf = 2.5;
    wet.Calc();
    ASSERT_EQ(wet.Weight.Count(), 4);
    // Water above the soil surface or below the top of the base leaves a single layer, so two
    // parts and two summary rows remain. The unit weight tells which case applied: 19 under water,
    // 18 dry.
    EXPECT_EQ(wet.Weight.Item("(a)")->G, 19);
    EXPECT_EQ(wet.Weight.Item("(b)")->Size1, 0.8);

    clsWsf dry;
    WorkedShape(dry);
    dry.Hs = 1.8;
    dry.Hwf = 0.3;
    dry.Calc();
    ASSERT_EQ(dry.Weight.Count(), 4);
    EXPECT_EQ(dry.Weight.Item("(a)")->G, 18);
    EXPECT_EQ(dry.Weight.Item("(b)")->Size1, 0.8);
}

TEST(WallWeight, OriginAndNegativeUnitWeight)
{
    clsWc w;
    w.SetOrigin(2);
    // An origin of 2 is refused and the old value stays; origin 1 measures X from the heel.
    EXPECT_EQ(w.Origin(), 0);
    w.SetOrigin(1);
    WorkedShape(w);
    w.Calc();
    EXPECT_DOUBLE_EQ(w.Weight.Item(1)->X, 3.2 - 1.333);

    clsWc neg;
    WorkedShape(neg);
    neg.Gc = -23;
    neg.Calc();
    // The sign of the unit weight is carried into the volume as well as the weight.
    EXPECT_DOUBLE_EQ(neg.Weight.Item(1)->Vol, -1.6);
    EXPECT_DOUBLE_EQ(neg.Weight.Item(1)->Weight, -36.8);
}

TEST(WallWeight, FailuresStayInError)
{
    clsWsf w;
    WorkedShape(w);
    w.H2 = 0;
    w.Hs = 1.8;
    w.Calc();
    EXPECT_NE(w.Error, 0);

    clsWc z;
    WorkedShape(z);
    z.L = 0;
    z.Calc();
    EXPECT_NE(z.Error, 0);
    // Without a length there is no per-unit-width row, and looking it up gives null.
    EXPECT_EQ(z.Weight.Item("単位幅当り"), nullptr);
}

TEST(WeightItems, ItemByTitleOrPosition)
{
    colWeightItem items;
    items.Add("合計", 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0);
    items.Add("単位幅当り", 0, 0, 0, 0, 0, 3, 0, 4, 0, 0, 0, 0);
    // Text that matches no title is read as a position counted from 1.
    EXPECT_EQ(items.Item("2")->Title, "単位幅当り");
    EXPECT_EQ(items.Item("合計")->Vol, 1);
    EXPECT_EQ(items.Item("(1)"), nullptr);
    EXPECT_EQ(items.Item(3), nullptr);
}

class WeightStepTest : public FreshRecord {};

// The soil over the toe is computed exactly when Hs - H1 >= 0.001 and B1 >= 0.001;
// otherwise both entries are new objects without rows.
TEST_F(WeightStepTest, SoilOverTheToeThresholds)
{
    // The record is not reset between rows, so the last one, following two computed rows, also
    // shows that old results are replaced.
    const struct {
        double hs, b1;
        bool computed;
    } rows[] = {{1.0005, 0.8, false}, {1.01, 0.8, true}, {1.8, 0.001, true}, {1.8, 0.0009, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "Hs " << r.hs << " B1 " << r.b1);
        Keijyo().H1 = 1.0;
        Keijyo().H2 = 4.0;
        Keijyo().B1 = r.b1;
        Keijyo().Hs = r.hs;
        // A nonzero Kh is needed here, or the zero inertia checks below would prove nothing.
        Jyoken().Kh = 0.2;
        CalcWsf();
        for (int i = 1; i <= 2; ++i) {
            const clsWsf& w = *Globals().ResWsf[i];
            EXPECT_EQ(w.Weight.Item("単位幅当り") != nullptr, r.computed);
            EXPECT_EQ(w.V > 0, r.computed);
            // The soil carries no inertia force in either condition.
            EXPECT_EQ(w.He, 0);
            EXPECT_EQ(w.MHe, 0);
        }
    }
}

// The seismic entry of the body weight takes Kh and the seismic water levels; the
// normal one has no inertia force.
TEST_F(WeightStepTest, BodyWeightPerCondition)
{
    WorkedShape();
    Jyoken().Kh = 0.2;
    Keijyo().Hwf = 1.0;
    Keijyo().Hwfe = 1.5;
    Zairyo().Gc = 23;
    CalcWc();
    const clsWc& normal = *Globals().ResWc[1];
    const clsWc& seismic = *Globals().ResWc[2];
    EXPECT_DOUBLE_EQ(normal.V, 172.96);
    EXPECT_EQ(normal.He, 0);
    EXPECT_DOUBLE_EQ(normal.Hwf, 1.0);
    EXPECT_DOUBLE_EQ(seismic.He, 34.59);
    EXPECT_DOUBLE_EQ(seismic.MHe, 57.35);
    EXPECT_DOUBLE_EQ(seismic.Hwf, 1.5);
}

} // namespace
} // namespace kelpo
