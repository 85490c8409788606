/*
 * Tests the text that SectionWriter and the paged tables append to a print file, and the line
 * count they keep in the report state. The fixture supplies the sections T and W and a new print
 * file; a test sets margins or page length, prints template lines by number, and compares the file
 * and Report().PageLineCount. Writers mostly stand in an inner block, so that they are gone before
 * the file is read. The last tests check verdict signs and row labels, which need no file.
 */
#include "report/print_writer.h"

#include <gtest/gtest.h>

#include "tests/report/print_writer_fixture.h"
#include "tests/report/report_test_support.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/cp932.h"
#include "model/globals.h"
#include "report/format_section_cache.h"
#include "report/report_failure.h"
#include "report/report_state.h"

namespace kelpo {
namespace {

using PrintWriterTest = test::PrintWriterFixture;

// A heading is indented by the margin of its level, a body line by 2 blanks plus the margin of the
// last heading. After the level 3 heading with margin 4 the body therefore starts behind 6 blanks.
// Levels 1 and 2 carry the marks ?R1 and ?R2, level 3 none.
TEST_F(PrintWriterTest, HeadingsCarryMarksNumbersAndMarginsAndBodyLinesFollowTheLastLevel)
{
    SetMargins(3, {0, 2, 4, 8});
    {
        SectionWriter w("T");
        w.Begin(PageStart::FirstOfChapter);
        w.Fixed(1);
        w.Fixed(4);
        w.Fixed(2);
        w.Fixed(3);
        w.Fixed(4);
    }
    EXPECT_EQ(Printed(), "?R11. 章見出し\r\n"
                         "  本文\r\n"
                         "  ?R21.1 節見出し\r\n"
                         "    1 項見出し\r\n"
                         "      本文\r\n");
    EXPECT_EQ(Report().PageLineCount, 5);
    EXPECT_EQ(Report().HeadingLevel, 3);
}

TEST_F(PrintWriterTest, WithoutNumberingHeadingsHaveMarksButNoNumberAndBodyUsesMarginOne)
{
    // Method 0 turns numbering off. The heading still takes the margin of its own level, 2, while
    // body lines take margin 1 whatever heading came before: 2 + 1 = 3 blanks.
    SetMargins(0, {1, 2, 4, 8});
    {
        SectionWriter w("T");
        w.Fixed(2);
        w.Fixed(4);
        w.Fixed(12); // level 7 reads as a body line while numbering is off
    }
    EXPECT_EQ(Printed(), "  ?R2節見出し\r\n   本文\r\n   レベル7\r\n");
}

TEST_F(PrintWriterTest, LevelAboveFiveFailsWhileNumberingIsOnAndWritesNothingOfTheLine)
{
    SetMargins(1, {0, 0, 0, 0});
    SectionWriter w("T");
    EXPECT_THROW(w.Fixed(12), ReportFailure);
    EXPECT_THROW(w.Fixed(51), ReportFailure);
    EXPECT_EQ(Report().PageLineCount, 0);
}

TEST_F(PrintWriterTest, NegativeMarginFailsTheSection)
{
    SetMargins(1, {-1, 0, 0, 0});
    // The writer is made outside the check: the failure is expected from the first printed line,
    // not from opening the section.
    SectionWriter w("T");
    EXPECT_THROW(w.Fixed(1), ReportFailure);
}

TEST_F(PrintWriterTest, SecondSectionStartingAPageBeginsWithAFormFeedBeforeItsIndent)
{
    SetMargins(0, {0, 0, 0, 0});
    {
        SectionWriter w("T");
        w.Begin(PageStart::FirstOfChapter);
        w.Fixed(4);
    }
    {
        SectionWriter w("T");
        // NewPage puts the form feed before the indent of the next line and restarts the count, so
        // one line is counted at the end. FirstOfChapter writes no form feed.
        w.Begin(PageStart::NewPage);
        w.Fixed(4);
    }
    EXPECT_EQ(Printed(), "  本文\r\n\x0C  本文\r\n");
    EXPECT_EQ(Report().PageLineCount, 1);
}

TEST_F(PrintWriterTest, CheckPageBreakCases)
{
    struct Case {
        long need, blank, count;
        const char* printed;
        long countAfter;
    };
    // A page breaks when count + need passes LinesPerPage: 60 + 3 = 63 is over 62, 59 + 3 = 62
    // still fits. The blank lines are not added to the need; they are printed only when the page
    // goes on, which takes 59 to 60, and dropped at a break.
    const Case cases[] = {{3, 1, 60, "\x0C", 0}, {3, 1, 59, "\r\n", 60}, {62, 0, 0, "", 0}, {62, 0, 1, "\x0C", 0}};
    for (const Case& c : cases) {
        // Empties the print file, so that Printed() shows this case alone.
        std::ofstream(Report().CurrentPrintFile, std::ios::binary | std::ios::trunc);
        Report().LinesPerPage = 62;
        Report().PageLineCount = c.count;
        {
            SectionWriter w("T");
            w.CheckPageBreak(c.need, c.blank);
        }
        EXPECT_EQ(Printed(), c.printed) << "need " << c.need << " count " << c.count;
        EXPECT_EQ(Report().PageLineCount, c.countAfter);
    }
}

TEST_F(PrintWriterTest, FilledLineAndFigureLines)
{
    SetMargins(0, {0, 0, 0, 0});
    {
        SectionWriter w("T");
        w.Filled(5, {3.14159}, {"常時"});
        // The second argument is the number of blank lines below the figure, the third the number
        // above, 2 if left out. The count of 7 is 1 for the filled line, 2 + 1 + 1 for the first
        // figure and 1 + 1 + 0 for the second. The last argument, true, shortens the blanks before
        // the mark from six to two.
        w.Figure("", 1);
        w.Figure("/tmp/x.tmp", 0, 1, true);
    }
    EXPECT_EQ(Printed(), "  値 =   3.14 常時  \r\n"
                         "\r\n\r\n  " "      ?FG;000;000;\r\n\r\n"
                         "\r\n  " "  ?FG;000;000;/tmp/x.tmp\r\n");
    EXPECT_EQ(Report().PageLineCount, 7);
}

TEST_F(PrintWriterTest, FigureLinesNameTheLayoutByItsAbsolutePathInCp932)
{
    SetMargins(0, {0, 0, 0, 0});
    {
        SectionWriter w("T");
        w.Figure("表示2/デスクトップ/x.tmp", 0, 0);
    }
    const std::string path = std::filesystem::current_path().string() + "/表示2/デスクトップ/x.tmp";
    // Compares the raw bytes, since the encoding of the path is what is tested.
    EXPECT_EQ(PrintedBytes(), test::Cp("  " "      ?FG;000;000;" + path + "\r\n"));
}

TEST_F(PrintWriterTest, AFigurePathThatCannotStandInAPrintFileFailsTheSectionAndWritesNothing)
{
    SetMargins(0, {0, 0, 0, 0});
    // The path is checked before anything is written; not even the indent of the figure line may
    // reach the file.
    for (const char* path : {"/tmp/a\nb/x.tmp", "/tmp/a\rb/x.tmp", "/tmp/\xF0\x9F\x98\x80/x.tmp"}) {
        SectionWriter w("T");
        EXPECT_THROW(w.Figure(path, 0, 0), ReportFailure) << path;
    }
    EXPECT_EQ(PrintedBytes(), "");
}

// A margin never pushes a line past the page's right margin (90 columns). Every body
// line of a section moves by the same blanks, those its widest line leaves, so that
// the columns of its tables stay; a heading by what its own width leaves.
TEST_F(PrintWriterTest, MarginsAreCutWhereALineWouldPassTheRightMargin)
{
    SetMargins(1, {10, 10, 10, 10});
    {
        SectionWriter w("W");
        w.Fixed(1);
        w.Fixed(2);
        w.Fixed(3);
        w.Fixed(4);
        w.Fixed(2);
        w.Figure("/tmp/x.tmp", 0, 0);
    }
    {
        SectionWriter w("T");
        w.Fixed(4);
    }
    const std::string body(8 + 2, ' ');
    EXPECT_EQ(Printed(), std::string(10, ' ') + "?R11 章見出し\r\n" +
                             body + std::string(80, 'x') + "\r\n" +
                             body + "短い行\r\n" +
                             std::string(3, ' ') + "1 " + std::string(85, 'h') + "\r\n" +
                             body + std::string(80, 'x') + "\r\n" +
                             body + "      ?FG;000;000;/tmp/x.tmp\r\n" +
                             // a narrow section takes the whole margin
                             std::string(10 + 2, ' ') + "本文\r\n");
}

TEST_F(PrintWriterTest, RecorderSeesEveryTemplateLineWithItsCounts)
{
    std::vector<PrintedLineUse> uses;
    // The recorder refers to the local vector, so it must not be called after this test; the
    // fixture's TearDown takes it out again.
    SetPrintedLineRecorder([&](const PrintedLineUse& u) { uses.push_back(u); });
    {
        SectionWriter w("T");
        w.Fixed(4);
        w.Filled(5, {1.0}, {"a"});
    }
    // An ASSERT, because the checks below index both entries.
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].Key, "T");
    EXPECT_FALSE(uses[0].Filled);
    EXPECT_EQ(uses[1].Line, 5);
    EXPECT_EQ(uses[1].Values, 1);
    EXPECT_EQ(uses[1].Texts, 1);
}

