/*
 * Produces the report's print files by running the writers in ChapterWriters, one file per
 * chapter, and joins the chosen ones into one file. The writers are given no path, so
 * CurrentPrintFile in Report() has to be set before they run. MakePrintFiles comes first; its
 * PrintFiles carries paths, failure flags and reasons to JoinPrintFiles, which refuses ticked
 * chapters that failed. MakeSummaryFile is a run of its own with a single writer. OwnedReportFiles
 * gathers the paths that runs leave in the shared records and deletes them.
 */
#include "report/print_driver.h"

#include <algorithm>

#include "model/file_tools.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "report/print_file_path.h"
#include "report/print_writer.h"
#include "report/report_file_name.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

// Indexed by the integer value of Chapter, so the order must follow that enum.
constexpr const char* kChapterNames[kChapterCount] = {"設計条件", "安定計算", "突起の照査", "たて壁の設計",
                                                      "つま先版の設計"};

std::string FailureLineOf(const std::string& name)
{
    return "･『" + name + "』の印刷ﾌｧｲﾙ生成ｴﾗｰ";
}

// The driver's own failure: no print file for the joined report.
constexpr const char* kJoinFileFailureLine = "･『印刷ﾌｧｲﾙ』の作成ｴﾗｰ（一時ﾌｫﾙﾀﾞに書き込めません）";

// Why no print file of a run is made: the temporary folder's name cannot stand in a
// print file, so that every figure would be lost; "" when it can.
std::string TemporaryFolderFailure()
{
    return UnprintableFolderReason(kTemporaryFolderWhat, TemporaryFolder());
}

// A writer that is missing counts as failed.
bool Run(const std::function<bool()>& writer)
{
    // Calling an empty std::function would throw; answering false instead lets the chapter be
    // reported as failed like any other.
    return writer ? writer() : false;
}
bool Run(const std::function<bool(bool)>& writer, bool chapterFlag)
{
    return writer ? writer(chapterFlag) : false;
}

// The earth-pressure writer by the method of InpSpMethod.
bool RunEarthPressure(const ChapterWriters& w, bool chapterFlag)
{
    // Method 1 with Bunpu 3 runs WriteAntSpTryX, with Bunpu 2 WriteAntSpTry. Another method, or no
    // InpSpMethod at all, falls to WriteAntSpInp.
    const auto& m = Globals().InpSpMethod;
    if (m && m->Method == 1)
        return m->Bunpu > 2 ? Run(w.WriteAntSpTryX, chapterFlag) : Run(w.WriteAntSpTry, chapterFlag);
    return Run(w.WriteAntSpInp, chapterFlag);
}

// Runs every writer of a chapter in order, each even after an earlier one failed;
// true when all answered true.
bool WriteChapter(Chapter chapter, const ChapterWriters& w)
{
    bool ok = true;
    // The writer has already run when its answer arrives here, so an earlier failure cannot skip
    // it. Writing ok = ok && Run(...) at the calls would short-circuit and leave out the later
    // writers.
    auto step = [&ok](bool answer) { ok = answer && ok; };
    switch (chapter) {
    case Chapter::Jyoken:
        step(Run(w.WriteJyoken1));
        step(Run(w.WriteJyoken2));
        break;
    case Chapter::Antei: {
        step(Run(w.WriteAntWeight));
        // The earth-pressure writers and WriteAntWp serve two chapters; the flag is true here and
        // false for Chapter::Tate.
        step(RunEarthPressure(w, true));
        step(Run(w.WriteAntWp, true));
        step(Run(w.WriteAntUp));
        const auto& j = Globals().InpJyoken;
        // Without InpJyoken this step is left out, which does not count as a failure.
        if (j && j->IsPp == 2)
            step(Run(w.WriteAntSpp));
        step(Run(w.WriteAntAntei));
        break;
    }
    case Chapter::Tokki:
        step(Run(w.WriteTokki));
        break;
    case Chapter::Tate:
        step(Run(w.WriteTateWeight));
        step(RunEarthPressure(w, false));
        step(Run(w.WriteAntWp, false));
        step(Run(w.WriteTateStress));
        break;
    case Chapter::Mae:
        step(Run(w.WriteMae));
        break;
    }
    return ok;
}

