// Every figure of the report reads cleanly as Preview draws it (figure_check.h and
// figure_rules.h: texts apart, no line near a text but its own, no crossed arrow heads,
// every label nearest its own point, everything inside the frame, no head longer than its
// arrow or over its load's lines, no leader beside a parallel line, no moved value beside
// its neighbour's, every piece's number in its piece or led into it), on the three example
// walls, on 200 generated walls and on the crowded generated walls. Each wall's report
// is written once as the print dialog writes it, and every figure its chapters print is
// checked from its layout and figure files, with the lead points the report recorded
// for its texts. KELPO_LIST_FIGURE_FAULTS=1 lists every fault; the faults of a rule that
// is not enforced (kOwnPointRuleEnforced) are counted and printed, not failed on.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/cp932.h"
#include "model/globals.h"
#include "report/print_driver.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_check.h"
#include "tests/report/figures/figure_test_support.h"
#include "tests/report/figures/print_file_figures.h"
#include "tests/report/report_test_support.h"
#include "tests/walls/generated_walls.h"

namespace kelpo {
namespace {

constexpr const char* kChapterNames[kChapterCount] = {"conditions", "stability", "shear key", "stem",
                                                      "toe slab"};

// The title of a layout file, its first line.
std::string FigureTitle(const std::string& layout)
{
    std::istringstream lines(test::ReadBytes(layout));
    std::string title;
    std::getline(lines, title);
    if (!title.empty() && title.back() == '\r')
        title.pop_back();
    const auto utf8 = Cp932ToUtf8(title);
    return utf8 ? *utf8 : "";
}

struct WallFigures {
    int Figures = 0;
    test::FaultTally Faults;
};

// Writes the report of the calculated wall in the record and checks every figure that
// its chapters print; deletes the report's files afterwards.
WallFigures CheckReportFigures(const std::string& wall)
{
    WallFigures result;
    Globals().FormatFilePath = test::BuiltFormatFile();
    const test::LeadRecorder leads;
    const PrintFiles files = MakePrintFiles(test::GoldenNumberingIni(), DefaultChapterWriters());
    if (!files.AllWritten())
        result.Faults.Add(wall, {{test::FigureRule::Unread, "the report was not written whole:" + files.FailureText}});
    for (int c = 0; c < kChapterCount; ++c) {
        const std::string& chapter = files.ChapterFile[static_cast<std::size_t>(c)];
        if (chapter.empty())
            continue;
        int number = 0;
        for (const std::string& layout : test::FigureLines(chapter)) {
            const std::string figure = kChapterNames[c] + (" figure " + std::to_string(++number));
            // A figure that fails where the figure builders give up (a pressure of 0,
            // a layer of no height) leaves a figure line without a layout: nothing to read.
            if (layout.empty())
                continue;
            ++result.Figures;
            result.Faults.Add(wall + ": " + figure + " (" + FigureTitle(layout) + ")",
                              test::CheckFigure(layout, test::InstalledStyleFolder(), &leads.Leads()));
        }
    }
    DeleteReportFiles();
    return result;
}

std::string Joined(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& f : faults)
        text += "\n  " + f;
    return text;
}

class ExampleFigures : public ::testing::TestWithParam<const char*> {};

void PrintPending(const test::FaultTally& faults)
{
    std::printf("figure faults of rules not yet enforced: %s\n", faults.PendingText().c_str());
}

TEST_P(ExampleFigures, ReadCleanly)
{
    test::LoadAndCalculate(GetParam());
    const WallFigures checked = CheckReportFigures(GetParam());
    EXPECT_GT(checked.Figures, 5);
    EXPECT_TRUE(checked.Faults.Failing.empty()) << Joined(checked.Faults.Failing);
    PrintPending(checked.Faults);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleFigures,
                         ::testing::Values("key_toe_water_seismic", "non_linear_pressure",
                                           "given_pressure_loads"));

// The generated walls, in shards that ctest runs side by side.
constexpr int kWalls = 200;
constexpr int kShards = 8;

const std::vector<std::uint32_t>& Seeds()
{
    static const std::vector<std::uint32_t> seeds = test_walls::CalculatedWallSeeds(kWalls);
    return seeds;
}

class GeneratedWallFigures : public ::testing::TestWithParam<int> {};

// Checks the walls of this shard, made by make(seed) and named by name(seed).
void CheckShard(const std::vector<std::uint32_t>& seeds, bool (*make)(std::uint32_t),
                std::string (*name)(std::uint32_t), int shard)
{
    int figures = 0;
    test::FaultTally pending;
    std::size_t walls = 0;
    for (std::size_t i = static_cast<std::size_t>(shard); i < seeds.size(); i += kShards) {
        ResetGlobals();
        ASSERT_TRUE(make(seeds[i])) << name(seeds[i]);
        WallFigures checked = CheckReportFigures(name(seeds[i]));
        figures += checked.Figures;
        ++walls;
        EXPECT_TRUE(checked.Faults.Failing.empty()) << Joined(checked.Faults.Failing);
        checked.Faults.Failing.clear();
        pending.Merge(checked.Faults);
    }
    EXPECT_GT(figures, 10 * static_cast<int>(walls));
    PrintPending(pending);
}

TEST_P(GeneratedWallFigures, ReadCleanly)
{
    ASSERT_EQ(Seeds().size(), static_cast<std::size_t>(kWalls));
    CheckShard(Seeds(), test_walls::MakeAndCalculate, test_walls::WallName, GetParam());
}

// The crowded walls (ten layers, many pieces, ten external loads, four load cases).
constexpr int kCrowdedWalls = 48;

const std::vector<std::uint32_t>& CrowdedSeeds()
{
    static const std::vector<std::uint32_t> seeds = test_walls::CalculatedCrowdedWallSeeds(kCrowdedWalls);
    return seeds;
}

TEST_P(GeneratedWallFigures, OfCrowdedWallsReadCleanly)
{
    ASSERT_EQ(CrowdedSeeds().size(), static_cast<std::size_t>(kCrowdedWalls));
    CheckShard(CrowdedSeeds(), test_walls::MakeAndCalculateCrowded, test_walls::CrowdedWallName, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedWallFigures, ::testing::Range(0, kShards));

} // namespace
} // namespace kelpo
