// Word export of the whole report of the largest example wall (key_toe_water_seismic,
// 47 pages with 25 figures): the report is written and joined once, outside the
// timing, as the print dialog writes it; each iteration is the export of the joined
// print file to a .docx, as the viewer's Word tool runs it (the print file and its
// figures read again, every figure drawn as a bitmap, the package written).
#include "offscreen_app.h"
#include "calc/stability/calc_main.h"
#include "model/folders.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"
#include "preview/core/path_tools.h"
#include "preview/core/settings_file.h"
#include "preview/ui/word_export.h"
#include "report/print_driver.h"
#include "report/report_state.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* kLargestWall = "key_toe_water_seismic";

// The joined report of the wall, kept until the benchmark ends; error is "" when it
// was written whole.
struct WrittenReport {
    QTemporaryDir dir;
    std::string previewIni;
    std::string printFile;
    std::string error;
    kelpo::OwnedReportFiles owned;

    WrittenReport()
    {
        const std::string folder = dir.path().toStdString();
        const std::string numberingIni = folder + "/Kelpo.INI";
        std::ofstream(numberingIni, std::ios::binary | std::ios::trunc)
            << "[Chapter]\r\nMethod=3\r\nStyle1=1\r\nStyle2=1\r\nStyle3=2\r\nStyle4=4\r\n"
               "Margin1=0\r\nMargin2=2\r\nMargin3=4\r\nMargin4=6\r\n";
        previewIni = folder + "/Preview.ini";
        preview::CreateINIFile(previewIni);
        kelpo::ResetGlobals();
        kelpo::ResetInputData();
        long err = 0;
        const std::string path = std::string(KELPO_SOURCE_DIR) + "/examples/" + kLargestWall + ".klp";
        if (!kelpo::LoadInputFile(path, err)) {
            error = "cannot read " + path;
            return;
        }
        if (!kelpo::CalcMain()) {
            error = "the calculation failed";
            return;
        }
        kelpo::Globals().FormatFilePath = std::string(KELPO_BINARY_DIR) + "/Kelpo.FMT";
        const kelpo::PrintFiles files = kelpo::MakePrintFiles(numberingIni, kelpo::DefaultChapterWriters());
        if (!files.AllWritten()) {
            error = "a chapter failed:" + files.FailureText;
            return;
        }
        const std::array<bool, kelpo::kChapterCount> everyChapter{true, true, true, true, true};
        if (kelpo::JoinPrintFiles(everyChapter, files, files.JoinFile).Status != kelpo::JoinStatus::Joined) {
            error = "the join failed";
            return;
        }
        owned.TakeRunFiles();
        printFile = files.JoinFile;
    }
    ~WrittenReport() { owned.DeleteAll(); }
};

void BM_WholeReportToWord(benchmark::State& state)
{
    bench::OffscreenApp();
    static WrittenReport report;
    if (!report.error.empty()) {
        state.SkipWithError(report.error.c_str());
        return;
    }
    preview::WordExportInput input;
    input.print_file = report.printFile;
    input.preview_ini_path = report.previewIni;
    input.folders.program_folder = kelpo::ProgramFolder();
    input.folders.print_file_folder = preview::GetFolderName(report.printFile);
    const std::string docx = report.dir.filePath("report.docx").toStdString();
    for (auto _ : state) {
        std::string error;
        if (!preview::ExportWord(input, docx, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    std::error_code ec;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(docx, ec));
}
BENCHMARK(BM_WholeReportToWord)->Unit(benchmark::kMillisecond);

} // namespace