// Whether the chapter is written for the current input.
bool ChapterApplies(Chapter chapter)
{
    switch (chapter) {
    case Chapter::Tokki: return HasTokki();
    case Chapter::Mae: return HasMae();
    default: return true;
    }
}

} // namespace

std::string ChapterFailureLine(Chapter chapter)
{
    return FailureLineOf(kChapterNames[static_cast<int>(chapter)]);
}

std::string SummaryFailureLine()
{
    return FailureLineOf("結果一覧");
}

// Each reason brings its own leading line break, so the result can be appended straight to a
// failure line; an empty list adds nothing.
std::string FailureReasonLines(const std::vector<std::string>& reasons)
{
    std::string text;
    for (const std::string& reason : reasons)
        text += "\n　" + reason;
    return text;
}

bool HasTokki()
{
    const auto& t = Globals().InpTokki;
    return t && t->IsTokki == 1;
}

bool HasTate()
{
    // Lengths up to 0.001 count as zero, so the part exists only above that; without InpKeijyo it
    // does not exist.
    const auto& k = Globals().InpKeijyo;
    return k && k->H1 > 0.001;
}

bool HasMae()
{
    const auto& k = Globals().InpKeijyo;
    // Both lengths are needed: with B1 = 0.5 and H1 = 0 the answer is false.
    return k && k->B1 > 0.001 && k->H1 > 0.001;
}

std::string NewReportPrintFile()
{
    return NewNamedPrintFile(DesignPrintFileName(Globals().CurrentFileName));
}

PrintFiles MakePrintFiles(const std::string& iniPath, const ChapterWriters& writers)
{
    // Starts the run before any path is made or stored in Report(). By the notes in
    // format_section.h this also empties the format cache, so an edited format file takes effect.
    BeginReportRun(iniPath);
    PrintFiles files;
    // A folder whose name cannot stand in a print file gets no file at all.
    if (const std::string failure = TemporaryFolderFailure(); !failure.empty()) {
        // Marking all chapters failed makes a later JoinPrintFiles refuse whatever is ticked, as
        // no chapter has a file.
        files.Failed.fill(true);
        files.FailureText = "\n･『印刷ﾌｧｲﾙ』の作成ｴﾗｰ（" + failure + "）";
        return files;
    }
    for (int i = 0; i < kChapterCount; ++i) {
        const auto chapter = static_cast<Chapter>(i);
        const std::string path = NewPrintFile();
        Report().CurrentPrintFile = path;
        // Cleared for each chapter, so that reasons left by an earlier one do not appear under the
        // next.
        Report().FailureReasons.clear();
        files.ChapterFile[static_cast<size_t>(i)] = path;
        // Without a file of its own a chapter cannot be written at all.
        bool ok = !path.empty();
        // A chapter that does not apply keeps its file as NewPrintFile made it and is not marked
        // failed, so it can still be ticked and joined.
        if (ok && ChapterApplies(chapter))
            ok = WriteChapter(chapter, writers);
        if (!ok) {
            // The loop goes on after a failure, so one run reports all failing chapters. The path
            // stays in ChapterFile; the Failed flag is what keeps the file out of the join.
            files.Failed[static_cast<size_t>(i)] = true;
            files.FailureReasons[static_cast<size_t>(i)] = FailureReasonLines(Report().FailureReasons);
            files.FailureText += "\n" + ChapterFailureLine(chapter) + files.FailureReasons[static_cast<size_t>(i)];
        }
    }
    files.JoinFile = NewReportPrintFile();
    Report().CurrentPrintFile = files.JoinFile;
    // A missing join file is added to the text but marks no chapter as failed, since the chapter
    // files are still usable.
    if (files.JoinFile.empty())
        files.FailureText += std::string("\n") + kJoinFileFailureLine;
    return files;
}

