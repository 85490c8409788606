// 設計条件: golden print files of the example walls and the conditional sections.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/stability/bearing_capacity.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "report/chapter_conditions_loads.h"
#include "report/chapter_entries.h"
#include "report/report_state.h"
#include "tests/report/chapter_line_check.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

using test::LineUseCheck;

// Both halves of the chapter into one print file, as the chapter driver writes them.
bool WriteConditionsChapter(bool& first, bool& second)
{
    // The second half runs even when the first fails, and each answer goes back through its own
    // reference, so a failing test shows which half returned false.
    first = WriteJyoken1();
    second = WriteJyoken2();
    return first && second;
}

class ConditionsGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(ConditionsGolden, MatchesTheReviewedPrintFile)
{
    // The wall is loaded and calculated before the report run exists, because loading forgets the
    // files of an earlier run. The line check must also exist before the entry runs: its
    // constructor installs the recorder and its destructor removes it, so lines printed outside
    // its lifetime are not seen.
    const std::string wall = GetParam();
    test::LoadAndCalculate(wall);
    test::ReportRun run;
    LineUseCheck check;
    bool first = false, second = false;
    bool answer = false;
    const std::string text = test::RunEntry([&] { return WriteConditionsChapter(first, second); }, answer);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    check.ExpectMatchesFormatFile();
    test::ExpectGolden(text, wall + "/Jyoken.txt");
}

INSTANTIATE_TEST_SUITE_P(ExampleWalls, ConditionsGolden,
                         ::testing::Values("key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"));

// Fresh input with the built format file; the calculation runs only where a test
// needs its results.
class ConditionsChapter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GoogleTest constructs run_ before it calls SetUp, so these resets happen inside a live
        // report run. The format path is set last, after the resets, and tests change the input
        // only after this point.
        ResetGlobals();
        ResetInputData();
        Globals().FormatFilePath = test::BuiltFormatFile();
    }
    // Runs one half of the chapter into a fresh print file.
    std::string Run(const std::function<bool()>& entry, bool& answer)
    {
        return test::RunEntry(entry, answer);
    }
    test::ReportRun run_;
};

