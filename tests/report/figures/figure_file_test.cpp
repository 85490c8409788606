/*
 * Draws small figures through the Add functions, writes them out, and checks the result both as
 * exact lines of text and by reading it back with the preview's own reader. All drawing goes
 * through tables reached by Figs(), where a count tells how many entries from number 1 upwards
 * belong to the current drawing. The usual order is points first, since segments, arrows, circles
 * and rectangles name points by number, then the other elements, then the write or the extents.
 * The remaining tests cover extents and text widths, whose lengths follow from a text style's size
 * in twips, and the errors raised for bad input and full tables.
 */
#include "report/figures/figure_extents.h"
#include "report/figures/figure_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/units.h"
#include "preview/core/figure_files.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/text_measure.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

using FigureFileTest = test::FigureTest;

TEST_F(FigureFileTest, DrawingWithPointsOnlyWritesHeaderExtentsAndPoints)
{
    // The first two points span the extents: 107.7 + 12.3 gives the width 120.00 and 87.5 + 8.0
    // the height 95.50. The third lies inside them and must change neither.
    AddPoint(-12.3, -8.0);
    AddPoint(107.7, 87.5);
    AddPoint(0.0, 0.0);
    test::ScratchFolder dir;
    const std::string path = dir.File("fig");
    WriteFigureFile(path, "Kelpo", "形状図");
    const std::vector<std::string> expected = {
        "Kelpo",
        "形状図",
        "120.00, 95.50, -12.30,      -8.00, 107.70, 87.50",
        "座標情報",
        "1, -12.300000, -8.000000",
        "2, 107.700000, 87.500000",
        "3, 0.000000, 0.000000",
        "END",
    };
    EXPECT_EQ(test::ReadCrLfLines(path), expected);
    // The extents line's second half begins in column 29.
    EXPECT_EQ(expected[2].find("-8.00"), 28u);
}

// With a point count of zero the extents still need a place, so they shrink to table entry 1: no
// width, no height, and (5, 6) as both corners. The point section is still written, but empty.
TEST_F(FigureFileTest, DrawingWithoutPointsTakesPointOneOfTheTable)
{
    AddPoint(5.0, 6.0);
    ResetElementCounts(); // a further drawing: point 1 stays in the table
    test::ScratchFolder dir;
    const std::string path = dir.File("fig");
    WriteFigureFile(path, "", "");
    // The first half, "0.00, 0.00, 5.00, ", is 18 characters long, so ten blanks bring the second
    // half to the same column 29 as in a drawing with longer numbers.
    const std::vector<std::string> expected = {
        "", "", "0.00, 0.00, 5.00, " + std::string(10, ' ') + "6.00, 5.00, 6.00", "座標情報", "END",
    };
    EXPECT_EQ(test::ReadCrLfLines(path), expected);
}

