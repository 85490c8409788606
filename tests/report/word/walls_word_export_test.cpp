// The whole report of every wall exports to a Word document: the three example walls
// and 200 generated walls, with more walls made from some of them with no front soil
// (the passive-pressure figure gives up) and with a backfill whose cohesion height
// stands above the wall (the earth-pressure figure gives up). A figure that gives up
// leaves a figure line without a layout, which the export keeps as a blank line as
// Preview does.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/stability/calc_main.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "preview/ui/word_export.h"
#include "report/print_driver.h"
#include "report/report_state.h"
#include "tests/report/report_test_support.h"
#include "tests/walls/generated_walls.h"

#include <QTemporaryDir>

namespace kelpo {
namespace {

constexpr std::string_view kEmptyFigureLine = "?FG;000;000;\r\n";

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Exported {
    bool ok = false;
    std::string error;
    bool empty_figure = false; // the report held a figure that gave up
};

// Writes the whole report of the calculated wall in the record, as the print dialog
// joins it, and exports it to a Word document; deletes the report's files afterwards.
Exported ExportReport(const QTemporaryDir& out)
{
    Exported result;
    Globals().FormatFilePath = test::BuiltFormatFile();
    const PrintFiles files = MakePrintFiles(test::GoldenNumberingIni(), DefaultChapterWriters());
    std::array<bool, kChapterCount> ticked{};
    for (std::size_t i = 0; i < kChapterCount; ++i) {
        std::error_code ec;
        ticked[i] = !files.Failed[i] && !files.ChapterFile[i].empty() && std::filesystem::file_size(files.ChapterFile[i], ec) > 0;
    }
    const JoinResult joined = JoinPrintFiles(ticked, files, files.JoinFile);
    if (!files.AllWritten() || joined.Status != JoinStatus::Joined) {
        result.error = "the report was not written whole:" + files.FailureText + joined.FailureText;
        DeleteReportFiles();
        return result;
    }
    result.empty_figure = ReadBytes(files.JoinFile).find(kEmptyFigureLine) != std::string::npos;
    preview::WordExportInput input;
    input.print_file = files.JoinFile;
    input.folders.program_folder = std::string(KELPO_SOURCE_DIR) + "/data";
    input.folders.print_file_folder = std::filesystem::path(files.JoinFile).parent_path().string();
    const std::string target = out.filePath(QStringLiteral("report.docx")).toStdString();
    result.ok = preview::ExportWord(input, target, &result.error) && std::filesystem::file_size(target) > 0;
    DeleteReportFiles();
    return result;
}

TEST(ExampleWallsInWord, WholeReportExports)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    for (const char* wall : {"key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"}) {
        test::LoadAndCalculate(wall);
        const Exported e = ExportReport(out);
        EXPECT_TRUE(e.ok) << wall << ": " << e.error;
    }
}

// The generated walls, in shards that ctest runs side by side.
constexpr int kWalls = 200;
constexpr int kShards = 8;
// Every how many walls of a shard one is also made without front soil and one with a
// cohesive backfill (40 walls of each in all).
constexpr std::size_t kVariantEvery = 5;

const std::vector<std::uint32_t>& Seeds()
{
    static const std::vector<std::uint32_t> seeds = test_walls::CalculatedWallSeeds(kWalls);
    return seeds;
}

// The wall of seed with passive pressure asked for and no front soil at all.
bool WithoutFrontSoil(std::uint32_t seed)
{
    ResetGlobals();
    test_walls::MakeWall(seed, Globals());
    Globals().InpKeijyo->Hs = 0;
    Globals().InpJyoken->IsPp = 2;
    return CalcMain();
}

// The wall of seed, made low, with a light backfill of the most cohesion its dialog
// takes: the depth of the tension crack, 2c / (γ √Ka), then lies above the wall.
bool WithCohesionAboveTheWall(std::uint32_t seed)
{
    ResetGlobals();
    test_walls::MakeWall(seed, Globals());
    CInpZairyo& z = *Globals().InpZairyo;
    CInpKeijyo& k = *Globals().InpKeijyo;
    z.C = 15;
    z.Fai = 25;
    z.Gs = 16;
    z.Gsat = 17;
    z.Gsd = 8;
    const double ratio = k.B4 / k.H2;
    k.H1 = std::min(k.H1, 0.3);
    k.H2 = 1.5;
    k.B4 = std::round(ratio * k.H2 * 100) / 100;
    k.Hs = std::min(k.Hs, 0.5);
    k.Hwb = k.Hwf = k.Hwbe = k.Hwfe = 0;
    Globals().InpSpMethod->Method = 1;
    Globals().InpSp[1]->InpFlg = Globals().InpSp[2]->InpFlg = false;
    const double ka = std::pow(std::tan((45.0 - z.Fai / 2.0) * 3.141592653589793 / 180.0), 2);
    EXPECT_GT(2.0 * z.C / (z.Gs * std::sqrt(ka)), k.H1 + k.H2);
    return CalcMain();
}

class GeneratedWallsInWord : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedWallsInWord, WholeReportExports)
{
    const std::vector<std::uint32_t>& seeds = Seeds();
    ASSERT_EQ(seeds.size(), static_cast<std::size_t>(kWalls));
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    int exported = 0;
    int variants = 0;
    int given_up = 0; // reports with a figure that gave up
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < seeds.size(); i += kShards) {
        const std::string name = test_walls::WallName(seeds[i]);
        ResetGlobals();
        ASSERT_TRUE(test_walls::MakeAndCalculate(seeds[i])) << name;
        Exported e = ExportReport(out);
        EXPECT_TRUE(e.ok) << name << ": " << e.error;
        exported += e.ok;
        given_up += e.empty_figure;
        if (i / kShards % kVariantEvery != 0)
            continue;
        if (WithoutFrontSoil(seeds[i])) {
            e = ExportReport(out);
            EXPECT_TRUE(e.ok) << name << " without front soil: " << e.error;
            variants += e.ok;
            given_up += e.empty_figure;
        }
        if (WithCohesionAboveTheWall(seeds[i])) {
            e = ExportReport(out);
            EXPECT_TRUE(e.ok) << name << " with cohesion above the wall: " << e.error;
            variants += e.ok;
            given_up += e.empty_figure;
        }
    }
    std::cout << exported << " walls and " << variants << " variants exported, " << given_up
              << " of them with a figure that gave up\n";
    EXPECT_EQ(exported, kWalls / kShards);
    EXPECT_GE(variants, kWalls / kShards / static_cast<int>(kVariantEvery));
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedWallsInWord, ::testing::Range(0, kShards));

} // namespace
} // namespace kelpo
