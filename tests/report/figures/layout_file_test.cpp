/*
 * These tests place figure files in a frame, write the layout file that lists them, and read it
 * back with Preview. The shared state is the table behind Figs(): figures are entries counted from
 * 1, the placement functions take each figure's extents from its own file and set the entry's X
 * and Y, and the layout writer prints paths and offsets up to SubFigCount. The figure files must
 * therefore exist before a placement runs. The tests check the offset rules, the exact lines
 * written, paths that need quoting or are refused, unreadable figure files, and the final position
 * on a drawn page.
 */
#include "report/figures/layout_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "preview/core/figure_files.h"
#include "preview/core/figure_render.h"
#include "preview/core/fixed_pitch_metrics.h"
#include "preview/core/page_surface.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_builder.h"
#include "report/figures/figure_error.h"
#include "report/figures/figure_file.h"
#include "tests/report/figures/figure_test_support.h"
#include "tests/support/guarded_fifo.h"

namespace kelpo {
namespace {

using LayoutFileTest = test::FigureTest;

// Corners in the figure's own coordinates, minimum before maximum; they may be negative, and the
// offsets have to make up for that.
struct Box {
    double xmin, ymin, xmax, ymax;
};

// Draws one figure file whose extents are the box (its two corner points joined)
// as the next entry of the figure.
void AddBoxFigure(const Box& box)
{
    // Without the reset, points of an earlier box would widen this file's extents: in the stack
    // case the 100 by 40 boxes would come out 60 high.
    ResetElementCounts();
    const long k = AddSubFigure();
    const long a = AddPoint(box.xmin, box.ymin);
    const long b = AddPoint(box.xmax, box.ymax);
    AddSegment(a, b, 1);
    WriteFigureFile(Figs().SubFigTable[static_cast<int>(k)].Path, "Kelpo", "形状図");
}

using Placement = void (*)(const std::string&, const std::string&, double, double);

// offsets[k] is the X and Y expected for boxes[k]. The checks index both lists by the count of
// boxes, so they must be equally long.
struct PlacementCase {
    const char* name;
    Placement place;
    std::vector<Box> boxes;
    double frameW, frameH;
    std::vector<std::pair<double, double>> offsets;
};

TEST_F(LayoutFileTest, PlacementsSetTheOffsetsByTheirRules)
{
    // Centring takes (frame - size) / 2 - minimum: (120 - 80) / 2 + 10 = 30 and (100 - 60) / 2 + 5
    // = 25. The same rule goes negative for a larger figure: (120 - 200) / 2 = -40. Top left takes
    // -xmin = 10 and 100 - 55 = 45. In top_two the second figure starts at the first one's width,
    // 50, and shares its Y of 35. A stack leaves 5 between figures: 200 - 60 = 140, then 140 - 5 -
    // 40 = 95. With a minimum, the first ends at 150 - 10 = 140 and the second gets 140 - 5 - 40 +
    // 4 = 99.
    const PlacementCase cases[] = {
        {"centred", WriteLayoutCentered, {{-10, -5, 70, 55}}, 120, 100, {{30, 25}}},
        {"top_left", WriteLayoutTopLeft, {{-10, -5, 70, 55}}, 120, 100, {{10, 45}}},
        {"top_two", WriteLayoutTop, {{-10, -5, 40, 55}, {-7, 0, 33, 30}}, 125, 90, {{10, 35}, {50, 35}}},
        {"top_one", WriteLayoutTop, {{0, 0, 50, 30}}, 125, 90, {{0, 60}}},
        {"stack",
         WriteLayoutStack,
         {{0, 0, 100, 60}, {0, 0, 100, 40}, {0, 0, 100, 40}},
         120,
         200,
         {{0, 140}, {0, 95}, {0, 50}}},
        {"stack_with_ymin",
         WriteLayoutStack,
         {{-2, -10, 100, 50}, {5, -4, 50, 36}},
         120,
         200,
         {{2, 150}, {2, 150 - 10 - 40 - 5 + 4}}},
        {"larger_than_frame", WriteLayoutCentered, {{0, 0, 200, 150}}, 120, 100, {{-40, -25}}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has to start from an empty table, since its boxes are looked up as entries 1,
        // 2 and so on.
        ClearDrawingBuffers();
        BeginFigure(FigureKind::Distribution, test::InstalledStyleFolder());
        for (const Box& box : c.boxes)
            AddBoxFigure(box);
        const std::string layout = NewLayoutFile();
        c.place(layout, "図", c.frameW, c.frameH);
        for (std::size_t k = 0; k < c.boxes.size(); ++k) {
            const SubFigEntry& e = Figs().SubFigTable[static_cast<int>(k + 1)];
            EXPECT_DOUBLE_EQ(e.W, c.boxes[k].xmax - c.boxes[k].xmin);
            EXPECT_DOUBLE_EQ(e.Ymax, c.boxes[k].ymax);
            EXPECT_DOUBLE_EQ(e.X, c.offsets[k].first) << k + 1;
            EXPECT_DOUBLE_EQ(e.Y, c.offsets[k].second) << k + 1;
        }
        // Preview reads the same frame, paths and offsets.
        const preview::LayoutData read = preview::ReadLayoutFile(layout);
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_DOUBLE_EQ(read.width, c.frameW);
        EXPECT_DOUBLE_EQ(read.height, c.frameH);
        ASSERT_EQ(read.entries.size(), c.boxes.size());
        for (std::size_t k = 0; k < c.boxes.size(); ++k) {
            EXPECT_EQ(read.entries[k].path, Figs().SubFigTable[static_cast<int>(k + 1)].Path);
            EXPECT_DOUBLE_EQ(read.entries[k].x, c.offsets[k].first);
            EXPECT_DOUBLE_EQ(read.entries[k].y, c.offsets[k].second);
        }
    }
}

// The placement fills entry 2 although only one figure was added, so the count, not the filled
// entries, decides what reaches the file.
TEST_F(LayoutFileTest, OnlyEntriesUpToTheCountAreWritten)
{
    AddBoxFigure({0, 0, 50, 30});
    const std::string layout = NewLayoutFile();
    WriteLayoutTop(layout, "土圧分布図", 125, 90);
    // Entry 2 is computed from entry 1 but not written.
    EXPECT_DOUBLE_EQ(Figs().SubFigTable[2].X, 50.0);
    // The second number of a line starts at column 15, the next 14-column zone: " 125 " takes 5
    // columns and needs 9 blanks, " 0 " takes 3 and needs 11. The Y offset is 90 - 30 = 60.
    const std::vector<std::string> expected = {
        "土圧分布図",
        " 125 " + std::string(9, ' ') + " 90 ",
        Figs().SubFigTable[1].Path,
        " 0 " + std::string(11, ' ') + " 60 ",
        "END",
    };
    EXPECT_EQ(test::ReadCrLfLines(layout), expected);
}

TEST_F(LayoutFileTest, LayoutFileLinesAreWrittenInPrintForm)
{
    Figs().SubFigCount = 2;
    // The sum 0.1 + 0.2 is not exactly 0.3 as a double; the file must show it as 0.3.
    Figs().SubFigTable[1] = {"/tmp/a,b.tmp", -12.5, 0.1 + 0.2};
    Figs().SubFigTable[2] = {"/tmp/図 2.tmp", 12345.625, -1e-5};
    test::ScratchFolder dir;
    const std::string path = dir.File("layout");
    WriteLayoutFile(path, "形状図", 120, 100);
    const std::vector<std::string> expected = {
        "形状図",
        " 120 " + std::string(9, ' ') + " 100 ",
        "\"/tmp/a,b.tmp\"", // quoted: the reader ends an item at a comma
        "-12.5 " + std::string(8, ' ') + " 0.3 ",
        "/tmp/図 2.tmp",
        " 12345.625 " + std::string(3, ' ') + "-1E-05 ",
        "END",
    };
    EXPECT_EQ(test::ReadCrLfLines(path), expected);
    // Preview takes a path line as one comma-delimited item: the quoted path with a
    // comma reads back whole, and its figure is found.
    const preview::LayoutData quoted = preview::ReadLayoutFile(path);
    ASSERT_TRUE(quoted.ok) << quoted.error;
    ASSERT_EQ(quoted.entries.size(), 2u);
    EXPECT_EQ(quoted.entries[0].path, "/tmp/a,b.tmp");
    EXPECT_DOUBLE_EQ(quoted.entries[0].x, -12.5);

    // A blank alone does not end an item, so this path must read back whole too. Writing to the
    // same name replaces the earlier layout.
    Figs().SubFigTable[1].Path = "/tmp/a b.tmp";
    WriteLayoutFile(path, "形状図", 120, 100);
    const preview::LayoutData read = preview::ReadLayoutFile(path);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0].path, "/tmp/a b.tmp");
    EXPECT_DOUBLE_EQ(read.entries[0].x, -12.5);
    EXPECT_DOUBLE_EQ(read.entries[0].y, 0.3);
    EXPECT_DOUBLE_EQ(read.entries[1].x, 12345.625);
    EXPECT_EQ(read.entries[1].path, "/tmp/図 2.tmp");
    EXPECT_DOUBLE_EQ(read.entries[1].y, -1e-5);
}

// A relative path is completed with the current folder when written, so the layout does not depend
// on the folder Preview runs in.
TEST_F(LayoutFileTest, FigurePathsAreAbsoluteAndAPathPreviewCannotReadBackIsRefused)
{
    Figs().SubFigCount = 1;
    Figs().SubFigTable[1] = {"表示2/図.tmp", 1, 2};
    test::ScratchFolder dir;
    const std::string path = dir.File("layout");
    WriteLayoutFile(path, "形状図", 120, 100);
    const std::string absolute = std::filesystem::current_path().string() + "/表示2/図.tmp";
    EXPECT_EQ(test::ReadCrLfLines(path).at(2), absolute);
    const preview::LayoutData read = preview::ReadLayoutFile(path);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.entries.at(0).path, absolute);

