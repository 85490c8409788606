// Writes the report of a design as the print dialog does, into a folder.
//
//   write_report <design.klp> <OUTDIR>
//
// Reads the design, runs the calculation, and runs the chapter driver with the
// numbering of the user's Kelpo.INI (where the program finds it; missing keys give
// the defaults). OUTDIR then holds the print file of every chapter that has lines
// (Jyoken.tmp, Antei.tmp, Tokki.tmp, Tate.tmp, Mae.tmp), the summary (Ichiran.tmp,
// written in a run of its own as the result window does), the joined report of all
// chapters (report.tmp) and copies of every figure and layout file under their
// own names. The figure lines of the print files and the figure paths of the
// layout files are rewritten to name the copies, so OUTDIR stays whole after the
// run's temporary files are deleted, which happens before the tool ends. Every path
// in the copies is absolute and in cp932, so the report is laid out whole from any
// working folder.
//
// Exit status: 0 when every chapter and the summary were written; 1 on wrong use;
// 2 when the design cannot be read; 3 when the calculation fails; 4 when a chapter,
// the join or the summary failed (what was written is still copied); 5 when OUTDIR
// or the temporary folder has a name that cannot stand in a print file (refused
// before anything is written), or OUTDIR cannot be written (the copies and the
// folders the run made are removed again).
#include "calc/stability/calc_main.h"
#include "model/file_tools.h"
#include "model/folders.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"
#include "report/print_driver.h"
#include "report/print_file_path.h"
#include "report/report_state.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kelpo;
namespace fs = std::filesystem;

constexpr const char* kChapterFileNames[kChapterCount] = {"Jyoken.tmp", "Antei.tmp", "Tokki.tmp", "Tate.tmp",
                                                          "Mae.tmp"};
// Where a figure line's layout path starts: "?FG;" x ";" y ";".
constexpr std::string_view kFigureMark = "?FG;";
constexpr size_t kFigurePathOffset = 12;
// The output folder, as a refusal names it.
constexpr const char* kOutputFolderWhat = "出力ﾌｫﾙﾀﾞ";

bool ReadBytes(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

// Temporary paths (cp932 bytes) and the paths of their copies.
using PathMap = std::map<std::string, std::string>;

// The path a layout file's line names: the line, without the quotes around it.
std::string LayoutPathItem(const std::string& line)
{
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        return line.substr(1, line.size() - 2);
    return line;
}

// Each line that is a listed path (layout files), or whose figure line ends in one
// (print files), names the copy instead.
std::string RewritePaths(const std::string& bytes, const PathMap& paths)
{
    std::string out;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        const bool last = end == std::string::npos;
        if (last)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (auto hit = paths.find(LayoutPathItem(line)); hit != paths.end()) {
            // A layout line quotes a path with a comma, as the report writes it.
            line = LayoutLineItem(hit->second).value_or(hit->second);
        } else if (size_t mark = line.find(kFigureMark); mark != std::string::npos &&
                                                         line.size() >= mark + kFigurePathOffset) {
            if (auto fig = paths.find(line.substr(mark + kFigurePathOffset)); fig != paths.end())
                line = line.substr(0, mark + kFigurePathOffset) + fig->second;
        }
        out += line;
        if (!last)
            out += "\r\n";
        start = last ? end : end + 2;
    }
    return out;
}

// The outermost folder of dir that does not exist yet: what creating dir makes
// ("" when dir exists).
fs::path FirstMissingFolder(const fs::path& dir)
{
    fs::path missing;
    for (fs::path p = dir; !p.empty() && !fs::exists(p); p = p.parent_path()) {
        missing = p;
        if (p == p.parent_path())
            break;
    }
    return missing;
}

