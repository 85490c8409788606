// 結果一覧: golden print files of the example walls, the sections that apply, the
// page break before the toe-slab section, and the verdict marks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/stability/antei.h"
#include "calc/stability/stem.h"
#include "calc/stability/stem.h"
#include "calc/stability/stress.h"
#include "model/cp932.h"
#include "model/globals.h"
#include "report/chapter_entries.h"
#include "report/report_state.h"
#include "tests/report/chapter_line_check.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

using test::LineUseCheck;

class SummaryGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(SummaryGolden, MatchesTheReviewedPrintFile)
{
    const std::string wall = GetParam();
    test::LoadAndCalculate(wall);
    test::ReportRun run;
    LineUseCheck check;
    bool answer = false;
    const std::string text = test::RunEntry(WriteIchiran, answer);
    EXPECT_TRUE(answer);
    check.ExpectMatchesFormatFile();
    test::ExpectGolden(text, wall + "/WriteIchiran.txt");
}

INSTANTIATE_TEST_SUITE_P(ExampleWalls, SummaryGolden,
                         ::testing::Values("key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"));

// Counts the lines of a print text: every line end, and the page breaks.
struct PrintCount {
    long LineEnds = 0;
    long FormFeeds = 0;
};

PrintCount CountPrint(const std::string& text)
{
    PrintCount c;
    for (std::size_t i = 0; i < text.size(); ++i) {
        c.LineEnds += text[i] == '\n';
        c.FormFeeds += text[i] == '\x0C';
    }
    return c;
}

// A wall changed from an example and calculated again.
class SummaryCases : public ::testing::Test {
protected:
    void Load(const std::string& wall) { test::LoadAndCalculate(wall); }
    void Recalculate()
    {
        CalcFailure failure;
        ASSERT_TRUE(CalcMain(&failure)) << failure.Step << " " << failure.Reason;
    }
    std::string Write(bool expected = true)
    {
        bool answer = !expected;
        const std::string text = test::RunEntry(WriteIchiran, answer);
        EXPECT_EQ(answer, expected);
        return text;
    }
    test::ReportRun run_;
};

struct SectionPlan {
    const char* Name;
    const char* Wall;
    std::function<void()> Change;
    long AnteiCount;
    long TateCount;
    std::vector<std::string> Sections;
    long LineEnds;  // every fixed, filled and blank line
    long FormFeeds; // only before the toe-slab section, when it does not fit
};

class SummarySections : public SummaryCases, public ::testing::WithParamInterface<SectionPlan> {};

TEST_P(SummarySections, WritesTheSectionsThatApply)
{
    const SectionPlan& p = GetParam();
    Load(p.Wall);
    p.Change();
    Recalculate();
    ASSERT_EQ(Globals().AnteiCount, p.AnteiCount);
    ASSERT_EQ(Globals().TateCount, p.TateCount);
    LineUseCheck check;
    const std::string text = Write();
    check.ExpectMatchesFormatFile();
    EXPECT_EQ(check.Sections(), p.Sections);
    const PrintCount c = CountPrint(text);
    EXPECT_EQ(c.LineEnds, p.LineEnds);
    EXPECT_EQ(c.FormFeeds, p.FormFeeds);
    EXPECT_NE(text.front(), '\x0C');
}

