// No page of the report holds more than fits above its footer. The whole report of
// the example walls, of generated walls and of crowded generated walls (ten layers,
// many pieces, ten external loads, four load cases) is written as the print dialog
// writes it, every chapter file and the summary are laid out with Preview's own
// interpreter on the page of Preview's fresh settings, and on every page the bottom
// of everything placed (text, figure lines, pictures) stays above the footer's top,
// with every page break put by the sections themselves.
//
// The metrics are those of the fixed-pitch faces Preview draws with: a line is one
// em high, a double-byte character one em wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "model/globals.h"
#include "report/page_geometry.h"
#include "report/print_driver.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_test_support.h"
#include "tests/report/page_layout_support.h"
#include "tests/report/report_test_support.h"
#include "tests/walls/generated_walls.h"

namespace kelpo {
namespace {

// The lowest point of an item on its page, twips from the paper's top.
int Bottom(const preview::PageItem& item)
{
    return std::visit(
        [](const auto& i) -> int {
            using T = std::decay_t<decltype(i)>;
            if constexpr (std::is_same_v<T, preview::TextItem>) {
                if (i.angle != 0)
                    return i.y; // an upward text of a figure ends at its start
                return i.y + static_cast<int>(test::FixedPitch().Measure(i.font, i.text.empty() ? " " : i.text).height);
            } else if constexpr (std::is_same_v<T, preview::LineItem>) {
                return std::max(i.y1, i.y2);
            } else if constexpr (std::is_same_v<T, preview::EllipseItem>) {
                return std::max(i.top, i.bottom);
            } else if constexpr (std::is_same_v<T, preview::PictureItem>) {
                return i.y + i.height;
            } else {
                return i.y;
            }
        },
        item);
}

std::string Mm(int twips)
{
    return std::to_string(static_cast<int>(preview::TwipsToMm(twips) * 10) / 10.0).substr(0, 5) + " mm";
}

// The pages of a print file whose content reaches below the footer's top.
std::vector<std::string> OverfullPages(const std::string& printFile)
{
    const preview::Document document = test::LayOutPrintFile(printFile);
    std::vector<std::string> faults;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        const preview::Page& page = document.pages[p];
        const int footerTop = page.height - page.footer.distance -
                              static_cast<int>(test::FixedPitch().Measure(page.footer.font, "あ").height);
        int lowest = 0;
        for (const preview::PageItem& item : page.items)
            lowest = std::max(lowest, Bottom(item));
        if (lowest > footerTop)
            faults.push_back("page " + std::to_string(p + 1) + ": content down to " + Mm(lowest) +
                             ", the footer's top at " + Mm(footerTop));
    }
    return faults;
}

constexpr const char* kChapterNames[kChapterCount] = {"conditions", "stability", "shear key", "stem", "toe slab"};

// Writes the whole report of the calculated wall in the record and the summary, and
// lists every page that runs into its footer; deletes the files afterwards.
std::vector<std::string> ReportOverfullPages()
{
    std::vector<std::string> faults;
    Globals().FormatFilePath = test::BuiltFormatFile();
    const PrintFiles files = MakePrintFiles(test::GoldenNumberingIni(), DefaultChapterWriters());
    if (!files.AllWritten())
        faults.push_back("the report was not written whole:" + files.FailureText);
    // Every page break stands where a section put it: none was left to the writer's
    // last resort, which would cut a section or a table without its header.
    if (Report().PagesStartedWhenFull != 0)
        faults.push_back(std::to_string(Report().PagesStartedWhenFull) + " pages started by the writer itself");
    for (int c = 0; c < kChapterCount; ++c) {
        const std::string& chapter = files.ChapterFile[static_cast<std::size_t>(c)];
        if (!chapter.empty() && !test::ReadBytes(chapter).empty())
            for (const std::string& f : OverfullPages(chapter))
                faults.push_back(std::string(kChapterNames[c]) + " " + f);
    }
    DeleteReportFiles();
    const SummaryFile summary = MakeSummaryFile(test::GoldenNumberingIni(), DefaultChapterWriters());
    if (!summary.Written)
        faults.push_back("the summary was not written");
    else if (Report().PagesStartedWhenFull != 0)
        faults.push_back("summary: " + std::to_string(Report().PagesStartedWhenFull) +
                         " pages started by the writer itself");
    else
        for (const std::string& f : OverfullPages(summary.Path))
            faults.push_back("summary " + f);
    DeleteReportFiles();
    return faults;
}

std::string Joined(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& f : faults)
        text += "\n  " + f;
    return text;
}

