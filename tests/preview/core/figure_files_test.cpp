/*
 * Exercises the reading of style, layout and figure files and the drawing of a layout onto a page
 * surface. Input is mostly written into a temporary directory as cp932 text, then passed to the
 * loaders, which report trouble through an ok flag, or to DrawLayout, which follows the layout to
 * its figure files and the style directory. The drawing tests call StartDocument first and then
 * look at the items on the current page. Expected page coordinates there come from
 * FigureTransform, whose own results are pinned against plain numbers in a separate test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "preview/core/figure_files.h"
#include "preview/core/figure_render.h"
#include "test_support.h"

namespace preview {
namespace {

// Writes UTF-8 text with LF line ends as a cp932 CR LF file.
std::string WriteFile(const test::TempDir& dir, const std::string& name, const std::string& utf8)
{
    std::string text;
    // Going byte by byte is enough: every byte of a multi-byte UTF-8 character is 0x80 or above,
    // so none can be mistaken for a line feed.
    for (char c : utf8) {
        if (c == '\n')
            text += "\r\n";
        else
            text += c;
    }
    // The full path is returned because layout texts name their figure files by it, so a figure
    // has to be written before the layout that lists it.
    const std::string path = dir.str() + "/" + name;
    test::WriteBytes(path, test::Cp932(text));
    return path;
}

// Builds records numbered from 1, each with a quoted name, and closes them with the given end key.
// Passing another key gives a file whose records are well formed but never properly ended.
std::string LineStyleFile(int records, const char* end = "END")
{
    std::string text = "END\n"; // line 1 is skipped whatever it holds
    for (int k = 1; k <= records; ++k)
        text += std::to_string(k) + ", 2, 0, \"線" + std::to_string(k) + "\"\n";
    return text + end + "\n";
}

TEST(StyleFiles, RecordCounts)
{
    test::TempDir dir;
    const auto twenty = LoadLineStyles(WriteFile(dir, "a.def", LineStyleFile(20)));
    EXPECT_TRUE(twenty.ok);
    EXPECT_EQ(twenty.styles.size(), 20u);
    // Twenty is the limit for line styles, and one record more refuses the whole file instead of
    // dropping the extra one. Layout entries behave differently, as KeepsTheFirstTwentyEntries
    // shows.
    EXPECT_FALSE(LoadLineStyles(WriteFile(dir, "b.def", LineStyleFile(21))).ok);
    // A lower-case end key begins a record, and the file then ends too early.
    EXPECT_FALSE(LoadLineStyles(WriteFile(dir, "c.def", LineStyleFile(2, "end"))).ok);
    EXPECT_FALSE(LoadLineStyles(dir.str() + "/missing.def").ok);
}

TEST(StyleFiles, TextStylesReadTheirFields)
{
    const TextStyleTable table = LoadTextStyles(test::DataDir() + "/styles/STR_PRN.DEF");
    ASSERT_TRUE(table.ok) << table.error;
    // An ASSERT, not an EXPECT, so that the test stops before indexing a table that is too short.
    ASSERT_EQ(table.styles.size(), 2u);
    EXPECT_EQ(table.styles[1], (TextStyle{"ＭＳ ゴシック", 160, 1, 1, 1}));
}

TEST(LayoutFile, KeepsTheFirstTwentyEntries)
{
    test::TempDir dir;
    // The frame's width and height are parted by runs of blanks, unlike the comma-separated fields
    // of figure records.
    std::string text = "題\n 120          100 \n";
    for (int k = 1; k <= 21; ++k)
        text += "/f" + std::to_string(k) + ".fig\n " + std::to_string(k) + "             2.5 \n";
    text += "END\n";
    const LayoutData layout = ReadLayoutFile(WriteFile(dir, "l.lay", text));
    ASSERT_TRUE(layout.ok) << layout.error;
    EXPECT_EQ(layout.width, 120.0);
    EXPECT_EQ(layout.height, 100.0);
    ASSERT_EQ(layout.entries.size(), 20u);
    // Entry k carries k as its x position, so index 19 holding /f20.fig at 20.0 proves that the
    // 21st entry was the one dropped, and that the order was kept.
    EXPECT_EQ(layout.entries[19], (LayoutEntry{"/f20.fig", 20.0, 2.5}));
}

TEST(LayoutFile, RefusesBadFrames)
{
    test::TempDir dir;
    // In turn: a missing height, a negative height, a width too large to accept, and a width that
    // is no number.
    const char* frames[] = {" 120 ", " 120  -5 ", " 1e300  5 ", " x  5 "};
    for (const char* frame : frames) {
        const LayoutData layout =
            ReadLayoutFile(WriteFile(dir, "l.lay", std::string("題\n") + frame + "\nEND\n"));
        EXPECT_FALSE(layout.ok) << frame;
    }
    // No END: a failure, not a hang.
    EXPECT_FALSE(ReadLayoutFile(WriteFile(dir, "m.lay", "題\n 1  2 \n/a.fig\n 0 0 \n")).ok);
}

TEST(FigureFile, HeaderAndExtents)
{
    // The extents line as the writer lays it out in print zones.
    std::vector<FigPoint> points;
    const FigureData data = ReadFigureText(
        "Kelpo\r\n形状図\r\n120.00, 95.50, -12.30,      -8.00, 107.70, 87.50\r\n座標情報\r\nEND\r\n", points);
    ASSERT_TRUE(data.ok) << data.error;
    EXPECT_EQ(data.header1, "Kelpo");
    EXPECT_EQ(data.header2, "形状図");
    EXPECT_EQ(data.extents, (FigureExtents{120.0, 95.5, -12.3, -8.0, 107.7, 87.5}));
    // The coordinate section is present but ends at once, which is valid and leaves the table
    // empty.
    EXPECT_TRUE(points.empty());
}

TEST(FigureFile, ThousandPointsAreKeptAndEndIsFound)
{
    test::TempDir dir;
    std::string text = "h1\nh2\n1.00, 1.00, 0.00,  0.00, 1.00, 1.00\n座標情報\n";
    // One point more than the table holds. The extra point is dropped without failing the figure,
    // and reading must still go on to END, or the line section after it would be lost.
    for (int k = 1; k <= 1001; ++k)
        text += std::to_string(k) + ", " + std::to_string(k) + ".000000, 0.000000\n";
    text += "END\n線分情報\n1, 1, 1000, 1\nEND\n";
    std::vector<FigPoint> points;
    const FigureData data = ReadFigureFile(WriteFile(dir, "a.fig", text), points);
    EXPECT_TRUE(data.ok) << data.error;
    EXPECT_EQ(points.size(), 1000u);
    ASSERT_EQ(data.ops.size(), 1u);
    // Point k lies at x = k, so an end at 1000.0 shows that the last place in the table holds
    // point 1000 and was not overwritten by point 1001.
    EXPECT_EQ(data.ops[0].p2.x, 1000.0);
}

struct BadRecordCase {
    const char* name;
    const char* sections;
    std::size_t ops_kept;
};

TEST(FigureFile, BadRecordsFailTheFigureKeepingWhatCameBefore)
{
    // The count is of the operations read before the bad record. In point_zero the first line
    // joins points 1 and 2 and is kept, then the second names point 0 and fails, leaving 1. In
    // missing_end the only line is sound, so it stays although the file fails.
    const BadRecordCase cases[] = {
        {"point_zero", "線分情報\n1, 1, 2, 1\n2, 0, 1, 1\nEND\n", 1},
        {"point_beyond_table", "線分情報\n1, 1, 2, 1\n2, 2, 1001, 1\nEND\n", 1},
        {"nan_radius", "円情報\n1, 1, nan, 1\nEND\n", 0},
        {"huge_coordinate", "円弧情報\n1, 1e9, 0, 1, 0, 1, 1\nEND\n", 0},
        {"missing_end", "線分情報\n1, 1, 2, 1\n", 1},
        {"text_without_position", "文字情報\nあ\n", 0},
        {"arrow_kind_text", "矢印(1)\n1, 1, up, 1\nEND\n", 0},
        {"line_style_zero", "線分情報\n1, 1, 2, 1\n2, 1, 2, 0\nEND\n", 1},
        {"text_style_beyond_tables", "文字情報\nあ\n0, 0, 21, 3\nEND\n", 0},
    };
    test::TempDir dir;
    for (const BadRecordCase& c : cases) {
        // The shared opening defines just points 1 and 2. Point 1001 is refused for lying past the
        // table's 1000 places, not for being undefined: an unread point within the table is
        // allowed, as PointTableIsEmptiedOncePerLayout shows.
        const std::string text =
            std::string("h1\nh2\n1, 1, 0, 0, 1, 1\n座標情報\n1, 0, 0\n2, 1, 1\nEND\n") + c.sections;
        std::vector<FigPoint> points;
        const FigureData data = ReadFigureFile(WriteFile(dir, "a.fig", text), points);
        EXPECT_FALSE(data.ok) << c.name;
        EXPECT_EQ(data.ops.size(), c.ops_kept) << c.name;
    }
}

TEST(FigureFile, FillSectionIsPassedOverLineByLine)
{
    test::TempDir dir;
    // A line inside the fill section that equals a section name starts that section.
    const std::string text = "h1\nh2\n1, 1, 0, 0, 1, 1\n座標情報\n1, 0, 0\n2, 1, 1\nEND\n塗潰情報\n1, 2, 3, "
                             "x\n線分情報\n1, 1, 2, 1\nEND\n";
    std::vector<FigPoint> points;
    const FigureData data = ReadFigureFile(WriteFile(dir, "a.fig", text), points);
    EXPECT_TRUE(data.ok) << data.error;
    // The fill record adds no operation, and its non-numeric last field does no harm. The section
    // has no END of its own here, so only the next section name brings reading back to records.
    ASSERT_EQ(data.ops.size(), 1u);
    EXPECT_EQ(data.ops[0].kind, FigureOpKind::Line);
}

// The first five values fill FigureTransform in its member order, then come the figure point in
// millimetres and the expected page position in 1/1440 inch.
struct TransformCase {
    double fx, fy, fh, ox, oy, x, y;
    int page_x, page_y;
};

TEST(FigureTransform, ToPage)
{
    // Page x is fx + ox + x, and page y is fy + fh - oy - y, since figures count upwards and the
    // page downwards. Results round to nearest: 16 mm is 907.09 and gives 907, while -10 mm is
    // -566.93 and gives -567.
    const TransformCase cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {25.4, 0, 0, 0, 0, 0, 0, 1440, 0},
        {10, 20, 100, 5, 5, 1, 1, 907, 6463},   // x 16 mm, y 20 + 100 - 6 = 114 mm
        {0, 0, 50, 0, 0, 0, 50, 0, 0},          // the frame's top edge
        {0, 0, 10, 0, 0, -10, -10, -567, 1134}, // below and left of the origin
    };
    for (const TransformCase& c : cases) {
        FigureTransform t{c.fx, c.fy, c.fh, c.ox, c.oy};
        EXPECT_EQ(t.ToPageX(c.x), c.page_x);
        EXPECT_EQ(t.ToPageY(c.y), c.page_y);
    }
}

TEST(FigureRender, ArcTurnsCounterClockwiseFromItsStart)
{
    test::TempDir dir;
    // The arc record holds its own centre, radius 10, start angle 1.0 and sweep 0.5 in radians, so
    // the point section can stay empty.
    const std::string fig = WriteFile(dir, "a.fig",
                                      "h1\nh2\n1, 1, 0, 0, 1, 1\n座標情報\nEND\n円弧情報\n"
                                      "1, 0.000000, 0.000000, 10.000000, 1.000000, 0.500000, 1\nEND\n");
    const std::string lay = WriteFile(dir, "a.lay", "題\n 100  100 \n" + fig + "\n 0  0 \nEND\n");
    test::TestMetrics metrics;
    PageSurface surface(metrics);
    surface.StartDocument();
    const FigureResult result = DrawLayout(surface, 0.0, 0.0, lay, test::DataDir() + "/styles");
    ASSERT_TRUE(result.complete) << result.error;
    const auto& items = surface.CurrentPage()->items;
    // The arc is drawn as 100 straight pieces. The count is asserted first because front and back
    // must not be called on an empty list.
    ASSERT_EQ(items.size(), 100u);
    const auto& first = std::get<LineItem>(items.front());
    const auto& last = std::get<LineItem>(items.back());
    FigureTransform t{0, 0, 100, 0, 0};
    EXPECT_EQ(first.x1, t.ToPageX(10 * std::cos(1.0)));
    EXPECT_EQ(first.y1, t.ToPageY(10 * std::sin(1.0)));
    // The end angle is start plus sweep, 1.0 + 0.5 = 1.5; reading the last angle as an absolute
    // end would finish at 0.5.
    EXPECT_EQ(last.x2, t.ToPageX(10 * std::cos(1.5)));
    EXPECT_EQ(last.y2, t.ToPageY(10 * std::sin(1.5)));
}

TEST(FigureRender, ArrowHeadsReachBackFromTheTip)
{
    struct Case {
        int kind;
        FigPoint c1, c2;
    };
    // Each corner lies 1.5 behind the tip and 0.5 to one side. For up, the tip (10, 20) gives y =
    // 20 - 1.5 = 18.5 and x = 10 ± 0.5, with the smaller coordinate first. These halves are exact
    // in binary, so plain equality works.
    const Case cases[] = {
        {1, {9.5, 18.5}, {10.5, 18.5}},  // up
        {3, {8.5, 19.5}, {8.5, 20.5}},   // right
        {5, {9.5, 21.5}, {10.5, 21.5}},  // down
        {7, {11.5, 19.5}, {11.5, 20.5}}, // left
    };
    for (const Case& c : cases) {
        FigPoint a;
        FigPoint b;
        ASSERT_TRUE(ArrowHeadCorners(c.kind, {10, 20}, a, b)) << c.kind;
        EXPECT_EQ(a, c.c1) << c.kind;
        EXPECT_EQ(b, c.c2) << c.kind;
    }
    FigPoint a;
    FigPoint b;
    // Kind 2 has no head, which is reported by the return value.
    EXPECT_FALSE(ArrowHeadCorners(2, {10, 20}, a, b));
}

TEST(FigureRender, FontIsRestoredAndStylesOverTwentyFailBeforeDrawing)
{
    test::TempDir dir;
    const std::string fig = WriteFile(dir, "a.fig",
                                      "h1\nh2\n1, 1, 0, 0, 1, 1\n座標情報\n1, 0, 0\n2, 1, 1\nEND\n"
                                      "線分情報\n1, 1, 2, 1\nEND\n文字情報\nあ\n0, 0, 2, 1\nEND\n");
    const std::string lay = WriteFile(dir, "a.lay", "題\n 100  100 \n" + fig + "\n 0  0 \nEND\n");
    test::TestMetrics metrics;
    PageSurface surface(metrics);
    surface.StartDocument();
    // Set before drawing so that a font left behind by the figure's text would show up afterwards.
    surface.SetFont(FontSpec{"本文体", 10.5, false, false, false});
    const FigureResult ok = DrawLayout(surface, 0.0, 0.0, lay, test::DataDir() + "/styles");
    EXPECT_TRUE(ok.complete);
    EXPECT_EQ(surface.Font(), (FontSpec{"本文体", 10.5, false, false, false}));
    EXPECT_EQ(surface.text_angle, 0);
    // One line and one text; this count is also the baseline for the failing draw below.
    EXPECT_EQ(surface.CurrentPage()->items.size(), 2u);

    // Style files with 21 line styles: nothing is drawn.
    test::TempDir styles;
    WriteFile(styles, "LINE_PRN.DEF", LineStyleFile(21));
    // The text styles are copied unchanged, so the line style file alone causes the failure.
    test::WriteBytes(styles.str() + "/STR_PRN.DEF", test::ReadBytes(test::DataDir() + "/styles/STR_PRN.DEF"));
    const FigureResult bad = DrawLayout(surface, 0.0, 0.0, lay, styles.str());
    EXPECT_FALSE(bad.complete);
    EXPECT_EQ(surface.CurrentPage()->items.size(), 2u);
    // The frame stays the figure's place: the text after it keeps below it.
    EXPECT_TRUE(bad.placed);
    EXPECT_EQ(bad.frame_height, 100.0);
    // So it does when a style file is missing.
    test::TempDir empty;
    const FigureResult missing = DrawLayout(surface, 0.0, 0.0, lay, empty.str());
    EXPECT_TRUE(missing.placed);
    EXPECT_FALSE(missing.complete);
    EXPECT_EQ(missing.frame_height, 100.0);
}

// A layout whose figure file fails part-way draws nothing, what its files drew before
// the failure included, and keeps its frame: the page never shows a figure in part.
TEST(FigureRender, ALayoutThatCannotBeReadWholeDrawsNothing)
{
    test::TempDir dir;
    const std::string whole = WriteFile(dir, "a.fig",
                                        "h1\nh2\n1, 1, 0, 0, 1, 1\n座標情報\n1, 0, 0\n2, 1, 1\nEND\n"
                                        "線分情報\n1, 1, 2, 1\nEND\n文字情報\nあ\n0, 0, 2, 1\nEND\n");
    // Lines, then a point past the 1000 a layout holds.
    const std::string broken = WriteFile(dir, "b.fig",
                                         "h1\nh2\n1, 1, 0, 0, 1, 1\n線分情報\n1, 1, 2, 1\n2, 2, 1, 1\n"
                                         "3, 1, 1001, 1\nEND\n");
    // The sound figure comes first, so its line and text would already be on the page if drawing
    // began before every file had been read.
    const std::string lay =
        WriteFile(dir, "a.lay", "題\n 100  80 \n" + whole + "\n 0  0 \n" + broken + "\n 5  5 \nEND\n");
    test::TestMetrics metrics;
    PageSurface surface(metrics);
    surface.StartDocument();
    // Puts one item on the page beforehand, to show that a failed layout leaves earlier content
    // alone.
    surface.WriteText("本文");
    const FigureResult result = DrawLayout(surface, 0.0, 0.0, lay, test::DataDir() + "/styles");
    EXPECT_FALSE(result.complete);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(result.placed);
    EXPECT_EQ(result.frame_height, 80.0);
    ASSERT_EQ(surface.CurrentPage()->items.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<TextItem>(surface.CurrentPage()->items[0]));
}

// The point table is made empty once per layout: a point no file has read yet is
// (0, 0), and a second file with fewer points leaves the first file's points above
// its count in place.
TEST(FigureRender, PointTableIsEmptiedOncePerLayout)
{
    test::TempDir dir;
    const std::string a =
        WriteFile(dir, "a.fig",
                  "h1\nh2\n1, 1, 0, 0, 1, 1\n座標情報\n1, 10, 10\n2, 20, 20\n3, 30, 30\nEND\n"
                  "線分情報\n1, 1, 5, 1\nEND\n");
    const std::string b = WriteFile(dir, "b.fig",
                                    "h1\nh2\n1, 1, 0, 0, 1, 1\n座標情報\n1, 40, 40\nEND\n"
                                    "線分情報\n1, 1, 3, 1\nEND\n");
    const std::string lay =
        WriteFile(dir, "a.lay", "題\n 100  100 \n" + a + "\n 0  0 \n" + b + "\n 0  0 \nEND\n");
    test::TestMetrics metrics;
    PageSurface surface(metrics);
    surface.StartDocument();
    const FigureTransform t{0, 0, 100, 0, 0};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Items pile up on the same page, so each round looks only at the two added after this
        // index.
        const std::size_t before = surface.CurrentPage()->items.size();
        const FigureResult result = DrawLayout(surface, 0.0, 0.0, lay, test::DataDir() + "/styles");
        ASSERT_TRUE(result.complete) << result.error;
        const auto& items = surface.CurrentPage()->items;
        ASSERT_EQ(items.size(), before + 2);
        const auto& first = std::get<LineItem>(items[before]);
        EXPECT_EQ(first.x1, t.ToPageX(10));
        EXPECT_EQ(first.x2, t.ToPageX(0)); // point 5: never read
        // An unread point is the figure's origin, which is the bottom left of the frame: x is 0,
        // and y is 100 mm down the page, or 5669.
        EXPECT_EQ(first.y2, t.ToPageY(0));
        const auto& second = std::get<LineItem>(items[before + 1]);
        // The second file redefines point 1, so 40 replaces the first file's 10, while its point 3
        // is untouched.
        EXPECT_EQ(second.x1, t.ToPageX(40));
        EXPECT_EQ(second.x2, t.ToPageX(30)); // point 3: left by the first file
        EXPECT_EQ(second.y2, t.ToPageY(30));
    }
}

} // namespace
} // namespace preview
