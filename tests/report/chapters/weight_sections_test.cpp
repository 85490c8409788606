// The weight sections of the stability and stem chapters: the choice of sections
// by front soil and seismic coefficient, rows by part type, the paged weight
// table, and the failures that end the entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/stability/weights.h"
#include "report/chapter_entries.h"
#include "report/chapters/weight_rows.h"
#include "report/report_state.h"
#include "tests/report/chapters/stab_test_support.h"

namespace kelpo {
namespace {

constexpr const char* kWall = "key_toe_water_seismic"; // front soil over the toe, Kh 0.15
constexpr const char* kW1 = "安定計算_重量(1)";
constexpr const char* kW2 = "安定計算_重量(2)";
constexpr const char* kT1 = "たて壁_重量(1)";
constexpr const char* kT2 = "たて壁_重量(2)";

void CalculateWith(double hs, double kh)
{
    test::CalculateChanged(kWall, [&](ProgramRecord& g) {
        g.InpKeijyo->Hs = hs;
        g.InpJyoken->Kh = kh;
    });
}

// Adds n copies of the first part in front of the two total rows.
void AddParts(colWeightItem& items, long n)
{
    for (long i = 0; i < n; ++i)
        items.Add(std::make_shared<clsWeightItem>(*items.Item(1)), items.Count() - 1, true);
}

TEST(AntWeight, SectionsChosenByFrontSoilAndSeismicCoefficient)
{
    struct Case {
        const char* Name;
        double Hs;
        double Kh;
        bool First;      // section (1) written
        bool Second;     // section (2) written
        bool Line3In1;   // "常時" in section (1)
        long PageStarts; // form feeds
    };
    const Case cases[] = {
        {"front soil, seismic", 1.4, 0.15, true, true, true, 3},
        {"front soil, Kh 0.001", 1.4, 0.001, true, false, false, 1},
        {"front soil exactly 0.001, Kh 0.001", 0.001, 0.001, true, false, false, 0},
        {"no front soil, Kh 0.001", 0.0, 0.001, false, true, false, 0},
        {"no front soil, Kh 0", 0.0, 0.0, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CalculateWith(c.Hs, c.Kh);
        const test::EntryRun run = test::RunRecorded(WriteAntWeight);
        EXPECT_TRUE(run.Answer);
        const std::vector<long> one = run.LinesOf(kW1);
        const std::vector<long> two = run.LinesOf(kW2);
        EXPECT_EQ(!one.empty(), c.First);
        EXPECT_EQ(!two.empty(), c.Second);
        if (c.First) {
            EXPECT_EQ(run.Count(kW1, 3), c.Line3In1 ? 1 : 0);
        }
        if (c.First && c.Second) { // (2) after (1): a new page with lines 3 and 4
            EXPECT_EQ(std::vector<long>(two.begin(), two.begin() + 2), (std::vector<long>{3, 4}));
        }
        if (!c.First && c.Second) { // (2) alone opens the chapter: lines 1, 2 and 4
            EXPECT_EQ(std::vector<long>(two.begin(), two.begin() + 3), (std::vector<long>{1, 2, 4}));
        }
        EXPECT_EQ(static_cast<long>(run.Pages().size()) - 1, c.PageStarts);
        EXPECT_NE(run.Text[0], kFormFeed); // the section opens its chapter's file
        EXPECT_FALSE(run.AnyOverflow());
    }
}

TEST(AntWeight, RowsFollowThePartTypesAndTheSoilHasItsOwnPage)
{
    CalculateWith(1.4, 0.0);
    const colWeightItem& body = Globals().ResWc[1]->Weight;
    const colWeightItem& soil = Globals().ResWsf[1]->Weight;
    ASSERT_GT(soil.Count(), 2);
    const test::EntryRun run = test::RunRecorded(WriteAntWeight);
    ASSERT_TRUE(run.Answer);
    std::vector<long> rows;
    for (long k : run.LinesOf(kW1))
        if (k == 12 || k == 13 || k == 22 || k == 23)
            rows.push_back(k);
    std::vector<long> expected;
    for (long i = 1; i <= body.Count() - 2; ++i)
        expected.push_back(body.Item(i)->SectType == 1 ? 12 : 13);
    // The soil's volumes are held to two decimals: rows and totals of their own.
    for (long i = 1; i <= soil.Count() - 2; ++i)
        expected.push_back(soil.Item(i)->SectType == 1 ? 22 : 23);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(run.Count(kW1, 5), 1);
    EXPECT_EQ(run.Count(kW1, 6), 1);
    EXPECT_EQ(run.Count(kW1, 16), 1); // totals of the body
    EXPECT_EQ(run.Count(kW1, 24), 1); // totals of the soil
    EXPECT_EQ(run.Count(kW1, 18), 2); // weight of both tables
    ASSERT_EQ(run.Pages().size(), 2u);
    EXPECT_NE(run.Pages()[1].find("前面土砂"), std::string::npos);

    // Without soil over the toe: neither caption nor soil page.
    CalculateWith(0.0, 0.0);
    const test::EntryRun bare = test::RunRecorded(WriteAntWeight);
    EXPECT_EQ(bare.Count(kW1, 5), 0);
    EXPECT_EQ(bare.Count(kW1, 6), 0);
    EXPECT_EQ(bare.Pages().size(), 1u);
}

TEST(AntWeight, NegativeUnitWeightPrintsItsMagnitudeAndTheSignedVolume)
{
    CalculateWith(0.0, 0.0);
    clsWeightItem& part = *Globals().ResWc[1]->Weight.Item(1);
    part.G = -12.5;
    part.Vol = -1.234;
    part.Weight = -15.43;
    const test::EntryRun run = test::RunRecorded(WriteAntWeight);
    ASSERT_TRUE(run.Answer);
    const std::string row = test::LineWith(run.Text, "-1.234");
    EXPECT_NE(row.find(" 12.50 "), std::string::npos) << row;
    EXPECT_EQ(row.find("-12.50"), std::string::npos) << row;
    EXPECT_NE(row.find("-15.43"), std::string::npos) << row;
}

TEST(AntWeight, FailuresEndTheEntry)
{
    // 21 parts: nothing of the section is printed.
    CalculateWith(0.0, 0.0);
    AddParts(Globals().ResWc[1]->Weight, 21 - (Globals().ResWc[1]->Weight.Count() - 2));
    test::EntryRun run = test::RunRecorded(WriteAntWeight);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Text, "");

    // 20 parts still print.
    CalculateWith(0.0, 0.0);
    AddParts(Globals().ResWc[1]->Weight, 20 - (Globals().ResWc[1]->Weight.Count() - 2));
    run = test::RunRecorded(WriteAntWeight);
    EXPECT_TRUE(run.Answer);
    EXPECT_EQ(run.Count(kW1, 12) + run.Count(kW1, 13), 20);

    // A list without its total row "単位幅当り".
    CalculateWith(0.0, 0.0);
    Globals().ResWc[1]->Weight.Remove(Globals().ResWc[1]->Weight.Count());
    run = test::RunRecorded(WriteAntWeight);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Text, "");

