// The report state shared by every chapter writer of one report run: page
// counting, the print and figure files of the run, and the heading numbering.
// One instance for the program, reached through Report(); a run (the print
// dialog's chapter driver, the result window's summary button) starts it with
// BeginReportRun.
#pragma once

#include <string>
#include <vector>

#include "model/array1.h"

namespace kelpo {

// The most print files, and the most figure and layout files, one run may allocate.
inline constexpr long kMaxPrintFiles = 100;
inline constexpr long kMaxFigureFiles = 100;

// Lines a page holds: the design-condition chapter, and every other chapter.
inline constexpr long kLinesPerPageConditions = 72;
inline constexpr long kLinesPerPageResults = 62;

struct ReportState {
    long LinesPerPage = kLinesPerPageResults;
    long PageLineCount = 0;
    std::string CurrentPrintFile;
    long PrintFileCount = 0;
    long FigureFileCount = 0;
    long HeadingLevel = 1;
    // Pages the writer started by itself in this run because a line would have gone
    // below the footer: the sections' own page counting did not foresee them.
    long PagesStartedWhenFull = 0;
    // The folders the run made for its named print files (NewNamedPrintFile).
    std::vector<std::string> FolderNames;
    // Why chapter entries failed, in the order they failed (RunChapterEntry); the
    // driver takes them for the chapter's failure lines.
    std::vector<std::string> FailureReasons;

    // Heading numbering, levels 1 to 5 (level 5 has no setting: style and margin 0).
    long RenbanMethod = 0;
    Array1<long, 5> RenbanCount{};
    Array1<long, 5> RenbanStyle{};
    Array1<long, 5> RenbanMargin{};
};

// The one report state of the program.
ReportState& Report();

// Starts a report run: print and figure file counts 0, no folders, HeadingLevel 1,
// the numbering settings read afresh from the [Chapter] section of iniPath (missing
// keys read 0) with the counters at 0, and the format file cache emptied.
void BeginReportRun(const std::string& iniPath);

// Adds a print file to Globals().PrintFileNames at the next number: a new, empty
// temporary file ("~MT" prefix). Gives its path, or "" when 100 files are listed
// already or no temporary file could be made (the count is then unchanged).
std::string NewPrintFile();

// The same for a print file of the given name (a plain file name), made in a new
// temporary folder of its own so that no other file of that name can be in the way;
// the folder is listed in FolderNames.
std::string NewNamedPrintFile(const std::string& name);

// The same for the figure and layout files, in Globals().FigureFileNames.
std::string NewFigureFile();

long FigureFileCount();
long PrintFileCount();

// Deletes every listed print, figure and layout file of the run, then its folders,
// ignoring failures, and sets both counts to 0.
void DeleteReportFiles();

// Sets the figure count back to 0 without deleting (tests of the figure builders).
void ResetFigureFileCount();

} // namespace kelpo
