#include "report/print_writer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <exception>

#include "model/cp932.h"
#include "model/globals.h"
#include "model/system_error_reason.h"
#include "report/figures/layout_file.h"
#include "report/heading_numbering.h"
#include "report/page_geometry.h"
#include "report/print_file_path.h"
#include "report/printed_columns.h"
#include "report/report_failure.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

constexpr const char* kLineEnd = "\r\n";
// Heading marks of the contents tree, levels 1 and 2.
constexpr const char* kChapterMark = "?R1";
constexpr const char* kSectionMark = "?R2";
// Text in front of a figure line's layout path.
constexpr const char* kFigureText = "      ?FG;000;000;";
constexpr const char* kNarrowFigureText = "  ?FG;000;000;";

std::function<void(const PrintedLineUse&)>& Recorder()
{
    static std::function<void(const PrintedLineUse&)> recorder;
    return recorder;
}

void Write(std::FILE* file, const std::string& bytes)
{
    if (file == nullptr)
        throw ReportFailure("印刷ﾌｧｲﾙが開かれていません。");
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        throw ReportFailure(std::string("印刷ﾌｧｲﾙに書き込めません：") + SystemErrorReason(errno));
}

std::string ToCp932(const std::string& utf8)
{
    std::optional<std::string> bytes = Utf8ToCp932(utf8);
    if (!bytes)
        throw ReportFailure("cp932 にない文字があります：" + utf8);
    return *bytes;
}

// The blanks of a line's margin: the level's margin, cut where the line would run
// past the page's right margin. lead is what stands between the margin and the line's
// text (the heading number, or the body lines' two blanks), lineColumns the width of
// the line, or of the widest body line of its section, so that every body line of a
// section (a ruled table among them) moves by the same blanks.
std::string Blanks(long margin, long lead, long lineColumns)
{
    if (margin < 0)
        throw ReportFailure("連番の左余白が負の値です。");
    const long blanks = std::min(margin, std::max(0L, kPageColumns - lead - lineColumns));
    return std::string(static_cast<std::size_t>(blanks), ' ');
}

// Headings stand at levels 1 to 5; every other line is a body line.
bool IsHeadingLevel(long level)
{
    return level >= 1 && level <= 5;
}

// Blanks between a body line's margin and its text.
constexpr long kBodyIndent = 2;

// A template line's own failure, told with its section and line number.
ReportFailure TemplateLineFailure(const FormatSection& section, long k, const std::string& why)
{
    return ReportFailure("書式ﾌｧｲﾙの節「" + section.Key + "」の " + std::to_string(k) + " 番の行：" + why);
}

// A page that holds every line that fits above the footer takes no further line: a
// form feed starts the next page first. The page counting of the sections keeps
// their pages shorter; this only stops what they could not foresee.
bool StartPageWhenFull(std::FILE* file)
{
    ReportState& r = Report();
    if (r.PageLineCount < kLinesAboveFooter)
        return false;
    Write(file, std::string(1, kFormFeed));
    r.PageLineCount = 0;
    ++r.PagesStartedWhenFull;
    return true;
}

// Whether `lines` more lines overfill a page that already holds some: they would
// run past the footer's top, so they belong on the next page.
bool WouldOverfillPage(long lines)
{
    const ReportState& r = Report();
    return r.PageLineCount > 0 && r.PageLineCount + lines > kLinesAboveFooter;
}

// Rounds half to even, as the page counts of the paged tables are rounded.
long RoundHalfEven(double x)
{
    return static_cast<long>(std::nearbyint(x));
}

} // namespace

void PrintLevelPrefix(std::FILE* file, long level, long lineColumns)
{
    ReportState& r = Report();
    std::string number;
    const bool numbered = r.RenbanMethod != 0 && level != 0;
    if (numbered)
        number = MakeRenbanText(level); // fails for a level outside 1 to 5
    const long numberColumns = PrintedColumns(number);
    std::string start;
    if (level == 1 || level == 2) {
        start = Blanks(r.RenbanMargin[static_cast<int>(level)], numberColumns, lineColumns);
        start += level == 1 ? kChapterMark : kSectionMark;
        start += number;
    } else if (level >= 3 && level <= 5) {
        start = Blanks(r.RenbanMargin[static_cast<int>(level)], numberColumns, lineColumns) + number;
    } else {
        const long heading = r.HeadingLevel >= 1 && r.HeadingLevel <= 5 ? r.HeadingLevel : 1;
        start = Blanks(r.RenbanMargin[static_cast<int>(heading)], kBodyIndent, lineColumns) +
                std::string(static_cast<std::size_t>(kBodyIndent), ' ');
    }
    const std::string bytes = ToCp932(start);
    StartPageWhenFull(file);
    Write(file, bytes);
    ++r.PageLineCount;
}

