/*
 * Runs drawing callbacks through RunFigureBuilder and checks the path it returns, the temporary
 * files it leaves listed in the globals and what stands in the drawing buffers. The callbacks draw
 * into buffers reached through Figs(), which BeginFigure prepares, so DrawSmallFigure needs the
 * builder to have set the figure up first. A failure inside a callback or in the style files shows
 * as an empty path, not as an exception in the test. The globals, the file count and the buffers
 * are shared by the whole process, which is why the fixture resets the first two around each test.
 */
#include "report/figures/figure_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/globals.h"
#include "preview/core/figure_files.h"
#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/figure_file.h"
#include "report/figures/layout_file.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo {
namespace {

class FigureBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetFigureFileCount();
    }
    void TearDown() override
    {
        // The names live in the globals, so the files must be deleted before ResetGlobals drops
        // the list. Unused entries are empty and are skipped.
        for (const std::string& path : Globals().FigureFileNames) {
            if (!path.empty())
                KillFile(path);
        }
        ResetGlobals();
        ResetFigureFileCount();
    }
};

// A small figure: one figure file with a dimensioned line, one layout.
std::string DrawSmallFigure()
{
    // Allocates the figure's file as well as its table entry, so this file gets number 1 and the
    // layout below number 2.
    const long k = AddSubFigure();
    const long a = AddPoint(0.0, 0.0);
    const long b = AddPoint(40.0, 0.0);
    AddSegment(a, b, 3);
    // DimOffset is 10 for the Shape kind, so the offset passed here is -10, below the segment at y
    // 0.
    AddDimensionBottom(a, b, -Figs().DimOffset, 1, "4000", "11111U");
    WriteFigureFile(Figs().SubFigTable[static_cast<int>(k)].Path, "Kelpo", "形状図");
    const std::string layout = NewLayoutFile();
    WriteLayoutCentered(layout, "形状図", 120, 100);
    return layout;
}

TEST_F(FigureBuilderTest, BuildsAFigureAndReturnsItsLayout)
{
    const std::string layout =
        RunFigureBuilder(FigureKind::Shape, DrawSmallFigure, test::InstalledStyleFolder());
    ASSERT_FALSE(layout.empty());
    // One figure file and one layout. File numbers start at 1, which is why the layout is looked
    // up under 2.
    EXPECT_EQ(FigureFileCount(), 2);
    EXPECT_EQ(Globals().FigureFileNames[2], layout);
    // Reading with Preview's own reader checks that the report writes what Preview understands.
    // The two assertions stop the test before entries[0] is touched on a failed or empty read.
    const preview::LayoutData read = preview::ReadLayoutFile(layout);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0].path, Globals().FigureFileNames[1]);
}

// Calls BeginFigure directly, without a drawing, so that the settings can be seen before anything
// is drawn with them.
TEST_F(FigureBuilderTest, KindsSetTheirDimensionSettings)
{
    struct Case {
        FigureKind kind;
        double offset, pitch, offset2;
    };
    const Case cases[] = {{FigureKind::Distribution, 10, 5, 15}, {FigureKind::Shape, 10, 7.5, 10}};
    for (const Case& c : cases) {
        // Without this the second case could pass on settings left by the first.
        ClearDrawingBuffers();
        BeginFigure(c.kind, test::InstalledStyleFolder());
        const DrawingBuffers& f = Figs();
        EXPECT_DOUBLE_EQ(f.DimOffset, c.offset);
        EXPECT_DOUBLE_EQ(f.DimPitch, c.pitch);
        EXPECT_DOUBLE_EQ(f.DimOffset2, c.offset2);
        EXPECT_DOUBLE_EQ(f.ExtLineGap, 1.0);
        EXPECT_DOUBLE_EQ(f.TextGap, 1.0);
        EXPECT_EQ(f.CurLineStyle, 1);
        EXPECT_EQ(f.CurTextStyle, 2);
        EXPECT_EQ(f.SubFigCount, 0);
        EXPECT_EQ(f.PointCount, 0);
    }
}