void NoWaterNoSeismic()
{
    Globals().InpJyoken->Kh = 0;
    CInpKeijyo& k = *Globals().InpKeijyo;
    k.Hwf = k.Hwb = k.Hwfe = k.Hwbe = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Walls, SummarySections,
    ::testing::Values(
        // One case, no key, no base slab: section 1 alone with one row and no separator.
        SectionPlan{"OneCaseOnly", "key_toe_water_seismic",
                    [] {
                        NoWaterNoSeismic();
                        Globals().InpTokki->IsTokki = 0;
                        Globals().InpKeijyo->H1 = 0;
                    },
                    1, 1, {"結果一覧_安定計算"}, 12, 0},
        // One case, stem and toe slab: 12 + 10 lines, then 2 blank lines and 12 lines.
        SectionPlan{"ToeSlabFollowsOnThePage", "key_toe_water_seismic",
                    [] {
                        NoWaterNoSeismic();
                        Globals().InpTokki->IsTokki = 0;
                    },
                    1, 1, {"結果一覧_安定計算", "結果一覧_たて壁", "結果一覧_つま先版"}, 12 + 10 + 2 + 8, 0},
        // Four cases with key (and the note that sliding is checked again with it),
        // two stem cases and toe slab: 19 + 33 + 12 = 64 lines, so the toe-slab
        // section (16 lines) opens a page.
        SectionPlan{"ToeSlabOpensAPage", "key_toe_water_seismic", [] {}, 4, 2,
                    {"結果一覧_安定計算", "結果一覧_突起", "結果一覧_たて壁", "結果一覧_つま先版"}, 64 + 14, 1},
        // A key input of 2 read from a file is no key for the summary.
        SectionPlan{"KeyTwoIsNoKey", "key_toe_water_seismic", [] { Globals().InpTokki->IsTokki = 2; }, 4, 2,
                    {"結果一覧_安定計算", "結果一覧_たて壁", "結果一覧_つま先版"}, 18 + 12 + 2 + 14, 0},
        SectionPlan{"WithoutToeSlab", "given_pressure_loads", [] {}, 2, 2,
                    {"結果一覧_安定計算", "結果一覧_たて壁"}, 14 + 12, 0}),
    [](const ::testing::TestParamInfo<SectionPlan>& info) { return info.param.Name; });

TEST_F(SummaryCases, ReactionVerdictNeedsBothEdges)
{
    Load("given_pressure_loads");
    clsAntei& a = *Globals().ResAntei(1);
    a.HanteiP1 = true;
    a.HanteiP2 = false;
    const std::string text = Write();
    const std::size_t row = text.find(a.Title);
    ASSERT_NE(row, std::string::npos);
    const std::string line = text.substr(row, text.find("\r\n", row) - row);
    EXPECT_NE(line.find("≦"), std::string::npos) << line;
    EXPECT_NE(line.find("＞"), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 3), "OUT") << line;
}

