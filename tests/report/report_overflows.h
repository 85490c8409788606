// The values of a whole report that did not fit their pictures and printed as a row
// of "*": the report of the wall in the program-wide record is written as the print
// dialog and the result window write it, with every filled line watched.
#pragma once

#include <string>
#include <vector>

#include "model/globals.h"
#include "report/print_driver.h"
#include "report/print_writer.h"
#include "report/report_state.h"

namespace kelpo::test {

struct OverflowedLine {
    std::string Key;
    long Line = 0;
    std::vector<double> Numbers;
};

struct ReportOverflows {
    bool Written = true;
    std::string FailureText;
    std::vector<OverflowedLine> Lines;
    std::vector<OverflowedLine> Filled; // every filled line, for a closer look
};

// Writes the chapters and the summary of the calculated wall in the record with the
// format file formatFile and the numbering of iniPath; deletes the files afterwards.
inline ReportOverflows WatchReportOverflows(const std::string& formatFile, const std::string& iniPath)
{
    ReportOverflows result;
    Globals().FormatFilePath = formatFile;
    SetPrintedLineRecorder([&result](const PrintedLineUse& use) {
        if (use.Overflow)
            result.Lines.push_back(OverflowedLine{use.Key, use.Line, use.Numbers});
        if (use.Filled)
            result.Filled.push_back(OverflowedLine{use.Key, use.Line, use.Numbers});
    });
    const PrintFiles files = MakePrintFiles(iniPath, DefaultChapterWriters());
    DeleteReportFiles();
    const SummaryFile summary = MakeSummaryFile(iniPath, DefaultChapterWriters());
    DeleteReportFiles();
    SetPrintedLineRecorder(nullptr);
    result.Written = files.AllWritten() && summary.Written;
    result.FailureText = files.FailureText;
    return result;
}

} // namespace kelpo::test
