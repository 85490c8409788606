// Every input value prints with at least the decimals it carries, up to three: walls
// whose input numbers carry a third decimal are written whole, chapters and summary,
// and every number handed to a template field that is one of those inputs must meet a
// picture with three places behind the point.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "model/cp932.h"
#include "model/globals.h"
#include "model/input_ranges.h"
#include "report/format_section.h"
#include "tests/report/chapter_line_check.h"
#include "tests/report/formulas/whole_report.h"
#include "tests/report/report_test_support.h"
#include "tests/walls/generated_walls.h"

namespace kelpo {
namespace {

constexpr int kInputDecimals = 3;

// Gives every input number whose dialog takes decimals, and that is not 0, a third
// decimal within its range; answers the new values with their names.
std::multimap<double, std::string> GiveThirdDecimals(ProgramRecord& g)
{
    std::multimap<double, std::string> given;
    for (const InputNumber& n : InputNumbers(g)) {
        if (PictureDecimals(*n.Range) == 0 || std::fabs(*n.Value) < 0.01)
            continue;
        const double hundredths = std::round(*n.Value * 100) / 100;
        double v = hundredths + 0.005;
        if (v > n.Range->maximum)
            v = hundredths - 0.005;
        if (v < n.Range->minimum)
            continue;
        *n.Value = v;
        given.emplace(v, n.Name);
    }
    return given;
}

// Places behind the point of a numeric picture.
int PictureDecimals(const std::string& picture)
{
    const std::size_t point = picture.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(picture.size() - point - 1);
}

// The pictures of the numeric fields of a template line.
std::vector<std::string> Pictures(const std::string& key, long line)
{
    FormatSection section;
    LoadFormatSection(test::BuiltFormatFile(), key, section);
    std::vector<std::string> pictures;
    for (const TemplateField& f : FindNumericFields(Utf8ToCp932(section.Texts[static_cast<int>(line)]).value_or("")))
        pictures.push_back(f.Picture);
    return pictures;
}

// Writes the report of the calculated design and checks every number handed over.
void ExpectInputsPrintWhole(const std::string& wall, const std::multimap<double, std::string>& inputs)
{
    test::LineUseCheck uses;
    test::WholeReport();

    std::map<std::pair<std::string, long>, std::vector<std::string>> pictures;
    for (const PrintedLineUse& use : uses.Uses()) {
        if (!use.Filled)
            continue;
        auto [at, fresh] = pictures.try_emplace({use.Key, use.Line});
        if (fresh)
            at->second = Pictures(use.Key, use.Line);
        for (std::size_t k = 0; k < use.Numbers.size() && k < at->second.size(); ++k) {
            const auto input = inputs.find(use.Numbers[k]);
            if (input == inputs.end())
                continue;
            EXPECT_GE(PictureDecimals(at->second[k]), kInputDecimals)
                << wall << ": " << use.Key << " line " << use.Line << " field " << k + 1 << " (" << at->second[k]
                << ") prints 「" << input->second << "」 " << input->first;
        }
    }
}

TEST(InputPrecision, InputsWithThreeDecimalsPrintAllThree)
{
    int written = 0;
    for (const char* wall : {"key_toe_water_seismic", "non_linear_pressure", "given_pressure_loads"}) {
        test::LoadAndCalculate(wall);
        const auto inputs = GiveThirdDecimals(Globals());
        ASSERT_TRUE(CalcMain()) << wall;
        ExpectInputsPrintWhole(wall, inputs);
        ++written;
    }
    for (std::uint32_t seed : test_walls::CalculatedWallSeeds(20)) {
        test_walls::MakeWall(seed, Globals());
        const auto inputs = GiveThirdDecimals(Globals());
        if (!CalcMain())
            continue; // a third decimal can tip a generated wall over; others remain
        ExpectInputsPrintWhole(test_walls::WallName(seed), inputs);
        ++written;
    }
    EXPECT_GE(written, 18);
}

} // namespace
} // namespace kelpo
