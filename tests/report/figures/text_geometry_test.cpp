#include "report/figures/text_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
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

TEST(TextGeometryTest, SegmentsEnterPiecesOnlyDeeperThanATouch)
{
    // A wedge with its tip at the origin, a tenth of its height wide; a square beside
    // it. A leader across the wedge's tip runs less than the touch inside it.
    const std::vector<FigPointEntry> wedge{{0, 0}, {1, 10}, {0, 10}};
    const std::vector<FigPointEntry> square{{2, 0}, {2, 4}, {6, 4}, {6, 0}};
    struct Case {
        const char* what;
        std::vector<FigPointEntry> piece;
        double x1, y1, x2, y2;
        double depth;
        bool enters;
    };
    const Case cases[] = {
        {"across the wedge's tip", wedge, -1, 0.3, 2, 0.3, kTouchDepth, false},
        {"across the wedge, higher", wedge, -1, 5, 2, 5, kTouchDepth, true},
        {"across it where it is too thin for a deeper touch", wedge, -1, 5, 2, 5, 0.3, false},
        {"along its edge", wedge, 0, -1, 0, 11, kTouchDepth, false},
        {"through its tip", wedge, -1, -0.1, 1, 0.1, kTouchDepth, false},
        {"into the square", square, 0, 2, 3, 2, kTouchDepth, true},
        {"ending on its edge", square, 0, 2, 2, 2, kTouchDepth, false},
        {"wholly inside, the other winding", {{2, 0}, {6, 0}, {6, 4}, {2, 4}}, 3, 1, 5, 3, kTouchDepth, true},
        {"past it", square, 7, 0, 7, 4, kTouchDepth, false},
        {"too few vertices", {{0, 0}, {4, 4}}, 0, 4, 4, 0, kTouchDepth, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentEntersPolygon(c.x1, c.y1, c.x2, c.y2, c.piece, c.depth), c.enters) << c.what;
}

TEST(TextGeometryTest, NearestPointsOfASegmentAndABox)
{
    const TextBox box{0.0, 0.0, 4.0, 2.0};
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        FigPointEntry onSegment, onBox;
    };
    const Case cases[] = {
        // An ordinate beside the box: its point level with the box's edge.
        {"upright beside the right edge", 5, -3, 5, 6, {5, 0}, {4, 0}},
        {"upright ending below the box", 5, -6, 5, -1, {5, -1}, {4, 0}},
        // The nearest pair at a corner of the box, inside the segment.
        {"sloping past a corner", 3, 5, 7, 1, {5, 3}, {4, 2}},
        {"a point", 6, 1, 6, 1, {6, 1}, {4, 1}},
        // Where they meet, the first point of the segment in the box.
        {"through the box", -2, 1, 6, 1, {0, 1}, {0, 1}},
        {"starting inside", 1, 1, 1, 9, {1, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        const auto [p, q] = NearestSegmentAndBox(c.x1, c.y1, c.x2, c.y2, box);
        EXPECT_NEAR(p.X, c.onSegment.X, 1e-12) << c.what;
        EXPECT_NEAR(p.Y, c.onSegment.Y, 1e-12) << c.what;
        EXPECT_NEAR(q.X, c.onBox.X, 1e-12) << c.what;
        EXPECT_NEAR(q.Y, c.onBox.Y, 1e-12) << c.what;
        EXPECT_NEAR(SegmentToBox(box, c.x1, c.y1, c.x2, c.y2), std::hypot(p.X - q.X, p.Y - q.Y), 1e-12);
    }
}

TEST(TextGeometryTest, APieceIsEnclosedWhenOthersBorderEveryEdge)
{
    // A sliver bordered by a block beside it, a block above it and a sloping
    // face, as front soil meets a battered wall.
    const std::vector<FigPointEntry> sliver{{12, 9}, {12, 15}, {13.2, 15}};
    const std::vector<FigPointEntry> beside{{0, 9}, {0, 15}, {12, 15}, {12, 9}};
    const std::vector<FigPointEntry> above{{0, 15}, {0, 22}, {13.2, 22}, {13.2, 15}};
    const std::vector<FigPointEntry> wall{{12, 9}, {24, 69}, {24, 9}};
    // The face 5 micrometres off the sliver's edge, as separate sums leave it.
    const std::vector<FigPointEntry> wallOff{{12, 9}, {24.005, 69}, {24, 9}};
    const std::vector<FigPointEntry> shortAbove{{0, 15}, {0, 22}, {12.6, 22}, {12.6, 15}};
    struct Case {
        const char* what;
        std::vector<const std::vector<FigPointEntry>*> others;
        bool enclosed;
    };
    const Case cases[] = {
        {"bordered all round", {&beside, &above, &wall}, true},
        {"by a face a hair off its edge", {&beside, &above, &wallOff}, true},
        {"open above", {&beside, &wall}, false},
        {"an edge half bordered", {&beside, &shortAbove, &wall}, false},
        {"no others", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PieceEnclosed(sliver, c.others), c.enclosed) << c.what;
}

TEST(TextGeometryTest, BoxesLieInsidePiecesOfEitherWinding)
{
    const std::vector<FigPointEntry> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<FigPointEntry> turned{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    for (const auto* piece : {&square, &turned}) {
        EXPECT_TRUE(BoxInsidePolygon({1, 1, 4, 3}, *piece));
        EXPECT_TRUE(BoxInsidePolygon({0, 0, 10, 10}, *piece)); // on its edges
        EXPECT_TRUE(BoxInsidePolygon({5, 5, 5, 5}, *piece));   // a point
        EXPECT_FALSE(BoxInsidePolygon({8, 8, 11, 9}, *piece));
    }
    EXPECT_FALSE(BoxInsidePolygon({1, 1, 2, 2}, {{0, 0}, {10, 10}}));
}

} // namespace
} // namespace kelpo