TEST_F(PrintWriterTest, MissingSectionFailsBeforeThePrintFileIsOpened)
{
    EXPECT_THROW(SectionWriter("無い"), ReportFailure);
    EXPECT_EQ(Printed(), "");
}

TEST_F(PrintWriterTest, ChapterEntryAnswersFalseAndKeepsWhatWasWritten)
{
    SetMargins(0, {0, 0, 0, 0});
    // The missing section throws inside the entry, which turns the failure into false. The line
    // printed before it stays in the file, and the page length set for the entry stays too.
    const bool answer = RunChapterEntry(kLinesPerPageResults, [] {
        SectionWriter w("T");
        w.Fixed(4);
        SectionWriter missing("無い");
    });
    EXPECT_FALSE(answer);
    EXPECT_EQ(Report().LinesPerPage, kLinesPerPageResults);
    EXPECT_EQ(Printed(), "  本文\r\n");
    EXPECT_TRUE(RunChapterEntry(kLinesPerPageConditions, [] {}));
    EXPECT_EQ(Report().LinesPerPage, kLinesPerPageConditions);
}

TEST_F(PrintWriterTest, AppendPageBreakWritesOneFormFeed)
{
    EXPECT_TRUE(AppendPageBreak());
    EXPECT_EQ(Printed(), "\x0C");
    // A file in a folder that does not exist cannot be opened, which is reported by false and not
    // by an exception.
    Report().CurrentPrintFile = "/nonexistent-folder/x.tmp";
    EXPECT_FALSE(AppendPageBreak());
}

