// The uplift and residual-water sections: which conditions are written, page starts
// between them, the piece tables, and the failures that end the entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calc/stability/residual_water.h"
#include "model/pressure.h"
#include "report/chapter_entries.h"
#include "tests/report/chapters/stab_test_support.h"

namespace kelpo {
namespace {

constexpr const char* kWall = "key_toe_water_seismic"; // water in both conditions, Kh 0.15
constexpr const char* kUp = "安定計算_浮力";
constexpr const char* kWp = "安定計算_残留水圧";

struct Water {
    double Hwf, Hwb, Hwfe, Hwbe, Kh;
};

void CalculateWith(const Water& w)
{
    test::CalculateChanged(kWall, [&](ProgramRecord& g) {
        g.InpKeijyo->Hwf = w.Hwf;
        g.InpKeijyo->Hwb = w.Hwb;
        g.InpKeijyo->Hwfe = w.Hwfe;
        g.InpKeijyo->Hwbe = w.Hwbe;
        g.InpJyoken->Kh = w.Kh;
    });
}

bool Has(const std::vector<long>& lines, long k)
{
    return std::find(lines.begin(), lines.end(), k) != lines.end();
}

long Figures(const std::string& text)
{
    long n = 0;
    for (std::size_t at = text.find("?FG;"); at != std::string::npos; at = text.find("?FG;", at + 1))
        ++n;
    return n;
}

// A diagram of n rectangle pieces.
std::shared_ptr<clsPressure> Pieces(long n)
{
    auto p = std::make_shared<clsPressure>();
    p->WU = static_cast<double>(n);
    p->WL = 0;
    for (long i = 0; i < n; ++i)
        p->Qdi()->Add(static_cast<double>(n - i), 1.0, 5.0, 5.0);
    p->Calc();
    return p;
}

TEST(AntUp, ConditionsWrittenAndPageStarts)
{
    struct Case {
        const char* Name;
        Water W;
        bool Empty;
        std::vector<long> Start; // the first lines printed, in order
        bool Seismic;            // line 4 printed
        long PageStarts;
        long FigureCount;
    };
    const Case cases[] = {
        {"no uplift at all", {0, 0, 0, 0, 0.15}, true, {}, false, 0, 0},
        // The steps to the intensities at the toe and the heel (19 to 33) and the
        // bends of the distribution (37 to 42) come before the figure and the table.
        {"normal only, Kh 0", {1, 2, 1, 1.5, 0}, false, {1, 2, 19, 20, 21, 27, 28, 29, 36, 31, 32, 39, 40, 42, 6, 7},
         false, 1, 1},
        {"seismic uplift only", {0, 0, 1, 1.5, 0.15}, false, {1, 2, 3, 18, 4, 19}, true, 2, 1},
        // The seismic condition is not designed at Kh 0: its uplift does not open the
        // section.
        {"seismic uplift only, Kh 0", {0, 0, 1, 1.5, 0}, true, {}, false, 0, 0},
        {"both conditions", {1, 2, 1, 1.5, 0.15}, false, {1, 2, 3, 19}, true, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CalculateWith(c.W);
        const test::EntryRun run = test::RunRecorded(WriteAntUp);
        EXPECT_TRUE(run.Answer);
        if (c.Empty) {
            EXPECT_EQ(run.Text, "");
            continue;
        }
        const std::vector<long> lines = run.LinesOf(kUp);
        ASSERT_GE(lines.size(), c.Start.size());
        EXPECT_EQ(std::vector<long>(lines.begin(), lines.begin() + static_cast<long>(c.Start.size())), c.Start);
        EXPECT_EQ(Has(lines, 4), c.Seismic);
        EXPECT_EQ(static_cast<long>(run.Pages().size()) - 1, c.PageStarts);
        EXPECT_EQ(Figures(run.Text), c.FigureCount);
        EXPECT_FALSE(run.AnyOverflow());
    }
}

TEST(AntUp, TableRowsFollowThePieceKinds)
{
    CalculateWith({1, 2, 1, 1.5, 0});
    const clsPressure& up = *Globals().ResUp[1];
    const test::EntryRun run = test::RunRecorded(WriteAntUp);
    ASSERT_TRUE(run.Answer);
    std::vector<long> rows;
    for (long k : run.LinesOf(kUp))
        if (k >= 11 && k <= 13)
            rows.push_back(k);
    ASSERT_EQ(static_cast<long>(rows.size()), up.Detail()->Count());
    for (long j = 1; j <= up.Detail()->Count(); ++j)
        EXPECT_EQ(rows[static_cast<std::size_t>(j - 1)], 11 + up.Detail()->Item(j)->Section);
    EXPECT_EQ(run.Count(kUp, 14), up.Detail()->Count() - 1); // separators between rows
    const std::vector<long> lines = run.LinesOf(kUp);
    EXPECT_EQ(std::vector<long>(lines.end() - 3, lines.end()), (std::vector<long>{15, 16, 17}));
}

TEST(AntUp, FailuresEndTheEntry)
{
    // A failure in the seismic condition keeps the normal condition's part.
    CalculateWith({1, 2, 1, 1.5, 0.15});
    Globals().ResUp[2] = nullptr;
    test::EntryRun run = test::RunRecorded(WriteAntUp);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Count(kUp, 1), 1);
    EXPECT_EQ(run.Count(kUp, 16), 1); // the normal condition's totals
    EXPECT_EQ(run.Count(kUp, 4), 0);

    // More than 10 pieces in the seismic diagram: the same.
    CalculateWith({1, 2, 1, 1.5, 0.15});
    Globals().ResUp[2] = Pieces(11);
    run = test::RunRecorded(WriteAntUp);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Count(kUp, 16), 1);

