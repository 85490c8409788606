// The earth-pressure load table: the row line by piece kind, the separators, the
// paging of a long table across pages and the lines after the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/chapters/sp_load_table.h"
#include "report/report_state.h"
#include "tests/report/chapters/sp_fixture.h"

namespace kelpo {
namespace {

constexpr const char* kKey = "安定計算_土圧力";

SpLoadTable TableOfKinds(const std::vector<double>& kinds, bool chapterFlag = true)
{
    SpLoadTable t;
    t.ChapterFlag = chapterFlag;
    double y = 0;
    for (double kind : kinds) {
        t.Pieces.push_back(PieceRow{kind, 0.1, 10, 1, y, 0.1, y + 0.05, 0.1});
        y += 0.1;
    }
    t.Ph = 1.0 * static_cast<double>(kinds.size());
    t.My = 2;
    t.y = 0.5;
    return t;
}

test::EntryRun WriteTable(const SpLoadTable& t)
{
    return test::RunChecked([&t] { return RunChapterEntry(kLinesPerPageResults, [&t] { WriteSpLoadTable(t, 1); }); });
}

std::vector<long> Concat(std::initializer_list<std::vector<long>> parts)
{
    std::vector<long> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<long> kHeader = {3, 4, 5, 6, 7};
// The resultant's height, Pv, the lever arm of Pv (upright back face here, with its
// legend) and the moment.
const std::vector<long> kAfterStability = {15, 16, 17, 18, 22, 24, 19};

struct KindsCase {
    const char* Name;
    std::vector<double> Kinds;
    std::vector<long> TableLines; // between the header and line 15
};

TEST(SpLoadTableRows, TheKindChoosesTheRowLine)
{
    test::LoadAndCalculate("non_linear_pressure");
    const KindsCase cases[] = {
        {"one top triangle", {1}, {9, 12, 13, 14}},
        {"rectangle, bottom and top triangle", {0, 2, 1}, {8, 11, 10, 11, 9, 12, 13, 14}},
        // An unknown kind prints no row line; its separators stay.
        {"an unknown kind between two", {0, 3, 1}, {8, 11, 11, 9, 12, 13, 14}},
    };
    for (const KindsCase& c : cases) {
        const test::EntryRun r = WriteTable(TableOfKinds(c.Kinds));
        ASSERT_TRUE(r.Answer) << c.Name;
        EXPECT_EQ(r.LinesOf(kKey), Concat({{1}, kHeader, c.TableLines, kAfterStability})) << c.Name;
    }
}

TEST(SpLoadTableRows, NoPressureSaysSoInsteadOfAnEmptyFigureAndTable)
{
    // A cohesive backfill that stands by itself has no piece: neither a figure, nor a
    // table, nor a resultant position over a zero force, in either chapter.
    test::LoadAndCalculate("non_linear_pressure");
    for (bool chapterFlag : {true, false}) {
        const test::EntryRun r = WriteTable(TableOfKinds({}, chapterFlag));
        ASSERT_TRUE(r.Answer);
        EXPECT_EQ(r.LinesOf(kKey), (std::vector<long>{1, 20}));
        EXPECT_EQ(r.Text.find("?FG;"), std::string::npos);
        EXPECT_NE(r.Text.find("土圧合力 Ph ＝ 0"), std::string::npos);
    }
}

TEST(SpLoadTableRows, TheStemChapterEndsWithTheHeightOfTheResultant)
{
    test::LoadAndCalculate("non_linear_pressure");
    const test::EntryRun r = WriteTable(TableOfKinds({0}, false));
    ASSERT_TRUE(r.Answer);
    EXPECT_EQ(r.LinesOf(kKey), Concat({{1}, kHeader, {8, 12, 13, 14, 15, 16}}));
}

TEST(SpLoadTablePaging, FiftyPiecesBelowTheFigureRunOverThreePages)
{
    test::LoadAndCalculate("non_linear_pressure");
    const test::EntryRun r = WriteTable(TableOfKinds(std::vector<double>(50, 0)));
    ASSERT_TRUE(r.Answer);
    // The figure's 90 mm frame takes 26 lines: the table starts at line 37 of its page,
    // (62 - 36) / 2 = 13 rows fit there, the next page takes (62 - 7) / 2 = 27.5 gives
    // 28, and the 9 left go on a third page, each under the header again.
    auto rows = [](int n) {
        std::vector<long> lines;
        for (int i = 0; i < n; ++i) {
            lines.push_back(8);
            if (i + 1 < n)
                lines.push_back(11);
        }
        return lines;
    };
    EXPECT_EQ(r.LinesOf(kKey),
              Concat({{1}, kHeader, rows(13), {14}, kHeader, rows(28), {14}, kHeader, rows(9), {12, 13, 14},
                      kAfterStability}));
    EXPECT_EQ(r.FormFeeds(), 3) << "the section's page start and the table's two";
    // Labels run over the whole table: ① to ⑳, and pieces 21 to 50 have none.
    for (long k = 1; k <= 20; ++k)
        EXPECT_NE(r.Text.find(RowLabel(k)), std::string::npos) << k;
}

} // namespace
} // namespace kelpo
