// The report of each example wall of examples/: every chapter written into its
// print file, with its figures, and the summary into a print file of its own; the same
// for the generated walls whose reports took longest to write (tests/walls); and the
// whole report of the largest wall joined, laid out with Preview's core and exported
// through Preview's own PDF export.
//
// The wall is loaded and calculated once, outside the timing. The format file is
// the one of the build; the style files of the figures are read from the folder of
// this program, where the build copies them. The numbering settings are a file of
// the benchmark's own in a temporary folder. A benchmark stops with an error when
// a chapter fails or a figure line of the report names no layout file, so that it
// never measures a report whose figures failed.
#include "calc/stability/calc_main.h"
#include "model/folders.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"
#include "offscreen_app.h"
#include "preview/core/header_footer.h"
#include "preview/core/path_tools.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/settings_file.h"
#include "preview/ui/document_files.h"
#include "preview/ui/pdf_export.h"
#include "preview/ui/qt_text_metrics.h"
#include "report/print_driver.h"
#include "report/report_state.h"
#include "tests/walls/generated_walls.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The temporary folder of the benchmark: the numbering settings, Preview's settings
// and the exported PDF.
struct Folder {
    QTemporaryDir dir;
    std::string numberingIni;
    std::string previewIni;

    Folder()
    {
        const std::string path = dir.path().toStdString();
        numberingIni = path + "/Kelpo.INI";
        std::ofstream(numberingIni, std::ios::binary | std::ios::trunc)
            << "[Chapter]\r\nMethod=3\r\nStyle1=1\r\nStyle2=1\r\nStyle3=2\r\nStyle4=4\r\n"
               "Margin1=0\r\nMargin2=2\r\nMargin3=4\r\nMargin4=6\r\n";
        previewIni = path + "/Preview.ini";
        preview::CreateINIFile(previewIni);
    }
};

Folder& TheFolder()
{
    static Folder folder;
    return folder;
}

// Loads an example wall and runs the calculation; "" or what failed.
std::string LoadAndCalculate(const std::string& wall)
{
    kelpo::ResetGlobals();
    kelpo::ResetInputData();
    long err = 0;
    const std::string path = std::string(KELPO_SOURCE_DIR) + "/examples/" + wall + ".klp";
    if (!kelpo::LoadInputFile(path, err))
        return "cannot read " + path + " (error " + std::to_string(err) + ")";
    kelpo::CalcFailure failure;
    if (!kelpo::CalcMain(&failure))
        return wall + ": calculation failed at " + failure.Step + " " + failure.Reason;
    kelpo::Globals().FormatFilePath = std::string(KELPO_BINARY_DIR) + "/Kelpo.FMT";
    return "";
}

// Makes a crowded generated wall and runs the calculation; "" or what failed.
std::string MakeCrowdedWall(std::uint32_t seed)
{
    kelpo::ResetGlobals();
    kelpo::ResetInputData();
    if (!kelpo::test_walls::MakeAndCalculateCrowded(seed))
        return kelpo::test_walls::CrowdedWallName(seed) + ": the calculation failed";
    kelpo::Globals().FormatFilePath = std::string(KELPO_BINARY_DIR) + "/Kelpo.FMT";
    return "";
}

// Checks every figure line ("?FG;" position ";" layout path) of a print file: the
// layout path is there and the layout file exists. Counts the figure lines into
// figures. "" or what is wrong.
std::string CheckFigureLines(const std::string& printFile, long& figures)
{
    std::ifstream in(printFile, std::ios::binary);
    if (!in)
        return "cannot read " + printFile;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The marker is ASCII and '?' is never the second byte of a cp932 character.
        const std::size_t at = line.find("?FG;");
        if (at == std::string::npos)
            continue;
        ++figures;
        std::size_t path = line.find(';', at + 4);
        if (path != std::string::npos)
            path = line.find(';', path + 1);
        std::string layout = path == std::string::npos ? std::string() : line.substr(path + 1);
        while (!layout.empty() && layout.back() == ' ')
            layout.pop_back();
        if (layout.empty())
            return "a figure line without a layout file in " + printFile + ": " + line;
        if (!std::filesystem::is_regular_file(layout))
            return "the layout file " + layout + " of " + printFile + " is missing";
    }
    return "";
}

// Writes every chapter (MakePrintFiles), taking the run's files into owned.
std::string WriteChapters(const kelpo::ChapterWriters& writers, kelpo::PrintFiles& files,
                          kelpo::OwnedReportFiles& owned)
{
    files = kelpo::MakePrintFiles(TheFolder().numberingIni, writers);
    owned.TakeRunFiles();
    if (!files.AllWritten())
        return "a chapter failed:" + files.FailureText;
    return "";
}

// Checks the figure lines of every chapter file; "" or what is wrong.
std::string CheckChapters(const kelpo::PrintFiles& files, long& figures)
{
    for (const std::string& chapter : files.ChapterFile) {
        if (std::string error = CheckFigureLines(chapter, figures); !error.empty())
            return error;
    }
    return "";
}

