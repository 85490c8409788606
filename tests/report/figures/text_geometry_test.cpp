#include "report/figures/text_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelpo {
namespace {

TEST(TextGeometryTest, LinesCrossBoxesOnlyThroughTheirInside)
{
    const TextBox box{0.0, 0.0, 4.0, 2.0};
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        bool crosses;
    };
    const Case cases[] = {
        {"through the middle", -1, 1, 5, 1, true},
        {"diagonal over a corner", 3.0, 2.5, 4.5, 1.0, true},
        {"touching a corner", 3.5, 2.5, 4.5, 1.5, false},
        {"ending inside", 2, 1, 2, 5, true},
        {"along the bottom edge", -1, 0, 5, 0, false},
        {"a hair inside the edge", -1, 0.03, 5, 0.03, false},
        {"ending on the left edge", -3, 1, 0, 1, false},
        {"past a corner", 4.5, 1, 5, 3, false},
        {"wholly outside", 5, 5, 6, 6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineCrossesBox(c.x1, c.y1, c.x2, c.y2, box), c.crosses) << c.what;
    // The shortest distance between boxes, 0 where they touch or overlap.
    EXPECT_DOUBLE_EQ(BoxDistance(box, {4.3, 0.0, 6.0, 2.0}), 0.3);
    EXPECT_DOUBLE_EQ(BoxDistance(box, {7.0, 6.0, 8.0, 7.0}), 5.0);
    EXPECT_DOUBLE_EQ(BoxDistance(box, {4.0, 2.0, 5.0, 3.0}), 0.0);
    EXPECT_DOUBLE_EQ(BoxDistance(box, {1.0, 1.0, 2.0, 5.0}), 0.0);
}

TEST(TextGeometryTest, BoxesMeetPiecesOnlyWithinTheirEdges)
{
    const TextBox box{0.0, 0.0, 4.0, 2.0};
    // A triangle with its slope from (5, 0) to (3, 4); a repeated vertex adds no edge.
    const std::vector<FigPointEntry> beside{{5, 0}, {7, 0}, {7, 4}, {3, 4}};
    struct Case {
        const char* what;
        std::vector<FigPointEntry> piece;
        bool meets;
    };
    const Case cases[] = {
        {"over the box's corner", {{3, 1}, {6, 1}, {6, 3}, {3, 3}}, true},
        {"holding the box", {{-1, -1}, {5, -1}, {5, 3}, {-1, 3}}, true},
        {"sharing its right edge", {{4, 0}, {6, 0}, {6, 2}, {4, 2}}, false},
        {"cut off by a sloping edge", beside, false},
        {"a triangle with a repeated vertex", {{1, 1}, {1, 1}, {3, 1}, {2, 3}}, true},
        {"too few vertices", {{1, 1}, {2, 2}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxMeetsPolygon(box, c.piece), c.meets) << c.what;
    EXPECT_EQ(NearestOnBox(box, 6.0, 1.0).X, 4.0);
    EXPECT_EQ(NearestOnBox(box, 2.0, 1.0).Y, 1.0);
}

} // namespace
} // namespace kelpo
