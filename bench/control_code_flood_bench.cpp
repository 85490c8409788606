// One print-file line of nothing but heading codes: the interpreter and its contents
// tree take time linear in the number of codes (the complexity fit shows O(N)).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "preview/core/fixed_pitch_metrics.h"
#include "preview/core/print_interpreter.h"
#include "tests/preview/core/test_settings.h"

namespace {

// A line of state.range(0) codes after the given start.
void LayOutFlood(benchmark::State& state, const char* start, const char* code)
{
    const preview::FixedPitchMetrics metrics;
    preview::BuildContext context;
    context.metrics = &metrics;
    context.settings = preview::test::TestSettings();
    std::string line = start;
    for (std::int64_t k = 0; k < state.range(0); ++k)
        line += code;
    line += "\r\n";
    for (auto _ : state) {
        preview::PrintInterpreter interpreter(context);
        const preview::Document document = interpreter.Build(line);
        benchmark::DoNotOptimize(document.contents.size());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

void BM_Level1Headings(benchmark::State& state)
{
    LayOutFlood(state, "", "?R1");
}

void BM_Level2Headings(benchmark::State& state)
{
    LayOutFlood(state, "?R1", "?R2");
}

BENCHMARK(BM_Level1Headings)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level2Headings)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
