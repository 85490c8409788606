#include "calc/stability/stress.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

struct StressCase {
    const char* name;
    double N, M, S, Sca, Scat, Tca;
    bool hSc, hSct, hTc;
    double Fsc, Fsct, Ftc;
};

// Section 1000 x 500 mm throughout.
const StressCase kCases[] = {
    {"worked", 100, 50, 40, 5.5, 0.3, 0.39, true, false, true, 3.93, 0.3, 4.88},
    {"no load", 0, 0, 0, 5.5, 0.3, 0.39, true, true, true, 999.99, 999.99, 999.99},
    {"axial only", 300, 0, 0, 5.5, 0.3, 0.39, true, true, true, 9.17, 999.99, 999.99},
    // A negative moment compresses the other edge: 0.2 - (-1.2) = 1.4 there, and the
    // side of Sc is in tension by 1.0.
    {"negative moment", 100, -50, 40, 5.5, 0.3, 0.39, true, false, true, 3.93, 0.3, 4.88},
    // A negative moment beyond the allowables must fail on both counts.
    {"negative moment fails", 0, -100, 0, 2.0, 0.3, 0.39, false, false, true, 0.83, 0.13, 999.99},
    // A negative shear force is checked by its magnitude.
    {"negative shear", 0, 0, -250, 5.5, 0.3, 0.39, true, true, false, 999.99, 999.99, 0.78},
};

void PrintTo(const StressCase& c, std::ostream* os) { *os << c.name; }

class StressTable : public ::testing::TestWithParam<StressCase> {};

TEST_P(StressTable, VerdictsAndMargins)
{
    const StressCase& c = GetParam();
    CStress s;
    s.N = c.N;
    s.M = c.M;
    s.S = c.S;
    s.Sca = c.Sca;
    s.Scat = c.Scat;
    s.Tca = c.Tca;
    s.Calc();
    EXPECT_EQ(s.Error, 0);
    EXPECT_EQ(s.HanteiSc, c.hSc);
    EXPECT_EQ(s.HanteiSct, c.hSct);
    EXPECT_EQ(s.HanteiTc, c.hTc);
    EXPECT_DOUBLE_EQ(s.Fsc, c.Fsc);
    EXPECT_DOUBLE_EQ(s.Fsct, c.Fsct);
    EXPECT_DOUBLE_EQ(s.Ftc, c.Ftc);
}

INSTANTIATE_TEST_SUITE_P(Cases, StressTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ')
                                     ch = '_';
                             return n;
                         });

TEST(Stress, WorkedStresses)
{
    CStress s;
    s.N = 100;
    s.M = 50;
    s.S = 40;
    s.Calc();
    EXPECT_DOUBLE_EQ(s.A, 500000);
    EXPECT_NEAR(s.Z, 500.0 * 500 * 1000 / 6, 1e-6);
    EXPECT_NEAR(s.Sc, 1.4, 1e-12);
    EXPECT_NEAR(s.Sct, -1.0, 1e-12);
    EXPECT_NEAR(s.Tc, 0.08, 1e-12);
}

TEST(Stress, AllowableBoundaryTolerance)
{
    // Tension exactly at the allowable, 0.0005 above it, and 0.002 above it.
    struct Row { double tension; bool pass; };
    const Row rows[] = {{0.3, true}, {0.3005, true}, {0.302, false}};
    for (const Row& r : rows) {
        CStress s;
        s.Scat = 0.3;
        s.Sca = 5.5;
        s.Tca = 0.39;
        // Pure bending: edges +-M*1e6/Z; choose M so that the tension equals r.tension.
        s.M = r.tension * (500.0 * 500 * 1000 / 6) / 1e6;
        s.Calc();
        EXPECT_EQ(s.HanteiSct, r.pass) << r.tension;
    }
    CStress eq;
    eq.N = 5.5 * 500; // Sc = Sct = 5.5 = Sca
    eq.Sca = 5.5;
    eq.Calc();
    EXPECT_TRUE(eq.HanteiSc);
    EXPECT_DOUBLE_EQ(eq.Fsc, 1.0);
}

TEST(Stress, ZeroDepthIsAnError)
{
    CStress s;
    s.h = 0;
    s.N = 10;
    s.Calc();
    EXPECT_NE(s.Error, 0);
    EXPECT_EQ(s.Sc, 0);
    EXPECT_FALSE(s.HanteiSc);
}

} // namespace
} // namespace kelpo
