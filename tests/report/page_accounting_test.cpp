// The writer's page counting against the page Preview lays the lines on: a figure
// counts the lines its frame takes, a figure or a group that does not fit above the
// footer starts the next page, no line is ever printed past the lines that fit above
// the footer, and a paged table takes no more rows than fit.
#include "report/print_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/cp932.h"
#include "report/page_geometry.h"
#include "report/report_state.h"
#include "tests/report/print_writer_fixture.h"

namespace kelpo {
namespace {

class PageAccountingTest : public test::PrintWriterFixture {
protected:
    void SetUp() override
    {
        test::PrintWriterFixture::SetUp();
        Report().LinesPerPage = kLinesPerPageResults;
        layout_ = (std::filesystem::temp_directory_path() / test::UniqueTempName("kelpo_page_accounting_layout.tmp"))
                      .string();
    }
    void TearDown() override
    {
        std::filesystem::remove(layout_);
        test::PrintWriterFixture::TearDown();
    }
    // A layout file as the figure builders write it, with the frame in print zones.
    std::string Layout(const char* frameLine)
    {
        std::ofstream(layout_, std::ios::binary | std::ios::trunc)
            << *Utf8ToCp932(std::string("荷重分布図\r\n") + frameLine + "\r\nEND\r\n");
        return layout_;
    }
    // The lines of each page of the print file, as Preview breaks it at form feeds.
    static std::vector<long> LinesPerPrintedPage()
    {
        std::vector<long> pages{0};
        for (char c : Printed()) {
            if (c == kFormFeed)
                pages.push_back(0);
            else if (c == '\n')
                ++pages.back();
        }
        return pages;
    }
    std::string layout_;
};

TEST_F(PageAccountingTest, AFigureCountsTheLinesOfItsFrame)
{
    struct Case {
        const char* frameLine;
        long lines;
    };
    const Case cases[] = {{" 125           90 ", 26}, {" 120           200 ", 57}, {" 80            80 ", 23},
                          {"125,50", 15},               {" 125 ", 1},                {"", 1}};
    for (const Case& c : cases) {
        Report().PageLineCount = 0;
        {
            SectionWriter w("T");
            w.Figure(Layout(c.frameLine), 0, 0);
        }
        EXPECT_EQ(Report().PageLineCount, c.lines) << "frame line \"" << c.frameLine << "\"";
    }
    Report().PageLineCount = 0;
    {
        SectionWriter w("T");
        w.Figure("", 1, 2); // a figure that failed moves down one line
    }
    EXPECT_EQ(Report().PageLineCount, 4);
}

TEST_F(PageAccountingTest, AFigureThatDoesNotFitStartsTheNextPageWithoutTheBlankLinesAbove)
{
    // 26 lines of figure and 2 blank lines after it: fits after 44 lines, not after 45.
    struct Case {
        long count;
        bool newPage;
        long countAfter;
    };
    const Case cases[] = {{0, false, 30}, {42, false, 72}, {43, true, 28}};
    for (const Case& c : cases) {
        std::ofstream(Report().CurrentPrintFile, std::ios::binary | std::ios::trunc);
        Report().PageLineCount = c.count;
        {
            SectionWriter w("T");
            w.Figure(Layout(" 125           90 "), 2);
        }
        const std::string figureLine = "      ?FG;000;000;" + layout_ + "\r\n";
        const std::string expected = c.newPage ? "\x0C" "  " + figureLine + "\r\n\r\n"
                                               : "\r\n\r\n  " + figureLine + "\r\n\r\n";
        EXPECT_EQ(Printed(), expected) << "after " << c.count << " lines";
        EXPECT_EQ(Report().PageLineCount, c.countAfter) << "after " << c.count << " lines";
    }
}

TEST_F(PageAccountingTest, NoLineIsPrintedBelowTheLinesThatFitAboveTheFooter)
{
    Report().PageLineCount = kLinesAboveFooter - 1;
    {
        SectionWriter w("T");
        w.Fixed(4);   // the last line of the page
        w.Fixed(4);   // the first of the next
        w.Blank(3);
    }
    EXPECT_EQ(Printed(), "  本文\r\n\x0C  本文\r\n\r\n\r\n\r\n");
    EXPECT_EQ(Report().PageLineCount, 4);
    // Blank lines that reach the page's end do not open the next page.
    std::ofstream(Report().CurrentPrintFile, std::ios::binary | std::ios::trunc);
    Report().PageLineCount = kLinesAboveFooter - 1;
    {
        SectionWriter w("T");
        w.Blank(5);
    }
    EXPECT_EQ(Printed(), "\r\n\x0C");
    EXPECT_EQ(Report().PageLineCount, 0);
    EXPECT_EQ(Report().PagesStartedWhenFull, 2);
}

TEST_F(PageAccountingTest, KeepTogetherStartsAPageOnlyWhenTheGroupWouldNotFit)
{
    struct Case {
        long count, lines;
        bool newPage;
    };
    const Case cases[] = {{62, 10, false}, {63, 10, true}, {0, 100, false}, {72, 0, false}};
    for (const Case& c : cases) {
        std::ofstream(Report().CurrentPrintFile, std::ios::binary | std::ios::trunc);
        Report().PageLineCount = c.count;
        {
            SectionWriter w("T");
            w.KeepTogether(c.lines);
        }
        EXPECT_EQ(Printed(), c.newPage ? "\x0C" : "") << c.count << " + " << c.lines;
        EXPECT_EQ(Report().PageLineCount, c.newPage ? 0 : c.count);
    }
}

TEST_F(PageAccountingTest, ASectionThatContinuesKeepsItsLinesTogether)
{
    struct Case {
        long count, blanks, keep;
        const char* printed;
        long countAfter;
    };
    const Case cases[] = {{60, 2, 10, "\r\n\r\n", 62}, {61, 2, 10, "\x0C", 0}, {61, 2, 0, "\r\n\r\n", 63},
                          {0, 1, 80, "\r\n", 1}};
    for (const Case& c : cases) {
        std::ofstream(Report().CurrentPrintFile, std::ios::binary | std::ios::trunc);
        Report().PageLineCount = c.count;
        {
            SectionWriter w("T");
            w.Begin(PageStart::Continue, c.blanks, c.keep);
        }
        EXPECT_EQ(Printed(), c.printed) << c.count << " + " << c.blanks << " + " << c.keep;
        EXPECT_EQ(Report().PageLineCount, c.countAfter);
    }
}

// A table whose rows print three lines each (the layer tables), starting low on a
// page, with totals: the rule's row counts assume two lines a row, and would fill
// the page far past its footer.
TEST_F(PageAccountingTest, APagedTableNeverRunsPastTheFooter)
{
    struct Case {
        long count, rows, rowLines;
    };
    const Case cases[] = {{10, 20, 3}, {40, 10, 3}, {55, 6, 3}, {0, 40, 3}, {30, 33, 1}, {66, 3, 1}, {70, 1, 1}};
    for (const Case& c : cases) {
        std::ofstream(Report().CurrentPrintFile, std::ios::binary | std::ios::trunc);
        Report().PageLineCount = c.count;
        long printed = 0;
        {
            SectionWriter w("T");
            PagedTable t = TableOfSectionT(w, c.rowLines);
            t.PrintRow = [&, print = t.PrintRow](long row) {
                print(row);
                ++printed;
            };
            PrintPagedTable(w, c.rows, t);
        }
        EXPECT_EQ(printed, c.rows);
        std::vector<long> pages = LinesPerPrintedPage();
        const long tablePages = std::count_if(pages.begin(), pages.end(), [](long lines) { return lines > 0; });
        pages.front() += c.count;
        EXPECT_LE(*std::max_element(pages.begin(), pages.end()), kLinesAboveFooter)
            << c.rows << " rows of " << c.rowLines << " lines after " << c.count;
        // Every page of the table begins with its header and ends with its closing line.
        const std::string text = Printed();
        const auto count = [&](const std::string& what) {
            long n = 0;
            for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(count("┌表┐"), count("└─┘")) << c.rows << " rows after " << c.count;
        EXPECT_EQ(count("┌表┐"), tablePages) << c.rows << " rows after " << c.count;
    }
}

} // namespace
} // namespace kelpo