    // A path with a comma stands in quotes, so one that also holds a double quote
    // cannot stand there.
    for (const char* bad : {"/tmp/\xF0\x9F\x98\x80/a.tmp", "/tmp/a\nb/a.tmp", "/tmp/a,\"b/a.tmp"}) {
        // The line break in the second path would split its line in two, and the entries are told
        // apart by their lines.
        Figs().SubFigTable[1].Path = bad;
        EXPECT_THROW(WriteLayoutFile(path, "形状図", 120, 100), FigureError) << bad;
    }
}

TEST_F(LayoutFileTest, ReadBackFailsOnMissingOrBrokenFigureFiles)
{
    test::ScratchFolder dir;
    struct Case {
        const char* name;
        const char* text; // nullptr: no file
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"short", "h1\r\nh2\r\n"},
        {"five_numbers", "h1\r\nh2\r\n1, 2, 3, 4, 5\r\n"},
        {"not_a_number", "h1\r\nh2\r\n1, 2, x, 4, 5, 6\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        if (c.text)
            test::WriteCp932(path, c.text);
        // The entry is set by hand, so the placement meets exactly the file named here and not one
        // from WriteFigureFile.
        Figs().SubFigCount = 1;
        Figs().SubFigTable[1].Path = path;
        EXPECT_THROW(WriteLayoutCentered(dir.File("layout"), "t", 120, 100), FigureError);
    }
    // Header lines are skipped whole, commas and all.
    const std::string good = dir.File("good");
    // The third line gives width, height, xmin, ymin, xmax and ymax. The comma and the unclosed
    // quote above it would shift these numbers if the header were split into items. X is (120 -
    // 80) / 2 + 10 = 30, Y is (100 - 60) / 2 + 5 = 25.
    test::WriteCp932(good,
                     "a, b\r\n\"c\r\n80.00, 60.00, -10.00,       -5.00, 70.00, 55.00\r\n座標情報\r\nEND\r\n");
    Figs().SubFigTable[1].Path = good;
    WriteLayoutCentered(dir.File("layout"), "t", 120, 100);
    EXPECT_DOUBLE_EQ(Figs().SubFigTable[1].X, 30.0);
    EXPECT_DOUBLE_EQ(Figs().SubFigTable[1].Y, 25.0);
    // Here the figure is readable and the layout's own folder is missing, so the failure comes
    // from writing.
    EXPECT_THROW(WriteLayoutFile(dir.File("no/folder/layout"), "t", 120, 100), FigureError);
}

