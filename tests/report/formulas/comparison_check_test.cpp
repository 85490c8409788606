// The comparison reader on report lines: the operands it takes for each form of
// comparison the report prints, the verdict each shares, and the lines it must not
// take for comparisons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report/formulas/comparison_check.h"

namespace kelpo::test {
namespace {

// Holds is stated apart from Verdict because the two can disagree: a false sign printed with "OK"
// is still read as a comparison.
struct Expected {
    double Left;
    const char* Sign;
    double Right;
    const char* Verdict;
    bool Holds;
};

// One report line with the comparisons expected from it, in the order of their signs from left to
// right.
struct Case {
    const char* Name;
    std::string Line;
    std::vector<Expected> Comparisons;
};

TEST(ComparisonReader, TakesTheOperandsOfEveryFormThatIsPrinted)
{
    // Rows whose last field is false are read correctly; it is the printed sign that is untrue. In
    // the summary row qa is 60, so 99.47 ≦ 60 and 58.35 ＞ 60 both fail, and both take the OUT
    // after it. 0.712 ≒ 0.70 lies 0.012 past its limit where 0.0045 is allowed, and 0.660 ≒ 0.667
    // has not reached its limit at all.
    const Case cases[] = {
        {"a magnitude against a chain",
         "  e =  -0.003 (m)　｜e｜ =   0.003  ≦  ea = B /    6.0 =   0.467 (m)   OK  ",
         {{0.003, "≦", 0.467, "OK", true}}},
        {"a magnitude beside its signed value and unit",
         "  σct ＝   -0.352 N/mm?SU2?S0（負は引張）｜σct｜ ＝    0.352 ＞ σcat ＝    0.30 N/mm?SU2?S0 OUT",
         {{0.352, "＞", 0.30, "OUT", true}}},
        {"a signed tension that does not exceed what it is said to",
         "  σct ＝   -0.352 N/mm?SU2?S0  ＞  σcat ＝    0.30 N/mm?SU2?S0   OUT （負は引張）",
         {{-0.352, "＞", 0.30, "OUT", false}}},
        {"a result of a fraction line",
         "      Fs = ────────────────────────── =  1.09 ＜ Fa =   1.20 OUT ",
         {{1.09, "＜", 1.20, "OUT", true}}},
        {"a unit in parentheses with a power",
         "  p1 = ──────── =   130.53 (kN/m?SU2?S0)  ≦  qa =   450  OK",
         {{130.53, "≦", 450, "OK", true}}},
        {"an edge stress named by its face",
         "    前面  σct =   -0.076 (N/mm?SU2?S0)　｜σct｜ =    0.076 ≦ σcat =   0.30 (N/mm?SU2?S0) OK ",
         {{0.076, "≦", 0.30, "OK", true}}},
        {"a stress past its allowable within the tolerance",
         "    背面  σc  =    0.701 (N/mm?SU2?S0)  ≒  σca  =   0.70 (N/mm?SU2?S0)  OK",
         {{0.701, "≒", 0.70, "OK", true}}},
        {"an eccentricity past ea within the rounding of the margin",
         "  常時            │ 1.775≒ 1.773 OK │ 1.72≧ 1.50 OK │ 288.67≦qa,   0.00≦qa  375 OK",
         {{1.775, "≒", 1.773, "OK", true},
          {1.72, "≧", 1.50, "OK", true},
          {288.67, "≦", 375, "OK", true},
          {0.00, "≦", 375, "OK", true}}},
        {"the margin against the required factor",
         "  ea / ｜e｜ =   1.773 /   1.775 =  1.00 ≧  1.00（小数第二位に丸める） OK",
         {{1.00, "≧", 1.00, "OK", true}}},
        {"a nearly-equal sign beyond every tolerance",
         "    背面  σc  =    0.712 (N/mm?SU2?S0)  ≒  σca  =   0.70 (N/mm?SU2?S0)  OK",
         {{0.712, "≒", 0.70, "OK", false}}},
        {"a nearly-equal sign below its limit",
         "  │ 0.660≒ 0.667 OK │",
         {{0.660, "≒", 0.667, "OK", false}}},
        {"a summary row: numbers against numbers and against qa printed once",
         "  常時･浮力無視   │ 0.152≦ 0.583 OK │ 1.82≧ 1.50 OK │  99.47≦qa,  58.35＞qa   60 OUT",
         {{0.152, "≦", 0.583, "OK", true},
          {1.82, "≧", 1.50, "OK", true},
          {99.47, "≦", 60, "OUT", false},
          {58.35, "＞", 60, "OUT", false}}},
    };
    for (const Case& c : cases) {
        // Names the form in a failure message, since all rows run through the same assertions.
        SCOPED_TRACE(c.Name);
        const ReportComparisons found = ReadComparisons({c.Line});
        EXPECT_TRUE(found.Unread.empty());
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // count.
        ASSERT_EQ(found.Comparisons.size(), c.Comparisons.size());
        for (std::size_t i = 0; i < c.Comparisons.size(); ++i) {
            const PrintedComparison& got = found.Comparisons[i];
            const Expected& want = c.Comparisons[i];
            EXPECT_DOUBLE_EQ(got.Left, want.Left);
            EXPECT_EQ(got.Sign, want.Sign);
            EXPECT_DOUBLE_EQ(got.Right, want.Right);
            EXPECT_EQ(got.Verdict, want.Verdict);
            EXPECT_EQ(got.Holds(), want.Holds);
        }
    }
}

// The safety factor 1.28 finds the first OK, while both reactions find the one after 450. Equal
// VerdictToken values are how a caller can tell that one verdict covers several comparisons.
TEST(ComparisonReader, ReactionsOfOneRowShareTheirVerdict)
{
    const ReportComparisons found = ReadComparisons({"  地震時 │ 1.28≧ 1.20 OK │ 130.53≦qa,  28.87≦qa  450 OK "});
    ASSERT_EQ(found.Comparisons.size(), 3u);
    EXPECT_NE(found.Comparisons[0].VerdictToken, found.Comparisons[1].VerdictToken);
    EXPECT_EQ(found.Comparisons[1].VerdictToken, found.Comparisons[2].VerdictToken);
    EXPECT_TRUE(found.Comparisons[1].Passes());
    // Only Sign is set, as Passes reads nothing else.
    PrintedComparison failing;
    failing.Sign = "＞";
    EXPECT_FALSE(failing.Passes());
}

TEST(ComparisonReader, SignsBetweenSymbolsAreDefinitionsNotComparisons)
{
    // In each line a symbol or a closing bar stands before the sign, never a number with its unit.
    // The line with "≧ B / 2 = 1.375" has a readable right side, and "σct ≧ 0" has a number
    // straight after the sign, but neither is enough without a left operand.
    const std::vector<std::string> lines = {
        "     荷重ケース   │｜ｅ｜≦ ｅa  判定│Ｆs ≧ Ｆa  判定│   ｐ1≦ｑa,   ｐ2≦ｑa ｑa 判定",
        "　Ｈk ＝ Ｒ1・tanφ ＋ Ｒ2・μ ＋ Ｃ・Ｌ1　　　　Ｆs ＝ Ｈk／Ｈo ≧ Ｆa",
        "  合力の作用位置が底版の外にあり（｜e｜ ≧ B / 2），地盤反力では支持できない。  OUT",
        "　引張応力度　　　｜σct｜ ≦ σcat",
        "  e =   1.376 (m)　合力が底版の外にある（｜e｜ ≧ B / 2 =   1.375 (m)） OUT",
        "    背面  σct =    0.068 (N/mm?SU2?S0)　σct ≧ 0 のため，引張応力は生じない。  OK",
        "    前面  σc  =   -0.050 (N/mm?SU2?S0)　σc ＜ 0 のため，圧縮応力は生じない。  OK",
    };
    const ReportComparisons found = ReadComparisons(lines);
    EXPECT_TRUE(found.Comparisons.empty());
    // The left side is tried first, so a definition is dropped before its right side is looked at
    // and does not count as unread.
    EXPECT_TRUE(found.Unread.empty());
}

// A positive σct is a compression: a line that compares it with σcat is taken, and
// so is nothing else.
TEST(ComparisonReader, FindsACompressionComparedWithTheTensionAllowable)
{
    const ReportComparisons found = ReadComparisons({
        "  σct ＝    0.068 N/mm?SU2?S0（負は引張）｜σct｜ ＝    0.068 ≦ σcat ＝    0.30 N/mm?SU2?S0 OK",
        "  前面  σct =   -0.076 (N/mm?SU2?S0)　｜σct｜ =    0.076 ≦ σcat =   0.30 (N/mm?SU2?S0) OK",
        "  背面  σct =    0.068 (N/mm?SU2?S0)　σct ≧ 0 のため，引張応力は生じない。  OK",
        "  引張応力度  σct =    0.594 (N/mm)　｜σct｜ =    0.594 ≦ σcat =   0.30 (N/mm) OK",
    });
    EXPECT_EQ(found.CompressionAgainstTension, (std::vector<long>{0, 3}));
}

TEST(ComparisonReader, ANumberComparedWithWhatCannotBeReadIsReported)
{
    const ReportComparisons found = ReadComparisons({"", "  0.152 ≦ 判定"});
    EXPECT_TRUE(found.Comparisons.empty());
    EXPECT_EQ(found.Unread, std::vector<long>{1});
}

// The reader pairs the two numbers without judging them: the second line prints 0.152 and then
// 0.125 for its magnitude, and both come back as printed. Comparing them is left to the caller.
TEST(ComparisonReader, ReadsEachMagnitudeWithItsSignedValue)
{
    const ReportComparisons found = ReadComparisons({
        "  σct ＝   -0.352 N/mm?SU2?S0（負は引張）｜σct｜ ＝    0.352 ＞ σcat ＝    0.30 N/mm?SU2?S0 OUT",
        "  e =   0.152 (m)　｜e｜ =   0.125  ≦  ea = B /    6.0 =   0.583 (m)   OK  ",
    });
    // Stops here if a pair is missing, since the lines below index both entries.
    ASSERT_EQ(found.Magnitudes.size(), 2u);
    EXPECT_EQ(found.Magnitudes[0].Symbol, "σct");
    EXPECT_DOUBLE_EQ(found.Magnitudes[0].Signed, -0.352);
    EXPECT_DOUBLE_EQ(found.Magnitudes[0].Magnitude, 0.352);
    EXPECT_EQ(found.Magnitudes[1].Line, 1);
    EXPECT_DOUBLE_EQ(found.Magnitudes[1].Signed, 0.152);
    EXPECT_DOUBLE_EQ(found.Magnitudes[1].Magnitude, 0.125);
}

} // namespace
} // namespace kelpo::test