TEST(PagedTableRows, PageSplitsOfThePagedTableRule)
{
    struct Case {
        long n, count;
        std::vector<long> pages;
    };
    const Case cases[] = {
        {23, 20, {23}},          {24, 20, {21, 3}},     {52, 20, {21, 28, 3}}, {10, 21, {10}},
        {30, 21, {20, 10}},      {30, 23, {20, 10}},    {30, 19, {22, 8}},     {60, 19, {22, 28, 10}},
        {2, 61, {2}},            {3, 61, {0, 3}},       {3, 62, {0, 3}},       {3, 63, {0, 3}},
        {1, 64, {1}},            {2, 64, {0, 2}},       {0, 10, {}},           {31, 0, {31}},
        {90, 0, {31, 28, 28, 3}}};
    for (const Case& c : cases)
        EXPECT_EQ(PagedTableRows(c.n, c.count, 62), c.pages) << c.n << " rows after " << c.count << " lines";
}

TEST_F(PrintWriterTest, PagedTablePrintsHeadersSeparatorsClosingAndTotals)
{
    SetMargins(0, {0, 0, 0, 0});
    Report().LinesPerPage = 62;
    Report().PageLineCount = 55; // first page: (62 - 56) / 2 = 3 rows
    {
        SectionWriter w("T");
        // Six rows are more than the 3 that fit plus the 2 allowed over, so they split into 3 and
        // 3. Both pages print the header, and separators stand only between rows. On the last page
        // the end line and the totals come before the closing line.
        PrintPagedTable(w, 6, TableOfSectionT(w));
    }
    EXPECT_EQ(Printed(), "  ┌表┐\r\n  行  1\r\n  ├─┤\r\n  行  2\r\n  ├─┤\r\n  行  3\r\n  └─┘\r\n"
                         "\x0C  ┌表┐\r\n  行  4\r\n  ├─┤\r\n  行  5\r\n  ├─┤\r\n  行  6\r\n  終端\r\n  計  99\r\n"
                         "  └─┘\r\n");
}

TEST_F(PrintWriterTest, PagedTableOnAPageTooShortForARowFailsInsteadOfDroppingRows)
{
    // With no room on this or a later page the split is a single 0, which leaves all 5 rows
    // unplaced. Printing must fail then, or the report would lack them without notice.
    EXPECT_EQ(PagedTableRows(5, 7, 7), (std::vector<long>{0}));
    SetMargins(0, {0, 0, 0, 0});
    Report().LinesPerPage = 7;
    Report().PageLineCount = 6; // 7 after the header line
    SectionWriter w("T");
    PagedTable t;
    t.HeaderFirst = 6;
    t.HeaderLast = 6;
    t.Closing = 9;
    t.PrintRow = [&](long) { w.Fixed(7); };
    EXPECT_THROW(PrintPagedTable(w, 5, t), ReportFailure);
}

