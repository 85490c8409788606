// Kelpo.FMT against the writers: every chapter of the example walls is written
// with a recorder on, and every template line printed is checked against the
// section that the format file holds for it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/globals.h"
#include "model/input_groups.h"
#include "report/chapter_entries.h"
#include "report/format_section.h"
#include "report/format_section_cache.h"
#include "model/cp932.h"
#include "report/print_writer.h"
#include "report/report_state.h"

#include "tests/report/chapter_line_check.h"
#include "tests/report/chapters/whole_report.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

// Every section key that a writer of the program loads.
const char* const kProgramKeys[] = {
    "設計条件_条件", "設計条件_盛土", "設計条件_設計水平震度", "設計条件_許容支持力度(1)", "設計条件_許容支持力度(2)",
    "設計条件_受働抵抗", "設計条件_材料", "設計条件_適用土圧公式", "設計条件_その他外力", "設計条件_応力度照査",
    "安定計算_重量(1)", "安定計算_重量(2)", "安定計算_試行くさび_土圧", "安定計算_試行くさび_Zc",
    "安定計算_試行くさび_Pa", "安定計算_試行くさび_Ka", "安定計算_試行くさび_土圧分布",
    "安定計算_試行くさび_非線形分布", "安定計算_土圧力", "安定計算_直接入力", "安定計算_残留水圧", "安定計算_浮力",
    "受働抵抗", "受働抵抗_常時(1)", "受働抵抗_常時(2)", "受働抵抗_地震時(1)", "受働抵抗_地震時(2)", "受働抵抗_水平力",
    "安定計算_外力集計", "安定計算_転倒照査", "安定計算_滑動照査(1)", "安定計算_滑動照査(2)", "安定計算_地盤反力度",
    "突起_突起諸元", "突起_照査結果", "たて壁_重量(1)", "たて壁_重量(2)", "たて壁_応力度(1)", "たて壁_応力度(2)",
    "たて壁_応力度(3)", "つま先版_設計断面力", "つま先版_応力度", "結果一覧_安定計算", "結果一覧_突起",
    "結果一覧_たて壁", "結果一覧_つま先版"};

TEST(ReportLint, EverySectionKeyOfTheProgramIsInTheFormatFile)
{
    ClearFormatSectionCache();
    for (const char* key : kProgramKeys) {
        FormatSection s;
        EXPECT_NO_THROW(LoadFormatSection(test::BuiltFormatFile(), key, s)) << key;
    }
}

class ReportLintOnWall : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportLintOnWall, EveryPrintedLineMatchesItsTemplate)
{
    test::LoadAndCalculate(GetParam());
    test::ReportRun run;
    std::vector<PrintedLineUse> uses;
    SetPrintedLineRecorder([&](const PrintedLineUse& u) { uses.push_back(u); });
    for (const test::ChapterText& chapter : test::WriteWholeReport())
        EXPECT_TRUE(chapter.Answer) << GetParam() << ": " << chapter.Entry;
    SetPrintedLineRecorder(nullptr);
    ASSERT_FALSE(uses.empty());

    test::ExpectLinesMatchFormatFile(uses);
}

INSTANTIATE_TEST_SUITE_P(ExampleWalls, ReportLintOnWall,
                         ::testing::Values("key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"));

} // namespace
} // namespace kelpo
