// The whole design calculation (CalcMain) of each example wall of examples/.
#include "calc/stability/calc_main.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The wall is read once, outside the timing. The loop does not reset anything, so each pass after
// the first recalculates the same input on top of what the pass before left in the globals.
void BM_CalcMain(benchmark::State& state, const std::string& name)
{
    // The captures below run in one process and share the globals, so each clears them before it
    // loads its own wall.
    kelpo::ResetGlobals();
    kelpo::ResetInputData();
    long err = 0;
    const std::string path = std::string(KELPO_SOURCE_DIR) + "/examples/" + name;
    if (!kelpo::LoadInputFile(path, err)) {
        state.SkipWithError(("cannot read " + path).c_str());
        return;
    }
    for (auto _ : state) {
        const bool ok = kelpo::CalcMain();
        benchmark::DoNotOptimize(ok);
        // A failed calculation ends the benchmark with an error, so its time is never reported as
        // a result.
        if (!ok) {
            state.SkipWithError("CalcMain answered false");
            return;
        }
    }
}

BENCHMARK_CAPTURE(BM_CalcMain, key_toe_water_seismic, std::string("key_toe_water_seismic.klp"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalcMain, non_linear_pressure, std::string("non_linear_pressure.klp"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalcMain, given_pressure_loads, std::string("given_pressure_loads.klp"))
    ->Unit(benchmark::kMicrosecond);

} // namespace
