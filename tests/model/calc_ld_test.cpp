/*
 * Checks clsCalcLd, which adds up layers of segments, each with a width and an intensity at either
 * end. Calc first cuts the layers at each other's boundaries and fills short ones up with zero
 * segments, so that segments at the same position can be added. It does this to the input layers
 * themselves, which is why the worked cases compare the layers as well as the sum. The layer
 * collection is tested apart from the sums, for lookup and for unique keys.
 */
#include "model/load_toolkit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpo {
namespace {

// The members stand in the order in which Add takes them, so a case can be written as nested
// braces.
struct Q {
    double B, QL, QR;
};
using Layer = std::vector<Q>;

struct CalcLdCase {
    const char* name;
    std::vector<Layer> input;
    std::vector<Layer> layersAfter; // the input layers after Calc
    Layer qd;
};

// Far below the 0.001 within which boundaries are merged, so a result of 3.0005 cannot pass for 3.
constexpr double kTol = 1e-12;

void ExpectLayer(const colCalcLdQ& got, const Layer& want, const std::string& what)
{
    // Asserted because the loop below dereferences each segment up to the wanted count. A failure
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(got.Count(), static_cast<long>(want.size())) << what;
    for (std::size_t j = 0; j < want.size(); ++j) {
        const auto q = got.Q(static_cast<long>(j) + 1);
        EXPECT_NEAR(q->B, want[j].B, kTol) << what << " segment " << j + 1;
        EXPECT_NEAR(q->QL, want[j].QL, kTol) << what << " segment " << j + 1;
        EXPECT_NEAR(q->QR, want[j].QR, kTol) << what << " segment " << j + 1;
    }
}

TEST(clsCalcLd, WorkedCases)
{
    // In the third case the long layer is cut at 3, where its intensity is 10 + (20 - 10) * 3 / 5
    // = 16, and the short one gets a zero segment of width 2. The sums are 10 - 5 = 5 and 16 - 5 =
    // 11, then 16 and 20 alone. In the last case the boundaries 0.5, 1 and 2 cut all three layers,
    // giving 1 + 10 + 100 = 111 twice and 2 + 10 + 100 = 112.
    const CalcLdCase cases[] = {
        {"one layer is its own sum",
         {{{2, 1, 1}, {3, 1, 4}}},
         {{{2, 1, 1}, {3, 1, 4}}},
         {{2, 1, 1}, {3, 1, 4}}},
        {"first layer cut at the other's boundary",
         {{{2, 1, 1}}, {{1, 0, 4}, {1, 4, 0}}},
         {{{1, 1, 1}, {1, 1, 1}}, {{1, 0, 4}, {1, 4, 0}}},
         {{1, 1, 5}, {1, 5, 1}}},
        {"short layer extended, long layer cut",
         {{{3, -5, -5}}, {{5, 10, 20}}},
         {{{3, -5, -5}, {2, 0, 0}}, {{3, 10, 16}, {2, 16, 20}}},
         {{3, 5, 11}, {2, 16, 20}}},
        {"a layer short by 0.001 or less is not extended",
         {{{3, 1, 1}}, {{3.0005, 2, 2}}},
         {{{3, 1, 1}}, {{3.0005, 2, 2}}},
         {{3, 3, 3}}},
        {"boundaries closer than 0.001 are merged without cuts",
         {{{1, 0, 0}, {2, 0, 0}}, {{1.0005, 1, 1}, {1.9995, 1, 1}}},
         {{{1, 0, 0}, {2, 0, 0}}, {{1.0005, 1, 1}, {1.9995, 1, 1}}},
         {{1, 1, 1}, {2, 1, 1}}},
        {"widths from the first layer, intensities from all",
         {{{1, 1, 1}, {1, 2, 2}}, {{2, 10, 10}}, {{0.5, 100, 100}, {1.5, 100, 100}}},
         {{{0.5, 1, 1}, {0.5, 1, 1}, {1, 2, 2}},
          {{0.5, 10, 10}, {0.5, 10, 10}, {1, 10, 10}},
          {{0.5, 100, 100}, {0.5, 100, 100}, {1, 100, 100}}},
         {{0.5, 111, 111}, {0.5, 111, 111}, {1, 112, 112}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsCalcLd ld;
        int n = 0;
        for (const auto& layer : c.input) {
            const auto added = ld.Qi()->Add("layer" + std::to_string(++n));
            ASSERT_NE(added, nullptr);
            for (const auto& q : layer)
                ASSERT_NE(added->Add(q.B, q.QL, q.QR), nullptr);
        }
        ld.Calc();
        EXPECT_EQ(ld.Error(), 0);
        for (std::size_t i = 0; i < c.layersAfter.size(); ++i)
            ExpectLayer(*ld.Qi()->Qi(static_cast<long>(i) + 1), c.layersAfter[i], "layer " + std::to_string(i + 1));
        ExpectLayer(*ld.Qd(), c.qd, "Qd");
        EXPECT_EQ(ld.Qd()->Key, "");
    }
}

// Text that reads as a number is taken as a position, with blanks around it or written as "1.0"
// too; other text is compared with the keys. A position outside 1 to the count and an unknown key
// both give null.
TEST(clsCalcLd, LayersAreFoundByPositionOrKey)
{
    ccolCalcLdQ layers;
    const auto a = layers.Add("Uplift");
    const auto b = layers.Add("Soil");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Key, "Uplift");
    EXPECT_EQ(layers.Qi(1L), a);
    EXPECT_EQ(layers.Qi(2L), b);
    EXPECT_EQ(layers.Qi(0L), nullptr);
    EXPECT_EQ(layers.Qi(3L), nullptr);
    EXPECT_EQ(layers.Qi("Soil"), b);
    EXPECT_EQ(layers.Qi("soil"), nullptr); // the key lookup is exact
    EXPECT_EQ(layers.Qi("Water"), nullptr);
    EXPECT_EQ(layers.Qi("2"), b);           // numeric text is a position
    EXPECT_EQ(layers.Qi(" 1 "), a);
    EXPECT_EQ(layers.Qi("1.0"), a);
    EXPECT_EQ(layers.Qi("3"), nullptr);
    EXPECT_EQ(layers.Qi("-1"), nullptr);
    EXPECT_EQ(layers.Qi(""), nullptr);
}

// Adding is stricter than looking up: "UPLIFT" is refused beside "Uplift", although a lookup of
// "soil" does not find "Soil". A refused Add gives null and leaves the count as it was.
TEST(clsCalcLd, KeysAreUniqueWithoutRegardToCase)
{
    ccolCalcLdQ layers;
    ASSERT_NE(layers.Add("Uplift"), nullptr);
    EXPECT_EQ(layers.Add("UPLIFT"), nullptr);
    EXPECT_EQ(layers.Add("Uplift"), nullptr);
    EXPECT_EQ(layers.Count(), 1);
    // Positions follow the collection rule.
    const auto first = layers.Add("Load", 1, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(layers.Qi(1L), first);
    EXPECT_EQ(layers.Add("Other", 5), nullptr);
    EXPECT_EQ(layers.Count(), 2);
}

// The error is set by Calc and not before it. The sum is still an object that can be asked for its
// count, so callers need no null check here.
TEST(clsCalcLd, NoLayersFailsWithAnEmptySum)
{
    clsCalcLd ld;
    EXPECT_EQ(ld.Error(), 0);
    ld.Calc();
    EXPECT_EQ(ld.Error(), clsCalcLd::ErrorMissingItem);
    EXPECT_EQ(ld.Qd()->Count(), 0);
}

TEST(clsCalcLd, LayerShortOfSegmentsFailsWhereTheSumReachesIt)
{
    // The first layer's boundary at 1.0008 is merged into 1, so the second layer is cut
    // only once and has two segments against the first layer's three.
    clsCalcLd ld;
    const auto first = ld.Qi()->Add("first");
    first->Add(1.0, 1.0, 1.0);
    first->Add(0.0008, 1.0, 1.0);
    first->Add(1.9992, 1.0, 1.0);
    ld.Qi()->Add("second")->Add(3.0, 2.0, 2.0);
    ld.Calc();
    EXPECT_EQ(ld.Error(), clsCalcLd::ErrorMissingItem);
    EXPECT_EQ(ld.Qi()->Qi(2L)->Count(), 2);
    // The sums made before the missing third segment stay, each 1 + 2 = 3, so the error must be
    // looked at before the sum is used.
    ASSERT_EQ(ld.Qd()->Count(), 2);
    EXPECT_EQ(ld.Qd()->Q(1)->QL, 3.0);
    EXPECT_EQ(ld.Qd()->Q(2)->QR, 3.0);
}

TEST(clsCalcLd, BreakpointOrderDoesNotChangeTheResult)
{
    // The second layer's boundaries come in right to left relative to the first's.
    clsCalcLd ld;
    ld.Qi()->Add("a")->Add(4.0, 0.0, 8.0);
    const auto b = ld.Qi()->Add("b");
    b->Add(3.0, 1.0, 1.0);
    b->Add(1.0, 2.0, 2.0);
    const auto c = ld.Qi()->Add("c");
    c->Add(1.0, 5.0, 5.0);
    c->Add(3.0, 5.0, 5.0);
    // The boundary at 3 is met before the one at 1. The first layer rises by 2 per unit, so it is
    // 2 at 1 and 6 at 3. The middle segment is then 2 + 1 + 5 = 8 to 6 + 1 + 5 = 12, and the last
    // 6 + 2 + 5 = 13 to 8 + 2 + 5 = 15.
    ld.Calc();
    ASSERT_EQ(ld.Error(), 0);
    ExpectLayer(*ld.Qd(), {{1, 6, 8}, {2, 8, 12}, {1, 13, 15}}, "Qd");
}

} // namespace
} // namespace kelpo
