/*
 * Runs the chapter writers and then the summary writer, reads back what they wrote as lines of
 * text and deletes the files, so that the caller holds the report only in memory.
 */
#include "tests/report/formulas/whole_report.h"

#include <gtest/gtest.h>

#include "model/globals.h"
#include "report/print_driver.h"
#include "tests/report/report_test_support.h"

namespace kelpo::test {

std::vector<ReportChapter> WholeReport()
{
    static const char* const kNames[kChapterCount] = {"設計条件", "安定計算", "突起の照査", "たて壁の設計",
                                                      "つま先版の設計"};
    Globals().FormatFilePath = BuiltFormatFile();
    const std::string ini = GoldenNumberingIni();
    std::vector<ReportChapter> report;
    OwnedReportFiles owned;
    const PrintFiles files = MakePrintFiles(ini, DefaultChapterWriters());
    EXPECT_TRUE(files.AllWritten()) << files.FailureText;
    // The index ties a name to its file, so kNames must keep the writers' order; an empty file
    // name leaves the chapter out.
    for (std::size_t c = 0; c < kChapterCount; ++c)
        if (!files.ChapterFile[c].empty())
            report.push_back({kNames[c], PrintLines(PrintFileText(files.ChapterFile[c]))});
    owned.TakeRunFiles();
    const SummaryFile summary = MakeSummaryFile(ini, DefaultChapterWriters());
    EXPECT_TRUE(summary.Written);
    report.push_back({"結果一覧", PrintLines(PrintFileText(summary.Path))});
    owned.DeleteAll();
    return report;
}

} // namespace kelpo::test