TEST_F(LayoutFileTest, ReadBackFailsAtOnceOnAFigureFileThatIsAPipeDeviceOrFolder)
{
    test::ScratchFolder dir;
    kelpo::test::GuardedFifo fifo(dir.File("pipe"));
    ASSERT_TRUE(fifo.made());
    std::filesystem::create_directory(dir.File("folder"));
    // Opening a pipe for reading can block until a writer comes, and /dev/zero never ends and
    // holds no line break, so reading a line from it would not finish.
    for (const std::string& path : {fifo.path(), std::string("/dev/zero"), dir.File("folder")}) {
        Figs().SubFigCount = 1;
        Figs().SubFigTable[1].Path = path;
        EXPECT_THROW(WriteLayoutCentered(dir.File("layout"), "t", 120, 100), FigureError) << path;
    }
    // The exception alone does not show that the pipe was left alone; this checks that nothing
    // waited on it.
    EXPECT_FALSE(fifo.waitedOn());
}

TEST_F(LayoutFileTest, PreviewDrawsTheLayoutAtTheOffsets)
{
    AddBoxFigure({-10, -5, 70, 55});
    const std::string layout = NewLayoutFile();
    WriteLayoutCentered(layout, "形状図", 120, 100);

    preview::FixedPitchMetrics metrics;
    preview::PageSurface surface(metrics);
    surface.StartDocument();
    const preview::FigureResult result =
        preview::DrawLayout(surface, 0.0, 0.0, layout, test::InstalledStyleFolder());
    ASSERT_TRUE(result.complete) << result.error;
    EXPECT_DOUBLE_EQ(result.frame_height, 100.0);
    const auto& items = surface.CurrentPage()->items;
    // The box is one segment, so one item means that the frame itself adds nothing to the page.
    ASSERT_EQ(items.size(), 1u);
    const auto& line = std::get<preview::LineItem>(items[0]);
    // (-10, -5) lies at (20, 20) in the frame, (70, 55) at (100, 80); Y counts
    // down from the frame's top.
    preview::FigureTransform t{0.0, 0.0, 100.0, 30.0, 25.0};
    EXPECT_EQ(line.x1, t.ToPageX(-10.0));
    EXPECT_EQ(line.y1, t.ToPageY(-5.0));
    EXPECT_EQ(line.x2, t.ToPageX(70.0));
    EXPECT_EQ(line.y2, t.ToPageY(55.0));
    // A twip is 1/1440 inch: 20 / 25.4 * 1440 = 1133.9, rounded to 1134. These fixed numbers also
    // check the transform, which the four lines above take as given.
    EXPECT_EQ(line.x1, 1134); // 20 mm
    // The corner lies at -5 + 25 = 20 mm above the frame's bottom, so 100 - 20 = 80 mm below its
    // top, which is 4535.4 twips.
    EXPECT_EQ(line.y1, 4535); // 80 mm from the top
}

} // namespace
} // namespace kelpo