TEST_F(PrintWriterTest, PagedTableWithoutRowsPrintsItsHeaderOnly)
{
    SetMargins(0, {0, 0, 0, 0});
    {
        SectionWriter w("T");
        PagedTable t;
        t.HeaderFirst = 6;
        t.HeaderLast = 6;
        t.Closing = 9;
        t.PrintRow = [&](long) { w.Fixed(7); };
        // Without rows there is no page to close, so the closing line is left out although it is
        // set.
        PrintPagedTable(w, 0, t);
    }
    EXPECT_EQ(Printed(), "  ┌表┐\r\n");
}

TEST_F(PrintWriterTest, FileCountsNeverPassOneHundred)
{
    // SetUp has already taken one print file; deleting it first lets the loop reach the limit with
    // exactly 100 new ones.
    DeleteReportFiles();
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(NewPrintFile().empty());
    // The request past the limit gives an empty name and leaves the count at 100.
    EXPECT_EQ(NewPrintFile(), "");
    EXPECT_EQ(PrintFileCount(), 100);
    const std::string last = Globals().PrintFileNames[100];
    DeleteReportFiles();
    EXPECT_FALSE(std::filesystem::exists(last));
    EXPECT_EQ(PrintFileCount(), 0);
    const std::string first = NewPrintFile();
    // Names are stored from index 1, so the last one was at 100 and numbering starts over after
    // the deletion.
    EXPECT_EQ(Globals().PrintFileNames[1], first);
    // The file that SetUp made current is deleted by now, so the state gets one that exists.
    Report().CurrentPrintFile = first;
}

TEST(Verdicts, MarksOfUpperAndLowerLimitChecks)
{
    EXPECT_EQ(UpperLimitVerdict(true).Sign, "≦");
    EXPECT_EQ(UpperLimitVerdict(false).Word, "OUT");
    EXPECT_EQ(UpperLimitVerdict(false).Sign, "＞");
    EXPECT_EQ(LowerLimitVerdict(true).Sign, "≧");
    EXPECT_EQ(LowerLimitVerdict(false).Sign, "＜");
    EXPECT_EQ(LowerLimitVerdict(true).Word, "OK");
    EXPECT_EQ(RowLabel(1), "①");
    EXPECT_EQ(RowLabel(20), "⑳");
    // Row labels end at 20 and are empty beyond it; they do not wrap to ① as heading style 8 does.
    EXPECT_EQ(RowLabel(21), "");
}

// A pass beyond the limit by the check's tolerance reads "≒", never "≦" or "≧"
// between numbers it is false of; a failure reads as before whatever the numbers.
TEST(Verdicts, APassWithinTheToleranceIsMarkedNearlyEqual)
{
    struct Case {
        bool Upper;
        bool Passed;
        double Value, Limit;
        const char* Sign;
        const char* Word;
    };
    // Passed decides the word, and the numbers only choose the sign of a pass: 0.7008 against an
    // upper limit of 0.700 passed, so it reads ≒ and OK, while 0.702 failed and reads ＞ and OUT.
    // For a lower limit the same holds downwards, as with 1.4995 against 1.50.
    const Case cases[] = {
        {true, true, 0.700, 0.700, "≦", "OK"},   {true, true, 0.6995, 0.700, "≦", "OK"},
        {true, true, 0.7008, 0.700, "≒", "OK"},  {true, false, 0.702, 0.700, "＞", "OUT"},
        {false, true, 1.50, 1.50, "≧", "OK"},    {false, true, 1.4995, 1.50, "≒", "OK"},
        {false, false, 1.49, 1.50, "＜", "OUT"}, {false, true, 1.51, 1.50, "≧", "OK"},
    };
    for (const Case& c : cases) {
        const Verdict v = c.Upper ? UpperLimitVerdict(c.Passed, c.Value, c.Limit)
                                  : LowerLimitVerdict(c.Passed, c.Value, c.Limit);
        EXPECT_EQ(v.Sign, c.Sign) << c.Value << " against " << c.Limit;
        EXPECT_EQ(v.Word, c.Word) << c.Value << " against " << c.Limit;
    }
}

} // namespace
} // namespace kelpo