// The overturning check compares nothing for a resultant on the heel side (it
// passes) or off the base (it fails): the column says where the resultant lies and
// holds no eccentricity, signed or not. An eccentricity past ea that the rounded
// margin passes reads "≒", with the note under the table.
TEST_F(SummaryCases, TheOverturningColumnSaysWhatTheVerdictDecides)
{
    struct Case {
        const char* Name;
        double E;
        double X1; // from the toe, with B = 4.0
        bool Passed;
        const char* Column;
        bool Note;
        const char* Absent; // a number the row must not print, or nullptr
    };
    const Case cases[] = {
        {"heel side", -0.125, 2.125, true, "│合力がかかと側 OK │", false, "0.125"},
        {"beyond the toe", 2.21, -0.21, false, "│合力が底版の外 OUT│", false, "2.210"},
        {"beyond the heel", -2.03, 4.03, false, "│合力が底版の外 OUT│", false, "2.030"},
        {"past ea by rounding", 0.669, 1.331, true, "│ 0.669≒ 0.667 OK │", true, nullptr},
        {"within ea", 0.5, 1.5, true, "│ 0.500≦ 0.667 OK │", false, nullptr},
        {"past ea", 0.7, 1.3, false, "│ 0.700＞ 0.667 OUT│", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load("given_pressure_loads");
        const test::ReportRun run; // a run of its own: loading the wall forgets the files of the last
        clsAntei& a = *Globals().ResAntei(1);
        a.B = 4.0;
        a.Ea = 4.0 / 6;
        a.E = c.E;
        a.X1 = c.X1;
        a.X2 = a.B - c.X1;
        a.HanteiFt = c.Passed;
        const std::string text = Write();
        EXPECT_NE(text.find(c.Column), std::string::npos) << text;
        if (c.Absent) {
            EXPECT_EQ(text.find(c.Absent), std::string::npos) << c.Absent << "\n" << text;
        }
        EXPECT_EQ(text.find("≒：ｅがｅaを超えるが") != std::string::npos, c.Note) << text;
    }
}

// The tension column holds ｜σct｜, so that "＞ σcat" with OUT reads true.
TEST_F(SummaryCases, TensionIsPrintedAsItsMagnitude)
{
    Load("given_pressure_loads");
    CStress& s = *Globals().ResTate(1)->Stress();
    s.Sct = -0.4567;
    s.HanteiSct = false;
    const std::string text = Write();
    EXPECT_NE(text.find("│   0.457＞  0.30 OUT"), std::string::npos) << text;
}

// The stress columns compare what the verdicts compare: the larger edge stress with
// σca, the tension of the other edge by its magnitude with σcat (or say that none
// arises), the shear stress by its magnitude; a pass by the tolerance reads "≒" with
// the note under the table. Each case sets the stem's forces (N/A, M/Z and S/A in
// N/mm²) and calculates its check again.
TEST_F(SummaryCases, TheStressColumnsSayWhatTheVerdictsCompare)
{
    struct Case {
        const char* Name;
        double A, Z, Tc;
        const char* Row; // the stem's normal row, from its first column
        bool Note;
    };
    const Case cases[] = {
        {"bent back, the front face stretched", 0.1, -0.3, 0.05, "│   0.400≦  5.50 OK │   0.200≦  0.30 OK │   0.050≦ 0.390 OK", false},
        {"both faces compressed", 0.1, -0.05, 0.05, "│   0.150≦  5.50 OK │  引張応力なし   OK │   0.050≦ 0.390 OK", false},
        {"no face compressed", -0.1, 0.05, 0.05, "│  圧縮応力なし   OK │   0.150≦  0.30 OK │   0.050≦ 0.390 OK", false},
        {"a negative shear force", 0.1, 0.3, -0.05, "│   0.400≦  5.50 OK │   0.200≦  0.30 OK │   0.050≦ 0.390 OK", false},
        {"a tension within the tolerance", 0, 0.3004, 0.05, "│   0.300≦  5.50 OK │   0.300≒  0.30 OK │   0.050≦ 0.390 OK", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load("given_pressure_loads");
        const test::ReportRun run; // a run of its own: loading the wall forgets the files of the last
        CStress& s = *Globals().ResTate(1)->Stress();
        ASSERT_DOUBLE_EQ(s.Sca, 5.5);
        ASSERT_DOUBLE_EQ(s.Scat, 0.3);
        s.N = c.A * s.B * s.h / 1e3;
        s.M = c.Z * s.h * s.h * s.B / 6 / 1e6;
        s.S = c.Tc * s.B * s.h / 1e3;
        s.Calc();
        const std::string text = Write();
        const std::size_t stem = text.find("たて壁の応力度照査");
        ASSERT_NE(stem, std::string::npos);
        const std::size_t row = text.find("常時", stem);
        ASSERT_NE(row, std::string::npos);
        const std::string line = text.substr(row, text.find("\r\n", row) - row);
        EXPECT_NE(line.find(c.Row), std::string::npos) << line;
        EXPECT_EQ(text.find("≒：許容値を超えるが") != std::string::npos, c.Note) << text;
    }
}

TEST_F(SummaryCases, MissingKeySectionStopsAfterTheStabilitySection)
{
    Load("key_toe_water_seismic");
    // A format file without the shear-key section.
    std::ifstream in(test::BuiltFormatFile(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string fmt = bytes.str();
    const std::string key = *Utf8ToCp932("結果一覧_突起\r\n");
    const std::size_t at = fmt.find(key);
    ASSERT_NE(at, std::string::npos);
    fmt.replace(at, key.size(), *Utf8ToCp932("結果一覧_使わない\r\n"));
    const std::string path = (std::filesystem::temp_directory_path() / "kelpo_summary_no_key.fmt").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << fmt;
    Globals().FormatFilePath = path;
    LineUseCheck check;
    const std::string text = Write(false);
    std::filesystem::remove(path);
    EXPECT_EQ(check.Sections(), std::vector<std::string>{"結果一覧_安定計算"});
    // The stability section ends with the note that sliding is checked again with the key.
    EXPECT_EQ(check.Lines("結果一覧_安定計算").back(), 13);
    EXPECT_EQ(CountPrint(text).LineEnds, 19);
}

TEST_F(SummaryCases, MissingResultFailsBeforeWriting)
{
    Load("key_toe_water_seismic");
    Globals().ResMaeStress(2) = nullptr;
    EXPECT_EQ(Write(false), "");
}

} // namespace
} // namespace kelpo
