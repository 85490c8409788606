// The formula reader on small fixtures: each form it must redo, each fault it must
// catch, and the lines it must not take for formulas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report/formulas/formula_check.h"

namespace kelpo::test {
namespace {

// Redone, Printed and Holds run in parallel, one entry for each expected equation, and must have
// the same length. Holds may be false: such a case shows that a wrong printed result is noticed.
struct Case {
    const char* Name;
    std::vector<std::string> Lines;
    std::vector<double> Redone;   // the redone values, in reading order
    std::vector<double> Printed;  // their printed results
    std::vector<bool> Holds;
};

void ExpectCase(const Case& c)
{
    SCOPED_TRACE(c.Name);
    const ReportFormulas f = ReadFormulas(c.Lines);
    // Must be an ASSERT, as the loop below indexes by the expected size. It leaves only this
    // function, so the cases after it still run.
    ASSERT_EQ(f.Equations.size(), c.Redone.size());
    for (std::size_t i = 0; i < c.Redone.size(); ++i) {
        SCOPED_TRACE(f.Equations[i].Expression);
        // Compared far more tightly than the printed digits, so a misread operand or a wrong
        // grouping shows even when the rounded result would still agree.
        EXPECT_NEAR(f.Equations[i].Redone, c.Redone[i], 1e-9);
        EXPECT_DOUBLE_EQ(f.Equations[i].Printed, c.Printed[i]);
        EXPECT_EQ(f.Equations[i].Holds(), c.Holds[i]);
    }
}

TEST(FormulaReader, RedoesEveryFormOfTheReport)
{
    const Case cases[] = {
        {"product with a unit", {"    Mx ＝ Pv・X ＝     65.76×  3.095 ＝     203.52 kN・m/m"}, {203.5272}, {203.52}, {true}},
        {"a product one unit and a half off", {"    Mx ＝ Pv・X ＝ 239.32× 4.362 ＝ 1043.80 kN・m/m"},
         {1043.91384}, {1043.80}, {false}},
        {"two formulas on a table row",
         {"   ①   2.600×    3.65/2＝     4.74    2.000＋  2.600×2/3＝  3.733       17.69"},
         {4.745, 3.7333333333333334},
         {4.74, 3.733},
         {true, true}},
        {"a difference and a product",
         {"  水位差    Δh = hb － hf =  2.00 －  1.00 =   1.00 (m)", "    pw = γw × Δh = 10.0 ×   1.00 =   10.00 (kN/m2)"},
         {1.0, 10.0},
         {1.0, 10.0},
         {true, true}},
        {"trigonometry in degrees",
         {"    Pv ＝ Ph・tan(δ＋α) ＝     80.37×tan(20.00＋19.29) ＝     65.76 kN/m"},
         {65.75866170856253},
         {65.76},
         {true}},
        {"fractions over three lines, a symbolic one beside",
         {"            ΣMx            383.99", "     X = ───── = ────── =   1.964 (m)",
          "            ΣW             195.50"},
         {1.9641432225063939},
         {1.964},
         {true}},
        {"a fraction bar after ＝, the chain going on from the line before",
         {"    Pa ＝ ──────────────", "", "         194.36×sin(62.00-30.00)-    0.00×cos 30.00",
          "     ＝───────────────────────＝   103.84 kN/m", "                cos(62.00-30.00-20.00-19.29)"},
         {103.83444307243833},
         {103.84},
         {true}},
        {"a numeric fraction times a sum, the result two lines down",
         {"　　　 1", "　 ＝ ─ ×(1.0×10.0×30.1＋0.5×18.0×3.500×20.1＋18.00×1.50×18.4)", "　　　 3",
          "　 ＝      477 kN/m2"},
         {476.98333333333335},
         {477},
         {true}},
        {"a denominator going on over the next line",
         {"                               2×   103.84", "       ＝ ─────────────────────────────",
          "               2.600×(2× 10.00＋18.00×  2.600)",
          "          ＋   2.000×(2× 10.00＋2×18.00×  2.600＋10.00×  2.000)", "", "       ＝   0.4711"},
         {0.4710578842315368},
         {0.4711},
         {true}},
        {"powers as control codes and an absolute value",
         {"    σ ＝ 21.10×10?SU6?S0／(1000×600?SU2?S0／6) ＝ 0.352 N/mm2",
          "    p2 ＝ 2 × 100.00／(3 × (3.000 / 2 − ｜-0.500｜)) ＝ 66.67"},
         {0.35166666666666667, 66.666666666666671},
         {0.352, 66.67},
         {true, true}},
        {"a power in a denominator and unit powers after the results: the control codes take no column",
         {"               Ｍt                 12.39 × 10?SU6?S0", "  　σ ＝ ± ──── ＝ ± ───────────",
          "                Ｚ           1000 ×   600?SU2?S0 ／ 6", "",
          "  　圧縮縁　σc  ＝     0.207 N/mm?SU2?S0 ≦ σca  ＝    5.50 N/mm?SU2?S0　OK ", "",
          "  　引張縁　σct ＝    -0.207 N/mm?SU2?S0 ≦ σcat ＝    0.30 N/mm?SU2?S0　OK "},
         {0.2065, -0.2065},
         {0.207, -0.207},
         {true, true}},
        {"± with its results beside the fraction, then under it",
         {"                  276.18            6 ×   0.152   p1 =    99.47  ≦  qa =   300  OK",
          "    p1, p2 = ────── × (1 ± ───────)",
          "                 3.500                  3.500      p2 =    58.37  ≦  qa =   300  OK",
          "", "  σ ＝ ±   1.00 × 6", "  σc ＝ 6.00 (N/mm2) ≦ σca ＝ 9.00", "  σct ＝ -6.00"},
         {99.46989061224491, 58.347252244897966, 6.0, -6.0},
         {99.47, 58.37, 6.00, -6.00},
         {true, false, true, true}},
    };
    for (const Case& c : cases)
        ExpectCase(c);
}

TEST(FormulaReader, FindsEveryFormulaLineAndOnlyThose)
{
    const std::vector<std::string> lines = {
        "  δ ＝ 2/3・φ",                                                      // constants of a symbolic rule
        "   （□：矩形 V = b × h，△：三角形 V = b × h × 1/2，W = γ × V）",  // a legend
        "    θk ＝ tan-1 kh：地震合成角",
        "    Ｈo ＝      95.37 kN/m",                                         // a value, no operation
        "   ①   2.600×    3.65/2     4.74",                                    // operations without ＝
        "    W・sin(53.00-30.00+8.53)/cos θk ＝ 121.66",                       // a symbol stands in it
        "    H = W × kh = 195.50 × 0.150 = 29.33 (kN/m)",
    };
    const ReportFormulas f = ReadFormulas(lines);
    // An ASSERT because both elements are read next.
    ASSERT_EQ(f.Lines.size(), 2u);
    EXPECT_EQ(f.Lines[0].Line, 5);
    EXPECT_EQ(f.Lines[0].Equations, 0) << "a formula with a symbol in it is found but not redone";
    EXPECT_EQ(f.Lines[1].Line, 6);
    // W × kh is symbolic and passed over; 195.50 × 0.150 = 29.325 is the one equation, checked
    // against 29.33.
    EXPECT_EQ(f.Lines[1].Equations, 1);
}

TEST(FormulaReader, ToleranceIsOneUnitOfTheLastPrintedDigit)
{
    struct T {
        const char* Line;
        bool Holds;
    };
    // With three decimals the unit is 0.001: 1.0009 is 0.0009 away and holds, 1.0012 is 0.0012
    // away and does not. With a whole result the unit is 1: 21.4 against 22 and 20.8 against 21
    // hold, 20.8 against 22 is 1.2 away and does not.
    for (const T& t : {T{"  a ＝ 1.000 × 1.0009 ＝ 1.000", true}, T{"  a ＝ 1.000 × 1.0012 ＝ 1.000", false},
                       T{"  a ＝ 2 × 10.7 ＝ 22", true}, T{"  a ＝ 2 × 10.4 ＝ 21", true},
                       T{"  a ＝ 2 × 10.4 ＝ 22", false}}) {
        const ReportFormulas f = ReadFormulas({t.Line});
        ASSERT_EQ(f.Equations.size(), 1u) << t.Line;
        EXPECT_EQ(f.Equations[0].Holds(), t.Holds) << t.Line;
    }
}

// No labelled value follows, so the formula stays in the waiting queue until the end. Its line is
// still listed, which lets a caller see a formula that was found but left without a check.
TEST(FormulaReader, AnUnansweredPlusMinusIsNotRedone)
{
    const ReportFormulas f = ReadFormulas({"  σ ＝ ±   1.00 × 6", "", "  合計"});
    ASSERT_EQ(f.Lines.size(), 1u);
    EXPECT_EQ(f.Lines[0].Equations, 0);
    EXPECT_TRUE(f.Equations.empty());
}

} // namespace
} // namespace kelpo::test
