// The viewer opening a print file of one line of heading codes: the interpreter, the
// contents tree and the page display together take time linear in the number of codes
// (the complexity fit shows O(N)).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QTreeWidget>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "preview/ui/frm_preview.h"

namespace {

namespace fs = std::filesystem;

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void BM_OpenHeadingFlood(benchmark::State& state)
{
    App();
    const fs::path file = fs::temp_directory_path() / ("contents_tree_bench_" + std::to_string(::getpid()) + ".tmp");
    {
        std::ofstream out(file, std::ios::binary);
        out << "?R1";
        for (std::int64_t k = 0; k < state.range(0); ++k)
            out << "?R2";
        out << "\r\n";
    }
    for (auto _ : state) {
        preview::frmPreview window;
        window.setPrintFileFolder(file.parent_path().string());
        window.setUsrPreviewFile(QString::fromStdString(file.string()));
        window.Form_Load();
        benchmark::DoNotOptimize(window.TreeView1->topLevelItemCount());
    }
    fs::remove(file);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_OpenHeadingFlood)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
