/*
 * Checks a signed-area and centroid calculator by filling its vertex list, running Calc and
 * reading the results back. Clockwise outlines give a positive area and counter-clockwise ones a
 * negative area, with the same centroid. An empty list sets the error code.
 */
#include "calc/earth_pressure/polygon.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kelpo {
namespace {

struct PolygonCase {
    const char* name;
    std::vector<std::pair<double, double>> vertices;
    double a, xg, yg;
};

class PolygonTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonTest, AreaAndCentroid)
{
    const PolygonCase& c = GetParam();
    clsGetPolygonG g;
    for (const auto& [x, y] : c.vertices)
        g.Polygon()->Add(x, y);
    g.Calc();
    EXPECT_EQ(g.Error(), 0);
    EXPECT_NEAR(g.A(), c.a, 1e-12);
    EXPECT_NEAR(g.Xg(), c.xg, 1e-12);
    EXPECT_NEAR(g.Yg(), c.yg, 1e-12);
}

// Outlines without area are no error: area and centroid are 0. TinyTriangle keeps its area of
// -0.0005, yet its centroid is 0 as well. OffsetTriangle has two legs of 3, so 3 * 3 / 2 = 4.5,
// with its centroid at (1 + 1 + 4) / 3 = 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonTest,
    ::testing::Values(
        PolygonCase{"SquareClockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 0.5, 0.5},
        PolygonCase{"SquareCounterClockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, -1, 0.5, 0.5},
        PolygonCase{"SingleVertex", {{2, 3}}, 0, 0, 0},
        PolygonCase{"Collinear", {{0, 0}, {1, 1}, {2, 2}}, 0, 0, 0},
        PolygonCase{"TinyTriangle", {{0, 0}, {0.01, 0}, {0, 0.1}}, -0.0005, 0, 0},
        PolygonCase{"RepeatedVertex", {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}}, 1, 0.5, 0.5},
        PolygonCase{"OffsetTriangle", {{1, 1}, {1, 4}, {4, 1}}, 4.5, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PolygonTest, EmptyListIsAFaultAndKeepsResults)
{
    clsGetPolygonG g;
    g.Polygon()->Add(0.0, 0.0);
    g.Polygon()->Add(0.0, 2.0);
    g.Polygon()->Add(2.0, 2.0);
    g.Polygon()->Add(2.0, 0.0);
    g.Calc();
    ASSERT_EQ(g.Error(), 0);
    g.Polygon()->Clear();
    g.Calc();
    EXPECT_NE(g.Error(), 0);
    EXPECT_DOUBLE_EQ(g.A(), 4);
    EXPECT_DOUBLE_EQ(g.Xg(), 1);
    EXPECT_DOUBLE_EQ(g.Yg(), 1);
}

} // namespace
} // namespace kelpo