bool CopyRewritten(const std::string& from, const fs::path& to, const PathMap& paths)
{
    std::string bytes;
    if (!ReadBytes(from, bytes))
        return false;
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << RewritePaths(bytes, paths);
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: write_report <design.klp> <OUTDIR>\n";
        return 1;
    }
    // The copies are named by absolute paths in the print and layout files.
    std::error_code absoluteError;
    fs::path outDir = fs::absolute(argv[2], absoluteError).lexically_normal();
    if (absoluteError) {
        std::cerr << "write_report: cannot make " << argv[2] << "\n";
        return 5;
    }
    if (outDir.filename().empty())
        outDir = outDir.parent_path();
    // A folder whose name a print file cannot hold would lose every figure: refused
    // before anything is written.
    for (const std::string& reason : {UnprintableFolderReason(kOutputFolderWhat, outDir.string()),
                                      UnprintableFolderReason(kTemporaryFolderWhat, TemporaryFolder())}) {
        if (!reason.empty()) {
            std::cerr << "write_report: " << reason << "\n";
            return 5;
        }
    }
    ResetGlobals();
    ResetInputData();
    long err = 0;
    if (!LoadInputFile(argv[1], err)) {
        std::cerr << "write_report: cannot read " << argv[1] << " (error " << err << ")\n";
        return 2;
    }
    CalcFailure failure;
    if (!CalcMain(&failure)) {
        std::cerr << "write_report: the calculation failed: " << failure.Step << " " << failure.Reason << "\n";
        return 3;
    }
    const fs::path firstMade = FirstMissingFolder(outDir);
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (!fs::is_directory(outDir)) {
        std::cerr << "write_report: cannot make " << outDir << "\n";
        return 5;
    }

    ProgramRecord& g = Globals();
    g.FormatFilePath = ProgramDataFilePath("Kelpo.FMT");
    g.IniFilePath = UserSettingsFilePath("Kelpo", "Kelpo.INI");
    int status = 0;
    bool written = true;
    OwnedReportFiles owned;
    // The copies made in OUTDIR, removed again when OUTDIR cannot be written whole.
    std::vector<fs::path> copies;
    auto copy = [&](const std::string& from, const fs::path& to, const PathMap& paths) {
        copies.push_back(to);
        written = CopyRewritten(from, to, paths) && written;
    };

    const PrintFiles files = MakePrintFiles(g.IniFilePath, DefaultChapterWriters());
    if (!files.AllWritten()) {
        std::cerr << "write_report: failed:" << files.FailureText << "\n";
        status = 4;
    }
    // Every chapter that was written whole and has lines.
    std::array<bool, kChapterCount> ticked{};
    for (size_t i = 0; i < kChapterCount; ++i) {
        std::error_code sizeError;
        ticked[i] = !files.Failed[i] && !files.ChapterFile[i].empty() && fs::file_size(files.ChapterFile[i], sizeError) > 0;
    }
    const JoinResult joined = JoinPrintFiles(ticked, files, files.JoinFile);
    if (joined.Status != JoinStatus::Joined) {
        std::cerr << "write_report: the join failed:" << joined.FailureText << "\n";
        status = 4;
    }

    // The figure and layout files under their own names, each named in the files as
    // the writers name them.
    PathMap paths;
    for (long i = 1; i <= Report().FigureFileCount; ++i) {
        const std::string& temp = g.FigureFileNames[static_cast<int>(i)];
        const auto tempBytes = PrintFilePath(temp);
        const auto copyBytes = PrintFilePath((outDir / fs::path(temp).filename()).string());
        if (tempBytes && copyBytes)
            paths[*tempBytes] = *copyBytes;
        else
            written = false;
    }
    for (long i = 1; i <= Report().FigureFileCount; ++i) {
        const std::string& temp = g.FigureFileNames[static_cast<int>(i)];
        copy(temp, outDir / fs::path(temp).filename(), paths);
    }
    for (size_t i = 0; i < kChapterCount; ++i) {
        if (ticked[i] || (files.Failed[i] && !files.ChapterFile[i].empty()))
            copy(files.ChapterFile[i], outDir / kChapterFileNames[i], paths);
    }
    if (joined.Status == JoinStatus::Joined)
        copy(files.JoinFile, outDir / "report.tmp", paths);
    owned.TakeRunFiles();

    // The summary, in a run of its own as the result window writes it.
    const SummaryFile summary = MakeSummaryFile(g.IniFilePath, DefaultChapterWriters());
    if (!summary.Written) {
        std::cerr << "write_report: failed:" << summary.FailureText << "\n";
        status = 4;
    }
    if (!summary.Path.empty())
        copy(summary.Path, outDir / "Ichiran.tmp", paths);

    owned.DeleteAll();
    if (!written) {
        std::cerr << "write_report: cannot write into " << outDir << "\n";
        for (const fs::path& made : copies)
            fs::remove(made, ec);
        if (!firstMade.empty())
            fs::remove_all(firstMade, ec);
        return 5;
    }
    return status;
}