void PrintBlankLines(std::FILE* file, long n)
{
    for (long i = 0; i < n; ++i) {
        // Blank lines that run into a full page end with it: none opens the next.
        if (StartPageWhenFull(file))
            return;
        ++Report().PageLineCount;
        Write(file, kLineEnd);
    }
}

void CheckPageBreak(std::FILE* file, long need, long blank)
{
    ReportState& r = Report();
    if (r.LinesPerPage - r.PageLineCount < need) {
        Write(file, std::string(1, kFormFeed));
        r.PageLineCount = 0;
    } else {
        PrintBlankLines(file, blank);
    }
}

void PrintFormatLine(std::FILE* file, long level, const std::string& utf8Template, const std::vector<double>& values,
                     const std::vector<std::string>& texts)
{
    // The line is filled before its start is written, so a failure leaves nothing of it.
    const std::string line = FillTemplateLine(utf8Template, values, texts);
    PrintLevelPrefix(file, level, PrintedColumns(utf8Template));
    Write(file, line + kLineEnd);
}

bool AppendPageBreak()
{
    std::FILE* file = std::fopen(Report().CurrentPrintFile.c_str(), "ab");
    if (file == nullptr)
        return false;
    const bool written = std::fputc(kFormFeed, file) != EOF;
    return std::fclose(file) == 0 && written;
}

SectionWriter::SectionWriter(const std::string& key)
{
    LoadFormatSection(Globals().FormatFilePath, key, section_);
    // The body lines between two headings of the template form a group (a table
    // never holds a heading): each takes the width of its group's widest line.
    int first = 1;
    for (int k = 1; k <= kMaxTemplateLines + 1; ++k) {
        if (k <= kMaxTemplateLines && !IsHeadingLevel(section_.Levels[k]))
            continue;
        long widest = 0;
        for (int j = first; j < k; ++j)
            if (section_.Defined[j])
                widest = std::max(widest, PrintedColumns(section_.Texts[j]));
        for (int j = first; j < k; ++j)
            columns_[j] = widest;
        if (k <= kMaxTemplateLines)
            columns_[k] = PrintedColumns(section_.Texts[k]);
        first = k + 1;
    }
    const std::string& path = Report().CurrentPrintFile;
    if (path.empty())
        throw ReportFailure("節「" + key + "」を書き込む印刷ﾌｧｲﾙがありません。");
    file_ = std::fopen(path.c_str(), "ab");
    if (file_ == nullptr)
        throw ReportFailure("印刷ﾌｧｲﾙ " + path + " を開けません：" + SystemErrorReason(errno));
}

long SectionWriter::LineColumns(int k)
{
    lastLine_ = k;
    return columns_[k];
}

SectionWriter::~SectionWriter()
{
    if (file_ != nullptr)
        std::fclose(file_);
}

void SectionWriter::Begin(PageStart start, long blankLines, long keepLines)
{
    switch (start) {
    case PageStart::FirstOfChapter:
        Report().PageLineCount = 0;
        break;
    case PageStart::NewPage:
        NewPage();
        break;
    case PageStart::Continue:
        if (keepLines > 0 && WouldOverfillPage(std::max(0L, blankLines) + keepLines))
            NewPage();
        else
            Blank(blankLines);
        break;
    }
}

void SectionWriter::Fixed(long k)
{
    if (k < 1 || k > kMaxTemplateLines)
        throw TemplateLineFailure(section_, k, "行番号が 1～50 の外です。");
    const int i = static_cast<int>(k);
    if (Recorder())
        Recorder()(PrintedLineUse{section_.Key, k, false, 0, 0, false, {}});
    std::string text;
    try {
        text = ToCp932(section_.Texts[i]);
    } catch (const ReportFailure& e) {
        throw TemplateLineFailure(section_, k, e.what());
    }
    PrintLevelPrefix(file_, section_.Levels[i], LineColumns(i));
    Write(file_, text + kLineEnd);
}

