// The given earth-pressure section: its piece table holds every piece the given
// layers make, on as many pages as it needs, and a case without pieces prints the
// header and the lines after the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/earth_pressure/sp_diagram.h"
#include "model/pressure.h"
#include "report/chapter_entries.h"
#include "tests/report/chapters/sp_fixture.h"

namespace kelpo {
namespace {

constexpr const char* kKey = "安定計算_直接入力";

// layers layers of equal thickness over the wall's 3.5 m, each with two different,
// non-zero end intensities: two triangle pieces a layer.
void GiveLayers(ProgramRecord& g, int condition, int layers)
{
    colInpSpPa& rows = g.InpSp[condition]->Pa;
    rows.Clear();
    const double h = 3.5 / layers;
    for (int i = 0; i < layers; ++i)
        rows.Add(h, 0, 10 + i, 11 + i);
}

long RowLines(const test::EntryRun& r)
{
    return r.Count(kKey, 10) + r.Count(kKey, 11) + r.Count(kKey, 12);
}

struct ManyPiecesCase {
    int Layers;
    bool ChapterFlag;
};

TEST(SpInpPieces, EveryPieceOfTheGivenLayersIsPrinted)
{
    // 10 dialog rows give 20 pieces; a file may hold more rows.
    const ManyPiecesCase cases[] = {{10, true}, {15, true}, {15, false}, {30, true}};
    for (const ManyPiecesCase& c : cases) {
        test::LoadChangeCalculate("given_pressure_loads", [&c](ProgramRecord& g) {
            GiveLayers(g, 1, c.Layers);
            GiveLayers(g, 2, c.Layers);
        });
        const test::EntryRun r = test::RunChecked([&c] { return WriteAntSpInp(c.ChapterFlag); });
        const std::string name = std::to_string(c.Layers) + " layers, flag " + std::to_string(c.ChapterFlag);
        ASSERT_TRUE(r.Answer) << name;
        const long pieces = Globals().ResSpInp[1]->Pressure()->Detail()->Count();
        const long stemPieces = Globals().ResTateSpInp[1]->Pressure()->Detail()->Count();
        const long seismicPieces = Globals().ResSpInp[2]->Pressure()->Detail()->Count();
        const long stemSeismicPieces = Globals().ResTateSpInp[2]->Pressure()->Detail()->Count();
        // More pieces than the ten a table of fixed size held.
        EXPECT_GT(c.ChapterFlag ? pieces : stemPieces, c.Layers >= 15 ? 20 : 10) << name;
        EXPECT_EQ(RowLines(r), c.ChapterFlag ? pieces + seismicPieces : stemPieces + stemSeismicPieces) << name;
        EXPECT_EQ(r.Count(kKey, 15), 2) << name << ": the totals of both cases";
    }
}

TEST(SpInpPieces, ALongTableRepeatsItsHeaderOnTheNextPage)
{
    test::LoadChangeCalculate("given_pressure_loads", [](ProgramRecord& g) {
        g.InpJyoken->Kh = 0;
        GiveLayers(g, 1, 15);
    });
    const test::EntryRun r = test::RunChecked([] { return WriteAntSpInp(true); });
    ASSERT_TRUE(r.Answer);
    // 11 lines before the first row (line 1, two blanks, the figure, lines 5 to 9):
    // the first page takes 26 of the 30 pieces, the next one the other 4.
    ASSERT_EQ(RowLines(r), 30);
    EXPECT_EQ(r.Count(kKey, 5), 2);
    EXPECT_EQ(r.Count(kKey, 16), 2) << "closing the first page and the table";
    EXPECT_EQ(r.Count(kKey, 13), 25 + 3);
    EXPECT_EQ(r.FormFeeds(), 2);
}

TEST(SpInpPieces, ACaseWithoutPiecesPrintsTheHeaderAndTheResultant)
{
    test::LoadChangeCalculate("given_pressure_loads", [](ProgramRecord& g) {
        g.InpJyoken->Kh = 0;
        g.InpSp[1]->Pa.Clear();
        g.InpSp[1]->Pa.Add(3.5, 0, 0, 0);
    });
    const test::EntryRun r = test::RunChecked([] { return WriteAntSpInp(true); });
    ASSERT_TRUE(r.Answer);
    // After Pv, the lever arm of Pv on the sloped back face (23) with its legend (26).
    EXPECT_EQ(r.LinesOf(kKey), (std::vector<long>{1, 5, 6, 7, 8, 9, 17, 18, 19, 20, 23, 26, 21}));
}

} // namespace
} // namespace kelpo