    // The seismic section failing keeps the normal one.
    CalculateWith(1.4, 0.15);
    Globals().ResWc[2] = nullptr;
    run = test::RunRecorded(WriteAntWeight);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Count(kW1, 21), 1);
    EXPECT_TRUE(run.LinesOf(kW2).empty());
}

TEST(WeightTable, ALongTablePagesWithItsHeaderAgain)
{
    test::LoadAndCalculate(kWall);
    test::ReportRun report;
    Report().CurrentPrintFile = NewPrintFile();
    std::vector<PrintedLineUse> uses;
    SetPrintedLineRecorder([&uses](const PrintedLineUse& u) { uses.push_back(u); });
    std::vector<WeightRow> rows(52);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].SectType = i % 2 == 0 ? 1 : 2;
        rows[i].Title = "(" + std::to_string(i + 1) + ")";
    }
    {
        SectionWriter w(kW1);
        w.Begin(PageStart::FirstOfChapter);
        Report().PageLineCount = 20; // 25 after the header: the first page takes 18 rows
        PrintWeightTable(w, rows, WeightTotal{}, {7, 11, 12, 14, 15, 16, 17, false});
    }
    SetPrintedLineRecorder(nullptr);
    long header = 0, separators = 0, closings = 0, totals = 0, rowLines = 0;
    for (const PrintedLineUse& u : uses) {
        header += u.Line == 7;
        separators += u.Line == 14;
        closings += u.Line == 17;
        totals += u.Line == 16;
        rowLines += u.Line == 12 || u.Line == 13;
    }
    EXPECT_EQ(rowLines, 52);
    EXPECT_EQ(header, 3);                       // 18 + 28 + 6 rows
    EXPECT_EQ(separators, 17 + 27 + 5);         // between the rows of each page
    EXPECT_EQ(closings, 3);
    EXPECT_EQ(totals, 1);
    const std::string text = test::PrintFileText(Report().CurrentPrintFile);
    long formFeeds = 0;
    for (char c : text)
        formFeeds += c == kFormFeed;
    EXPECT_EQ(formFeeds, 2);
}