void SectionWriter::Filled(long k, const std::vector<double>& values, const std::vector<std::string>& texts)
{
    if (k < 1 || k > kMaxTemplateLines)
        throw TemplateLineFailure(section_, k, "行番号が 1～50 の外です。");
    if (static_cast<long>(values.size()) > kMaxFieldsPerLine || static_cast<long>(texts.size()) > kMaxFieldsPerLine)
        throw TemplateLineFailure(section_, k, "一つの行に渡す値が 20 を超えています。");
    const int i = static_cast<int>(k);
    bool overflow = false;
    std::string line;
    try {
        line = FillTemplateLine(section_.Texts[i], values, texts, &overflow);
    } catch (const ReportFailure& e) {
        throw TemplateLineFailure(section_, k, e.what());
    }
    if (Recorder())
        Recorder()(PrintedLineUse{section_.Key, k, true, static_cast<long>(values.size()),
                                  static_cast<long>(texts.size()), overflow, values});
    PrintLevelPrefix(file_, section_.Levels[i], LineColumns(i));
    Write(file_, line + kLineEnd);
}

void SectionWriter::Blank(long n)
{
    PrintBlankLines(file_, n);
}

void SectionWriter::NewPage()
{
    Write(file_, std::string(1, kFormFeed));
    Report().PageLineCount = 0;
}

void SectionWriter::CheckPageBreak(long need, long blank)
{
    kelpo::CheckPageBreak(file_, need, blank);
}

void SectionWriter::KeepTogether(long lines)
{
    if (WouldOverfillPage(lines))
        NewPage();
}

void SectionWriter::Figure(const std::string& layoutPath, long blanksAfter, long blanksBefore, bool narrow)
{
    // Preview moves down by the frame's height after a figure line: the figure takes
    // that many lines, and it stands on one page with the blank lines around it.
    const long figureLines = FigureLineCount(LayoutFrameHeight(layoutPath));
    const long before = std::max(0L, blanksBefore);
    const long after = std::max(0L, blanksAfter);
    if (WouldOverfillPage(before + figureLines + after))
        NewPage(); // the figure heads the next page: no blank lines above it there
    else
        Blank(before);
    // The layout is named as Preview opens it from any working folder; a builder that
    // failed names none.
    std::string path;
    if (!layoutPath.empty()) {
        const std::optional<std::string> bytes = PrintFilePath(layoutPath);
        if (!bytes)
            throw ReportFailure("図の配置ﾌｧｲﾙ " + layoutPath + " のﾊﾟｽに cp932 にない文字か改行があります。");
        path = *bytes;
    }
    // A figure stands in the group of the line printed before it.
    PrintLevelPrefix(file_, 0, lastLine_ >= 1 && IsHeadingLevel(section_.Levels[lastLine_]) ? 0 : columns_[lastLine_]);
    Write(file_, std::string(narrow ? kNarrowFigureText : kFigureText) + path + kLineEnd);
    Report().PageLineCount += figureLines - 1;
    Blank(after);
}

bool RunChapterEntry(long linesPerPage, const std::function<void()>& sections)
{
    Report().LinesPerPage = linesPerPage;
    try {
        sections();
        return true;
    } catch (const std::exception& e) {
        Report().FailureReasons.push_back(e.what());
        return false;
    }
}

std::vector<long> PagedTableRows(long n, long pageLineCountAfterHeader, long linesPerPage)
{
    std::vector<long> pages;
    const long first = RoundHalfEven((linesPerPage - pageLineCountAfterHeader) / 2.0);
    const long later = RoundHalfEven((linesPerPage - 7) / 2.0);
    long remaining = n;
    while (remaining > 0) {
        const long k = pages.empty() ? first : later;
        const long take = remaining <= k + 2 ? remaining : std::max(0L, k);
        if (take == 0 && !pages.empty())
            break; // a page too short for any row (fewer than 8 lines): nothing more fits
        pages.push_back(take);
        remaining -= take;
    }
    return pages;
}

