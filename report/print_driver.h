// The chapter driver of the report: writes every chapter that applies into a
// print file of its own, joins the chapters the user ticks into one print file
// with a form feed between them, and gives the start of Preview on a print file.
// The windows (print dialog, result window) only show what it answers.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kelpo {

// The five report chapters, in the order of the print dialog's boxes.
inline constexpr int kChapterCount = 5;
enum class Chapter { Jyoken = 0, Antei = 1, Tokki = 2, Tate = 3, Mae = 4 };

// The chapter writers the driver calls (the entries of report/chapter_entries.h
// by default; tests put their own in). An empty function counts as a writer
// that failed.
struct ChapterWriters {
    std::function<bool()> WriteJyoken1;
    std::function<bool()> WriteJyoken2;
    std::function<bool()> WriteAntWeight;
    std::function<bool(bool)> WriteAntSpTry;
    std::function<bool(bool)> WriteAntSpTryX;
    std::function<bool(bool)> WriteAntSpInp;
    std::function<bool(bool)> WriteAntWp;
    std::function<bool()> WriteAntUp;
    std::function<bool()> WriteAntSpp;
    std::function<bool()> WriteAntAntei;
    std::function<bool()> WriteTokki;
    std::function<bool()> WriteTateWeight;
    std::function<bool()> WriteTateStress;
    std::function<bool()> WriteMae;
    // The summary of the result window.
    std::function<bool()> WriteIchiran;
};

// The writers of report/chapter_entries.h (report/print_driver_defaults.cpp).
ChapterWriters DefaultChapterWriters();

// The failure line of a chapter in the chapter error box, e.g.
// "･『安定計算』の印刷ﾌｧｲﾙ生成ｴﾗｰ".
std::string ChapterFailureLine(Chapter chapter);
// The summary's failure line "･『結果一覧』の印刷ﾌｧｲﾙ生成ｴﾗｰ".
std::string SummaryFailureLine();
// The reasons a chapter's writers gave for failing (Report().FailureReasons), each
// as a line feed, an indent and the reason ("" for none), so that the user sees
// which section and which line failed below the chapter's failure line.
std::string FailureReasonLines(const std::vector<std::string>& reasons);

// Which parts of the wall the chapters, the summary and the result window's tabs
// show, from the current input objects.
bool HasTokki();   // IsTokki exactly 1
bool HasTate();    // H1 above 0.001
bool HasMae();     // B1 and H1 above 0.001

// What MakePrintFiles made.
struct PrintFiles {
    // The print file of each chapter, by box ("" when none could be allocated).
    std::array<std::string, kChapterCount> ChapterFile;
    // The join target (print file 6); "" when it could not be allocated.
    std::string JoinFile;
    // Chapters whose writers failed, or whose print file could not be made.
    std::array<bool, kChapterCount> Failed{};
    // A line feed and the failure line of each failed chapter, in chapter order,
    // each followed by the reasons its writers gave (FailureReasonLines; empty when
    // every chapter was written); then the driver's own failure.
    std::string FailureText;
    // The reason lines of each failed chapter, as FailureText holds them.
    std::array<std::string, kChapterCount> FailureReasons;

    bool AllWritten() const { return FailureText.empty(); }
    // The print button can join: the join target exists.
    bool CanJoin() const { return !JoinFile.empty(); }
};

// A new print file for the joined report or the summary, in a folder of its own and
// named after the current design (DesignPrintFileName of CurrentFileName), so that
// Preview's page header names the design; "" when none could be made.
std::string NewReportPrintFile();

// Starts a report run with the numbering of [Chapter] in iniPath, writes
// chapters 1 to 5 in order, each into its own new print file (a chapter that
// does not apply leaves its file empty), every writer of a chapter running even
// after an earlier one failed, and allocates print file 6 as the join target
// (NewReportPrintFile). When the temporary folder's name cannot stand in a print
// file (UnprintableFolderReason), no file is made: every chapter fails, and
// FailureText tells why, naming the folder.
PrintFiles MakePrintFiles(const std::string& iniPath, const ChapterWriters& writers);

// What JoinPrintFiles did.
enum class JoinStatus {
    NothingTicked,   // nothing joined
    ChapterMissing,  // a ticked chapter was not written whole: nothing joined
    JoinFailed,      // a file copy failed: the joined file is not whole
    Joined,
};
struct JoinResult {
    JoinStatus Status = JoinStatus::NothingTicked;
    // For ChapterMissing and JoinFailed: a line feed and a failure line for each
    // chapter concerned.
    std::string FailureText;
};

// Joins the ticked chapters, in box order, into target: empties it, then for each
// ticked chapter a form feed before the second and later ones (AppendPageBreak)
// and the chapter's lines (AppendFile). Sets CurrentPrintFile and
// JoinedPrintFile to target.
JoinResult JoinPrintFiles(const std::array<bool, kChapterCount>& ticked, const PrintFiles& files,
                          const std::string& target);

// The result window's summary: starts a report run with the numbering of
// [Chapter] in iniPath, allocates a print file (NewReportPrintFile) and writes the
// summary into it; no file when the temporary folder's name cannot stand in a
// print file, as in MakePrintFiles.
struct SummaryFile {
    std::string Path;     // "" when no print file could be allocated
    bool Written = false; // WriteIchiran answered true
    // When not written: a line feed, the summary's failure line and the reasons.
    std::string FailureText;
};
SummaryFile MakeSummaryFile(const std::string& iniPath, const ChapterWriters& writers);

// The print, figure and layout files, and the folders, that a window's report runs
// made. A new run forgets the files of the one before (its counts start from 0), so
// a window that starts several runs takes each run's files here before the next
// one, and deletes them all when it closes, none earlier: a Preview may still read
// them.
class OwnedReportFiles {
public:
    // Takes the files and folders listed by the current run.
    void TakeRunFiles();
    // Deletes every file taken and every file of the current run, then the folders,
    // ignoring failures; the run's counts become 0.
    void DeleteAll();
    const std::vector<std::string>& Files() const { return files_; }
    const std::vector<std::string>& Folders() const { return folders_; }

private:
    std::vector<std::string> files_;
    std::vector<std::string> folders_;
};

// The start of Preview on a print file: a program and its arguments, never one
// line for a shell.
struct PreviewStart {
    std::string Program;
    std::vector<std::string> Arguments;
};
// Program: programFolder + "/Preview"; arguments: "/INI=" with userDataFolder in
// double quotes, then the print file's path. Preview joins its arguments with one
// blank and takes the text between the quotes as its settings folder and the
// trimmed rest as the file to show.
PreviewStart PreviewCommand(const std::string& programFolder, const std::string& userDataFolder,
                            const std::string& printFile);

} // namespace kelpo