TEST_F(FigureFileTest, SectionsFollowInTheirFixedOrderOnlyWhenFilled)
{
    const long a = AddPoint(0.0, 0.0);
    const long b = AddPoint(10.0, 2.0);
    AddSegment(a, b, 3);
    AddArrow(b, kArrowRight, 1);
    AddText("1,500", 2, kTextHorizontal, 1.0, -4.0); // clear of the line
    // These three tables are filled directly, so each count has to be set by hand; an entry beyond
    // its count would not be written. Entries start at 1. The circle and the rectangle refer to
    // points by number, while the arc carries its own centre coordinates.
    Figs().CircleCount = 1;
    Figs().CircleTable[1] = {a, 2.5, 4};
    Figs().ArcCount = 1;
    Figs().ArcTable[1] = {1.0, 2.0, 3.0, 0.0, 1.5, 2};
    Figs().RectCount = 1;
    Figs().RectTable[1] = {a, b, 1, 0};
    test::ScratchFolder dir;
    const std::string path = dir.File("fig");
    WriteFigureFile(path, "h1", "h2");
    const std::vector<std::string> lines = test::ReadCrLfLines(path);
    // Skips the two headers and the extents line, leaving only the sections.
    const std::vector<std::string> body(lines.begin() + 3, lines.end());
    const std::vector<std::string> expected = {
        "座標情報",
        "1, 0.000000, 0.000000",
        "2, 10.000000, 2.000000",
        "END",
        "矩形情報",
        "1, 1, 2, 1, 0",
        "END",
        "線分情報",
        "1, 1, 2, 3",
        "END",
        "円情報",
        "1, 1, 2.500000, 4",
        "END",
        "円弧情報",
        "1, 1.000000, 2.000000, 3.000000, 0.000000, 1.500000, 2",
        "END",
        "矢印(1)",
        "1, 2, 3, 1",
        "END",
        "文字情報",
        "1,500",
        "1.000000, -4.000000, 2, 3",
        "END",
    };
    EXPECT_EQ(body, expected);

    // Preview reads every element back, the text with its commas whole.
    std::vector<preview::FigPoint> points;
    const preview::FigureData data = preview::ReadFigureFile(path, points);
    ASSERT_TRUE(data.ok) << data.error;
    EXPECT_EQ(data.header1, "h1");
    EXPECT_EQ(data.header2, "h2");
    // Points are not operations of their own, so the six are one of each other kind, in the order
    // of the file's sections.
    ASSERT_EQ(data.ops.size(), 6u);
    EXPECT_EQ(data.ops[0].kind, preview::FigureOpKind::Rect);
    EXPECT_EQ(data.ops[1].kind, preview::FigureOpKind::Line);
    // The file holds only point number 2 here; the reader has to replace it with that point's
    // coordinates.
    EXPECT_EQ(data.ops[1].p2, (preview::FigPoint{10.0, 2.0}));
    EXPECT_EQ(data.ops[1].style, 3);
    EXPECT_EQ(data.ops[2].kind, preview::FigureOpKind::Circle);
    EXPECT_DOUBLE_EQ(data.ops[2].radius, 2.5);
    EXPECT_EQ(data.ops[3].kind, preview::FigureOpKind::Arc);
    EXPECT_DOUBLE_EQ(data.ops[3].angle1, 1.5);
    EXPECT_EQ(data.ops[4].kind, preview::FigureOpKind::Arrow);
    EXPECT_EQ(data.ops[4].arrow_kind, kArrowRight);
    EXPECT_EQ(data.ops[4].p1, (preview::FigPoint{10.0, 2.0}));
    EXPECT_EQ(data.ops[5].kind, preview::FigureOpKind::Text);
    EXPECT_EQ(data.ops[5].text, "1,500");
    EXPECT_EQ(data.ops[5].p1, (preview::FigPoint{1.0, -4.0}));
    EXPECT_EQ(data.ops[5].direction, kTextHorizontal);
}

TEST_F(FigureFileTest, PreviewReadsTheWholeDrawingBack)
{
    // No coordinate has more than six decimals, the number the file keeps, so each must come back
    // exactly; 99.999999 uses all six.
    const double coords[][2] = {{-3.25, 4.0}, {17.125, -0.5}, {0.0, 0.0}, {99.999999, 12.5}};
    for (const auto& c : coords)
        AddPoint(c[0], c[1]);
    AddSegment(1, 2, 1);
    AddSegment(3, 4, 2);
    AddArrow(2, kArrowLeft, 1);
    AddArrow(4, kArrowUp, 4);
    AddText("①寸法", 2, kTextVertical, -5.0, 1.0);
    test::ScratchFolder dir;
    const std::string path = dir.File("fig");
    WriteFigureFile(path, "土圧の計算", "土圧分布図");
    std::vector<preview::FigPoint> points;
    const preview::FigureData data = preview::ReadFigureFile(path, points);
    ASSERT_TRUE(data.ok) << data.error;
    EXPECT_EQ(data.header1, "土圧の計算");
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(points[i].x, coords[i][0]);
        EXPECT_DOUBLE_EQ(points[i].y, coords[i][1]);
    }
    ASSERT_EQ(data.ops.size(), 5u);
    EXPECT_EQ(data.ops[0].p1, (preview::FigPoint{-3.25, 4.0}));
    EXPECT_EQ(data.ops[1].style, 2);
    EXPECT_EQ(data.ops[2].arrow_kind, kArrowLeft);
    EXPECT_EQ(data.ops[3].arrow_kind, kArrowUp);
    EXPECT_EQ(data.ops[3].style, 4);
    EXPECT_EQ(data.ops[4].text, "①寸法");
    EXPECT_EQ(data.ops[4].direction, kTextVertical);
    EXPECT_EQ(data.ops[4].style, 2);
    const FigureExtents e = ComputeFigureExtents();
    // The extents line has two decimals, so rounding may move a value by up to half a hundredth.
    EXPECT_NEAR(data.extents.xmin, e.Xmin, 0.005);
    EXPECT_NEAR(data.extents.ymax, e.Ymax, 0.005);
}