namespace {

// Lines the last rows of a page print after the rows: the closing line, and on the
// table's last page the end line and the totals before it.
long TrailerLines(const PagedTable& table, bool lastOfTable)
{
    long lines = table.Closing > 0 ? 1 : 0;
    if (lastOfTable && table.PrintTotals)
        lines += (table.EndLine > 0 ? 1 : 0) + 1;
    return lines;
}

// The most of `wanted` rows (remaining rows left in the table) that fit on the page
// from its current count, with their separators and the page's trailer.
long RowsThatFit(const PagedTable& table, long wanted, long remaining)
{
    const long rowLines = std::max(1L, table.RowLines);
    const long separator = table.Separator > 0 ? 1 : 0;
    for (long take = wanted; take > 0; --take) {
        const long lines = take * rowLines + (take - 1) * separator + TrailerLines(table, take == remaining);
        if (Report().PageLineCount + lines <= kLinesAboveFooter)
            return take;
    }
    return 0;
}

} // namespace

void PrintPagedTable(SectionWriter& writer, long n, const PagedTable& table)
{
    const long headerLines =
        table.HeaderFirst >= 1 && table.HeaderLast >= table.HeaderFirst ? table.HeaderLast - table.HeaderFirst + 1 : 0;
    auto header = [&] {
        for (long k = table.HeaderFirst; k >= 1 && k <= table.HeaderLast; ++k)
            writer.Fixed(k);
    };
    if (n <= 0) {
        if (table.HeaderWhenEmpty) {
            writer.KeepTogether(headerLines);
            header();
        }
        return;
    }
    // The header stands on the page of the table's first row.
    writer.KeepTogether(headerLines + std::max(1L, table.RowLines) + TrailerLines(table, n == 1));
    header();
    const std::vector<long> planned = PagedTableRows(n, Report().PageLineCount, Report().LinesPerPage);
    long placed = 0;
    for (long rows : planned)
        placed += rows;
    if (placed < n)
        throw ReportFailure(std::to_string(Report().LinesPerPage) + " 行のﾍﾟｰｼﾞに表の行が入りません。");
    // Later pages take their rows by the rule from a fresh page; no page takes more
    // rows than fit above its footer, and the rows one does not take go on.
    constexpr long kLaterPageCount = 7;
    long row = 1;
    for (bool firstPage = true; row <= n; firstPage = false) {
        if (!firstPage) {
            if (table.PageByCheckPageBreak)
                writer.CheckPageBreak(Report().LinesPerPage, 0);
            else
                writer.NewPage();
            header();
        }
        const long remaining = n - row + 1;
        const long byRule =
            firstPage ? planned.front() : PagedTableRows(remaining, kLaterPageCount, Report().LinesPerPage).front();
        const long rows = RowsThatFit(table, byRule, remaining);
        if (rows == 0 && !firstPage)
            throw ReportFailure("表の見出しの下に表の行が入りません。");
        for (long i = 0; i < rows; ++i, ++row) {
            table.PrintRow(row);
            if (i + 1 < rows && table.Separator > 0)
                writer.Fixed(table.Separator);
        }
        const bool last = row > n;
        if (last && table.PrintTotals) {
            if (table.EndLine > 0)
                writer.Fixed(table.EndLine);
            table.PrintTotals();
        }
        if (table.Closing > 0)
            writer.Fixed(table.Closing);
    }
}

Verdict UpperLimitVerdict(bool passed)
{
    return passed ? Verdict{"≦", "OK"} : Verdict{"＞", "OUT"};
}

Verdict LowerLimitVerdict(bool passed)
{
    return passed ? Verdict{"≧", "OK"} : Verdict{"＜", "OUT"};
}

Verdict UpperLimitVerdict(bool passed, double value, double limit)
{
    return passed && value > limit ? Verdict{kWithinToleranceSign, "OK"} : UpperLimitVerdict(passed);
}

Verdict LowerLimitVerdict(bool passed, double value, double limit)
{
    return passed && value < limit ? Verdict{kWithinToleranceSign, "OK"} : LowerLimitVerdict(passed);
}

std::string RowLabel(long k)
{
    static constexpr const char* kLabels[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                              "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
    return k >= 1 && k <= 20 ? kLabels[k - 1] : "";
}

void SetPrintedLineRecorder(std::function<void(const PrintedLineUse&)> recorder)
{
    Recorder() = std::move(recorder);
}

} // namespace kelpo
