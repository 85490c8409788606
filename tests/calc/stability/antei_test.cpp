#include "calc/stability/antei.h"
#include "calc/stability/calc_error.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

clsAntei MakeCase(double V, double h, double Mx, double My)
{
    clsAntei a;
    a.B = 3.0;
    a.Myu = 0.6;
    a.C = 0;
    a.Pp = 0;
    a.Ea = 0.5;
    a.Fak = 1.5;
    a.Fat = 1.0;
    a.Pa = 200;
    a.Kajyu.Add("item", V, h, Mx, My);
    a.CalcAntei();
    return a;
}

struct AnteiCase {
    const char* name;
    double V, h, Mx, My;
    double X1, E;
    long Keijyo;
    double p1, p2, Bx;
    bool hP1, hP2;
    double YudoP1, YudoP2;
    double Fk;
    bool hFk;
    double YudoFk, Ft;
    bool hFt;
    double YudoFt, qu;
};

const AnteiCase kCases[] = {
    {"centred", 100, 40, 180, 30, 1.5, 0, 0, 33.33, 33.33, 3.0, true, true, 6.0, 6.0, 1.5, true, 1.0,
     99.99, true, 99.99, 33.33},
    {"toe triangle", 100, 40, 150, 60, 0.9, 0.6, 1, 74.07, 0, 2.7, true, true, 2.7, 99.99, 1.5, true,
     1.0, 0.83, false, 0.83, 55.56},
    {"edge of middle third", 100, 40, 100, 0, 1.0, 0.5, 1, 66.67, 0, 3.0, true, true, 3.0, 99.99, 1.5,
     true, 1.0, 1.0, true, 1.0, 50.0},
    {"heel triangle", 100, 40, 200, 0, 2.0, -0.5, 2, 0, 66.67, 3.0, true, true, 99.99, 3.0, 1.5, true,
     1.0, 99.99, true, 99.99, 50.0},
    {"small horizontal force", 100, 0.005, 180, 30, 1.5, 0, 0, 33.33, 33.33, 3.0, true, true, 6.0, 6.0,
     99.99, true, 66.66, 99.99, true, 99.99, 33.33},
    // Within the middle third off the centre: the trapezoid.
    {"trapezoid", 100, 40, 170, 30, 1.4, 0.1, 0, 40.0, 26.67, 3.0, true, true, 5.0, 7.5, 1.5, true, 1.0,
     5.0, true, 5.0, 35.71},
    // A resultant beyond the heel: no ground reaction, so the eccentricity and both
    // bearing checks fail with margins 0.
    {"beyond the heel", 100, 40, 310, 0, 3.1, -1.6, 0, 0, 0, 3.0, false, false, 0, 0, 1.5, true, 1.0,
     0, false, 0, 0},
    // A resultant exactly at the toe edge fails the same way.
    {"at the toe", 100, 40, 60, 60, 0, 1.5, 0, 0, 0, 3.0, false, false, 0, 0, 1.5, true, 1.0, 0, false,
     0, 0},
    {"beyond the toe", 100, 40, 0, 60, -0.6, 2.1, 0, 0, 0, 3.0, false, false, 0, 0, 1.5, true, 1.0, 0,
     false, 0, 0},
    // Exactly at the heel edge: no reaction either, and the wall is not held.
    {"at the heel", 100, 40, 300, 0, 3.0, -1.5, 0, 0, 0, 3.0, false, false, 0, 0, 1.5, true, 1.0, 0,
     false, 0, 0},
};

void PrintTo(const AnteiCase& c, std::ostream* os) { *os << c.name; }

class AnteiTable : public ::testing::TestWithParam<AnteiCase> {};

TEST_P(AnteiTable, Results)
{
    const AnteiCase& c = GetParam();
    const clsAntei a = MakeCase(c.V, c.h, c.Mx, c.My);
    EXPECT_EQ(a.Error, 0);
    EXPECT_DOUBLE_EQ(a.X1, c.X1);
    EXPECT_NEAR(a.X2, 3.0 - c.X1, 1e-12);
    EXPECT_DOUBLE_EQ(a.E, c.E);
    EXPECT_EQ(a.Keijyo, c.Keijyo);
    EXPECT_DOUBLE_EQ(a.p1, c.p1);
    EXPECT_DOUBLE_EQ(a.p2, c.p2);
    EXPECT_DOUBLE_EQ(a.Bx, c.Bx);
    EXPECT_EQ(a.HanteiP1, c.hP1);
    EXPECT_EQ(a.HanteiP2, c.hP2);
    EXPECT_DOUBLE_EQ(a.YudoP1, c.YudoP1);
    EXPECT_DOUBLE_EQ(a.YudoP2, c.YudoP2);
    EXPECT_DOUBLE_EQ(a.Fk, c.Fk);
    EXPECT_EQ(a.HanteiFk, c.hFk);
    EXPECT_DOUBLE_EQ(a.YudoFk, c.YudoFk);
    EXPECT_DOUBLE_EQ(a.Ft, c.Ft);
    EXPECT_EQ(a.HanteiFt, c.hFt);
    EXPECT_DOUBLE_EQ(a.YudoFt, c.YudoFt);
    EXPECT_DOUBLE_EQ(a.qu, c.qu);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnteiTable, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (ch == ' ')
            ch = '_';
    return n;
});

