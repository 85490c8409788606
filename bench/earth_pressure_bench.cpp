// Earth pressure of one whole design run: the trial wedge of both conditions for the
// wall and for the stem, and the non-linear method's 40 wedges (ten depths, two
// conditions, wall and stem).
#include "calc/earth_pressure/calc_sp_try.h"
#include "calc/earth_pressure/calc_sp_try_x.h"
#include "calc/earth_pressure/sp_try.h"
#include "model/globals.h"
#include "model/input_groups.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kelpo;

// A 6 m wall with a battered back, a trapezoid embankment, surcharge and water.
void SetUpWall()
{
    ResetGlobals();
    ResetInputData();
    ProgramRecord& g = Globals();
    g.InpJyoken->Kh = 0.2;
    CInpKeijyo& k = *g.InpKeijyo;
    k.H1 = 0.8;
    k.H2 = 5.2;
    k.B1 = 0.8;
    k.B2 = 0.5;
    k.B3 = 0.5;
    k.B4 = 1.2;
    k.Hwb = 1.5;
    k.Hwbe = 1.0;
    CInpMorido& m = *g.InpMorido;
    m.Morido = 3;
    m.X1 = 1.0;
    m.X2 = 3.0;
    m.Ho = 1.5;
    m.Q1 = 10;
    m.Q2 = 10;
    m.Q3 = 10;
    m.Q1e = 5;
    m.Q2e = 5;
    m.Q3e = 5;
    g.InpZairyo->C = 5;
}

void BM_EarthPressureOfOneRun(benchmark::State& state)
{
    SetUpWall();
    for (auto _ : state) {
        bool ok = CalcSpTry();
        ok = CalcTateSpTry() && ok;
        ok = CalcSpTryX() && ok;
        ok = CalcTateSpTryX() && ok;
        if (!ok)
            state.SkipWithError("an earth-pressure driver failed");
        benchmark::DoNotOptimize(Globals().ResSpTry[2]->Pa());
    }
    ResetGlobals();
}
BENCHMARK(BM_EarthPressureOfOneRun)->Unit(benchmark::kMicrosecond);

void BM_OneTrialWedge(benchmark::State& state)
{
    clsSpTry w;
    w.h = 6;
    w.Hw = 1.5;
    w.Jei = 12.99;
    w.Gs = 18;
    w.Gsd = 10;
    w.C = 5;
    w.Fai = 30;
    w.Kh = 0.2;
    w.Delta = 15;
    w.Morido = 4;
    w.B1 = 1;
    w.B2 = 3;
    w.Ho = 1.5;
    w.Q1 = w.Q2 = w.Q3 = 10;
    for (auto _ : state) {
        w.Calc();
        benchmark::DoNotOptimize(w.Pa());
    }
}
BENCHMARK(BM_OneTrialWedge)->Unit(benchmark::kMicrosecond);

} // namespace
