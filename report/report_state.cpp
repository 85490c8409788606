/*
 * Keeps the run's file bookkeeping in two places: the counts and folders in the one ReportState,
 * the file paths in Globals(). Slots are filled from 1, and a count is also the number of the last
 * slot in use. BeginReportRun forgets the counts and folders without deleting anything, so
 * DeleteReportFiles has to come before it for an earlier run's files to go.
 */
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
    r.FolderNames.clear();
    r.FailureReasons.clear();
    r.PageLineCount = 0;
    r.HeadingLevel = 1;
    r.PagesStartedWhenFull = 0;
    ClearFormatSectionCache();
    LoadRenbanSettings(iniPath);
}

namespace {

// Lists a new temporary file, made by makeFile, at the next number of names; "" when
// the list is full or no file could be made.
template <class Names, class MakeFile>
std::string NewListedFile(long& count, long max, Names& names, MakeFile makeFile)
{
    // The check comes before makeFile, so a full list leaves no unlisted file behind. With a max
    // of 100, a count of 99 still passes and fills slot 100.
    if (count < 0 || count >= max)
        return "";
    std::string path = makeFile();
    if (path.empty())
        return "";
    ++count;
    names[static_cast<int>(count)] = path;
    return path;
}

} // namespace

std::string NewPrintFile()
{
    return NewListedFile(Report().PrintFileCount, kMaxPrintFiles, Globals().PrintFileNames, GetTempFilePath);
}

std::string NewNamedPrintFile(const std::string& name)
{
    // A name that would lead anywhere but into the new folder is refused.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return "";
    ReportState& r = Report();
    return NewListedFile(r.PrintFileCount, kMaxPrintFiles, Globals().PrintFileNames, [&r, &name]() -> std::string {
        const std::string folder = MakeTempFolder();
        if (folder.empty())
            return "";
        // The folder is listed before the file is created, so DeleteReportFiles also finds it when
        // CreateNewFile fails and no print file is counted.
        r.FolderNames.push_back(folder);
        const std::string path = folder + "/" + name;
        return CreateNewFile(path) ? path : "";
    });
}

std::string NewFigureFile()
{
    return NewListedFile(Report().FigureFileCount, kMaxFigureFiles, Globals().FigureFileNames, GetTempFilePath);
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
    // Named print files lie inside these folders, so the folders go only after the files.
    for (const std::string& folder : r.FolderNames)
        RemoveDir(folder);
    r.FolderNames.clear();
    r.PrintFileCount = 0;
    r.FigureFileCount = 0;
}

void ResetFigureFileCount()
{
    Report().FigureFileCount = 0;
}

} // namespace kelpo
