// A formula printed under a table's column heads stands under the head of the column
// it gives: "(h×p)" under Pi, "(y＋h×a)" under Yi, "(x＋h×a)" under Xi, "(Pi×Yi)"
// and "(Pi×Xi)" under Mi, "(h×pp (×1/2))" under Pi, its middle within two columns of
// the head's middle, counted as the page lays them out. The whole reports of the
// example walls hold every such table: the earth-pressure pieces of trial wedges, of
// the non-linear distribution and of a given distribution, the passive resistance and
// the toe slab.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/report/formulas/printed_tokens.h"
#include "tests/report/formulas/whole_report.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

// The middle of the first `text` in line at or after byte `from`, in page columns.
std::optional<double> MiddleOf(const std::string& line, const std::string& text, std::size_t from = 0)
{
    const std::size_t at = line.find(text, from);
    if (at == std::string::npos)
        return std::nullopt;
    std::size_t offset = 0;
    std::optional<int> first;
    int last = 0;
    for (const test::Glyph& g : test::PlacedGlyphs(line)) {
        if (offset >= at && offset < at + text.size()) {
            if (!first)
                first = g.Col;
            last = g.Col + g.Width;
        }
        offset += g.Utf8.size();
    }
    return first ? std::optional<double>((*first + last) / 2.0) : std::nullopt;
}

// The middle of the head word standing alone (blanks around it) in line.
std::optional<double> HeadMiddle(const std::string& line, const std::string& word)
{
    for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
        const bool alone = (at == 0 || line[at - 1] == ' ') &&
                           (at + word.size() == line.size() || line[at + word.size()] == ' ');
        if (alone)
            return MiddleOf(line, word, at);
    }
    return std::nullopt;
}

struct Formula {
    const char* Text;
    const char* Head;
};
constexpr Formula kFormulas[] = {{"(h×p)", "Pi"},   {"(y＋h×a)", "Yi"}, {"(x＋h×a)", "Xi"},
                                 {"(Pi×Yi)", "Mi"}, {"(Pi×Xi)", "Mi"}, {"(h×pp (×1/2))", "Pi"}};
// A formula line's heads stand on one of the lines just above it.
constexpr std::size_t kHeadReach = 3;
constexpr double kColumnSlack = 2;

TEST(TableHeads, EveryFormulaStandsUnderTheHeadOfItsColumn)
{
    long checked = 0;
    for (const char* wall : test::kExampleWalls) {
        test::LoadAndCalculate(wall);
        for (const test::ReportChapter& chapter : test::WholeReport()) {
            const std::vector<std::string>& lines = chapter.Lines;
            for (std::size_t k = 1; k < lines.size(); ++k) {
                for (const Formula& f : kFormulas) {
                    const std::optional<double> formula = MiddleOf(lines[k], f.Text);
                    if (!formula)
                        continue;
                    std::optional<double> head;
                    for (std::size_t up = 1; up <= kHeadReach && up <= k && !head; ++up)
                        head = HeadMiddle(lines[k - up], f.Head);
                    ASSERT_TRUE(head) << wall << " " << chapter.Name << ": no head " << f.Head << " above\n"
                                      << lines[k];
                    EXPECT_LE(std::fabs(*formula - *head), kColumnSlack)
                        << wall << " " << chapter.Name << ": " << f.Text << " stands " << *formula - *head
                        << " columns from " << f.Head << "\n"
                        << lines[k];
                    ++checked;
                }
            }
        }
    }
    // The pieces' tables of both earth-pressure sections and of the toe slab (three
    // formulas each) and the passive resistance's.
    EXPECT_GE(checked, 3 * 3 + 1);
}

} // namespace
} // namespace kelpo
