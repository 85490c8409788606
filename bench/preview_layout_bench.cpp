// Laying out a 50-page report: the print-file interpreter with its control codes,
// headings, headers and footers, and a figure on every fifth page.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "model/cp932.h"
#include "preview/core/fixed_pitch_metrics.h"
#include "preview/core/print_interpreter.h"

namespace {

namespace fs = std::filesystem;

// Lets the callers write plain "\n": each one becomes "\r\n" before the text is encoded. A text
// that already holds "\r\n" would come out with "\r\r\n".
void WriteCp932(const fs::path& path, const std::string& utf8_lf)
{
    std::string text;
    for (char c : utf8_lf) {
        if (c == '\n')
            text += "\r\n";
        else
            text += c;
    }
    std::ofstream out(path, std::ios::binary);
    // A text that cannot be converted to cp932 leaves an empty file; no error is raised.
    out << kelpo::Utf8ToCp932(text).value_or(std::string());
}

// The style files, one figure and its layout in a scratch folder.
struct Fixture {
    fs::path dir;
    std::string print_bytes;

    Fixture()
    {
        // The process number keeps two runs at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("preview_layout_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        WriteCp932(dir / "LINE_PRN.DEF",
                   "線種\n1, 1, 0, \"細線\"\n2, 2, 0, \"中線\"\n3, 3, 0, \"太線\"\n4, 1, 2, \"破線\"\nEND\n");
        WriteCp932(dir / "STR_PRN.DEF", "文字種\n1, 1, \"ＭＳ 明朝\", 200, 0, 0, 0, \"本文\"\n2, 2, \"ＭＳ "
                                        "明朝\", 160, 0, 0, 0, \"寸法\"\nEND\n");
        std::string fig = "Kelpo\n形状図\n120.00, 95.50, 0.00,           0.00, 120.00, 95.50\n座標情報\n";
        // 200 points whose coordinates wrap around: k = 130 gives "130, 10.000000, 35.500000".
        for (int k = 1; k <= 200; ++k)
            fig += std::to_string(k) + ", " + std::to_string(k % 120) + ".000000, " + std::to_string(k % 95) +
                   ".500000\n";
        fig += "END\n線分情報\n";
        // Line k joins points k and k + 1, so the loop stops at 199 to stay within the 200 points.
        // The last number runs 2, 3, 4, 1 and so on, which keeps to the four entries of
        // LINE_PRN.DEF.
        for (int k = 1; k < 200; ++k)
            fig += std::to_string(k) + ", " + std::to_string(k) + ", " + std::to_string(k + 1) + ", " +
                   std::to_string(1 + k % 4) + "\n";
        fig += "END\n矢印(1)\n1, 10, 1, 1\n2, 20, 3, 1\nEND\n文字情報\n";
        // Each text takes two lines, the text itself and then its data: k = 3 gives "300" and
        // "3.000000, 5.000000, 2, 3".
        for (int k = 1; k <= 40; ++k)
            fig += std::to_string(k * 100) + "\n" + std::to_string(k % 100) + ".000000, 5.000000, 2, " +
                   (k % 2 == 0 ? "1" : "3") + "\n";
        fig += "END\n";
        WriteCp932(dir / "fig.fig", fig);
        // The layout names the figure by its full path, so finding it does not depend on the
        // folder the benchmark is started from.
        WriteCp932(dir / "fig.lay",
                   "形状図\n 120          100 \n" + (dir / "fig.fig").string() + "\n 0  0 \nEND\n");

        std::string report;
        for (int page = 1; page <= 50; ++page) {
            // The form feed stands between pages and not after the last one, which would otherwise
            // open a 51st page.
            if (page > 1)
                report += "\f";
            report += "?R1" + std::to_string(page) + "．安定計算\n";
            for (int line = 2; line <= 62; ++line) {
                if (page % 5 == 0 && line == 10) {
                    report += "      ?FG;000;000;" + (dir / "fig.lay").string() + "\n";
                    continue;
                }
                if (line % 15 == 0)
                    report += "?R2" + std::to_string(page) + "." + std::to_string(line) + " 荷重の集計\n";
                else if (line % 7 == 0)
                    report += "    ?M1縮小された表 |  12.345 |  -6.789 | ｹｰｽ1 ?M0\n";
                else
                    report += "    鉛直力 V = ?!1  1234.56?!0 kN/m   水平力 H = 234.56 kN/m   ?SUm?S0 ОК\n";
            }
        }
        // The same line-end change as in WriteCp932, but the result stays in memory because Build
        // takes the bytes themselves, so no reading of the print file is timed.
        std::string text;
        for (char c : report) {
            if (c == '\n')
                text += "\r\n";
            else
                text += c;
        }
        print_bytes = kelpo::Utf8ToCp932(text).value_or(std::string());
    }
    ~Fixture()
    {
        // The overload with an error code does not throw when the folder cannot be removed, which
        // matters in a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_LayOutFiftyPageReport(benchmark::State& state)
{
    // The library may call this function several times while it looks for an iteration count.
    // Being static, the files and the report are made on the first call only, and the folder is
    // removed at program exit.
    static Fixture fixture;
    preview::FixedPitchMetrics metrics;
    preview::BuildContext context;
    // The context holds only the address of the metrics, so they must live as long as it is used.
    context.metrics = &metrics;
    context.program_folder = fixture.dir.string();
    context.print_file_folder = fixture.dir.string();
    context.settings.margins = preview::Margins{1417, 1417, 1417, 1417};
    context.settings.std_font_name = "ＭＳ 明朝";
    context.settings.size0 = 10.0;
    context.settings.size1 = 8.0;
    context.settings.header.on = true;
    // Switches and texts are matched by index: the header shows its first and third part, the
    // footer only its middle one.
    context.settings.header.part_on = {true, false, true};
    context.settings.header.part_text = {"(日付)%d (時間)%t", "", "(ﾌｧｲﾙ名)%f"};
    context.settings.footer.on = true;
    context.settings.footer.part_on = {false, true, false};
    context.settings.footer.part_text = {"", "- %p -", ""};
    std::size_t pages = 0;
    for (auto _ : state) {
        // A new interpreter for each pass, so that no state of the previous layout shortens or
        // lengthens this one.
        preview::PrintInterpreter interpreter(context);
        const preview::Document doc = interpreter.Build(fixture.print_bytes);
        pages = doc.pages.size();
        benchmark::DoNotOptimize(doc.pages.data());
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_LayOutFiftyPageReport)->Unit(benchmark::kMillisecond);

} // namespace
