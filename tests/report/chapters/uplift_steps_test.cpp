// The steps of the uplift section: a checker redoes every printed formula from its
// printed operands and arrives at the intensities at the toe and the heel that the
// uplift distribution has, on walls with and without battered faces under water.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "model/globals.h"
#include "model/pressure.h"
#include "report/chapter_entries.h"
#include "report/format_section.h"
#include "tests/report/chapters/sp_fixture.h"
#include "tests/report/chapters/whole_report.h"

namespace kelpo {
namespace {

// Parses the printed uplift section back into numbers and holds it against the calculated pressure
// pieces. ReadSteps splits the text into one Steps per condition and redoes the formulas it
// recognises; CheckWall runs the entry on the wall already calculated in Globals() and compares
// the toe and heel texts with what Ends sums from the pieces. One test fixes the expected formulas
// for chosen water levels and shapes, the other runs the same check over generated walls. The
// number pattern leaves leading blanks outside its group, so captured values can be compared as
// text.
const std::string kNum = "\\s*(-?[0-9]+(?:\\.[0-9]+)?)";

// A printed formula: its pattern, and how its result follows from its operands.
struct Formula {
    // Every capture group is a number: the last is the printed result, those before it are the
    // operands in the order Redo takes them. Alternatives such as H1 or Hs must therefore stay in
    // non-capturing groups.
    std::regex Pattern;
    std::function<double(const std::vector<double>&)> Redo;
};

// What one condition's steps printed, by the name of each value.
struct Steps {
    std::vector<std::string> Lines;
    // Kept as printed text, so a value carried into a later formula must match digit for digit. A
    // value that was not printed stays empty.
    std::string u1, u2, wf, wb, Toe, Heel;
    bool FrontOnSoil = false;
    bool Beyond = false; // the note for water above the crest
};

// Reads the steps of every condition from the section's text, redoing each formula.
std::vector<Steps> ReadSteps(const std::string& text, const std::string& wall)
{
    const auto product = [](const std::vector<double>& v) { return v[0] * v[1]; };
    const auto weight = [](const std::vector<double>& v) { return v[0] * (v[1] - v[2]); };
    // Height of water above a level times the batter's width over its height: operands 3, 1, 0.5
    // and 4 give (3 - 1) * 0.5 / 4 = 0.25.
    const auto width = [](const std::vector<double>& v) { return (v[0] - v[1]) * v[2] / v[3]; };
    const auto less = [](const std::vector<double>& v) { return v[0] - v[1]; };
    const std::string kN = "kN/m\\?SU2\\?S0";
    const std::vector<std::pair<std::string, Formula>> formulas = {
        {"u1", {std::regex("u1 ＝ γw・hf ＝" + kNum + "×" + kNum + " ＝" + kNum + " " + kN), product}},
        {"u2", {std::regex("u2 ＝ γw・hb ＝" + kNum + "×" + kNum + " ＝" + kNum + " " + kN), product}},
        {"wf", {std::regex("wf ＝ γw・\\(hf－(?:H1|Hs)\\) ＝" + kNum + "×\\(" + kNum + "－" + kNum + "\\) ＝" + kNum), weight}},
        {"bf", {std::regex("bf ＝ \\(hf－(?:H1|Hs)\\)・B2／H2 ＝ \\(" + kNum + "－" + kNum + "\\)×" + kNum + "／" + kNum +
                           " ＝" + kNum + " m"),
                width}},
        {"wb", {std::regex("wb ＝ γw・\\(hb－H1\\) ＝" + kNum + "×\\(" + kNum + "－" + kNum + "\\) ＝" + kNum), weight}},
        {"bb", {std::regex("bb ＝ \\(hb－H1\\)・B4／H2 ＝ \\(" + kNum + "－" + kNum + "\\)×" + kNum + "／" + kNum + " ＝" +
                           kNum + " m"),
                width}},
        {"toe", {std::regex("つま先の揚圧力強度 ＝ u1－wf ＝" + kNum + "－" + kNum + " ＝" + kNum), less}},
        {"heel", {std::regex("かかとの揚圧力強度 ＝ u2－w[bf] ＝" + kNum + "－" + kNum + " ＝" + kNum), less}},
    };
    // The forms printed when nothing is subtracted. They set Toe or Heel but add no name to Lines,
    // which is why some variants below list no "toe" or "heel".
    const std::regex bareToe("つま先の揚圧力強度 ＝ u1 ＝" + kNum);
    const std::regex bareHeel("かかとの揚圧力強度 ＝ u2 ＝" + kNum);
    std::vector<Steps> out;
    for (const std::string& line : test::PrintLines(text)) {
        const std::string where = wall + ": " + line;
        // The u1 line opens a condition's steps; text before the first one belongs to no condition
        // and is skipped.
        if (line.find("u1 ＝ γw・hf") != std::string::npos)
            out.emplace_back();
        if (out.empty())
            continue;
        Steps& s = out.back();
        for (const auto& [name, f] : formulas) {
            std::smatch m;
            if (!std::regex_search(line, m, f.Pattern))
                continue;
            s.Lines.push_back(name);
            std::vector<double> operands;
            // Group 0 is the whole match and the last group the result, so for u1, with four
            // entries, groups 1 and 2 are the operands.
            for (std::size_t i = 1; i + 1 < m.size(); ++i)
                operands.push_back(std::stod(m[i].str()));
            const std::string result = m[m.size() - 1].str();
            // The operands are printed with limited digits, so the redone result may differ from
            // the printed one by a unit of its last digit; 1e-9 absorbs floating-point noise.
            EXPECT_LE(std::fabs(f.Redo(operands) - std::stod(result)), test::UnitOfLastDigit(result) + 1e-9) << where;
            if (name == "u1") {
                s.u1 = result;
            } else if (name == "u2") {
                s.u2 = result;
            } else if (name == "wf") {
                s.wf = result;
                s.FrontOnSoil = line.find("hf－Hs") != std::string::npos;
            } else if (name == "wb") {
                s.wb = result;
            } else if (name == "toe") {
                s.Toe = result;
                EXPECT_EQ(m[1].str(), s.u1) << where;
                EXPECT_EQ(m[2].str(), s.wf) << where;
            } else if (name == "heel") {
                s.Heel = result;
                EXPECT_EQ(m[1].str(), s.u2) << where;
                // The heel formula may subtract wb or wf; the symbol in the line decides which
                // earlier value its second operand must repeat.
                EXPECT_EQ(m[2].str(), line.find("u2－wb") != std::string::npos ? s.wb : s.wf) << where;
            }
        }
        std::smatch m;
        if (std::regex_search(line, m, bareToe)) {
            s.Toe = m[1].str();
            EXPECT_EQ(s.Toe, s.u1) << where;
        }
        if (std::regex_search(line, m, bareHeel)) {
            s.Heel = m[1].str();
            EXPECT_EQ(s.Heel, s.u2) << where;
        }
        s.Beyond = s.Beyond || line.find("水位が天端より高く") != std::string::npos;
    }
    return out;
}

// The intensities of a distribution at the toe (x = 0) and at the heel (x = B), as
// its pieces in the table give them.
std::pair<double, double> Ends(const clsPressure& up, double b)
{
    double toe = 0;
    double heel = 0;
    for (const auto& piece : *up.Detail()) {
        // Kind 1 adds nothing at its start and kind 2 nothing at its end; other kinds count at
        // both. A rectangle of 10 and a kind 1 piece of 5, both over the whole base, give 10 at
        // the toe and 15 at the heel.
        const long kind = std::lround(piece->Section);
        if (std::fabs(piece->y) < 1e-6 && kind != 1)
            toe += piece->p;
        if (std::fabs(piece->y + piece->h - b) < 1e-6 && kind != 2)
            heel += piece->p;
    }
    return {toe, heel};
}

std::string Printed(double value) { return test::Trimmed(FormatNumberField(value, "######0.00")); }

// Checks the steps of every condition written against its distribution, and returns them.
std::vector<Steps> CheckWall(const std::string& wall)
{
    // The entry reads the calculated globals; wall serves only as a label in failure messages.
    const test::EntryRun run = test::RunChecked(WriteAntUp);
    EXPECT_TRUE(run.Answer) << wall;
    const std::vector<Steps> steps = ReadSteps(run.Text, wall);
    const ProgramRecord& g = Globals();
    const auto& k = *g.InpKeijyo;
    std::vector<int> conditions;
    // Steps are expected for condition 2 only with Kh above 0.001, and for either condition only
    // if its total uplift exceeds 0.001.
    for (int c = 1; c <= (g.InpJyoken->Kh > 0.001 ? 2 : 1); ++c)
        if (g.ResUp[c]->p() > 0.001)
            conditions.push_back(c);
    EXPECT_EQ(steps.size(), conditions.size()) << wall;
    // A wrong number of steps has been reported but does not stop the check, so the loop ends at
    // the shorter list.
    for (std::size_t i = 0; i < std::min(steps.size(), conditions.size()); ++i) {
        // With the note for water above the crest, the printed steps are not compared with the
        // distribution's ends.
        if (steps[i].Beyond)
            continue;
        const auto [toe, heel] = Ends(*g.ResUp[conditions[i]], k.B1 + k.B2 + k.B3 + k.B4);
        EXPECT_EQ(steps[i].Toe, Printed(toe)) << wall << " condition " << conditions[i];
        EXPECT_EQ(steps[i].Heel, Printed(heel)) << wall << " condition " << conditions[i];
    }
    return steps;
}

struct Variant {
    const char* Name;
    std::function<void(ProgramRecord&)> Change;
    std::vector<std::string> Lines; // the formulas of the normal condition, in order
    bool FrontOnSoil;
    bool Beyond;
};

TEST(UpliftSteps, TheStepsRedoToTheToeAndHeelOfTheDistribution)
{
    const Variant variants[] = {
        {"back face under water, the front water inside the front soil", [](ProgramRecord&) {},
         {"u1", "u2", "wb", "bb", "heel"}, false, false},
        {"front water over the front soil and on the battered front face",
         [](ProgramRecord& g) {
             CInpKeijyo& k = *g.InpKeijyo;
             k.Hwf = 2.5;
             k.Hwb = 3;
         },
         {"u1", "u2", "wf", "bf", "wb", "bb", "toe", "heel"}, true, false},
        {"front water on the toe slab, no front soil",
         [](ProgramRecord& g) {
             CInpKeijyo& k = *g.InpKeijyo;
             k.Hs = 0;
             k.Hwf = 1.6;
             k.Hwb = 2.6;
         },
         {"u1", "u2", "wf", "bf", "wb", "bb", "toe", "heel"}, false, false},
        {"vertical faces under water",
         [](ProgramRecord& g) {
             // Without a back batter wb and bb drop out and the heel is u2 itself. The front water
             // still reduces the toe, and bf is printed although B2 = 0 makes it zero.
             CInpKeijyo& k = *g.InpKeijyo;
             k.B2 = 0;
             k.B4 = 0;
             k.Hs = 0;
             k.Hwf = 1.6;
             k.Hwb = 2.6;
         },
         {"u1", "u2", "wf", "bf", "toe"}, false, false},
        {"no toe slab and a vertical front face",
         [](ProgramRecord& g) {
             // With neither toe slab nor front batter the front water has nothing to stand on, so
             // wf and bf are absent and the toe is u1 itself.
             CInpKeijyo& k = *g.InpKeijyo;
             k.B1 = 0;
             k.B2 = 0;
             g.InpTokki->IsTokki = 0;
             k.Hs = 0;
             k.Hwf = 1.6;
             k.Hwb = 2.6;
         },
         {"u1", "u2", "wb", "bb", "heel"}, false, false},
        {"water below the top of the base",
         [](ProgramRecord& g) {
             CInpKeijyo& k = *g.InpKeijyo;
             k.Hwf = 0.3;
             k.Hwb = 0.5;
         },
         {"u1", "u2"}, false, false},
        {"water above the crest",
         [](ProgramRecord& g) {
             // Here the steps stop after bb: no toe or heel formula is expected, only the note.
             CInpKeijyo& k = *g.InpKeijyo;
             k.Hs = 0;
             k.Hwf = 6;
             k.Hwb = 6;
         },
         {"u1", "u2", "wf", "bf", "wb", "bb"}, false, true},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.Name);
        test::LoadChangeCalculate("key_toe_water_seismic", v.Change);
        const std::vector<Steps> steps = CheckWall(v.Name);
        // Guards the front() calls below, which look at the first printed condition only.
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.front().Lines, v.Lines);
        EXPECT_EQ(steps.front().FrontOnSoil, v.FrontOnSoil);
        EXPECT_EQ(steps.front().Beyond, v.Beyond);
    }
}

TEST(UpliftSteps, GeneratedWallsWithWater)
{
    long withSteps = 0;
    test::ForEachWall(60, [&](const std::string& wall) { withSteps += static_cast<long>(CheckWall(wall).size()); });
    // Counts conditions, not walls, and keeps the test from passing when hardly any generated wall
    // printed steps.
    EXPECT_GT(withSteps, 5);
}

} // namespace
} // namespace kelpo
