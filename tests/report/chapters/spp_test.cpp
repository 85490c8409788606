// The passive-resistance sections: the order of their lines, the layer tables of
// both conditions, a front soil left out entirely (said in words, without an empty
// figure), and the explicit failures.
#include <gtest/gtest.h>

#include <vector>

#include "calc/earth_pressure/sp_coulomb.h"
#include "report/chapter_entries.h"
#include "tests/report/chapters/sp_fixture.h"

namespace kelpo {
namespace {

TEST(SppSections, LinesOfBothConditionsInOrder)
{
    test::LoadAndCalculate("key_toe_water_seismic");
    const test::EntryRun r = test::RunChecked([] { return WriteAntSpp(); });
    ASSERT_TRUE(r.Answer);
    EXPECT_EQ(r.LinesOf("受働抵抗"), (std::vector<long>{1, 2, 3}));
    std::vector<long> normal = {1};
    for (long k = 2; k <= 14; ++k)
        normal.push_back(k);
    EXPECT_EQ(r.LinesOf("受働抵抗_常時(1)"), normal);
    std::vector<long> seismic;
    for (long k = 1; k <= 16; ++k)
        seismic.push_back(k);
    EXPECT_EQ(r.LinesOf("受働抵抗_地震時(1)"), seismic);
    // One front-soil layer in each condition.
    EXPECT_EQ(r.LinesOf("受働抵抗_常時(2)"), (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
    EXPECT_EQ(r.LinesOf("受働抵抗_地震時(2)"), (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
    // Each condition's piece table, a bottom triangle, on a page of its own.
    EXPECT_EQ(r.LinesOf("受働抵抗_水平力"),
              (std::vector<long>{1, 3, 4, 5, 6, 7, 10, 12, 13, 14, 1, 3, 4, 5, 6, 7, 10, 12, 13, 14}));
    EXPECT_EQ(r.FormFeeds(), 4);
    // The figure line has two blanks after the body indent (8 after a level-4
    // heading), where the other figure lines have six.
    const std::size_t figure = r.Text.find("?FG;000;000;");
    ASSERT_NE(figure, std::string::npos);
    EXPECT_EQ(r.Text.substr(figure - 11, 11), "\n" + std::string(10, ' '));
}

TEST(SppSections, AFrontSoilLeftOutPrintsNoPieces)
{
    // D at or below the base: the front soil is a layer of no height without any
    // pressure piece.
    test::LoadChangeCalculate("key_toe_water_seismic", [](ProgramRecord& g) {
        g.InpJyoken->Kh = 0;
        g.InpJyoken->D = g.InpKeijyo->Hs + 1;
    });
    const test::EntryRun r = test::RunChecked([] { return WriteAntSpp(); });
    ASSERT_TRUE(r.Answer);
    // No empty figure and no empty table: the line that says the force is zero.
    EXPECT_EQ(r.LinesOf("受働抵抗_水平力"), (std::vector<long>{1, 15}));
    EXPECT_EQ(r.Text.find("?FG;"), std::string::npos);
    EXPECT_EQ(r.Count("受働抵抗_常時(1)", 1), 0);
}

TEST(SppSections, ATableWithoutLayersPrintsItsHeaderOnly)
{
    test::LoadChangeCalculate("key_toe_water_seismic", [](ProgramRecord& g) { g.InpJyoken->Kh = 0; });
    Globals().ResSpp[1]->Jiban()->Clear();
    const test::EntryRun r = test::RunChecked([] { return WriteAntSpp(); });
    ASSERT_TRUE(r.Answer);
    EXPECT_EQ(r.LinesOf("受働抵抗_常時(2)"), (std::vector<long>{1, 2, 3, 4, 5, 6}));
}

TEST(SppSections, TooManyLayersFailBeforeAnythingIsWritten)
{
    test::LoadAndCalculate("key_toe_water_seismic");
    colSpJiban& layers = *Globals().ResSpp[1]->Jiban();
    while (layers.Count() <= 10)
        layers.Add(1, 0, 0.1, 0, 18, 30, 0, 0, 0, 0);
    const test::EntryRun r = test::RunChecked([] { return WriteAntSpp(); });
    EXPECT_FALSE(r.Answer);
    EXPECT_TRUE(r.Text.empty());
}

} // namespace
} // namespace kelpo