TEST_F(FigureBuilderTest, FailuresGiveAnEmptyPath)
{
    // A line style file with ten entries, which fails the figure. The text style file beside it is
    // the installed one, so the failure can come from the line styles alone.
    test::ScratchFolder tenLines;
    std::string lines = "線種\r\n";
    for (int i = 1; i <= 10; ++i)
        lines += std::to_string(i) + ", 1, 0, x\r\n";
    test::WriteCp932(tenLines.File("LINE_PRN.DEF"), lines + "END\r\n");
    std::filesystem::copy_file(test::InstalledStyleFolder() + "/STR_PRN.DEF", tenLines.File("STR_PRN.DEF"));

    // The reverse: installed line styles with three text styles. A file with a single text style
    // is accepted, as a later test shows.
    test::ScratchFolder threeTexts;
    std::filesystem::copy_file(test::InstalledStyleFolder() + "/LINE_PRN.DEF",
                               threeTexts.File("LINE_PRN.DEF"));
    test::WriteCp932(threeTexts.File("STR_PRN.DEF"),
                     "文字\r\n1,1,A,200,0,0,0,a\r\n2,2,B,160,0,0,0,b\r\n3,3,C,100,0,0,0,c\r\nEND\r\n");

    // A folder that holds neither style file.
    test::ScratchFolder empty;

    EXPECT_EQ(RunFigureBuilder(FigureKind::Shape, DrawSmallFigure, tenLines.str()), "");
    EXPECT_EQ(RunFigureBuilder(FigureKind::Shape, DrawSmallFigure, threeTexts.str()), "");
    EXPECT_EQ(RunFigureBuilder(FigureKind::Shape, DrawSmallFigure, empty.str()), "");
    EXPECT_EQ(RunFigureBuilder(FigureKind::Shape, DrawSmallFigure, ""), ""); // no program folder
    EXPECT_EQ(FigureFileCount(), 0); // none of these got as far as a file

    // The loop runs to kMaxFigPoints inclusive, one point more than fit. The callback would return
    // "never" if the last AddPoint let it go on, so an empty result shows that the failure cut the
    // drawing short.
    auto tooManyPoints = [] {
        for (int i = 0; i <= kMaxFigPoints; ++i)
            AddPoint(0.0, 0.0);
        return std::string("never");
    };
    EXPECT_EQ(RunFigureBuilder(FigureKind::Distribution, tooManyPoints, test::InstalledStyleFolder()), "");

    // The same pattern for figure files: kMaxSubFigs calls succeed and the next one fails. The
    // count was 0 before, and the points case adds no files, so it ends at exactly kMaxSubFigs.
    auto elevenFiles = [] {
        for (int i = 0; i <= kMaxSubFigs; ++i)
            AddSubFigure();
        return std::string("never");
    };
    EXPECT_EQ(RunFigureBuilder(FigureKind::Shape, elevenFiles, test::InstalledStyleFolder()), "");
    EXPECT_EQ(FigureFileCount(), kMaxSubFigs); // the files allocated stay listed
}

TEST_F(FigureBuilderTest, TheHundredAndFirstTemporaryFileFailsTheFigure)
{
    // The assertion also ends the loop: if an allocation failed, the count would not grow and the
    // loop would never finish.
    while (FigureFileCount() < kMaxFigureFiles - 1)
        ASSERT_FALSE(NewFigureFile().empty());
    // One file is left: the figure file gets it, its layout does not.
    EXPECT_EQ(RunFigureBuilder(FigureKind::Shape, DrawSmallFigure, test::InstalledStyleFolder()), "");
    // The failed request does not raise the count past the limit, and the figure file that took
    // the last place stays counted.
    EXPECT_EQ(FigureFileCount(), kMaxFigureFiles);
}

// The style file defines style 1 alone, while a Shape figure starts with text style 2 current. The
// figure must still be built, with the dimension's text counted as having no extent.
TEST_F(FigureBuilderTest, SingleTextStyleGivesDimensionTextsNoSize)
{
    test::ScratchFolder styles;
    std::filesystem::copy_file(test::InstalledStyleFolder() + "/LINE_PRN.DEF", styles.File("LINE_PRN.DEF"));
    test::WriteCp932(styles.File("STR_PRN.DEF"),
                     "文字\r\n1, 1, \"IPAMincho\", 200, 0, 0, 0, \"本文\"\r\nEND\r\n");
    const std::string layout = RunFigureBuilder(FigureKind::Shape, DrawSmallFigure, styles.str());
    ASSERT_FALSE(layout.empty());
    // The points span 0..40 by -11..0; the text (at y -9) adds nothing.
    const SubFigEntry& e = Figs().SubFigTable[1];
    // The buffers keep the figure after the run, so its extents can be read here. The width is 40
    // - 0, the text's x of 20 is the middle of the span, and its y of -9 is 1 above the dimension
    // offset of -10.
    EXPECT_DOUBLE_EQ(e.W, 40.0);
    EXPECT_DOUBLE_EQ(e.Ymin, -11.0);
    EXPECT_DOUBLE_EQ(e.Ymax, 0.0);
    EXPECT_DOUBLE_EQ(Figs().TextTable[1].Y, -9.0);
    EXPECT_DOUBLE_EQ(Figs().TextTable[1].X, 20.0);
}

TEST_F(FigureBuilderTest, NothingOfOneFigureReachesTheNext)
{
    auto first = [] {
        for (int i = 1; i <= 5; ++i)
            AddPoint(i, i);
        AddText("a", 2, kTextHorizontal, 0, 0);
        AddSubFigure();
        return std::string("first");
    };
    // The builder hands back the callback's string as it is, so "first" proves that the drawing
    // ran to its end and really filled the buffers.
    ASSERT_EQ(RunFigureBuilder(FigureKind::Shape, first, test::InstalledStyleFolder()), "first");
    auto second = [] {
        const DrawingBuffers& f = Figs();
        // Looks at the table entries as well as the counts, since zeroing the counts alone would
        // leave old records behind. PointTable[5].X was 5 in the first figure.
        const bool fresh = f.PointCount == 0 && f.TextCount == 0 && f.SubFigCount == 0 &&
                           f.PointTable[5].X == 0.0 && f.TextTable[1].Text.empty() &&
                           f.SubFigTable[1].Path.empty();
        return std::string(fresh ? "fresh" : "stale");
    };
    EXPECT_EQ(RunFigureBuilder(FigureKind::Shape, second, test::InstalledStyleFolder()), "fresh");
}

} // namespace
} // namespace kelpo
