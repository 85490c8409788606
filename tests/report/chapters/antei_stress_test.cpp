// The load summary with the stability checks, and the stem forces and stress
// checks: cases and page starts, the forms of the sliding and reaction checks,
// verdict marks, the operands of the sliding factor, load names, and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "calc/stability/antei.h"
#include "calc/stability/stem.h"
#include "report/chapter_entries.h"
#include "tests/report/chapters/stab_test_support.h"

namespace kelpo {
namespace {

constexpr const char* kSummary = "安定計算_外力集計";
constexpr const char* kSliding1 = "安定計算_滑動照査(1)";
constexpr const char* kSliding2 = "安定計算_滑動照査(2)";
constexpr const char* kReaction = "安定計算_地盤反力度";
constexpr const char* kStem1 = "たて壁_応力度(1)";
constexpr const char* kStem3 = "たて壁_応力度(3)";

std::vector<double> Numbers(const std::string& line)
{
    static const std::regex number(R"(-?\d+\.\d+)");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

TEST(AntAntei, TheSlidingFormulaGivesThePrintedFactor)
{
    // The factor is (c·Bx + ΣV·μ [+ 0.5·Pp]) / |ΣH|: the printed operands must give
    // the printed factor (not the full base width, not a signed horizontal sum).
    for (const char* wall : {"key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"}) {
        SCOPED_TRACE(wall);
        test::LoadAndCalculate(wall);
        const test::EntryRun run = test::RunRecorded(WriteAntAntei);
        ASSERT_TRUE(run.Answer);
        const std::vector<std::string> lines = test::PrintLines(run.Text);
        long checked = 0;
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            if (lines[i].find("Fs = ─") == std::string::npos)
                continue;
            const std::vector<double> num = Numbers(lines[i - 1]);
            const std::vector<double> bar = Numbers(lines[i]);
            const std::vector<double> den = Numbers(lines[i + 1]);
            ASSERT_TRUE(num.size() == 4 || num.size() == 6) << lines[i - 1];
            ASSERT_EQ(bar.size(), 2u) << lines[i];
            ASSERT_EQ(den.size(), 1u) << lines[i + 1];
            EXPECT_GT(den[0], 0.0) << "|ΣH| is printed without its sign";
            double resisting = num[0] * num[1] + num[2] * num[3];
            if (num.size() == 6)
                resisting += num[4] * num[5];
            EXPECT_NEAR(resisting / den[0], bar[0], 0.006) << lines[i - 1] << "\n" << lines[i] << "\n" << lines[i + 1];
            ++checked;
        }
        EXPECT_EQ(checked, Globals().AnteiCount);
    }
}

TEST(AntAntei, SlidingPrintsTheReactionWidthAndTheMagnitudeOfH)
{
    test::LoadAndCalculate("given_pressure_loads");
    clsAntei& a = *Globals().ResAntei[1];
    ASSERT_EQ(a.Keijyo, 1); // a triangle: the reaction is narrower than the base
    ASSERT_GT(std::fabs(a.B - a.Bx), 0.01);
    a.h = -a.h; // a horizontal sum toward the backfill
    const test::EntryRun run = test::RunRecorded(WriteAntAntei);
    ASSERT_TRUE(run.Answer);
    const std::vector<std::string> lines = test::PrintLines(run.Text);
    std::size_t bar = 0;
    while (bar < lines.size() && lines[bar].find("Fs = ─") == std::string::npos)
        ++bar;
    ASSERT_LT(bar + 1, lines.size());
    EXPECT_NEAR(Numbers(lines[bar - 1])[3], a.Bx, 0.0005);
    EXPECT_NEAR(Numbers(lines[bar + 1])[0], std::fabs(a.h), 0.005);
}

TEST(AntAntei, CasesTitlesAndPageStarts)
{
    struct Case {
        const char* Wall;
        double Kh;
        long Cases;
    };
    const Case cases[] = {{"given_pressure_loads", 0.0, 1}, {"given_pressure_loads", 0.2, 2}, {"key_toe_water_seismic", 0.15, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Wall) + " " + std::to_string(c.Kh));
        test::CalculateChanged(c.Wall, [&](ProgramRecord& g) { g.InpJyoken->Kh = c.Kh; });
        ASSERT_EQ(Globals().AnteiCount, c.Cases);
        const test::EntryRun run = test::RunRecorded(WriteAntAntei);
        ASSERT_TRUE(run.Answer);
        EXPECT_EQ(static_cast<long>(run.Pages().size()) - 1, c.Cases); // every case on a new page
        EXPECT_EQ(run.Count(kSummary, 1), 1);
        EXPECT_EQ(run.Count(kSummary, 2), c.Cases > 1 ? c.Cases : 0);
        EXPECT_EQ(run.Count(kSummary, 11), c.Cases);
        long items = 0;
        for (long k = 1; k <= c.Cases; ++k) {
            const clsAntei& a = *Globals().ResAntei[static_cast<int>(k)];
            items += a.Kajyu.Count();
            const std::string page = run.Pages()[static_cast<std::size_t>(k)];
            if (c.Cases > 1) {
                EXPECT_NE(page.find(a.Title), std::string::npos) << a.Title;
            }
        }
        EXPECT_EQ(run.Count(kSummary, 8), items);
        EXPECT_EQ(run.Count(kSummary, 9), items - c.Cases); // separators between the items of each case
        EXPECT_FALSE(run.AnyOverflow());
    }
}

TEST(AntAntei, SlidingFormByPassiveResistance)
{
    struct Case {
        long IsPp;
        const char* Key;
    };
    for (const Case& c : {Case{1, kSliding1}, Case{2, kSliding2}, Case{3, kSliding2}}) {
        SCOPED_TRACE(c.IsPp);
        test::LoadAndCalculate("given_pressure_loads");
        Globals().InpJyoken->IsPp = c.IsPp;
        const test::EntryRun run = test::RunRecorded(WriteAntAntei);
        ASSERT_TRUE(run.Answer);
        EXPECT_EQ(run.LinesOf(c.Key).size(), c.Key == kSliding1 ? 4u * 2 : 7u * 2);
    }
}

TEST(AntAntei, ReactionFormByShape)
{
    struct Case {
        long Keijyo;
        std::vector<long> Lines;
    };
    // Each reaction faces the allowable value on its own line: 19 at the toe, 20 at
    // the heel.
    const Case cases[] = {
        {0, {1, 2, 3, 4, 19, 20, 15, 16, 17}},
        {1, {1, 5, 6, 7, 19, 8, 9, 15, 16, 17}},
        {2, {1, 10, 11, 12, 13, 20, 14, 15, 16, 17}},
        {7, {1, 10, 11, 12, 13, 20, 14, 15, 16, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keijyo);
        test::CalculateChanged("given_pressure_loads", [](ProgramRecord& g) { g.InpJyoken->Kh = 0.0; });
        Globals().ResAntei[1]->Keijyo = c.Keijyo;
        const test::EntryRun run = test::RunRecorded(WriteAntAntei);
        ASSERT_TRUE(run.Answer);
        EXPECT_EQ(run.LinesOf(kReaction), c.Lines);
    }
}

TEST(AntAntei, AResultantOffTheBasePrintsNoReactionFormula)
{
    // At or beyond an edge of the base the calculation makes no reaction (0 at both
    // edges, both checks failed): a trapezoid formula would give reactions never
    // made, so the section says why there is none.
    for (const double e : {0.5, 0.6, -0.5}) {
        SCOPED_TRACE(e);
        test::CalculateChanged("given_pressure_loads", [](ProgramRecord& g) { g.InpJyoken->Kh = 0.0; });
        clsAntei& a = *Globals().ResAntei[1];
        a.Keijyo = 0;
        a.E = e * a.B;
        a.p1 = a.p2 = 0;
        a.HanteiP1 = a.HanteiP2 = false;
        const test::EntryRun run = test::RunRecorded(WriteAntAntei);
        ASSERT_TRUE(run.Answer);
        EXPECT_EQ(run.LinesOf(kReaction), (std::vector<long>{1, 18, 15, 16, 17}));
        const std::string line = test::LineWith(run.Text, "底版の外");
        EXPECT_NE(line.find("OUT"), std::string::npos) << line;
        EXPECT_EQ(run.Text.find("p1, p2 ="), std::string::npos);
    }
    // Just inside the edge the trapezoid form stays.
    test::CalculateChanged("given_pressure_loads", [](ProgramRecord& g) { g.InpJyoken->Kh = 0.0; });
    clsAntei& a = *Globals().ResAntei[1];
    a.Keijyo = 0;
    a.E = 0.499 * a.B;
    const test::EntryRun run = test::RunRecorded(WriteAntAntei);
    ASSERT_TRUE(run.Answer);
    EXPECT_EQ(run.LinesOf(kReaction), (std::vector<long>{1, 2, 3, 4, 19, 20, 15, 16, 17}));
}

TEST(AntAntei, NoHorizontalForceSaysSoInsteadOfAFractionByZero)
{
    // Below 0.01 kN/m of horizontal sum the factor is taken as 99.99: a fraction
    // over 0.00 could not be redone, so one line says why the wall does not slide.
    struct Case {
        const char* Wall;
        const char* Key;
        std::vector<long> Lines;
    };
    const Case cases[] = {
        {"given_pressure_loads", kSliding1, {1, 5}},
        // The first of its two normal cases; the second keeps its fraction. The wall
        // has a shear key: each check ends with the line that names the key's check.
        {"key_toe_water_seismic", kSliding2, {1, 2, 3, 4, 8, 9, 1, 2, 3, 4, 5, 6, 7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Wall);
        test::CalculateChanged(c.Wall, [](ProgramRecord& g) { g.InpJyoken->Kh = 0.0; });
        clsAntei& a = *Globals().ResAntei[1];
        a.h = 0.004;
        a.Fk = 99.99;
        a.HanteiFk = true;
        const test::EntryRun run = test::RunRecorded(WriteAntAntei);
        ASSERT_TRUE(run.Answer);
        const std::vector<long> lines = run.LinesOf(c.Key);
        ASSERT_GE(lines.size(), c.Lines.size());
        EXPECT_EQ(std::vector<long>(lines.begin(), lines.begin() + static_cast<long>(c.Lines.size())), c.Lines);
        const std::string line = test::LineWith(run.Text, "滑動しない");
        EXPECT_NE(line.find("99.99"), std::string::npos) << line;
        EXPECT_NE(line.find("OK"), std::string::npos) << line;
    }
    // At the threshold the fraction stands.
    test::CalculateChanged("given_pressure_loads", [](ProgramRecord& g) { g.InpJyoken->Kh = 0.0; });
    Globals().ResAntei[1]->h = kSlidingForce;
    const test::EntryRun run = test::RunRecorded(WriteAntAntei);
    ASSERT_TRUE(run.Answer);
    EXPECT_EQ(run.LinesOf(kSliding1), (std::vector<long>{1, 2, 3, 4}));
}

TEST(AntAntei, VerdictMarksFollowTheFlagsAlone)
{
    test::CalculateChanged("given_pressure_loads", [](ProgramRecord& g) { g.InpJyoken->Kh = 0.0; });
    clsAntei& a = *Globals().ResAntei[1];
    a.Keijyo = 0;
    a.HanteiFt = true;
    a.HanteiFk = false; // whatever the numbers say
    a.HanteiP1 = true;
    a.HanteiP2 = false;
    const test::EntryRun run = test::RunRecorded(WriteAntAntei);
    ASSERT_TRUE(run.Answer);
    // e lies past ea, so a passing flag is a pass by the rounded margin ea / e: the
    // check prints that comparison with the flag's verdict.
    ASSERT_GT(a.E, a.Ea);
    const std::string e = test::LineWith(run.Text, "ea / ｜e｜");
    EXPECT_NE(e.find("≧"), std::string::npos) << e;
    EXPECT_NE(e.find("OK"), std::string::npos) << e;
    const std::string fs = test::LineWith(run.Text, "Fa =");
    EXPECT_NE(fs.find("＜"), std::string::npos) << fs;
    EXPECT_NE(fs.find("OUT"), std::string::npos) << fs;
    const std::string p1 = test::LineWith(run.Text, "   p1 = ");
    EXPECT_NE(p1.find("≦"), std::string::npos) << p1;
    EXPECT_EQ(p1.find("OUT"), std::string::npos) << p1;
    const std::string p2 = test::LineWith(run.Text, "   p2 = ");
    EXPECT_NE(p2.find("＞"), std::string::npos) << p2;
    EXPECT_NE(p2.find("OUT"), std::string::npos) << p2;
}

TEST(AntAntei, LoadNamesArePrintedWhole)
{
    // Names of up to 24 cp932 bytes (12 double-byte characters), even or odd.
    const std::string full = "あいうえおかきくけこさし";    // 24 bytes
    const std::string odd = "Xあいうえおかきくけこさ";      // 23 bytes
    test::CalculateChanged("given_pressure_loads", [&](ProgramRecord& g) {
        g.InpSonota->Gairyoku.Add(full, 1.0, 2.0, 0.5, 1.0, 2);
        g.InpSonota->Gairyoku.Add(odd, 1.0, 2.0, 0.5, 1.0, 2);
    });
    for (auto entry : {WriteAntAntei, WriteTateStress}) {
        const test::EntryRun run = test::RunRecorded(entry);
        ASSERT_TRUE(run.Answer);
        for (const std::string& name : {full, odd}) {
            const std::string line = test::LineWith(run.Text, name);
            ASSERT_FALSE(line.empty()) << name;
            // The four forces follow the whole name on its row.
            EXPECT_EQ(Numbers(line.substr(line.find(name) + name.size())).size(), 4u) << line;
        }
    }
}

TEST(AntAntei, ACaseWithoutItemsPrintsItsHeaderAndSums)
{
    test::CalculateChanged("given_pressure_loads", [](ProgramRecord& g) { g.InpJyoken->Kh = 0.0; });
    Globals().ResAntei[1]->Kajyu.Clear();
    const test::EntryRun run = test::RunRecorded(WriteAntAntei);
    ASSERT_TRUE(run.Answer);
    EXPECT_EQ(run.LinesOf(kSummary), (std::vector<long>{1, 3, 4, 5, 6, 7, 10, 11, 12}));
}

TEST(AntAntei, ASeismicFailureKeepsTheNormalCases)
{
    test::LoadAndCalculate("key_toe_water_seismic");
    ASSERT_EQ(Globals().AnteiCount, 4);
    Globals().ResAntei[3] = nullptr; // the first seismic case
    test::EntryRun run = test::RunRecorded(WriteAntAntei);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Count(kSummary, 11), 2);
    EXPECT_EQ(run.Text.find("地震時"), std::string::npos);

    // 21 load items in a seismic case: the same.
    test::LoadAndCalculate("key_toe_water_seismic");
    colAnteiKajyu& items = Globals().ResAntei[4]->Kajyu;
    while (items.Count() < 21)
        items.Add("x", 0, 0, 0, 0);
    run = test::RunRecorded(WriteAntAntei);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Count(kSummary, 11), 3);

    // A failure in a normal case: nothing of the module.
    test::LoadAndCalculate("key_toe_water_seismic");
    Globals().ResAntei[2]->Ea = 0.0;
    run = test::RunRecorded(WriteAntAntei);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Text, "");