TEST(TateWeight, FormChosenBySeismicCoefficient)
{
    struct Case {
        double Kh;
        const char* Key;
        long Last;
    };
    const Case cases[] = {{0.001, kT2, 23}, {0.000999, kT1, 18}, {0.15, kT2, 23}, {0.0, kT1, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kh);
        CalculateWith(1.4, c.Kh);
        const test::EntryRun run = test::RunRecorded(WriteTateWeight);
        EXPECT_TRUE(run.Answer);
        const std::vector<long> lines = run.LinesOf(c.Key);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.size(), run.Uses.size()); // one form only
        EXPECT_EQ(lines.back(), c.Last);
        EXPECT_EQ(run.Pages().size(), 1u);
        EXPECT_FALSE(run.AnyOverflow());
    }
}

TEST(TateWeight, ThreePartsAndASinglePart)
{
    // Front batter, crest and back batter: triangle, rectangle, triangle.
    CalculateWith(1.4, 0.0);
    test::EntryRun run = test::RunRecorded(WriteTateWeight);
    ASSERT_TRUE(run.Answer);
    std::vector<long> table;
    for (long k : run.LinesOf(kT1))
        if (k >= 9 && k <= 14)
            table.push_back(k);
    EXPECT_EQ(table, (std::vector<long>{10, 11, 9, 11, 10, 12, 13, 14}));

    // A stem of the crest alone: one row, no separator.
    test::CalculateChanged(kWall, [](ProgramRecord& g) {
        g.InpJyoken->Kh = 0.0;
        g.InpKeijyo->B2 = 0.0;
        g.InpKeijyo->B4 = 0.0;
    });
    run = test::RunRecorded(WriteTateWeight);
    ASSERT_TRUE(run.Answer);
    table.clear();
    for (long k : run.LinesOf(kT1))
        if (k >= 9 && k <= 14)
            table.push_back(k);
    EXPECT_EQ(table, (std::vector<long>{9, 12, 13, 14}));
}

TEST(TateWeight, FailuresPrintNothing)
{
    CalculateWith(1.4, 0.0);
    AddParts(Globals().ResTateWc->Weight, 21 - (Globals().ResTateWc->Weight.Count() - 2));
    test::EntryRun run = test::RunRecorded(WriteTateWeight);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Text, "");

    Globals().ResTateWc = nullptr;
    run = test::RunRecorded(WriteTateWeight);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Text, "");
}

} // namespace
} // namespace kelpo