TEST_F(FigureFileTest, OnlyElementsUpToTheCountsAreWritten)
{
    // Leaves points 3 to 5 and a segment behind the reset. Neither may reach the file, and the old
    // point (4, 4) may not widen the extents, which end at (2, 3).
    for (int i = 0; i < 5; ++i)
        AddPoint(i, i);
    AddSegment(1, 5, 1);
    ResetElementCounts();
    AddPoint(1.0, 1.0);
    AddPoint(2.0, 3.0);
    test::ScratchFolder dir;
    const std::string path = dir.File("fig");
    WriteFigureFile(path, "a", "b");
    const std::vector<std::string> lines = test::ReadCrLfLines(path);
    const std::vector<std::string> expected = {"a",
                                               "b",
                                               "1.00, 2.00, 1.00, " + std::string(10, ' ') +
                                                   "1.00, 2.00, 3.00",
                                               "座標情報",
                                               "1, 1.000000, 1.000000",
                                               "2, 2.000000, 3.000000",
                                               "END"};
    EXPECT_EQ(lines, expected);
    EXPECT_DOUBLE_EQ(Figs().PointTable[5].X, 4.0); // left in the table
}

TEST_F(FigureFileTest, TextBoxesWidenTheExtents)
{
    // One double-byte character is as wide as the style's size, and a line of text is as high. The
    // larger-of-two expectations below therefore hold for whatever size the style has.
    const double h = TwipToMm(Figs().TextStyleTable[2].Size);
    ASSERT_GT(h, 0.0);
    struct Case {
        const char* name;
        long direction;
        double xmin, ymin, xmax, ymax;
    };
    // Points (0,0) and (10,2); text "ＡＢ" is two double-byte characters: 2h wide.
    const Case cases[] = {
        {"horizontal", kTextHorizontal, 0.0, 0.0, std::max(10.0, 2 * h), std::max(2.0, h)},
        {"vertical", kTextVertical, -h, 0.0, 10.0, std::max(2.0, 2 * h)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share the tables; without the reset the horizontal text's box would still
        // count in the vertical case.
        ResetElementCounts();
        AddPoint(0.0, 0.0);
        AddPoint(10.0, 2.0);
        AddText("ＡＢ", 2, c.direction, 0.0, 0.0);
        const FigureExtents e = ComputeFigureExtents();
        EXPECT_DOUBLE_EQ(e.Xmin, c.xmin);
        EXPECT_DOUBLE_EQ(e.Ymin, c.ymin);
        EXPECT_DOUBLE_EQ(e.Xmax, c.xmax);
        EXPECT_DOUBLE_EQ(e.Ymax, c.ymax);
        EXPECT_DOUBLE_EQ(e.W, c.xmax - c.xmin);
        EXPECT_DOUBLE_EQ(e.H, c.ymax - c.ymin);
    }
}

TEST_F(FigureFileTest, HorizontalTextOfWidthTwentyWidensToTwentyAndItsHeight)
{
    // Size 200 twips: 3.5277... mm; eleven double-byte characters and one
    // single-byte give a width of 11.5 sizes, here set so that it is 20 mm.
    Figs().TextStyleTable[2].Size = 200;
    const double size = TwipToMm(200);
    AddPoint(0.0, 0.0);
    AddPoint(10.0, 2.0);
    AddText("ＡＡＡＡＡ1", 2, kTextHorizontal, 0.0, 0.0);
    // Five double-byte characters count one size each and the single-byte digit half a size, which
    // makes 5.5.
    const double w = GetTextWidth(2, "ＡＡＡＡＡ1");
    EXPECT_DOUBLE_EQ(w, 5.5 * size);
    // 20 / 5.5 is 3.636 mm or 206.16 twips, cut to 206 after adding the half. The whole twip makes
    // the text about 19.98 mm wide, hence the tolerance of 0.05 below.
    Figs().TextStyleTable[2].Size = static_cast<long>(20.0 / 5.5 / 25.4 * 1440.0 + 0.5); // 206 twips
    const FigureExtents e = ComputeFigureExtents();
    EXPECT_DOUBLE_EQ(e.Xmax, GetTextWidth(2, "ＡＡＡＡＡ1"));
    EXPECT_NEAR(e.Xmax, 20.0, 0.05);
    EXPECT_DOUBLE_EQ(e.Ymax, TwipToMm(206));
}

TEST_F(FigureFileTest, TextWidthCountsBytesOfCp932)
{
    const double size = TwipToMm(Figs().TextStyleTable[2].Size);
    struct Case {
        const char* text;
        double sizes;
    };
    // Each cp932 byte counts half a size, whatever the length in UTF-8: "ｱｲ" is two single bytes,
    // so 1.0, and "高さ 1" is 2 + 2 + 1 + 1 = 6 bytes, so 3.0.
    const Case cases[] = {{"", 0.0}, {"1500", 2.0}, {"①", 1.0}, {"ｱｲ", 1.0}, {"高さ 1", 3.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetTextWidth(2, c.text), c.sizes * size) << c.text;
    EXPECT_THROW(GetTextWidth(3, "x"), FigureError);
    EXPECT_THROW(GetTextWidth(0, "x"), FigureError);
    EXPECT_THROW(GetTextWidth(2, "\xF0\x9F\x98\x80"), FigureError); // no cp932 form
}

TEST_F(FigureFileTest, FailuresAreReported)
{
    AddPoint(1.0, 1.0);
    test::ScratchFolder dir;
    EXPECT_THROW(WriteFigureFile(dir.File("no/such/folder"), "a", "b"), FigureError);
    EXPECT_THROW(WriteFigureFile("", "a", "b"), FigureError);
    // Added last because the point stays in the table: any earlier write would then fail for the
    // NaN and no longer show that the path was refused. AddPoint itself takes the value; the error
    // comes on writing.
    AddPoint(std::numeric_limits<double>::quiet_NaN(), 0.0);
    EXPECT_THROW(WriteFigureFile(dir.File("nan"), "a", "b"), FigureError);
}

TEST_F(FigureFileTest, FullTablesRefuseFurtherElements)
{
    // Each loop fills its table to the very last entry, so the test shows both that the limit
    // itself is usable and that one more is refused.
    for (int i = 1; i <= kMaxFigPoints; ++i)
        AddPoint(i, 0.0);
    EXPECT_THROW(AddPoint(0.0, 0.0), FigureError);
    // A refused point must leave the count at the limit, or later loops over the points would run
    // past the table.
    EXPECT_EQ(Figs().PointCount, kMaxFigPoints);
    for (int i = 1; i <= kMaxFigSegments; ++i)
        AddSegment(1, 2, 1);
    EXPECT_THROW(AddSegment(1, 2, 1), FigureError);
    for (int i = 1; i <= kMaxFigArrows; ++i)
        AddArrow(1, 1, 1);
    EXPECT_THROW(AddArrow(1, 1, 1), FigureError);
    for (int i = 1; i <= kMaxFigTexts; ++i)
        AddText("a", 2, 3, 0.0, 0.0);
    EXPECT_THROW(AddText("a", 2, 3, 0.0, 0.0), FigureError);
}

} // namespace
} // namespace kelpo
