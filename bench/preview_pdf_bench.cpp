// PDF export of a 50-page report: layout once with the installed fonts, then the export
// (Qt's PDF writer, the outline and the compressed rewrite) per iteration. Also the drawing
// of one page for the screen at 100 %.
#include "offscreen_app.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/settings_file.h"
#include "preview/ui/page_renderer.h"
#include "preview/ui/pdf_export.h"
#include "preview/ui/qt_text_metrics.h"
#include "model/cp932.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// Writes the line ends as they come, so the callers put "\r\n" into their texts themselves. A text
// that cannot be converted to cp932 gives an empty file.
void WriteCp932(const std::string& path, const std::string& utf8)
{
    std::ofstream out(path, std::ios::binary);
    out << kelpo::Utf8ToCp932(utf8).value_or(std::string());
}

// A report of 50 pages of 60 lines: headings, tables of numbers and a figure every fifth page.
struct Report {
    // Holds the style files, the figure, the report and the exported PDF, and deletes them when
    // the Report is destroyed.
    QTemporaryDir dir;
    preview::Document document;

    Report()
    {
        // Must come before the metrics and the layout, since Qt's fonts need an application
        // object. As that static is finished before the shared Report is, it is also destroyed
        // after it.
        bench::OffscreenApp();
        const std::string folder = dir.path().toStdString();
        WriteCp932(folder + "/LINE_PRN.DEF", "線種定義\r\n1, 2, 0, \"細線\"\r\n2, 3, 0, \"太線\"\r\n3, 3, 2, \"破線\"\r\nEND\r\n");
        WriteCp932(folder + "/STR_PRN.DEF", "文字種定義\r\n1, 1, \"ＭＳ 明朝\", 200, 0, 0, 0, \"本文\"\r\nEND\r\n");
        std::string fig = "Kelpo\r\n図\r\n60.00, 80.00, 0.00, 0.00, 60.00, 80.00\r\n座標情報\r\n";
        // 40 points: k = 12 gives x = 18 and y = 84 % 80 = 4. The largest x, 40 * 1.5 = 60, equals
        // the first size in the figure's head.
        for (int k = 1; k <= 40; ++k)
            fig += std::to_string(k) + ", " + std::to_string(k * 1.5) + ", " + std::to_string((k * 7) % 80) + "\r\n";
        fig += "END\r\n線分情報\r\n";
        // 39 lines, each from point k to k + 1, with a last number from 1 to 3 to match the three
        // entries of LINE_PRN.DEF.
        for (int k = 1; k < 40; ++k)
            fig += std::to_string(k) + ", " + std::to_string(k) + ", " + std::to_string(k + 1) + ", " + std::to_string(1 + k % 3) + "\r\n";
        fig += "END\r\n円情報\r\n1, 5, 3.0, 1\r\nEND\r\n文字情報\r\n擁壁の形状\r\n10.0, 70.0, 1, 3\r\nEND\r\n";
        WriteCp932(folder + "/wall.fig", fig);
        WriteCp932(folder + "/wall.lay", "形状図\r\n 120 100 \r\n" + folder + "/wall.fig\r\n 20 10 \r\nEND\r\n");

        std::string text;
        for (int page = 1; page <= 50; ++page) {
            if (page > 1)
                text += "\f";
            int lines = 0;
            // Pages 1, 11, 21, 31 and 41 open a chapter; page 11 gives 11 / 10 + 1 = 2.
            if (page % 10 == 1) {
                text += "?R1" + std::to_string(page / 10 + 1) + ". 安定計算（常時）\r\n";
                ++lines;
            }
            text += "  ?R2" + std::to_string(page) + ".1 荷重の集計\r\n";
            ++lines;
            if (page % 5 == 0) {
                text += "      ?FG;000;000;" + folder + "/wall.lay\r\n";
                // The figure's code is one line of text but counts as 28, which leaves room for
                // the drawing. Page 5 has one heading and the figure, so 60 - 29 = 31 table rows
                // follow; page 2 has 59.
                lines += 28;
            }
            for (; lines < 60; ++lines)
                text += "      │ 躯体自重 (" + std::to_string(lines) + ") │  12.345 │   6.789 │ 123.456 │ Ｗ＝24.0 kN/m3 │\r\n";
        }
        WriteCp932(folder + "/report.tmp", text);
        // The settings come from a file created here, so the user's own Preview settings do not
        // change the page count.
        preview::CreateINIFile(folder + "/Preview.ini");

        static const preview::QtTextMetrics metrics;
        preview::BuildContext context;
        context.settings = preview::LoadSettings(folder + "/Preview.ini");
        context.metrics = &metrics;
        context.program_folder = folder;
        context.print_file_folder = folder;
        document = preview::ShowPrintFile(folder + "/report.tmp", context);
    }
};

Report& SharedReport()
{
    // Both benchmarks share one report. It is made on first use, so the layout is done once and
    // never inside a timed loop.
    static Report report;
    return report;
}

void BM_ExportPdf50Pages(benchmark::State& state)
{
    Report& report = SharedReport();
    // Checked before timing because the counter below states 50 without counting: a layout that
    // spills onto further pages would make the time and the counter disagree.
    if (report.document.pages.size() != 50) {
        state.SkipWithError("the report did not lay out to 50 pages");
        return;
    }
    const std::string out = report.dir.filePath("report.pdf").toStdString();
    for (auto _ : state) {
        std::string error;
        // Every pass writes to the same path. The benchmark's argument is passed on as a flag,
        // true for Arg(1) and false for Arg(0), so the two are reported as separate results.
        if (!preview::ExportPdf(report.document, out, state.range(0) != 0, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["pages"] = 50;
}
BENCHMARK(BM_ExportPdf50Pages)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DrawPageForScreen(benchmark::State& state)
{
    Report& report = SharedReport();
    if (report.document.pages.empty()) {
        state.SkipWithError("no page");
        return;
    }
    for (auto _ : state) {
        // Index 4 is page 5, the first page with a figure, so the drawing covers text and figure
        // together. The image is made anew in each pass, and its allocation is part of the time.
        QImage image = preview::RenderPageImage(report.document.pages[4], 96.0);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawPageForScreen)->Unit(benchmark::kMillisecond);

} // namespace