    // The normal condition missing or too long: nothing at all.
    CalculateWith({1, 2, 1, 1.5, 0.15});
    Globals().ResUp[1] = nullptr;
    run = test::RunRecorded(WriteAntUp);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Text, "");
    Globals().ResUp[1] = Pieces(11);
    run = test::RunRecorded(WriteAntUp);
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Text, "");

    // Ten pieces still print.
    Globals().ResUp[1] = Pieces(10);
    run = test::RunRecorded(WriteAntUp);
    EXPECT_TRUE(run.Answer);
    EXPECT_EQ(run.Count(kUp, 11), 10);
}

TEST(AntWp, ConditionsWrittenAndPageStarts)
{
    struct Case {
        const char* Name;
        Water W;
        bool Empty;
        std::vector<long> Start;
        bool Seismic; // line 3 printed
        long PageStarts;
        long FigureCount;
    };
    const Case cases[] = {
        {"rear level not above the front one", {2, 1, 2, 2, 0.15}, true, {}, false, 0, 0},
        {"normal only, Kh 0", {1, 2, 1, 1.5, 0}, false, {1, 4, 5, 6, 8, 9, 10, 11, 12}, false, 1, 1},
        {"both conditions", {1, 2, 1, 1.5, 0.15}, false, {1, 2, 4, 5, 6, 8}, true, 2, 2},
        // The normal condition has no residual water: no pressure is printed for it
        // (line 7 instead of 5 and 6), and the seismic part follows on the same page.
        {"seismic only", {2, 1, 1, 1.5, 0.15}, false, {1, 2, 4, 7, 3, 4, 5, 6, 8}, true, 1, 1},
        {"seismic only, rear level equal in the normal condition", {1, 1, 1, 1.5, 0.15}, false,
         {1, 2, 4, 7, 3, 4, 5, 6}, true, 1, 1},
        // Not designed at Kh 0: the seismic difference opens nothing.
        {"seismic only, Kh 0", {2, 1, 1, 1.5, 0}, true, {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CalculateWith(c.W);
        const test::EntryRun run = test::RunRecorded([] { return WriteAntWp(true); });
        EXPECT_TRUE(run.Answer);
        if (c.Empty) {
            EXPECT_EQ(run.Text, "");
            continue;
        }
        const std::vector<long> lines = run.LinesOf(kWp);
        ASSERT_GE(lines.size(), c.Start.size());
        EXPECT_EQ(std::vector<long>(lines.begin(), lines.begin() + static_cast<long>(c.Start.size())), c.Start);
        EXPECT_EQ(Has(lines, 3), c.Seismic);
        EXPECT_EQ(static_cast<long>(run.Pages().size()) - 1, c.PageStarts);
        EXPECT_EQ(Figures(run.Text), c.FigureCount);
    }
}

TEST(AntWp, AConditionWithoutResidualWaterPrintsNoPressure)
{
    CalculateWith({2, 1, 1, 1.5, 0.15});
    const clsRWp& normal = *Globals().ResRWp[1];
    ASSERT_LT(normal.DH, 0);
    ASSERT_GT(normal.Pw, 0.001); // |DH| * Gw as the result holds it
    const test::EntryRun run = test::RunRecorded([] { return WriteAntWp(true); });
    ASSERT_TRUE(run.Answer);
    EXPECT_EQ(run.Count(kWp, 6), 1); // the seismic condition's pressure only
    EXPECT_EQ(run.Count(kWp, 7), 1);
    const std::string first = run.Pages()[1];
    EXPECT_EQ(first.find("pw ="), first.rfind("pw =")); // one pressure line on the page
    EXPECT_LT(first.find("残留水圧は作用しない"), first.find("pw ="));
}

TEST(AntWp, StemChapterReadsTheStemResults)
{
    CalculateWith({1, 2, 1, 1.5, 0.15});
    Globals().ResRWp[1] = nullptr; // the stability results are not read
    Globals().ResRWp[2] = nullptr;
    const test::EntryRun run = test::RunRecorded([] { return WriteAntWp(false); });
    EXPECT_TRUE(run.Answer);
    EXPECT_EQ(run.Count(kWp, 18), 2);
}

TEST(AntWp, WaterBelowTheStemBaseIsSaidToLeaveTheStemFree)
{
    // Both levels below the top of the 0.6 m base: the wall has residual water, the
    // stem none.
    CalculateWith({0.2, 0.5, 0.2, 0.4, 0.15});
    ASSERT_EQ(Globals().ResTateRWp[1]->Pressure.Detail()->Count(), 0);
    const test::EntryRun stem = test::RunRecorded([] { return WriteAntWp(false); });
    ASSERT_TRUE(stem.Answer);
    EXPECT_EQ(stem.Count(kWp, 6), 2); // the pressure of the levels is still shown
    EXPECT_EQ(stem.Count(kWp, 20), 2);
    EXPECT_EQ(Figures(stem.Text), 0);
    EXPECT_EQ(stem.Count(kWp, 8), 0);
    // The whole wall still has its figures and tables.
    const test::EntryRun wall = test::RunRecorded([] { return WriteAntWp(true); });
    ASSERT_TRUE(wall.Answer);
    EXPECT_EQ(wall.Count(kWp, 20), 0);
    EXPECT_EQ(Figures(wall.Text), 2);
    EXPECT_EQ(wall.Count(kWp, 18), 2);
}

TEST(AntWp, FailuresEndTheEntry)
{
    CalculateWith({1, 2, 1, 1.5, 0.15});
    Globals().ResRWp[2] = nullptr;
    test::EntryRun run = test::RunRecorded([] { return WriteAntWp(true); });
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Count(kWp, 18), 1); // the normal condition's table stays
    EXPECT_EQ(run.Count(kWp, 3), 0);

    CalculateWith({1, 2, 1, 1.5, 0.15});
    Globals().ResTateRWp[1] = nullptr;
    run = test::RunRecorded([] { return WriteAntWp(false); });
    EXPECT_FALSE(run.Answer);
    EXPECT_EQ(run.Text, "");
}

} // namespace
} // namespace kelpo
