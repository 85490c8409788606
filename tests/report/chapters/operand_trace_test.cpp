// Operands that are neither inputs nor results printed before them are worked out
// where they are first used, and the value used is the value worked out: the lever
// arm of the vertical earth pressure, the bends of the uplift distribution, the
// stem's water pressure below a low front level and the shear key's reactions and
// resistance. A wall with a shear key says, beside its sliding check and in the
// summary, that sliding is checked again with the key.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "calc/stability/calc_main.h"
#include "model/globals.h"
#include "tests/report/chapters/whole_report.h"

namespace kelpo {
namespace {

constexpr int kGeneratedWalls = 30;

// What the tests need of one wall, copied out because the global record is overwritten when the
// next wall is loaded.
struct WallChapters {
    std::string Name;
    bool WithKey = false;
    long Cases = 0;
    std::vector<test::ChapterText> Chapters;
};

// Reads the global record, so call it while the wall to be written is still loaded and calculated.
WallChapters WriteWall(const std::string& name)
{
    test::ReportRun run;
    WallChapters w;
    w.Name = name;
    w.WithKey = Globals().InpTokki->IsTokki == 1;
    w.Cases = Globals().AnteiCount;
    w.Chapters = test::WriteWholeReport();
    return w;
}

// The example walls, the generated ones, and the key wall with its front water
// lowered below the stem base, so that the stem carries a cut water pressure.
const std::vector<WallChapters>& Walls()
{
    // Built on the first call and shared by the tests, since writing whole reports for all walls
    // is the costly part. A failure in here is reported under whichever test calls first.
    static const std::vector<WallChapters> walls = [] {
        std::vector<WallChapters> out;
        test::ForEachWall(kGeneratedWalls, [&](const std::string& name) { out.push_back(WriteWall(name)); });
        test::LoadAndCalculate("key_toe_water_seismic");
        // Both front levels go to half of H1, for example 0.3 for an H1 of 0.6. The results still
        // belong to the old levels until CalcMain runs again below.
        CInpKeijyo& k = *Globals().InpKeijyo;
        k.Hwf = k.H1 / 2;
        k.Hwfe = k.H1 / 2;
        CalcFailure failure;
        EXPECT_TRUE(CalcMain(&failure)) << failure.Step << " " << failure.Reason;
        out.push_back(WriteWall("key_toe_water_seismic, front water below the stem base"));
        return out;
    }();
    return walls;
}

// Gives null when the wall has no such chapter, which is the expected answer for a key chapter on
// a wall without a key. The pointer leads into the wall's own list and lives as long as that.
const test::ChapterText* Chapter(const WallChapters& w, const std::string& entry)
{
    for (const test::ChapterText& c : w.Chapters)
        if (c.Entry == entry)
            return &c;
    return nullptr;
}

double Number(const std::string& text) { return std::stod(text); }

TEST(OperandTrace, TheLeverArmOfPvIsWorkedOutBeforeItsMoment)
{
    // The optional group accepts both printed forms, with and without the y・tan α term; in either,
    // the number before the m is captured.
    const std::regex lever("^\\s*X ＝ Xp (?:－ y・tan α ＝ .* )?＝\\s*([0-9.]+) m");
    const std::regex moment("Mx ＝ Pv・X ＝\\s*[0-9.]+×\\s*([0-9.]+) ＝");
    long moments = 0;
    for (const WallChapters& w : Walls()) {
        const test::ChapterText* c = Chapter(w, "earth(true)");
        ASSERT_NE(c, nullptr) << w.Name;
        std::string x;
        for (const std::string& line : test::PrintLines(c->Text)) {
            std::smatch m;
            if (std::regex_search(line, m, lever))
                x = m[1].str();
            if (std::regex_search(line, m, moment)) {
                ++moments;
                ASSERT_FALSE(x.empty()) << w.Name << ": the lever arm of Pv is not worked out\n" << line;
                EXPECT_DOUBLE_EQ(Number(m[1].str()), Number(x)) << w.Name << "\n" << line;
                // Clearing the arm makes the next moment need a newly printed one, so an arm left
                // from an earlier load case cannot satisfy it.
                x.clear();
            }
        }
    }
    // If a wording change stopped the patterns from matching, the loop would check nothing and
    // still pass; this count catches that.
    EXPECT_GT(moments, 0);
}

TEST(OperandTrace, TheUpliftTableBendsOnlyWherePrintedBreakPointsSayItDoes)
{
    // A condition's steps start with the rule of the intensities.
    const std::regex start("揚圧力強度は，水圧 u");
    const std::regex breakPoint("^\\s*(?:xt|xt＋bf|B－bb) ＝ .*＝\\s*([0-9.]+) m");
    // Captures the number between the product and the plus sign: from "U1 2.000 × 10.00 = 20.00
    // 0.000 + ..." it takes 0.000.
    const std::regex row("^\\s*\\S+\\s+[0-9.]+ ×\\s+[0-9.]+ (?:×1/2 )?=\\s+[0-9.]+\\s+([0-9.]+) \\+");
    long rows = 0;
    for (const WallChapters& w : Walls()) {
        const test::ChapterText* c = Chapter(w, "WriteAntUp");
        ASSERT_NE(c, nullptr) << w.Name;
        std::set<std::string> points;
        for (const std::string& line : test::PrintLines(c->Text)) {
            std::smatch m;
            // A new condition drops the points of the one before. Zero is the starting edge and
            // needs no printed step; it is spelled 0.000 because points are compared as text,
            // digit for digit.
            if (std::regex_search(line, start))
                points = {"0.000"};
            if (std::regex_search(line, m, breakPoint))
                points.insert(m[1].str());
            if (std::regex_search(line, m, row)) {
                ++rows;
                EXPECT_TRUE(points.count(m[1].str())) << w.Name << ": x of a piece not worked out\n" << line;
            }
        }
    }
    EXPECT_GT(rows, 0);
}

TEST(OperandTrace, TheStemWaterPressureIsWorkedOutWhereTheFrontLevelIsLow)
{
    const std::regex start("水位差");
    // The greedy middle part runs to the last equals sign, so the final value is captured and not
    // a number from the working.
    const std::regex pressure("^\\s*p(?:w)? = .* = \\s*([0-9.]+) \\(kN");
    const std::regex row("^\\s*\\S+\\s+[0-9.]+ ×\\s+([0-9.]+) (?:×1/2 |\\s+)=");
    long rows = 0;
    long cut = 0;
    for (const WallChapters& w : Walls()) {
        const test::ChapterText* c = Chapter(w, "WriteAntWp(false)");
        ASSERT_NE(c, nullptr) << w.Name;
        std::set<std::string> printed;
        for (const std::string& line : test::PrintLines(c->Text)) {
            std::smatch m;
            if (std::regex_search(line, start))
                printed.clear();
            if (std::regex_search(line, m, pressure)) {
                printed.insert(m[1].str());
                // Counts the steps that use the cut form, written with either of two minus
                // characters. The wall with the lowered front water is there to supply such steps.
                cut += line.find("(hb − H1)") != std::string::npos || line.find("(hb － H1)") != std::string::npos;
            }
            if (std::regex_search(line, m, row)) {
                ++rows;
                EXPECT_TRUE(printed.count(m[1].str())) << w.Name << ": a water pressure not worked out\n" << line;
            }
        }
    }
    EXPECT_GT(rows, 0);
    EXPECT_GT(cut, 0);
}

TEST(OperandTrace, TheKeyChecksSlidingWithTheResistanceWorkedOutAboveIt)
{
    // The full-width space is several bytes long, so it stands as an alternative of its own;
    // inside a character class its bytes would be matched singly.
    const std::regex resistance("^(?:\\s|　)*＝ .*＝\\s*([0-9.]+) kN/m$");
    const std::regex fraction("Ｆs ＝ ──── ＝ ───────");
    const std::regex numerator("^\\s*Ｈk\\s+([0-9.]+)\\s*$");
    long checks = 0;
    for (const WallChapters& w : Walls()) {
        const test::ChapterText* c = Chapter(w, "WriteTokki");
        if (!w.WithKey) {
            EXPECT_EQ(c, nullptr) << w.Name;
            continue;
        }
        ASSERT_NE(c, nullptr) << w.Name;
        std::string hk;
        for (const std::string& line : test::PrintLines(c->Text)) {
            std::smatch m;
            // A later match replaces an earlier one, so the numerator is compared with the nearest
            // resistance above it. With none printed yet, hk is empty and the comparison fails.
            if (std::regex_search(line, m, resistance))
                hk = m[1].str();
            if (std::regex_search(line, m, numerator)) {
                ++checks;
                EXPECT_EQ(m[1].str(), hk) << w.Name << ": Hk not worked out\n" << line;
            }
        }
    }
    EXPECT_GT(checks, 0);
}

// Counts the lines of text that hold the fragment.
long Count(const std::string& text, const std::string& fragment)
{
    // A line holding the fragment twice counts once.
    long n = 0;
    for (const std::string& line : test::PrintLines(text))
        n += line.find(fragment) != std::string::npos;
    return n;
}

TEST(KeySliding, TheSlidingCheckWithoutTheKeyNamesTheCheckWithIt)
{
    long keyWalls = 0;
    for (const WallChapters& w : Walls()) {
        const test::ChapterText* antei = Chapter(w, "WriteAntAntei");
        const test::ChapterText* summary = Chapter(w, "WriteIchiran");
        ASSERT_NE(antei, nullptr) << w.Name;
        ASSERT_NE(summary, nullptr) << w.Name;
        keyWalls += w.WithKey;
        // The note stands beside the sliding check of each load case, so a key wall with four
        // cases must print it four times, and a wall without a key not at all.
        EXPECT_EQ(Count(antei->Text, "滑動は「突起の照査」で突起を考慮して再度照査する"), w.WithKey ? w.Cases : 0)
            << w.Name;
        EXPECT_EQ(Count(summary->Text, "滑動は突起を考慮して再度照査する"), w.WithKey ? 1 : 0) << w.Name;
        EXPECT_EQ(Count(summary->Text, "滑動（突起なし）"), w.WithKey ? 1 : 0) << w.Name;
        // The frame bars on both sides make this match the plain label as a whole cell, which the
        // key wall replaces with the one marked as without the key.
        EXPECT_EQ(Count(summary->Text, "│滑動に対する安定│"), w.WithKey ? 0 : 1) << w.Name;
    }
    EXPECT_GT(keyWalls, 0);
}

} // namespace
} // namespace kelpo
