// Every figure of the report reads cleanly (tests/report/figures/figure_check.h: texts
// at least 0.5 mm apart, no line through a text but its own leader, everything inside
// the frame), on the three example walls and on 200 generated walls. Each wall's report
// is written once as the print dialog writes it, and every figure its chapters print is
// checked from its layout and figure files.
#include <gtest/gtest.h>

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
#include "tests/report/report_test_support.h"
#include "tests/walls/generated_walls.h"

namespace kelpo {
namespace {

constexpr std::string_view kFigureCode = "?FG;000;000;";

// The layout paths of the figure lines of a print file; an empty path (a figure that
// failed) is kept as "".
std::vector<std::string> FigureLines(const std::string& printFile)
{
    std::vector<std::string> layouts;
    std::istringstream lines(test::ReadBytes(printFile));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t at = line.find(kFigureCode);
        if (at == std::string::npos)
            continue;
        const auto path = Cp932ToUtf8(line.substr(at + kFigureCode.size()));
        layouts.push_back(path ? *path : "");
    }
    return layouts;
}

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
    std::vector<std::string> Faults;
};

// Writes the report of the calculated wall in the record and checks every figure that
// its chapters print; deletes the report's files afterwards.
WallFigures CheckReportFigures()
{
    WallFigures result;
    Globals().FormatFilePath = test::BuiltFormatFile();
    const PrintFiles files = MakePrintFiles(test::GoldenNumberingIni(), DefaultChapterWriters());
    if (!files.AllWritten())
        result.Faults.push_back("the report was not written whole:" + files.FailureText);
    for (int c = 0; c < kChapterCount; ++c) {
        const std::string& chapter = files.ChapterFile[static_cast<std::size_t>(c)];
        if (chapter.empty())
            continue;
        int number = 0;
        for (const std::string& layout : FigureLines(chapter)) {
            const std::string figure = kChapterNames[c] + (" figure " + std::to_string(++number));
            // A figure that fails where the figure builders give up (a pressure of 0,
            // a layer of no height) leaves a figure line without a layout: nothing to read.
            if (layout.empty())
                continue;
            ++result.Figures;
            for (const std::string& fault : test::FigureFaults(layout, test::InstalledStyleFolder()))
                result.Faults.push_back(figure + " (" + FigureTitle(layout) + "): " + fault);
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

TEST_P(ExampleFigures, ReadCleanly)
{
    test::LoadAndCalculate(GetParam());
    const WallFigures checked = CheckReportFigures();
    EXPECT_GT(checked.Figures, 5);
    EXPECT_TRUE(checked.Faults.empty()) << GetParam() << ":" << Joined(checked.Faults);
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

TEST_P(GeneratedWallFigures, ReadCleanly)
{
    const std::vector<std::uint32_t>& seeds = Seeds();
    ASSERT_EQ(seeds.size(), static_cast<std::size_t>(kWalls));
    int figures = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < seeds.size(); i += kShards) {
        ResetGlobals();
        ASSERT_TRUE(test_walls::MakeAndCalculate(seeds[i])) << test_walls::WallName(seeds[i]);
        const WallFigures checked = CheckReportFigures();
        figures += checked.Figures;
        EXPECT_TRUE(checked.Faults.empty())
            << test_walls::WallName(seeds[i]) << ":" << Joined(checked.Faults);
    }
    EXPECT_GT(figures, 10 * kWalls / kShards);
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedWallFigures, ::testing::Range(0, kShards));

} // namespace
} // namespace kelpo