TEST_F(ConditionsChapter, DefaultInputPrintsItsValues)
{
    // The check stays alive for both halves, but ExpectMatchesFormatFile below is called before
    // WriteJyoken2 runs and therefore covers the first half only.
    LineUseCheck check;
    bool answer = false;
    const std::string text = Run(WriteJyoken1, answer);
    ASSERT_TRUE(answer) << text;
    check.ExpectMatchesFormatFile();
    EXPECT_NE(text.find("件名：(未定義)"), std::string::npos);
    EXPECT_NE(text.find("盛土の形状：水平"), std::string::npos);
    EXPECT_NE(text.find("│      0.00 m  │    10.0 kN/m?SU2?S0│"), std::string::npos) << text;
    // B = 0 + 1 + 1 + 1 = 3 m: B/6 and B/3.
    EXPECT_NE(text.find("│       6.0  │          0.500 m         │"), std::string::npos) << text;
    EXPECT_NE(text.find("│       3.0  │          1.000 m         │"), std::string::npos) << text;
    EXPECT_NE(text.find("ｋh ＝    0.00"), std::string::npos);
    EXPECT_NE(text.find("μ ＝    0.60"), std::string::npos);
    // The chapter's first section starts the file; the other two each open a page.
    EXPECT_NE(text.front(), '\x0C');
    EXPECT_EQ(test::FormFeeds(text), 2);
    // Sections() adds a key whenever it differs from the one before, so this also proves that no
    // section is left and entered again; a return would show up as a fourth entry.
    EXPECT_EQ(check.Sections(),
              (std::vector<std::string>{"設計条件_条件", "設計条件_盛土", "設計条件_設計水平震度"}));
    EXPECT_EQ(check.Lines("設計条件_条件"),
              (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(check.Lines("設計条件_設計水平震度"),
              (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));

    const std::string second = Run(WriteJyoken2, answer);
    ASSERT_TRUE(answer);
    EXPECT_NE(second.find("│　常　　時　│         200 kN/m?SU2?S0  │"), std::string::npos) << second;
    EXPECT_NE(second.find("│　地 震 時　│         300 kN/m?SU2?S0  │"), std::string::npos);
    // (1) continues the page of the seismic coefficient: no form feed before it.
    EXPECT_EQ(second.substr(0, 2), "\r\n");
    EXPECT_EQ(test::FormFeeds(second), 2); // 受働抵抗 and 応力度照査; no external loads
}

struct EmbankmentCase {
    long Morido;
    std::vector<long> Lines;
    const char* Shows;
};

// The parameter comes in through WithParamInterface because ConditionsChapter already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class Embankment : public ConditionsChapter, public ::testing::WithParamInterface<EmbankmentCase> {};

TEST_P(Embankment, PrintsTheLinesOfItsForm)
{
    const EmbankmentCase& c = GetParam();
    // All dimensions and loads get the same values whatever the form, so the differences in the
    // expected lines come from Morido alone. N = 1.5 appears in the slope line of form 2, while Q1
    // to Q3 = 5, 6.5 and 10 appear in the load row of form 3.
    CInpMorido& m = *Globals().InpMorido;
    m.Morido = c.Morido;
    m.N = 1.5;
    m.X1 = 1.25;
    m.X2 = 3;
    m.Ho = 2;
    m.Q1 = 5;
    m.Q2 = 6.5;
    m.Q3 = 10;
    LineUseCheck check;
    bool answer = false;
    const std::string text = Run(WriteJyoken1, answer);
    ASSERT_TRUE(answer);
    check.ExpectMatchesFormatFile();
    EXPECT_EQ(check.Lines("設計条件_盛土"), c.Lines);
    EXPECT_NE(text.find(c.Shows), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Embankment,
    ::testing::Values(EmbankmentCase{1, {1, 3, 5, 6, 7, 8, 9, 10, 11, 12}, "盛土の形状：水平"},
                      EmbankmentCase{2, {1, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "法勾配　１：     1.5"},
                      // A form outside 1 to 3 that is not above 2 takes the slope line.
                      EmbankmentCase{0, {1, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "法勾配　１：     1.5"},
                      EmbankmentCase{3,
                                     {1, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27},
                                     "│       5.0  │       6.5  │      10.0  │"}));

TEST_F(ConditionsChapter, ZeroDivisorOfTheAllowableEccentricityWritesNothing)
{
    // Ne divides the base width, so zero leaves no eccentricity to print. The answer starts as
    // true, so EXPECT_FALSE holds only if the run really reports the failure, and the empty text
    // shows that no partial chapter is left behind.
    Globals().InpJyoken->Ne = 0;
    bool answer = true;
    const std::string text = Run(WriteJyoken1, answer);
    EXPECT_FALSE(answer);
    EXPECT_EQ(text, "");
}

TEST_F(ConditionsChapter, FailedFigureLeavesAnEmptyFigureLine)
{
    // A wall without any width cannot be drawn.
    CInpKeijyo& k = *Globals().InpKeijyo;
    // All four widths have to go, since the default ones add up to 3 m. Unlike the zero divisor, a
    // figure that cannot be drawn does not fail the chapter: the answer stays true and a figure
    // line with number 000 takes its place.
    k.B1 = k.B2 = k.B3 = k.B4 = 0;
    bool answer = false;
    const std::string text = Run(WriteJyoken1, answer);
    EXPECT_TRUE(answer);
    EXPECT_NE(text.find("\r\n            ?FG;000;000;\r\n"), std::string::npos) << text;
}

TEST_F(ConditionsChapter, LongTitleIsCutAtItsFieldAndEmptyTitlePrintsBlanks)
{
    // Ninety characters exceed the 80-column title field by ten. Finding 80 of them directly
    // before the line end, and no run of 81, proves the cut. The empty title below must fill the
    // same field with 80 blanks and does not fall back to the (未定義) of the default input.
    Globals().InpJyoken->Title = std::string(90, 'A');
    bool answer = false;
    std::string text = Run(WriteJyoken1, answer);
    ASSERT_TRUE(answer);
    EXPECT_NE(text.find("件名：" + std::string(80, 'A') + "\r\n"), std::string::npos);
    EXPECT_EQ(text.find(std::string(81, 'A')), std::string::npos);
    Globals().InpJyoken->Title = "";
    text = Run(WriteJyoken1, answer);
    EXPECT_NE(text.find("件名：" + std::string(80, ' ') + "\r\n"), std::string::npos);
}

// Change is a function and not a set of values because the parameters are built when the tests are
// registered, long before SetUp resets the globals. Calling it in the test body applies the input
// after that reset. An empty Lines means that section Key must not be printed at all.
struct GroundCase {
    const char* Name;
    std::function<void()> Change;
    const char* Key;
    std::vector<long> Lines;
    std::vector<const char*> Shows;
};

class GroundConditions : public ConditionsChapter, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundConditions, PrintsTheLinesOfTheInput)
{
    const GroundCase& c = GetParam();
    c.Change();
    LineUseCheck check;
    bool answer = false;
    const std::string text = Run(WriteJyoken2, answer);
    ASSERT_TRUE(answer) << text;
    check.ExpectMatchesFormatFile();
    // Lines() keeps repeats and print order, so a row template used for several loads is listed
    // once per use.
    EXPECT_EQ(check.Lines(c.Key), c.Lines);
    for (const char* shown : c.Shows)
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, GroundConditions,
    ::testing::Values(
        GroundCase{"PassiveNotCounted", [] {}, "設計条件_受働抵抗", {1, 2}, {"受働抵抗は考慮しない"}},
        GroundCase{"PassiveCounted", [] { Globals().InpJyoken->IsPp = 2; Globals().InpJyoken->D = 0.75; },
                   "設計条件_受働抵抗", {1, 3, 4}, {"深さ Ｄ ＝    0.75 m"}},
        GroundCase{"StandardWallFriction", [] { Globals().InpZairyo->Fai = 35; }, "設計条件_適用土圧公式",
                   {1, 2, 3, 4, 5, 6, 7, 8, 9},
                   // 2/3 × 35 = 23.333... and 1/2 × 35 = 17.5, handed over unrounded.
                   {"δ ＝ 2/3・φ  │  23.33 度", "δ ＝ 1/2・φ  │  17.50 度"}},
        GroundCase{"GivenWallFriction",
                   [] {
                       CInpSpMethod& m = *Globals().InpSpMethod;
                       m.DeltaSW = 2;
                       m.Delta1 = 12.5;
                       m.Delta2 = 7.25;
                   },
                   "設計条件_適用土圧公式", {1, 10, 11, 12, 13, 14, 15, 16, 17, 18},
                   {"│　常　　時　│   12.50 度 │", "│　地 震 時　│    7.25 度 │"}},
        GroundCase{"GivenDistribution", [] { Globals().InpSpMethod->Method = 2; }, "設計条件_適用土圧公式",
                   {1, 20}, {"土圧は、入力した土圧分布"}},
        GroundCase{"NoExternalLoads", [] {}, "設計条件_その他外力", {}, {}},
        GroundCase{"OneExternalLoad",
                   [] { Globals().InpSonota->Gairyoku.Add("ABCD", -999.99, 12.5, -99.99, 1.5, 1); },
                   "設計条件_その他外力", {1, 3, 4, 5, 6, 7, 8, 10},
                   // Four single-byte characters get four leading blanks.
                   {"│ 1│    ABCD                │ -999.99│   12.50│  -99.99│    1.50│  地 震 時  │"}},
        GroundCase{"ThreeExternalLoads",
                   [] {
                       colInpSonota& g = Globals().InpSonota->Gairyoku;
                       g.Add("土圧", 1, 2, 3, 4, 0);
                       g.Add("ABCDEFGHIJK", 1, 2, 3, 4, 2);
                       g.Add("１２３４５６７８９０１２", 1, 2, 3, 4, 7);
                   },
                   "設計条件_その他外力", {1, 3, 4, 5, 6, 7, 8, 9, 8, 9, 8, 10},
                   {"│ 1│    土圧                │", "│ 2│ABCDEFGHIJK             │",
                    "│  常    時  │", "│常時･地震時 │",
                    // 24 bytes fill the name field; an unknown Tekiyou shows blanks.
                    "│ 3│１２３４５６７８９０１２│    1.00│    2.00│    3.00│    4.00│            │"}},
        GroundCase{"GivenBearingCapacity", [] {}, "設計条件_許容支持力度(1)", {1, 2, 3, 4, 5, 6, 7, 8},
                   {"200 kN/m?SU2?S0"}}),
    [](const ::testing::TestParamInfo<GroundCase>& info) { return info.param.Name; });

TEST_F(ConditionsChapter, FormulaBearingCapacityOpensAPageWithTheEightValues)
{
    CInpQa& qa = *Globals().InpQa;
    // Siji = 2 selects the formula section in place of the given capacities. That section prints
    // calculated results, so CalcMain has to run after the inputs are set and before the chapter
    // is written.
    qa.Siji = 2;
    qa.C = 10;
    qa.Fai = 30;
    qa.G1 = 18;
    qa.G2 = 17.5;
    qa.Df = 1.2;
    CalcFailure failure;
    ASSERT_TRUE(CalcMain(&failure)) << failure.Reason;
    LineUseCheck check;
    bool answer = false;
    const std::string text = Run(WriteJyoken2, answer);
    ASSERT_TRUE(answer);
    check.ExpectMatchesFormatFile();
    // The formula section opens its own page, whereas the section with given capacities continues
    // the page of the seismic coefficient and starts with a plain line end.
    EXPECT_EQ(text.front(), '\x0C');
    EXPECT_EQ(check.Lines("設計条件_許容支持力度(2)"),
              (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                 24, 25, 26, 27, 28}));
    const CQa& r = *Globals().ResQa;
    // The width is the default base, 0 + 1 + 1 + 1 = 3 m; these small whole numbers are exact in
    // floating point, so EXPECT_EQ is enough.
    EXPECT_EQ(r.B, 3);
    EXPECT_NE(text.find("  10.0"), std::string::npos);
    EXPECT_NE(text.find("17.50×  1.20"), std::string::npos) << text;
}

TEST_F(ConditionsChapter, FormulaBearingCapacityWithoutItsResultFails)
{
    // Same selection as in the test above but without CalcMain, so the result the section needs is
    // absent and the half must fail without output.
    Globals().InpQa->Siji = 2;
    bool answer = true;
    const std::string text = Run(WriteJyoken2, answer);
    EXPECT_FALSE(answer);
    EXPECT_EQ(text, "");
}

TEST_F(ConditionsChapter, ElevenExternalLoadsWriteNothing)
{
    // One load too many rejects the whole half: the table is not cut short, and even the sections
    // that do not depend on the loads are not written.
    for (int i = 0; i < 11; ++i)
        Globals().InpSonota->Gairyoku.Add("X", 1, 1, 1, 1, 0);
    bool answer = true;
    const std::string text = Run(WriteJyoken2, answer);
    EXPECT_FALSE(answer);
    EXPECT_EQ(text, "");
}

TEST(OtherLoadRows, CentreNamesAndNameTheConditions)
{
    // The rows are built directly from a local collection, without globals or a print file. The
    // expected blanks are half of what the name leaves free of 12 columns, counted in CP932 bytes:
    // ABCD and 土圧 both take 4, giving (12 − 4) / 2 = 4 blanks, while 11 bytes leave 1, which
    // halves to 0.
    colInpSonota loads;
    loads.Add("ABCD", 0, 0, 0, 0, 0);
    loads.Add("ABCDEFGHIJK", 0, 0, 0, 0, 1);
    loads.Add("ABCDEFGHIJKL", 0, 0, 0, 0, 2);
    // A condition code outside 0 to 2 gives an empty text here; the blanks seen in the printed
    // table are added when the cell is filled.
    loads.Add("土圧", 0, 0, 0, 0, -1);
    const std::vector<OtherLoadRow> rows = OtherLoadRows(loads);
    // This has to be an ASSERT, because the lines below index the rows and must not run on a
    // shorter vector.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Name, "    ABCD");
    EXPECT_EQ(rows[1].Name, "ABCDEFGHIJK");
    EXPECT_EQ(rows[2].Name, "ABCDEFGHIJKL");
    EXPECT_EQ(rows[3].Name, "    土圧");
    EXPECT_EQ(rows[0].Application, "  常    時");
    EXPECT_EQ(rows[1].Application, "  地 震 時");
    EXPECT_EQ(rows[2].Application, "常時･地震時");
    EXPECT_EQ(rows[3].Application, "");
}

} // namespace
} // namespace kelpo