    // Twenty items print.
    test::LoadAndCalculate("key_toe_water_seismic");
    colAnteiKajyu& twenty = Globals().ResAntei[1]->Kajyu;
    while (twenty.Count() < 20)
        twenty.Add("x", 0, 0, 0, 0);
    run = test::RunRecorded(WriteAntAntei);
    EXPECT_TRUE(run.Answer);
}

TEST(TateStress, CasesAndPageStarts)
{
    for (double kh : {0.0, 0.15}) {
        SCOPED_TRACE(kh);
        test::CalculateChanged("key_toe_water_seismic", [&](ProgramRecord& g) { g.InpJyoken->Kh = kh; });
        const long cases = Globals().TateCount;
        ASSERT_EQ(cases, kh > 0 ? 2 : 1);
        const test::EntryRun run = test::RunRecorded(WriteTateStress);
        ASSERT_TRUE(run.Answer);
        EXPECT_EQ(static_cast<long>(run.Pages().size()) - 1, cases);
        EXPECT_EQ(run.Count(kStem1, 1), 1);
        EXPECT_EQ(run.Count(kStem1, 2), cases > 1 ? 2 : 0);
        EXPECT_EQ(run.Count(kStem3, 10), cases);
        if (cases == 2) {
            EXPECT_NE(run.Pages()[1].find("常時"), std::string::npos);
            EXPECT_NE(run.Pages()[2].find("地震時"), std::string::npos);
        }
        // The section depth B × 1000 twice on line 4.
        const double depth = Globals().ResTate[1]->B * 1000;
        const std::string d = std::to_string(static_cast<long>(std::lround(depth)));
        const std::vector<std::string> lines = test::PrintLines(run.Text);
        std::size_t bar = 0;
        while (bar + 1 < lines.size() && lines[bar].find("σ = ─") == std::string::npos)
            ++bar;
        ASSERT_LT(bar + 1, lines.size());
        const std::string below = lines[bar + 1];
        EXPECT_NE(below.find(d), below.rfind(d)) << below;
        EXPECT_FALSE(run.AnyOverflow());
    }
}

