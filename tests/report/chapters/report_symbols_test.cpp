// The symbols of the whole report, on the example walls and on generated ones: every
// quantity is printed under its one agreed symbol (no σt, σta, τa, Fsa, no powers
// written "^2", no shear stress without its unit), the back-figured earth-pressure
// coefficient and its horizontal component never share a name, and no row of
// compared values reads as a chained inequality.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "calc/stability/antei.h"
#include "model/globals.h"
#include "report/format_section.h"
#include "tests/report/chapters/whole_report.h"

namespace kelpo {
namespace {

constexpr int kGeneratedWalls = 30;
constexpr double kPi = 3.141592654;

// A stability load case as the summary must show it.
struct LoadCase {
    double p1 = 0, p2 = 0, Pa = 0;
    bool P1 = false, P2 = false;
    bool OnBase = true;
};

struct WallReport {
    std::string Name;
    std::vector<test::ChapterText> Chapters;
    std::vector<LoadCase> Cases;
};

// Every chapter of every wall, written once for all tests of this file.
const std::vector<WallReport>& Reports()
{
    static const std::vector<WallReport> reports = [] {
        std::vector<WallReport> out;
        test::ForEachWall(kGeneratedWalls, [&](const std::string& name) {
            test::ReportRun run;
            WallReport r;
            r.Name = name;
            r.Chapters = test::WriteWholeReport();
            for (long i = 1; i <= Globals().AnteiCount; ++i) {
                const clsAntei& a = *Globals().ResAntei[static_cast<int>(i)];
                r.Cases.push_back({a.p1, a.p2, a.Pa, a.HanteiP1, a.HanteiP2, a.ResultantOnBase()});
            }
            out.push_back(std::move(r));
        });
        return out;
    }();
    return reports;
}

bool IsConditionsChapter(const std::string& entry) { return entry.rfind("WriteJyoken", 0) == 0; }

// Spellings that the report no longer uses, with the one it uses instead.
struct Banned {
    const char* Pattern;
    const char* Instead;
    bool InConditionsToo;
};
const Banned kBanned[] = {
    {"σt", "σct for the tensile edge stress", true},
    {"τ(?!c)", "τc and τca for the shear stress", true},
    {"\\^[0-9]", "a raised digit ?SU…?S0", true},
    {"(?:kN/m|N/mm|mm|\\(m)[23]", "the unit with a raised power", true},
    {"Fsa", "Fa for the required sliding factor", true},
    // q1 to q3 are the surcharges of the embankment; the ground reactions are p1 to p3.
    {"[ｑq][123]", "p1 to p3 for the ground reactions", false},
    {"(?:Ｂ|B)d(?![A-Za-z])", "Bx for the width of the contact", true},
    {"(?:ｑ|q)ae", "qa for the allowable bearing of either condition", true},
    {"(?:c|ｃ)B(?![A-Za-z])", "CB for the adhesion of the base", true},
    {"tan-1", "tan with a raised -1", true},
};

// Spellings of one chapter's tables that say something else than the rows hold.
struct BannedInChapter {
    const char* Entry;
    const char* Pattern;
    const char* Instead;
};
const BannedInChapter kBannedInChapter[] = {
    {"WriteAntUp", "Yi|(?:^|[^A-Za-z])y(?![A-Za-z])", "x and Xi for distances from the toe"},
    {"WriteAntSpp", "位置 y", "the bottom of the layer, 下端 y"},
    {"WriteAntSpp", "\\(h×pp\\)", "the header of a force that may be halved, (h×pp (×1/2))"},
};

// A ground reaction or allowable bearing with its value and no unit after it.
const std::regex kIntensityWithoutUnit(
    "(?:^|[^A-Za-z])(?:p[1-3]|ｐ[1-3]|qa|ｑa|pw)\\s*(?:=|＝)\\s*-?[0-9]+(?:\\.[0-9]+)?(?![0-9.]|\\s*\\(?kN/m\\?SU2\\?S0)");

TEST(ReportSymbols, EveryChapterUsesTheAgreedSymbols)
{
    std::vector<std::regex> banned;
    for (const Banned& b : kBanned)
        banned.emplace_back(b.Pattern);
    // The back-figured coefficient appears only in its own formula and in the step to
    // the horizontal one.
    const std::regex ka("(?:^|[^A-Za-z])Ka(?![A-Za-z])");
    const std::regex kaAllowed("Ka ＝ 2・Pa|Kah ＝ Ka・cos\\(δ＋α\\)");
    // A shear stress worked out on its line: the text from its "＝" to the sign.
    const std::regex tau("τc +(?:＝|=)(.*?)(?:≦|≧|＜|＞)");
    long tauValues = 0;
    for (const WallReport& r : Reports()) {
        for (const test::ChapterText& c : r.Chapters) {
            ASSERT_TRUE(c.Answer) << r.Name << ": " << c.Entry;
            for (const std::string& line : test::PrintLines(c.Text)) {
                const std::string where = r.Name + " " + c.Entry + ": " + line;
                for (std::size_t i = 0; i < banned.size(); ++i) {
                    if (kBanned[i].InConditionsToo || !IsConditionsChapter(c.Entry)) {
                        EXPECT_FALSE(std::regex_search(line, banned[i])) << kBanned[i].Instead << "\n" << where;
                    }
                }
                for (const BannedInChapter& b : kBannedInChapter) {
                    if (c.Entry == b.Entry) {
                        EXPECT_FALSE(std::regex_search(line, std::regex(b.Pattern))) << b.Instead << "\n" << where;
                    }
                }
                EXPECT_FALSE(std::regex_search(line, kIntensityWithoutUnit)) << "an intensity without its unit\n"
                                                                              << where;
                if (std::regex_search(line, ka)) {
                    EXPECT_TRUE(std::regex_search(line, kaAllowed)) << where;
                }
                std::smatch m;
                if (std::regex_search(line, m, tau)) {
                    ++tauValues;
                    const std::string value = test::Trimmed(m[1].str());
                    EXPECT_TRUE(value.ends_with("N/mm?SU2?S0") || value.ends_with("(N/mm?SU2?S0)"))
                        << "τc without its unit\n" << where;
                }
            }
        }
    }
    EXPECT_GT(tauValues, 0);
}

// The number after the last "＝" of a line that ends with it, or "".
std::string ResultOf(const std::string& line)
{
    static const std::regex result("^\\s*＝\\s*(-?[0-9]+\\.[0-9]+)\\s*$");
    std::smatch m;
    return std::regex_match(line, m, result) ? m[1].str() : "";
}

TEST(ReportSymbols, TheBackFiguredCoefficientAndItsHorizontalComponentKeepTheirNames)
{
    const std::regex step("Kah ＝ Ka・cos\\(δ＋α\\) ＝\\s*([0-9.]+)×cos\\(\\s*(-?[0-9.]+)＋\\s*(-?[0-9.]+)\\)"
                          " ＝\\s*([0-9.]+)");
    const std::regex layerRow("^\\s+[0-9]+\\s+[0-9.]+\\s+[0-9.]+\\s+-?[0-9.]+\\s+([0-9]+\\.[0-9]{4})\\s*$");
    long steps = 0;
    for (const WallReport& r : Reports()) {
        for (const test::ChapterText& c : r.Chapters) {
            if (c.Entry.rfind("earth", 0) != 0)
                continue;
            std::string ka;  // the back-figured coefficient last worked out
            std::string kah; // its horizontal component, once its step is printed
            for (const std::string& line : test::PrintLines(c.Text)) {
                const std::string where = r.Name + " " + c.Entry + ": " + line;
                if (const std::string v = ResultOf(line); !v.empty())
                    ka = v;
                std::smatch m;
                if (std::regex_search(line, m, step)) {
                    ++steps;
                    EXPECT_EQ(m[1].str(), ka) << "the step starts from the back-figured Ka\n" << where;
                    const double redo = std::stod(m[1].str()) *
                                        std::cos((std::stod(m[2].str()) + std::stod(m[3].str())) * kPi / 180);
                    kah = m[4].str();
                    EXPECT_LE(std::fabs(redo - std::stod(kah)), test::UnitOfLastDigit(kah) + 1e-9) << where;
                }
                if (line.find("σv") != std::string::npos && line.find("pa") != std::string::npos &&
                    line.find("Kah") == std::string::npos)
                    ADD_FAILURE() << "the layer table heads Kah\n" << where;
                if (std::regex_search(line, m, layerRow)) {
                    EXPECT_EQ(m[1].str(), kah) << "a layer carries the horizontal coefficient\n" << where;
                }
            }
        }
    }
    EXPECT_GT(steps, 0);
}

// True when the line holds a comparison whose right side is itself compared again
// with nothing but a number between the two signs ("1.00≦ 2.00≦ 3").
bool ReadsAsAChain(const std::string& line)
{
    static const std::regex signs("≦|≧|＜|＞");
    static const std::regex number("^\\s*-?[0-9]+(?:\\.[0-9]+)?\\s*$");
    std::vector<std::string> parts;
    std::sregex_token_iterator it(line.begin(), line.end(), signs, -1), end;
    for (; it != end; ++it)
        parts.push_back(*it);
    for (std::size_t i = 1; i + 1 < parts.size(); ++i)
        if (std::regex_match(parts[i], number))
            return true;
    return false;
}

TEST(ReportRows, NoRowReadsAsAChainedInequality)
{
    EXPECT_TRUE(ReadsAsAChain("  99.47≦  58.35≦   300 OK"));
    EXPECT_TRUE(ReadsAsAChain(" 215.08＞ 117.46≦ 133 OUT"));
    EXPECT_FALSE(ReadsAsAChain("  99.47≦ｑa,  58.35≦ｑa  300 OK"));
    EXPECT_FALSE(ReadsAsAChain("  0.207≦  5.50 OK │  -0.207≦  0.30 OK │"));
    for (const WallReport& r : Reports())
        for (const test::ChapterText& c : r.Chapters)
            for (const std::string& line : test::PrintLines(c.Text))
                EXPECT_FALSE(ReadsAsAChain(line)) << r.Name << " " << c.Entry << ": " << line;
}

// The summary compares each ground reaction with qa on its own, with the values, signs
// and verdict of the stability check; a resultant that no reaction holds has no
// reactions to compare, and its row says so.
TEST(ReportRows, EachGroundReactionOfTheSummaryFacesTheAllowableValue)
{
    const std::regex row("(-?[0-9]+\\.[0-9]{2})(≦|＞)qa,\\s*(-?[0-9]+\\.[0-9]{2})(≦|＞)qa\\s*([0-9]+)\\s+(OK|OUT)");
    const std::regex offBase("地盤反力では支持できない\\s+OUT");
    auto fixed = [](double v, const char* picture) { return test::Trimmed(FormatNumberField(v, picture)); };
    for (const WallReport& r : Reports()) {
        const test::ChapterText& summary = r.Chapters.back();
        ASSERT_EQ(summary.Entry, "WriteIchiran");
        EXPECT_EQ(summary.Text.find("**"), std::string::npos) << r.Name << ": a value wider than its field";
        const std::vector<std::string> lines = test::PrintLines(summary.Text);
        std::size_t next = 0;
        for (const std::string& line : lines) {
            std::smatch m;
            const bool reactions = std::regex_search(line, m, row);
            if (!reactions && !std::regex_search(line, offBase))
                continue;
            ASSERT_LT(next, r.Cases.size()) << r.Name << ": " << line;
            const LoadCase& k = r.Cases[next++];
            EXPECT_EQ(reactions, k.OnBase) << r.Name << ": " << line;
            if (!reactions)
                continue;
            EXPECT_EQ(m[1].str(), fixed(k.p1, "######0.00")) << r.Name << ": " << line;
            EXPECT_EQ(m[2].str(), k.P1 ? "≦" : "＞") << r.Name << ": " << line;
            EXPECT_EQ(m[3].str(), fixed(k.p2, "######0.00")) << r.Name << ": " << line;
            EXPECT_EQ(m[4].str(), k.P2 ? "≦" : "＞") << r.Name << ": " << line;
            EXPECT_EQ(m[5].str(), fixed(k.Pa, "######0")) << r.Name << ": " << line;
            EXPECT_EQ(m[6].str(), k.P1 && k.P2 ? "OK" : "OUT") << r.Name << ": " << line;
        }
        EXPECT_EQ(next, r.Cases.size()) << r.Name;
    }
}


} // namespace
} // namespace kelpo
