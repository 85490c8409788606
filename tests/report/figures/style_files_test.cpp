/*
 * Checks the loaders of the line and text style files against small files written for each case,
 * against Preview's own readers and against the installed files. The loaders fill the shared
 * tables behind Figs() and report a bad file by throwing FigureError. Tests that look at the
 * tables therefore clear the buffers before loading, then compare counts and fields.
 */
#include "report/figures/style_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "preview/core/figure_files.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "tests/report/figures/figure_test_support.h"
#include "tests/support/guarded_fifo.h"

namespace kelpo {
namespace {

// A heading line, `count` records and END. Record 5 has width 5 and dash 5 % 4 = 1, so a loader
// that swapped the two fields would be caught.
std::string LineRecords(int count)
{
    std::string text = "線種定義\r\n";
    for (int i = 1; i <= count; ++i)
        text += std::to_string(i) + ", " + std::to_string(i) + ", " + std::to_string(i % 4) + ", \"線" +
                std::to_string(i) + "\"\r\n";
    return text + "END\r\n";
}

struct LineCase {
    const char* name;
    std::string text;
    bool ok;
    // Compared only when `ok` is true.
    long count;
};

TEST(LinePrnDefTest, ReadsRecordsUntilEndAndAgreesWithPreview)
{
    // Nine records are the most the loader takes. The first line is a heading whatever it says, so
    // an END there ends nothing, and only a capital END closes the list. A record is four items,
    // which may be spread over several lines.
    const LineCase cases[] = {
        {"nine_records", LineRecords(9), true, 9},
        {"ten_records", LineRecords(10), false, 0},
        {"no_records", "head\r\nEND\r\n", true, 0},
        {"end_in_line_one", "END\r\nA, 4, 5, \"x\"\r\nEND\r\n", true, 1},
        {"lower_case_end_begins_a_record", "head\r\nend, 2, 3, x\r\nEND\r\n", true, 1},
        {"missing_end", "head\r\n1, 2, 3, x\r\n", false, 0},
        {"empty_file", "", false, 0},
        {"items_over_lines", "head\r\n1,\r\n2,\r\n3,\r\nname\r\nEND\r\n", true, 1},
        {"quoted_name_with_comma", "head\r\n1, 7, 8, \"a, b\"\r\nEND\r\n", true, 1},
        {"bad_number", "head\r\n1, wide, 8, x\r\nEND\r\n", false, 0},
        {"end_inside_record", "head\r\n1, 2, 3\r\n", false, 0},
    };
    test::ScratchFolder dir;
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(std::string(c.name) + ".DEF");
        test::WriteCp932(path, c.text);
        // Without this, the count left by the case before could let a failed load pass.
        ClearDrawingBuffers();
        bool ok = true;
        try {
            LoadLinePrnDef(path);
        } catch (const FigureError&) {
            ok = false;
        }
        EXPECT_EQ(ok, c.ok);
        if (ok) {
            EXPECT_EQ(Figs().LineStyleCount, c.count);
            // Preview reads the same records from the same file.
            const preview::LineStyleTable seen = preview::LoadLineStyles(path);
            ASSERT_TRUE(seen.ok) << seen.error;
            // Guards the indexing below; a mismatch ends the whole test, not just this case.
            ASSERT_EQ(static_cast<long>(seen.styles.size()), c.count);
            for (long i = 1; i <= c.count; ++i) {
                // The figure tables count from 1, Preview's vector from 0.
                EXPECT_EQ(Figs().LineStyleTable[static_cast<int>(i)].Width, seen.styles[i - 1].width_code);
                EXPECT_EQ(Figs().LineStyleTable[static_cast<int>(i)].Dash, seen.styles[i - 1].dash_code);
            }
        }
    }
}

TEST(LinePrnDefTest, RecordFieldsAreTakenInOrder)
{
    test::ScratchFolder dir;
    const std::string path = dir.File("LINE_PRN.DEF");
    // The heading is again an END. The second item is the width and the third the dash; blanks
    // around items are dropped, a negative width is kept and a quoted comma does not split the
    // name.
    test::WriteCp932(path, "END\r\nend, 4, 5, \"x, y\"\r\n  B , -2 ,  6 ,name\r\nEND\r\n");
    ClearDrawingBuffers();
    LoadLinePrnDef(path);
    ASSERT_EQ(Figs().LineStyleCount, 2);
    EXPECT_EQ(Figs().LineStyleTable[1].Width, 4);
    EXPECT_EQ(Figs().LineStyleTable[1].Dash, 5);
    EXPECT_EQ(Figs().LineStyleTable[2].Width, -2);
    EXPECT_EQ(Figs().LineStyleTable[2].Dash, 6);
}

TEST(LinePrnDefTest, MissingFileFails)
{
    test::ScratchFolder dir;
    EXPECT_THROW(LoadLinePrnDef(dir.File("LINE_PRN.DEF")), FigureError);
    EXPECT_THROW(LoadStrPrnDef(dir.File("STR_PRN.DEF")), FigureError);
}

// Opening a pipe nobody writes to normally blocks, and /dev/zero never ends, so a loader that
// simply opened and read its path could hang here. Both loaders have to refuse such paths with the
// same error as a missing file.
TEST(LinePrnDefTest, PipeDeviceOrFolderFailsAsAMissingFileWithoutWaiting)
{
    test::ScratchFolder dir;
    kelpo::test::GuardedFifo fifo(dir.File("pipe"));
    ASSERT_TRUE(fifo.made());
    std::filesystem::create_directory(dir.File("folder"));
    for (const std::string& path : {fifo.path(), std::string("/dev/zero"), dir.File("folder")}) {
        EXPECT_THROW(LoadLinePrnDef(path), FigureError) << path;
        EXPECT_THROW(LoadStrPrnDef(path), FigureError) << path;
    }
    // Asked after both loaders have tried the pipe, so it covers them both.
    EXPECT_FALSE(fifo.waitedOn());
}

TEST(StrPrnDefTest, ReadsTextStylesAndAgreesWithPreview)
{
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        long count;
    };
    // A text style record has eight items, with the size fourth and the three flags after it. Two
    // records are accepted and three refused, as are a negative size and a record cut short after
    // its size.
    const Case cases[] = {
        {"two",
         "h\r\n1, 1, \"IPAMincho\", 200, 0, 0, 0, \"本文\"\r\n2, 2, \"IPAGothic\", 160, 1, 0, 1, "
         "\"寸法\"\r\nEND\r\n",
         true, 2},
        {"three", "h\r\n1,1,A,200,0,0,0,x\r\n2,2,B,160,0,0,0,y\r\n3,3,C,100,0,0,0,z\r\nEND\r\n", false, 0},
        {"one", "h\r\n1, 1, \"A\", 200, 0, 0, 0, x\r\nEND\r\n", true, 1},
        {"negative_size", "h\r\n1, 1, A, -5, 0, 0, 0, x\r\nEND\r\n", false, 0},
        {"short_record", "h\r\n1, 1, A, 200\r\nEND\r\n", false, 0},
    };
    test::ScratchFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(std::string(c.name) + ".DEF");
        test::WriteCp932(path, c.text);
        ClearDrawingBuffers();
        bool ok = true;
        try {
            LoadStrPrnDef(path);
        } catch (const FigureError&) {
            ok = false;
        }
        EXPECT_EQ(ok, c.ok);
        // Read for refused files as well: Preview has to get through them without throwing, though
        // its answer is compared only when the loader accepted the file.
        const preview::TextStyleTable seen = preview::LoadTextStyles(path);
        if (ok) {
            EXPECT_EQ(Figs().TextStyleCount, c.count);
            ASSERT_TRUE(seen.ok) << seen.error;
            ASSERT_EQ(static_cast<long>(seen.styles.size()), c.count);
            for (long i = 1; i <= c.count; ++i) {
                // Entry i here stands beside Preview's i - 1. Sizes are compared as read, with no
                // conversion between the two.
                const TextStyleEntry& mine = Figs().TextStyleTable[static_cast<int>(i)];
                EXPECT_EQ(mine.FontName, seen.styles[i - 1].font_name);
                EXPECT_EQ(mine.Size, seen.styles[i - 1].size_twips);
                EXPECT_EQ(mine.Bold, seen.styles[i - 1].bold);
                EXPECT_EQ(mine.Italic, seen.styles[i - 1].italic);
                EXPECT_EQ(mine.Underline, seen.styles[i - 1].underline);
            }
        }
    }
}

// Runs on the real files rather than written ones: at least four line styles, exactly two text
// styles. Index 2 is the last text style, since the table counts from 1.
TEST(StyleFilesTest, InstalledFilesHoldTheStylesTheFiguresUse)
{
    ClearDrawingBuffers();
    LoadLinePrnDef(test::InstalledStyleFolder() + "/" + kLineStyleFileName);
    LoadStrPrnDef(test::InstalledStyleFolder() + "/" + kTextStyleFileName);
    EXPECT_GE(Figs().LineStyleCount, 4);
    EXPECT_EQ(Figs().TextStyleCount, 2);
    EXPECT_GT(Figs().TextStyleTable[2].Size, 0);
}

} // namespace
} // namespace kelpo