// Writes every chapter and the summary of the wall in the record, as often as the state
// asks.
void WriteReport(benchmark::State& state)
{
    const kelpo::ChapterWriters writers = kelpo::DefaultChapterWriters();
    long figures = 0;
    long files = 0;
    for (auto _ : state) {
        kelpo::OwnedReportFiles owned;
        kelpo::PrintFiles chapters;
        std::string error = WriteChapters(writers, chapters, owned);
        // The summary is a run of its own, as the result window starts it.
        const kelpo::SummaryFile summary = kelpo::MakeSummaryFile(TheFolder().numberingIni, writers);
        owned.TakeRunFiles();

        // The checks and the deleting are not timed.
        state.PauseTiming();
        if (error.empty() && !summary.Written)
            error = "the summary failed";
        figures = 0;
        if (error.empty())
            error = CheckChapters(chapters, figures);
        if (error.empty())
            error = CheckFigureLines(summary.Path, figures);
        if (error.empty() && figures == 0)
            error = "the report has no figure";
        files = static_cast<long>(owned.Files().size());
        owned.DeleteAll();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["figures"] = static_cast<double>(figures);
    state.counters["files"] = static_cast<double>(files);
}

void BM_WriteAllChapters(benchmark::State& state, const std::string& wall)
{
    if (const std::string error = LoadAndCalculate(wall); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    WriteReport(state);
}

// The same for a crowded generated wall: those of these seeds were the slowest of the
// first thousand to write, with a given distribution of ten layers (762, 672), with
// trial wedges and the front soil's passive resistance (293) and with the non-linear
// distribution (562).
void BM_WriteAllChaptersOfCrowdedWall(benchmark::State& state, std::uint32_t seed)
{
    if (const std::string error = MakeCrowdedWall(seed); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    WriteReport(state);
}

BENCHMARK_CAPTURE(BM_WriteAllChapters, key_toe_water_seismic, std::string("key_toe_water_seismic"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAllChapters, non_linear_pressure, std::string("non_linear_pressure"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAllChapters, given_pressure_loads, std::string("given_pressure_loads"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAllChaptersOfCrowdedWall, crowded_wall_762, 762u)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAllChaptersOfCrowdedWall, crowded_wall_672, 672u)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAllChaptersOfCrowdedWall, crowded_wall_293, 293u)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAllChaptersOfCrowdedWall, crowded_wall_562, 562u)->Unit(benchmark::kMillisecond);

// The example wall whose whole report has the most pages (47, with 25 figures;
// the other walls give 28 and 19).
constexpr const char* kLargestWall = "key_toe_water_seismic";

void BM_WholeReportToPdf(benchmark::State& state)
{
    bench::OffscreenApp();
    if (const std::string error = LoadAndCalculate(kLargestWall); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const kelpo::ChapterWriters writers = kelpo::DefaultChapterWriters();
    const preview::QtTextMetrics metrics;
    preview::BuildContext context;
    context.settings = preview::LoadSettings(TheFolder().previewIni);
    context.metrics = &metrics;
    context.program_folder = kelpo::ProgramFolder();
    const std::string pdf = TheFolder().dir.filePath("report.pdf").toStdString();
    const std::array<bool, kelpo::kChapterCount> everyChapter{true, true, true, true, true};
    std::size_t pages = 0;
    long figures = 0;
    for (auto _ : state) {
        kelpo::OwnedReportFiles owned;
        kelpo::PrintFiles chapters;
        std::string error = WriteChapters(writers, chapters, owned);
        if (error.empty()) {
            const kelpo::JoinResult joined = kelpo::JoinPrintFiles(everyChapter, chapters, chapters.JoinFile);
            if (joined.Status != kelpo::JoinStatus::Joined)
                error = "the join failed:" + joined.FailureText;
        }
        if (error.empty()) {
            context.print_file_folder = preview::GetFolderName(chapters.JoinFile);
            context.macros = preview::CurrentMacroValues(chapters.JoinFile);
            // A print file by its kind, as Preview opens it.
            const preview::Document document = preview::LoadDocument("TMP", chapters.JoinFile, context);
            pages = document.pages.size();
            if (pages == 0)
                error = "the joined report gave no page";
            else if (!preview::ExportPdf(document, pdf, true, &error))
                error = "the PDF export failed: " + error;
        }

        // The checks and the deleting are not timed.
        state.PauseTiming();
        figures = 0;
        if (error.empty())
            error = CheckFigureLines(chapters.JoinFile, figures);
        if (error.empty() && figures == 0)
            error = "the report has no figure";
        owned.DeleteAll();
        std::filesystem::remove(pdf);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["figures"] = static_cast<double>(figures);
}

BENCHMARK(BM_WholeReportToPdf)->Unit(benchmark::kMillisecond);

} // namespace