JoinResult JoinPrintFiles(const std::array<bool, kChapterCount>& ticked, const PrintFiles& files,
                          const std::string& target)
{
    JoinResult result;
    // With nothing ticked the default result goes back before the target or any shared state is
    // touched.
    if (std::none_of(ticked.begin(), ticked.end(), [](bool t) { return t; }))
        return result;

    // A ticked chapter that was not written whole is never handed on as if it were.
    for (int i = 0; i < kChapterCount; ++i) {
        // Checked for all chapters before the target is created. If the first and third are ticked
        // and the third failed, nothing is joined and the text names the third with its reasons; a
        // failed chapter that is not ticked does not matter.
        if (ticked[static_cast<size_t>(i)] && files.Failed[static_cast<size_t>(i)])
            result.FailureText += "\n" + ChapterFailureLine(static_cast<Chapter>(i)) +
                                  files.FailureReasons[static_cast<size_t>(i)];
    }
    if (!result.FailureText.empty()) {
        result.Status = JoinStatus::ChapterMissing;
        return result;
    }

    Globals().JoinedPrintFile = target;
    // AppendPageBreak is given no path, so the current print file must be the target before the
    // loop starts.
    Report().CurrentPrintFile = target;
    if (target.empty() || !CreateEmptyFile(target)) {
        result.Status = JoinStatus::JoinFailed;
        result.FailureText = std::string("\n") + kJoinFileFailureLine;
        return result;
    }
    bool first = true;
    for (int i = 0; i < kChapterCount; ++i) {
        if (!ticked[static_cast<size_t>(i)])
            continue;
        bool ok = true;
        // Breaks go between chapters only: with the first, second and fifth ticked they come
        // before the second and the fifth. If a break fails, its chapter is not appended, but the
        // loop still tries the later ones.
        if (!first)
            ok = AppendPageBreak();
        first = false;
        const std::string& source = files.ChapterFile[static_cast<size_t>(i)];
        ok = ok && !source.empty() && AppendFile(target, source);
        if (!ok)
            result.FailureText += "\n" + ChapterFailureLine(static_cast<Chapter>(i));
    }
    // A failure while appending does not undo the chapters already joined; the status tells the
    // caller that the target is incomplete.
    result.Status = result.FailureText.empty() ? JoinStatus::Joined : JoinStatus::JoinFailed;
    return result;
}

SummaryFile MakeSummaryFile(const std::string& iniPath, const ChapterWriters& writers)
{
    BeginReportRun(iniPath);
    SummaryFile summary;
    if (const std::string failure = TemporaryFolderFailure(); !failure.empty()) {
        summary.FailureText = "\n" + SummaryFailureLine() + FailureReasonLines({failure});
        return summary;
    }
    summary.Path = NewReportPrintFile();
    Report().CurrentPrintFile = summary.Path;
    // An empty path stops the writer from running. When the writer itself fails, Path stays set
    // beside Written = false, so callers must look at Written.
    summary.Written = !summary.Path.empty() && Run(writers.WriteIchiran);
    if (!summary.Written)
        summary.FailureText = "\n" + SummaryFailureLine() + FailureReasonLines(Report().FailureReasons);
    return summary;
}

void OwnedReportFiles::TakeRunFiles()
{
    const ReportState& r = Report();
    const ProgramRecord& g = Globals();
    // Skips empty names and those already listed, so the function may be called after each of
    // several runs and still lists a path once.
    auto take = [](std::vector<std::string>& list, const std::string& path) {
        if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end())
            list.push_back(path);
    };
    // The second bound keeps the index within the name array even if the counter has run past it.
    for (long i = 1; i <= r.PrintFileCount && i <= kMaxPrintFiles; ++i)
        take(files_, g.PrintFileNames[static_cast<int>(i)]);
    for (long i = 1; i <= r.FigureFileCount && i <= kMaxFigureFiles; ++i)
        take(files_, g.FigureFileNames[static_cast<int>(i)]);
    for (const std::string& folder : r.FolderNames)
        take(folders_, folder);
}

void OwnedReportFiles::DeleteAll()
{
    // Takes the current run's files first, so that they go even if the caller never called
    // TakeRunFiles.
    TakeRunFiles();
    for (const std::string& path : files_)
        KillFile(path);
    files_.clear();
    DeleteReportFiles();
    // Folders come after the files, which may lie in them. The lists are cleared so that a second
    // call does not try the same paths again.
    for (const std::string& folder : folders_)
        RemoveDir(folder);
    folders_.clear();
}

PreviewStart PreviewCommand(const std::string& programFolder, const std::string& userDataFolder,
                            const std::string& printFile)
{
    PreviewStart start;
    start.Program = programFolder + "/Preview";
    // Only builds the command and starts nothing. The quotes are part of the first argument: a
    // folder D:/Data gives /INI="D:/Data".
    start.Arguments = {"/INI=\"" + userDataFolder + "\"", printFile};
    return start;
}

} // namespace kelpo
