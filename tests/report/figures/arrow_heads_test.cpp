#include "report/figures/arrow_heads.h"

#include <gtest/gtest.h>

#include <vector>

#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

using ArrowHeadsTest = test::FigureTest;

struct Seg {
    double x1, y1, x2, y2;
};

long Draw(const std::vector<Seg>& segments)
{
    for (const Seg& s : segments)
        AddSegment(AddPoint(s.x1, s.y1), AddPoint(s.x2, s.y2), 1);
    return AddPoint(20, 20);
}

TEST_F(ArrowHeadsTest, AHeadFitsAnArrowLongerThanItAndClearOfItsLoadLines)
{
    // An arrow pointing up at (20, 20): its head reaches 1.5 mm down and 0.5 mm either
    // side; its ordinate runs down to (20, 20 - L), its load line on from there.
    struct Case {
        const char* what;
        std::vector<Seg> lines;
        bool fits;
    };
    const Case cases[] = {
        {"a long ordinate", {{20, 20, 20, 15}, {20, 15, 30, 15}}, true},
        {"an ordinate 0.3 mm longer than the head", {{20, 20, 20, 18.2}, {20, 18.2, 30, 18.2}}, true},
        {"an ordinate 0.1 mm longer than the head", {{20, 20, 20, 18.4}, {20, 18.4, 30, 18.4}}, false},
        {"an ordinate shorter than the head", {{20, 20, 20, 19.5}, {20, 19.5, 30, 19.5}}, false},
        {"a band thinner than the head, its edge carried on above it",
         {{20, 20, 20, 19.55}, {20, 19.55, 30, 19.55}, {20, 21, 20, 30}},
         false},
        {"a load line rising back over the head", {{20, 20, 20, 17.5}, {20, 17.5, 21, 19.5}}, false},
        {"a load line falling away from the head", {{20, 20, 20, 17.5}, {20, 17.5, 21, 15.5}}, true},
        {"the base line through the tip", {{20, 20, 20, 15}, {20, 15, 30, 15}, {10, 20, 30, 20}}, true},
        {"an ordinate made of two pieces", {{20, 20, 20, 19}, {20, 19, 20, 15}, {20, 15, 30, 15}}, true},
        {"no line along the head: a mark of its own", {{10, 20, 30, 20}}, true},
        // A band 0.42 mm wide: the next ordinate stands where the load line from the
        // shaft's end ends, under the head's stroke.
        {"the next ordinate of a band narrower than the head",
         {{20, 20, 20, 10}, {20, 10, 19.58, 10.4}, {19.58, 10.4, 19.58, 20}},
         false},
        {"the next ordinate of a band wider than the head",
         {{20, 20, 20, 10}, {20, 10, 19.2, 10.4}, {19.2, 10.4, 19.2, 20}},
         true},
        // The last arrow of a row of surcharge arrows, 0.2 mm before the load's end:
        // its shaft ends on the middle of the load's top line, whose end carries the
        // extension line on; the head stays, as a row's heads do.
        {"a row's last arrow just before the line at the load's end",
         {{20, 20, 20, 10}, {10, 10, 20.2, 10}, {20.2, 5, 20.2, 19.7}},
         true},
        {"a line of another drawing beside the head, not joined to the load",
         {{20, 20, 20, 10}, {20, 10, 30, 10}, {19.8, 21, 19.8, 18}},
         true},
    };
    for (const Case& c : cases) {
        ResetElementCounts();
        const long tip = Draw(c.lines);
        EXPECT_EQ(HeadFitsArrow({tip, kArrowUp, 1}), c.fits) << c.what;
        EXPECT_EQ(AddValueArrow(tip, kArrowUp, 1), c.fits) << c.what;
    }
}

TEST_F(ArrowHeadsTest, HeadsThatLinesDrawnLaterKeepFromFittingAreTakenOut)
{
    ResetElementCounts();
    // Two ordinates, each with its head, the first's load line drawn only afterwards,
    // over its head.
    const long first = AddPoint(20, 20);
    AddSegment(first, AddPoint(20, 17.5), 1);
    const long second = AddPoint(40, 20);
    AddSegment(second, AddPoint(40, 15), 1);
    AddArrow(first, kArrowUp, 1);
    AddArrow(second, kArrowUp, 1);
    AddArrow(first, kArrowUp, 1);
    AddSegment(AddPoint(20, 17.5), AddPoint(21, 19.5), 1);
    DropHeadsThatDoNotFit();
    ASSERT_EQ(Figs().ArrowCount, 1);
    EXPECT_EQ(Figs().ArrowTable[1].Point, second);
}

TEST_F(ArrowHeadsTest, OnlyADimensionsOutsideArrowsHaveTails)
{
    // A span of 1 mm has its arrows outside, on the dimension line carried 1 mm past
    // each head; an ordinate's arrow has no tail.
    ResetElementCounts();
    const long a = AddPoint(10, 0);
    const long b = AddPoint(11, 0);
    AddDimensionTop(a, b, 10, 1, "1", "11111U");
    std::vector<FigPointEntry> tails;
    for (long i = 1; i <= Figs().ArrowCount; ++i) {
        if (const auto tail = ArrowTail(Figs().ArrowTable[static_cast<int>(i)]))
            tails.push_back(*tail);
    }
    ASSERT_EQ(tails.size(), 2u);
    EXPECT_NEAR(tails[0].X, 10 - kArrowHeadLength - 1.0, 1e-9);
    EXPECT_NEAR(tails[1].X, 11 + kArrowHeadLength + 1.0, 1e-9);

    ResetElementCounts();
    const long tip = Draw({{20, 20, 20, 15}});
    EXPECT_FALSE(ArrowTail({tip, kArrowUp, 1}).has_value());
}

} // namespace
} // namespace kelpo
