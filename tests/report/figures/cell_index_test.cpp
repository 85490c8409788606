#include "report/figures/cell_index.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace kelpo {
namespace {

// A grid of 4 mm cells over 0..20 by 0..12 mm, with a long line across many cells, a
// small box in one and a box beyond the area.
class CellIndexTest : public ::testing::Test {
protected:
    CellIndexTest() : grid_({0.0, 0.0, 20.0, 12.0}, 4.0)
    {
        grid_.Insert(0, {1.0, 5.0, 19.0, 6.0}); // spans five columns
        grid_.Insert(1, {9.0, 9.0, 10.0, 10.0});
        grid_.Insert(2, {25.0, -3.0, 26.0, -2.0}); // beyond the area: the corner cell
    }
    CellIndex grid_;
};

TEST_F(CellIndexTest, AsksEachItemOnceHoweverManyCellsItShares)
{
    std::map<int, int> asked;
    const bool found = grid_.Any({0.0, 0.0, 20.0, 12.0}, [&](int item) {
        ++asked[item];
        return false;
    });
    EXPECT_FALSE(found);
    EXPECT_EQ(asked, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}}));
    // A second question asks them again.
    asked.clear();
    grid_.Any({0.0, 0.0, 20.0, 12.0}, [&](int item) {
        ++asked[item];
        return false;
    });
    EXPECT_EQ(asked[0], 1);
}

TEST_F(CellIndexTest, AsksOnlyTheItemsOfTheCellsTheBoxReaches)
{
    struct Case {
        const char* what;
        TextBox box;
        std::vector<int> items;
    };
    const Case cases[] = {
        {"one cell of the long line", {1.0, 4.5, 2.0, 5.5}, {0}},
        {"the small box's cell", {8.5, 8.5, 9.5, 9.5}, {1}},
        {"a cell with nothing", {0.5, 9.0, 1.5, 10.0}, {}},
        {"beyond the area, its corner cell", {30.0, -9.0, 31.0, -8.0}, {2}},
        {"the long line and the small box", {9.0, 5.0, 10.0, 9.5}, {0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int> asked;
        grid_.Any(c.box, [&](int item) {
            asked.push_back(item);
            return false;
        });
        EXPECT_EQ(asked, c.items) << c.what;
    }
    // The first item that holds ends the question.
    int asked = 0;
    EXPECT_TRUE(grid_.Any({0.0, 0.0, 20.0, 12.0}, [&](int) { return ++asked == 1; }));
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace kelpo
