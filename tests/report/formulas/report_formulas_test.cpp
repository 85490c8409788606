// Every printed formula of the whole report redoes from its printed operands: the
// example walls and generated walls, every chapter and the summary, as the print
// dialog and the result window write them. Every formula line found must be redone;
// none is excused.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "tests/report/formulas/formula_check.h"
#include "tests/report/formulas/whole_report.h"
#include "tests/report/report_test_support.h"
#include "tests/walls/generated_walls.h"

namespace kelpo {
namespace {

// What the reports of a run of walls hold, summed, with the equations of each kind
// of formula counted by what their expressions hold.
struct Tally {
    long Equations = 0;
    long FormulaLines = 0;
    std::map<std::string, long> Kinds;

    void Count(const std::string& expression)
    {
        const std::pair<const char*, const char*> kinds[] = {
            {"product", "×"},     {"quotient", "/"},  {"sum", "＋"},   {"difference", "－"},
            {"sine", "sin("},     {"cosine", "cos"},  {"tangent", "tan("}, {"bearing capacity", "×(1.0×"},
            {"plus-minus", "±"},
        };
        for (const auto& [kind, mark] : kinds)
            if (expression.find(mark) != std::string::npos)
                ++Kinds[kind];
    }
};

void ExpectFormulasRedo(const std::string& wall, Tally& tally)
{
    for (const test::ReportChapter& chapter : test::WholeReport()) {
        const test::ReportFormulas found = test::ReadFormulas(chapter.Lines);
        tally.FormulaLines += static_cast<long>(found.Lines.size());
        tally.Equations += static_cast<long>(found.Equations.size());
        for (const test::RedoneEquation& q : found.Equations) {
            tally.Count(q.Expression);
            EXPECT_TRUE(q.Holds()) << wall << " " << chapter.Name << " line " << q.Line + 1 << ":\n"
                                   << chapter.Lines[static_cast<std::size_t>(q.Line)] << "\n  " << q.Expression
                                   << " = " << q.Redone << ", printed " << q.Printed << " (off by "
                                   << std::fabs(q.Redone - q.Printed) << ", unit " << q.Unit
                                   << ", operand rounding " << q.OperandRounding << ")";
        }
        for (const test::FormulaLine& f : found.Lines)
            EXPECT_GT(f.Equations, 0) << wall << " " << chapter.Name << " line " << f.Line + 1
                                      << " holds a formula that is not redone:\n"
                                      << f.Text;
    }
}

TEST(ReportFormulas, EveryFormulaOfTheExampleWallsRedoesFromItsPrintedOperands)
{
    Tally tally;
    for (const char* wall : test::kExampleWalls) {
        test::LoadAndCalculate(wall);
        ExpectFormulasRedo(wall, tally);
    }
    EXPECT_GT(tally.FormulaLines, 150);
    EXPECT_GE(tally.Equations, tally.FormulaLines);
    for (const char* kind : {"product", "quotient", "sum", "difference", "sine", "cosine", "tangent",
                             "bearing capacity", "plus-minus"})
        EXPECT_GT(tally.Kinds[kind], 0) << kind;
}

TEST(ReportFormulas, EveryFormulaOfFiftyGeneratedWallsRedoesFromItsPrintedOperands)
{
    Tally tally;
    for (std::uint32_t seed : test_walls::CalculatedWallSeeds(50)) {
        ASSERT_TRUE(test_walls::MakeAndCalculate(seed));
        ExpectFormulasRedo(test_walls::WallName(seed), tally);
    }
    EXPECT_GT(tally.FormulaLines, 50 * 40);
    EXPECT_GE(tally.Equations, tally.FormulaLines);
}

} // namespace
} // namespace kelpo
