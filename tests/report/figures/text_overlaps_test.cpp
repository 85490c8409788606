#include "report/figures/text_overlaps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_file.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

using TextOverlapsTest = test::FigureTest;

std::vector<TextBox> Boxes()
{
    std::vector<TextBox> boxes;
    for (long i = 1; i <= Figs().TextCount; ++i)
        boxes.push_back(TextBoxOf(i));
    return boxes;
}

void ExpectNoOverprint()
{
    const std::vector<TextBox> boxes = Boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(BoxesOverlap(boxes[i], boxes[j])) << i + 1 << " and " << j + 1;
}

const FigTextEntry* Text(const std::string& text)
{
    for (long i = 1; i <= Figs().TextCount; ++i)
        if (Figs().TextTable[static_cast<int>(i)].Text == text)
            return &Figs().TextTable[static_cast<int>(i)];
    return nullptr;
}

// Dimension pieces along one line at the toe-slab figure's scale (20 mm per m).
void Pieces(const std::vector<std::pair<double, std::string>>& pieces)
{
    double x = 0.0;
    long previous = AddPoint(0.0, 0.0);
    for (const auto& [b, text] : pieces) {
        x += b * 20.0;
        const long next = AddPoint(x, 0.0);
        AddDimensionTop(previous, next, 10.0, 1, text, "11111U");
        previous = next;
    }
}

TEST_F(TextOverlapsTest, SliverDimensionTextMovesBeyondItsPiece)
{
    // A sliver of 0.050 between two pieces of 0.400: its text, centred over 1 mm,
    // would overprint its neighbours' texts: it moves aside, and the texts after it
    // give way in turn.
    Pieces({{0.4, "0.400"}, {0.05, "0.050"}, {0.4, "0.400"}});
    const FigTextEntry before = *Text("0.050");
    ResolveTextOverlaps();
    ExpectNoOverprint();
    EXPECT_EQ(Figs().TextCount, 3);
    const FigTextEntry* sliver = Text("0.050");
    ASSERT_NE(sliver, nullptr);
    EXPECT_TRUE(sliver->X != before.X || sliver->Y != before.Y);

    // With room beyond its far end (the last piece is long), it goes there.
    test::FigureTest::SetUp();
    Pieces({{0.4, "0.400"}, {0.05, "0.050"}, {3.0, "3.000"}});
    const double end = (0.4 + 0.05) * 20.0; // the sliver's far end
    ResolveTextOverlaps();
    ExpectNoOverprint();
    ASSERT_NE(Text("0.050"), nullptr);
    EXPECT_NEAR(Text("0.050")->X, end + Figs().TextGap, 1e-9);
}

TEST_F(TextOverlapsTest, TextWithoutRoomIsLeftOutAndFixedTextsStay)
{
    // Three slivers side by side: no place for all of their texts.
    Pieces({{0.05, "0.050"}, {0.05, "0.051"}, {0.05, "0.052"}, {0.05, "0.053"}});
    // A fixed text over them all never moves.
    const long fixed = AddText("固定", 2, kTextHorizontal, 0.0, 14.0);
    const FigTextEntry kept = Figs().TextTable[static_cast<int>(fixed)];
    ResolveTextOverlaps();
    ExpectNoOverprint();
    EXPECT_LT(Figs().TextCount, 5);
    const FigTextEntry* stays = Text("固定");
    ASSERT_NE(stays, nullptr);
    EXPECT_EQ(stays->X, kept.X);
    EXPECT_EQ(stays->Y, kept.Y);
    // Settled texts are fixed: a second pass changes nothing.
    std::vector<std::string> before;
    for (long i = 1; i <= Figs().TextCount; ++i)
        before.push_back(Figs().TextTable[static_cast<int>(i)].Text);
    const long count = Figs().TextCount;
    ResolveTextOverlaps();
    EXPECT_EQ(Figs().TextCount, count);
    for (long i = 1; i <= count; ++i)
        EXPECT_EQ(Figs().TextTable[static_cast<int>(i)].Text, before[static_cast<std::size_t>(i - 1)]);
}

TEST_F(TextOverlapsTest, TextsWithRoomKeepTheirPlaces)
{
    Pieces({{0.8, "0.800"}, {1.2, "1.200"}});
    const double x1 = Text("0.800")->X;
    const double x2 = Text("1.200")->X;
    ResolveTextOverlaps();
    EXPECT_EQ(Figs().TextCount, 2);
    EXPECT_EQ(Text("0.800")->X, x1);
    EXPECT_EQ(Text("1.200")->X, x2);
}

} // namespace
} // namespace kelpo
