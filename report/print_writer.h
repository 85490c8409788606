// The print-file writer: every line of the report passes through here. A section
// writer opens the chapter's print file (Report().CurrentPrintFile) for appending,
// loads its format section, prints fixed and filled template lines, blank lines,
// page starts and figure lines, and closes the file again. Line starts (indent,
// heading mark, heading number) and page counting are done here.
//
// Every failure throws ReportFailure; a chapter entry runs its sections inside
// RunChapterEntry, which turns a failure into false.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "report/format_section.h"

namespace kelpo {

// Form feed: starts a new page in a print file.
inline constexpr char kFormFeed = '\x0C';

// How a section begins its first line.
enum class PageStart {
    FirstOfChapter, // PageLineCount = 0, nothing written (the chapter's file starts a page)
    NewPage,        // a form feed without a line end, PageLineCount = 0
    Continue,       // the given number of blank lines
};

// One section writer's open print file and loaded format section.
class SectionWriter {
public:
    // Loads the section `key` from Globals().FormatFilePath, then opens
    // Report().CurrentPrintFile for appending. ReportFailure on either.
    explicit SectionWriter(const std::string& key);
    ~SectionWriter();
    SectionWriter(const SectionWriter&) = delete;
    SectionWriter& operator=(const SectionWriter&) = delete;

    // Continue: when keepLines > 0 and the blank lines and the next keepLines lines
    // (the section's lines that belong together) would not fit above the footer, a
    // new page instead of the blank lines.
    void Begin(PageStart start, long blankLines = 0, long keepLines = 0);

    // Fixed template line k (1 to 50), printed unchanged.
    void Fixed(long k);
    // Filled template line k: numeric field i takes values[i-1], string field i
    // texts[i-1].
    void Filled(long k, const std::vector<double>& values, const std::vector<std::string>& texts = {});
    void Blank(long n);
    // A form feed without a line end; PageLineCount = 0.
    void NewPage();
    // When fewer than `need` lines are left on the page a form feed, else `blank`
    // blank lines.
    void CheckPageBreak(long need, long blank);
    // When the page holds lines and the next `lines` lines would not fit above the
    // footer, a form feed: a group of lines that belong together starts the next page.
    void KeepTogether(long lines);
    // Two blank lines (or blanksBefore), the figure line with the layout path
    // ("" when the builder failed), then blanksAfter blank lines. The passive
    // resistance figure passes narrow = true (two leading blanks instead of six).
    // The figure line counts as the lines its frame's height takes on the page
    // (FigureLineCount); when the figure and its blank lines do not fit above the
    // footer, it starts the next page instead, without the blank lines before it.
    void Figure(const std::string& layoutPath, long blanksAfter, long blanksBefore = 2, bool narrow = false);

    const FormatSection& Section() const { return section_; }

private:
    // The columns template line k is measured by for its margin: its own for a
    // heading, the widest body line between the headings around it for a body line,
    // so that the lines of a table move alike. Notes k as the line printed last.
    long LineColumns(int k);

    FormatSection section_;
    std::array<long, kMaxTemplateLines + 1> columns_{}; // by template line; 0 unused
    int lastLine_ = 0;
    std::FILE* file_ = nullptr;
};

// Writer procedures on an open print file (used by SectionWriter).
// A line's start: its level's margin, mark and number. The margin is cut where a line
// of lineColumns columns would run past the page's right margin (kPageColumns).
void PrintLevelPrefix(std::FILE* file, long level, long lineColumns);
void PrintBlankLines(std::FILE* file, long n);
void CheckPageBreak(std::FILE* file, long need, long blank);
void PrintFormatLine(std::FILE* file, long level, const std::string& utf8Template,
                     const std::vector<double>& values, const std::vector<std::string>& texts);

// Appends one form feed without a line end to Report().CurrentPrintFile; false
// when the file could not be written.
bool AppendPageBreak();

// A chapter entry: sets LinesPerPage, runs the sections, and answers false after
// any failure inside them (what was written before stays in the file); the
// failure's text is added to Report().FailureReasons.
bool RunChapterEntry(long linesPerPage, const std::function<void()>& sections);

// The paged-table rule: how many rows each page of a table takes. n rows, the
// page's line count after the header, LinesPerPage. The first page may take 0.
std::vector<long> PagedTableRows(long n, long pageLineCountAfterHeader, long linesPerPage);

// The sign of a check passed beyond its limit, within the check's tolerance.
inline constexpr const char* kWithinToleranceSign = "≒";

// Verdict marks of a check.
struct Verdict {
    std::string Sign;
    std::string Word;
    bool ByTolerance() const { return Sign == kWithinToleranceSign; }
};
// A value against an upper limit: "≦" "OK" or "＞" "OUT".
Verdict UpperLimitVerdict(bool passed);
// A value against a lower limit: "≧" "OK" or "＜" "OUT".
Verdict LowerLimitVerdict(bool passed);
// The same for a check that lets a value pass a little beyond its limit (by the
// check's tolerance or rounding): such a pass is marked "≒" "OK", so that the sign
// stays true of the numbers it stands between.
Verdict UpperLimitVerdict(bool passed, double value, double limit);
Verdict LowerLimitVerdict(bool passed, double value, double limit);

// The circled row labels "①" to "⑳" (k 1 to 20; "" outside).
std::string RowLabel(long k);

// Lint support: while a recorder is set, every fixed and filled line printed is
// reported with its key, line number, the counts and the numbers handed over.
struct PrintedLineUse {
    std::string Key;
    long Line = 0;
    bool Filled = false;
    long Values = 0;
    long Texts = 0;
    bool Overflow = false; // a value did not fit its picture and printed as "*"
    std::vector<double> Numbers; // the values handed to a filled line
};
void SetPrintedLineRecorder(std::function<void(const PrintedLineUse&)> recorder);

} // namespace kelpo

namespace kelpo {

// A paged table of a section: header lines (fixed), one row printer, a separator
// line between rows of a page, a closing line after each page's rows, and for
// tables with totals an end line and a totals printer before the last closing
// line. Line numbers are template lines of the writer's section; 0 for none.
struct PagedTable {
    long HeaderFirst = 0;
    long HeaderLast = 0;
    long Separator = 0;
    long Closing = 0;
    long EndLine = 0;
    std::function<void(long row)> PrintRow;   // rows 1 to n
    std::function<void()> PrintTotals;        // empty: a table without totals
    bool PageByCheckPageBreak = false;        // the weight tables
    bool HeaderWhenEmpty = true;
    long RowLines = 1;                        // lines one row prints at most
};

// Prints the table with n rows by the paged-table rule, and never past the footer:
// a page takes no more rows than fit above it (rows of RowLines lines, their
// separators and the page's closing lines), the rest go on on the next page under
// the header again; the header starts a page when it would stand without a row.
void PrintPagedTable(SectionWriter& writer, long n, const PagedTable& table);

} // namespace kelpo