TEST(PageGeometry, SeventyTwoBodyLinesFitAboveTheFooterOfAFreshPage)
{
    EXPECT_EQ(kLinesAboveFooter, 72);
    EXPECT_LE(kLinesPerPageConditions, kLinesAboveFooter);
    EXPECT_LE(kLinesPerPageResults, kLinesAboveFooter);
    // The same page as Preview's: the footer's top and the body's line pitch.
    const preview::PageSettings& s = test::FreshPreviewSettings();
    const preview::Page page = preview::MakePage(s.paper_code, s.orientation, s.margins);
    preview::FontSpec body{s.std_font_name, s.size0};
    preview::FontSpec footer{s.footer.font_name, s.footer.font_size};
    EXPECT_EQ(page_geometry::kFooterTopTwips,
              page.height - s.footer.distance - static_cast<long>(test::FixedPitch().Measure(footer, "あ").height));
    EXPECT_EQ(page_geometry::kBodyLinePitchTwips, static_cast<long>(test::FixedPitch().Measure(body, "あ").height));
    EXPECT_EQ(page_geometry::MmToTwips(page_geometry::kTopMarginMm), s.margins.top);
    // The columns a line holds between the left and right margins, half an em each.
    EXPECT_EQ(kPageColumns, 90);
    EXPECT_EQ(kPageColumns, (page.width - s.margins.left - s.margins.right) /
                                static_cast<long>(test::FixedPitch().Measure(body, "a").width));
}

TEST(PageGeometry, AFigureTakesTheLinesOfItsFrameHeight)
{
    struct Case {
        double heightMm;
        long lines;
    };
    // 90 mm is 5102 twips: 25.5 lines of 200 twips; 200 mm 11339 twips.
    const Case cases[] = {{90, 26}, {100, 29}, {80, 23}, {50, 15}, {200, 57}, {3.5, 1}, {3.6, 2},
                          {0, 1},   {-5, 1},   {1e9, kLinesAboveFooter}};
    for (const Case& c : cases)
        EXPECT_EQ(FigureLineCount(c.heightMm), c.lines) << c.heightMm << " mm";
}

TEST(PagesAboveFooter, ExampleWalls)
{
    for (const char* wall : {"key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"}) {
        test::LoadAndCalculate(wall);
        const std::vector<std::string> faults = ReportOverfullPages();
        EXPECT_TRUE(faults.empty()) << wall << ":" << Joined(faults);
    }
}

// The generated walls, in shards that ctest runs side by side.
constexpr int kShards = 8;
constexpr int kOrdinaryWalls = 200;
constexpr int kCrowdedWalls = 48;

const std::vector<std::uint32_t>& OrdinarySeeds()
{
    static const std::vector<std::uint32_t> seeds = test_walls::CalculatedWallSeeds(kOrdinaryWalls);
    return seeds;
}

const std::vector<std::uint32_t>& CrowdedSeeds()
{
    static const std::vector<std::uint32_t> seeds = test_walls::CalculatedCrowdedWallSeeds(kCrowdedWalls);
    return seeds;
}

class GeneratedWallPages : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedWallPages, StayAboveTheFooter)
{
    const std::vector<std::uint32_t>& seeds = OrdinarySeeds();
    ASSERT_EQ(seeds.size(), static_cast<std::size_t>(kOrdinaryWalls));
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < seeds.size(); i += kShards) {
        ResetGlobals();
        ASSERT_TRUE(test_walls::MakeAndCalculate(seeds[i])) << test_walls::WallName(seeds[i]);
        const std::vector<std::string> faults = ReportOverfullPages();
        EXPECT_TRUE(faults.empty()) << test_walls::WallName(seeds[i]) << ":" << Joined(faults);
    }
}

TEST_P(GeneratedWallPages, OfCrowdedWallsStayAboveTheFooter)
{
    const std::vector<std::uint32_t>& seeds = CrowdedSeeds();
    ASSERT_EQ(seeds.size(), static_cast<std::size_t>(kCrowdedWalls));
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < seeds.size(); i += kShards) {
        ResetGlobals();
        ASSERT_TRUE(test_walls::MakeAndCalculateCrowded(seeds[i])) << test_walls::CrowdedWallName(seeds[i]);
        const ProgramRecord& g = Globals();
        EXPECT_EQ(g.InpSonota->Gairyoku.Count(), 10);
        EXPECT_EQ(g.AnteiCount, 4) << test_walls::CrowdedWallName(seeds[i]);
        const std::vector<std::string> faults = ReportOverfullPages();
        EXPECT_TRUE(faults.empty()) << test_walls::CrowdedWallName(seeds[i]) << ":" << Joined(faults);
    }
}

// The crowded walls hold every kind of long report: ten given layers, the non-linear
// distribution, trial wedges with the passive resistance of the front soil.
TEST(PagesAboveFooter, CrowdedWallsHoldEveryKindOfLongReport)
{
    int given = 0;
    int nonLinear = 0;
    int passive = 0;
    for (std::uint32_t seed : CrowdedSeeds()) {
        ResetGlobals();
        test_walls::MakeCrowdedWall(seed, Globals());
        const ProgramRecord& g = Globals();
        if (g.InpSpMethod->Method == 2 && g.InpSp[1]->Pa.Count() == 10)
            ++given;
        else if (g.InpSpMethod->Method == 1 && g.InpSpMethod->Bunpu == 3)
            ++nonLinear;
        else if (g.InpJyoken->IsPp == 2)
            ++passive;
    }
    std::printf("crowded walls: %d given, %d non-linear, %d passive\n", given, nonLinear, passive);
    EXPECT_GE(given, 8);
    EXPECT_GE(nonLinear, 8);
    EXPECT_GE(passive, 8);
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedWallPages, ::testing::Range(0, kShards));

} // namespace
} // namespace kelpo