// A resultant whose triangle of contact would be narrower than a millimetre stands at
// the edge: no reaction, the bearing and eccentricity checks fail as beyond the edge.
// The toe and heel cases of a base of 0.3 + 1.2 + 0.5 + 2.56 m: B / 2 − e is zero on
// paper and 4 × 10⁻¹⁶ in the sum, which made a reaction of 10¹⁷ kN/m².
TEST(Antei, AContactNarrowerThanAMillimetreIsTheEdge)
{
    struct Edge {
        const char* Name;
        double Mx;
        double E;
    };
    for (const Edge& c : {Edge{"toe", 0.1, 2.28}, Edge{"heel", 1368.0 - 0.1, -2.28}}) {
        SCOPED_TRACE(c.Name);
        clsAntei a;
        a.B = 0.3 + 1.2 + 0.5 + 2.56;
        a.Ea = 0.76;
        a.Pa = 300;
        a.Kajyu.Add("item", 300, 40, c.Mx, 0);
        a.CalcAntei();
        EXPECT_EQ(a.Error, 0);
        EXPECT_DOUBLE_EQ(a.E, c.E);
        EXPECT_FALSE(a.ResultantOnBase());
        EXPECT_EQ(a.Keijyo, 0);
        EXPECT_DOUBLE_EQ(a.p1, 0);
        EXPECT_DOUBLE_EQ(a.p2, 0);
        EXPECT_DOUBLE_EQ(a.Bx, Rnd(a.B, 3));
        EXPECT_FALSE(a.HanteiP1);
        EXPECT_FALSE(a.HanteiP2);
        EXPECT_FALSE(a.HanteiFt);
    }
}

// One millimetre from the toe the triangle is three millimetres wide and carries the
// wall.
TEST(Antei, AMillimetreFromTheToeIsStillATriangle)
{
    const clsAntei a = MakeCase(100, 40, 0.1, 0);
    EXPECT_DOUBLE_EQ(a.X1, 0.001);
    EXPECT_TRUE(a.ResultantOnBase());
    EXPECT_EQ(a.Keijyo, 1);
    EXPECT_DOUBLE_EQ(a.Bx, 0.003);
    EXPECT_DOUBLE_EQ(a.p1, 66666.67);
    EXPECT_FALSE(a.HanteiP1);
}

TEST(Antei, SumsAreNotRounded)
{
    clsAntei a;
    a.B = 3.0;
    a.Pa = 200;
    a.Kajyu.Add("a", 50.004, 10.001, 90.004, 1.001);
    a.Kajyu.Add("b", 49.997, 9.998, 89.999, 2.001);
    a.CalcAntei();
    EXPECT_DOUBLE_EQ(a.V, 50.004 + 49.997);
    EXPECT_DOUBLE_EQ(a.h, 10.001 + 9.998);
}

TEST(Antei, NoItemsIsAnError)
{
    clsAntei a;
    a.B = 3.0;
    a.CalcAntei();
    EXPECT_NE(a.Error, 0);
    EXPECT_EQ(a.X1, 0);
    EXPECT_FALSE(a.HanteiFk);
    EXPECT_FALSE(a.HanteiP1);
}

TEST(Antei, UpwardResultantIsAnError)
{
    clsAntei a = MakeCase(-20, 5, -30, 0);
    EXPECT_EQ(a.Error, clsAntei::ErrUpwardResultant);
    EXPECT_FALSE(a.HanteiP1);
    EXPECT_FALSE(a.HanteiP2);
}

// A vertical sum under 0.001 kN/m counts as zero: the wall is lifted, as by an upward
// sum, and its resultant is not placed (9.3e-5 kN/m would put it kilometres away).
TEST(Antei, AVerticalSumUnderAThousandthIsTheLiftedWall)
{
    const struct {
        double V;
        long Error;
    } cases[] = {{0, clsAntei::ErrUpwardResultant},
                 {9.3e-5, clsAntei::ErrUpwardResultant},
                 {0.000999, clsAntei::ErrUpwardResultant},
                 {0.001, 0},
                 {0.0015, 0}};
    for (const auto& c : cases) {
        const clsAntei a = MakeCase(c.V, 0, c.V * 1.0, 0); // the resultant 1 m from the toe
        EXPECT_EQ(a.Error, c.Error) << c.V;
        EXPECT_EQ(a.X1, c.Error == 0 ? 1 : 0) << c.V;
    }
}

TEST(Antei, ZeroRequiredFactorIsAnError)
{
    clsAntei a;
    a.B = 3.0;
    a.Fak = 0;
    a.Kajyu.Add("a", 100, 40, 180, 30);
    a.CalcAntei();
    EXPECT_NE(a.Error, 0);
}

} // namespace
} // namespace kelpo
