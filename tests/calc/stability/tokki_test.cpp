#include "calc/stability/tokki.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

struct TokkiCase {
    const char* name;
    double Ho, X, C, Q1, Q2, Bd, Bt;
    double L1, L2, Q3, Hk, Fk;
    bool hFk;
    double YudoFk, Ht, Mt;
};

const TokkiCase kCases[] = {
    {"full reaction", 50, 1.0, 0, 120, 40, 3.2, 3.2, 1.0, 2.2, 95, 164.37, 3.29, true, 2.19, 30.36, 7.59},
    {"toe triangle, key inside", 50, 1.0, 10, 150, 0, 2.4, 3.2, 1.0, 1.4, 87.5, 129.9, 2.6, true, 1.73,
     22.56, 5.64},
    {"toe triangle, key outside", 50, 3.0, 0, 150, 0, 2.4, 3.2, 2.4, 0, 0, 126.04, 2.52, true, 1.68,
     7.16, 1.79},
    {"no horizontal force", 0, 1.0, 0, 120, 40, 3.2, 3.2, 1.0, 2.2, 95, 164.37, 99.99, true, 66.66, 0, 0},
    // A key beyond the base under a full reaction: plane 1 ends at the contact's end,
    // plane 2 has no length (never a negative one).
    {"full reaction, key beyond", 50, 3.5, 0, 120, 40, 3.2, 3.2, 3.2, 0, 40, 179.25, 3.59, true, 2.39,
     7.15, 1.79},
    // A reaction at the heel side, from 0 at 3.2 - 2.4 = 0.8 up to 60 at the heel:
    // the key at 2.0 has 30 under it. Each plane counts where the base bears: plane 1
    // from 0.8 to the key (1.2, carrying 0.5 * 30 * 1.2 = 18), plane 2 from the key to
    // the heel (1.2, carrying 72 - 18 = 54). Hk = 18 tan 35 + 54 * 0.6 = 45.0;
    // Ht = (18 (tan 35 - 0.6) + 32.4) / 2.25.
    {"heel triangle", 20, 2.0, 0, 0, 60, 2.4, 3.2, 1.2, 1.2, 30, 45.0, 2.25, true, 1.5, 15.2, 3.8},
    // The same with cohesion: it acts on the 1.2 of plane 1 under the base only.
    {"heel triangle, cohesion", 20, 2.0, 10, 0, 60, 2.4, 3.2, 1.2, 1.2, 30, 57.0, 2.85, true, 1.9, 16.21,
     4.05},
    // A key under the lifted part of the base: plane 1 bears nothing and the whole
    // reaction (72) lies on plane 2.
    {"heel triangle, key in lifted part", 20, 0.5, 10, 0, 60, 2.4, 3.2, 0, 2.4, 0, 43.2, 2.16, true, 1.44,
     20.0, 5.0},
    // A key beyond the heel: the whole reaction lies on plane 1.
    {"heel triangle, key beyond", 25, 3.5, 0, 0, 60, 2.4, 3.2, 2.4, 0, 60, 50.41, 2.02, true, 1.35, 3.57,
     0.89},
};

void PrintTo(const TokkiCase& c, std::ostream* os) { *os << c.name; }

class TokkiTable : public ::testing::TestWithParam<TokkiCase> {};

TEST_P(TokkiTable, Results)
{
    const TokkiCase& c = GetParam();
    CTokki t;
    t.SetHo(c.Ho);
    t.X = c.X;
    t.B = 0.5;
    t.h = 0.5;
    t.Fai = 35;
    t.C = c.C;
    t.Myu = 0.6;
    t.Q1 = c.Q1;
    t.Q2 = c.Q2;
    t.Bd = c.Bd;
    t.Bt = c.Bt;
    t.Fka = 1.5;
    t.Stress()->Sca = 5.5;
    t.Stress()->Scat = 0.3;
    t.Stress()->Tca = 0.39;
    t.Calc();
    EXPECT_EQ(t.Error, 0);
    EXPECT_NEAR(t.L1, c.L1, 1e-12);
    EXPECT_NEAR(t.L2, c.L2, 1e-12);
    EXPECT_GE(t.L2, 0);
    EXPECT_DOUBLE_EQ(t.Q3, c.Q3);
    EXPECT_DOUBLE_EQ(t.Hk, c.Hk);
    EXPECT_DOUBLE_EQ(t.Fk, c.Fk);
    EXPECT_EQ(t.HanteiFk, c.hFk);
    EXPECT_DOUBLE_EQ(t.YudoFk, c.YudoFk);
    EXPECT_DOUBLE_EQ(t.Ht, c.Ht);
    EXPECT_DOUBLE_EQ(t.Mt, c.Mt);
    EXPECT_DOUBLE_EQ(t.Stress()->M, c.Mt);
    EXPECT_DOUBLE_EQ(t.Stress()->S, c.Ht);
    EXPECT_DOUBLE_EQ(t.Stress()->h, 500);
    EXPECT_DOUBLE_EQ(t.Stress()->B, 1000);
    EXPECT_EQ(t.Stress()->Error, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TokkiTable, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n;
    for (char ch : std::string(info.param.name))
        n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
});

TEST(Tokki, NonPositiveForceIsIgnored)
{
    CTokki t;
    t.SetHo(30);
    t.SetHo(-5);
    t.SetHo(0);
    EXPECT_DOUBLE_EQ(t.Ho(), 30);
}

TEST(Tokki, RequiredFactorWithinToleranceCounts)
{
    CTokki t;
    t.SetHo(50);
    t.X = 1.0;
    t.B = 0.5;
    t.h = 0.5;
    t.Fai = 35;
    t.Myu = 0.6;
    t.Q1 = 120;
    t.Q2 = 40;
    t.Bd = 3.2;
    t.Bt = 3.2;
    t.Fka = 3.2905; // Fk 3.29 lies within 0.001
    t.Calc();
    EXPECT_TRUE(t.HanteiFk);
    t.Fka = 3.292;
    t.Calc();
    EXPECT_FALSE(t.HanteiFk);
}

TEST(Tokki, HeelReactionWithoutBaseWidthCannotBeJudged)
{
    CTokki t;
    t.SetHo(20);
    t.X = 1.0;
    t.B = 0.5;
    t.Q2 = 40;
    t.Bd = 2.0;
    t.Fka = 1.5;
    t.Calc();
    EXPECT_EQ(t.Error, CTokki::ErrCannotJudge);
}

// A resultant beyond the base edge leaves no reaction at all: the key check fails
// with Fk 0 and the key takes no force.
TEST(Tokki, NoReactionAtAll)
{
    CTokki t;
    t.SetHo(40);
    t.X = 1.0;
    t.B = 0.5;
    t.h = 0.5;
    t.Fai = 35;
    t.Myu = 0.6;
    t.Bd = 3.0;
    t.Bt = 3.0;
    t.Fka = 1.5;
    t.Calc();
    EXPECT_EQ(t.Error, 0);
    EXPECT_EQ(t.Hk, 0);
    EXPECT_EQ(t.Fk, 0);
    EXPECT_FALSE(t.HanteiFk);
    EXPECT_EQ(t.Ht, 0);
}

TEST(Tokki, ZeroRequiredFactorIsAnError)
{
    CTokki t;
    t.SetHo(50);
    t.X = 1.0;
    t.B = 0.5;
    t.Q1 = 120;
    t.Q2 = 40;
    t.Bd = 3.2;
    t.Fka = 0;
    t.Calc();
    EXPECT_NE(t.Error, 0);
    EXPECT_EQ(t.Ht, 0);
}

} // namespace
} // namespace kelpo
