#include "report/report_state.h"

#include "model/file_tools.h"
#include "model/globals.h"
#include "report/format_section_cache.h"
#include "report/heading_numbering.h"

namespace kelpo {

ReportState& Report()
{
    static ReportState state;
    return state;
}

void BeginReportRun(const std::string& iniPath)
{
    ReportState& r = Report();
    r.PrintFileCount = 0;
    r.FigureFileCount = 0;
    r.PageLineCount = 0;
    r.HeadingLevel = 1;
    ClearFormatSectionCache();
    LoadRenbanSettings(iniPath);
}

namespace {

// Lists a new temporary file at the next number of names; "" when the list is full
// or no file could be made.
template <class Names>
std::string NewListedFile(long& count, long max, Names& names)
{
    if (count < 0 || count >= max)
        return "";
    std::string path = GetTempFilePath();
    if (path.empty())
        return "";
    ++count;
    names[static_cast<int>(count)] = path;
    return path;
}

} // namespace

std::string NewPrintFile()
{
    return NewListedFile(Report().PrintFileCount, kMaxPrintFiles, Globals().PrintFileNames);
}

std::string NewFigureFile()
{
    return NewListedFile(Report().FigureFileCount, kMaxFigureFiles, Globals().FigureFileNames);
}

long FigureFileCount()
{
    return Report().FigureFileCount;
}

long PrintFileCount()
{
    return Report().PrintFileCount;
}

void DeleteReportFiles()
{
    ReportState& r = Report();
    ProgramRecord& g = Globals();
    for (long i = 1; i <= r.PrintFileCount && i <= kMaxPrintFiles; ++i) {
        KillFile(g.PrintFileNames[static_cast<int>(i)]);
        g.PrintFileNames[static_cast<int>(i)].clear();
    }
    for (long i = 1; i <= r.FigureFileCount && i <= kMaxFigureFiles; ++i) {
        KillFile(g.FigureFileNames[static_cast<int>(i)]);
        g.FigureFileNames[static_cast<int>(i)].clear();
    }
    r.PrintFileCount = 0;
    r.FigureFileCount = 0;
}

void ResetFigureFileCount()
{
    Report().FigureFileCount = 0;
}

} // namespace kelpo