TEST(TateStress, EachVerdictFollowsItsOwnFlag)
{
    test::CalculateChanged("key_toe_water_seismic", [](ProgramRecord& g) { g.InpJyoken->Kh = 0.0; });
    Globals().ResTate[1]->Stress()->HanteiSct = false;
    const test::EntryRun run = test::RunRecorded(WriteTateStress);
    ASSERT_TRUE(run.Answer);
    const std::string sc = test::LineWith(run.Text, "σca");
    const std::string sct = test::LineWith(run.Text, "σcat");
    const std::string tc = test::LineWith(run.Text, "τca");
    EXPECT_NE(sc.find("≦"), std::string::npos) << sc;
    EXPECT_NE(sct.find("＞"), std::string::npos) << sct;
    EXPECT_NE(sct.find("OUT"), std::string::npos) << sct;
    EXPECT_NE(tc.find("OK"), std::string::npos) << tc;
}

TEST(TateStress, ASeismicFailureKeepsTheNormalCase)
{
    test::LoadAndCalculate("key_toe_water_seismic");
    ASSERT_EQ(Globals().TateCount, 2);
    Globals().ResTate[2] = nullptr;
    test::EntryRun run = test::RunRecorded(WriteTateStress);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Count(kStem3, 10), 1);
    EXPECT_EQ(run.Text.find("地震時"), std::string::npos);

    // The normal case without its stress check: nothing.
    test::LoadAndCalculate("key_toe_water_seismic");
    Globals().ResTate[1] = std::make_shared<CTate>();
    run = test::RunRecorded(WriteTateStress);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Text, "");

    // 21 load items.
    test::LoadAndCalculate("key_toe_water_seismic");
    colAnteiKajyu& items = Globals().ResTate[1]->Kajyu;
    while (items.Count() < 21)
        items.Add("x", 0, 0, 0, 0);
    run = test::RunRecorded(WriteTateStress);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Text, "");
}

} // namespace
} // namespace kelpo
