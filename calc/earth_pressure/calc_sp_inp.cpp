/*
 * Turns the pressure rows typed in by the user into one diagram per condition and stores it in the
 * global record. Both drivers check their inputs before replacing a result, so a false answer
 * leaves earlier diagrams in place. Each then sets the geometry, stacks the rows as layers and
 * calls Calc last, because Calc reads all of that. A numeric failure in Calc stays in the
 * diagram's Error.
 */
#include "calc/earth_pressure/calc_sp_inp.h"

#include "calc/earth_pressure/angles.h"
#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_try_setup.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "model/rounding.h"
#include "model/object_pool.h"

#include <cmath>
#include <memory>

namespace kelpo {

namespace {

constexpr const char* kMissingDistribution = "土圧分布の入力データがありません。";
constexpr const char* kMissingShape = "躯体形状の入力データがありません。";

// The given rows stacked from the distribution's top downward.
void FillGivenLayers(clsSpInp& d, const CInpSp& sp)
{
    colSpJiban& layers = *d.Jiban();
    layers.Clear();
    // ELGL must be set before this call: with ELGL 5 and heights 2 and 3, the layers start at 5
    // and 3.
    double eu = d.ELGL;
    const long n = sp.Pa.Count();
    for (long k = 1; k <= n; ++k) {
        const auto row = sp.Pa.Item(k);
        // The zeros stand for soil values, which the Calc of this diagram does not read.
        const auto j = layers.Add(k, eu, row->h, 0, 0, 0, 0, 0, 0, 0);
        j->PaU = row->PU;
        j->PaL = row->PL;
        eu = eu - row->h;
    }
}

} // namespace

bool CalcSpInp(std::string* reason)
{
    ProgramRecord& g = Globals();
    if (!g.InpSp[1] || !g.InpSp[2])
        return SpFail(reason, kMissingDistribution);
    g.ResSpInp[1] = MakeShared<clsSpInp>();
    g.ResSpInp[2] = MakeShared<clsSpInp>();
    for (int i = 1; i <= 2; ++i) {
        const CInpSp& sp = *g.InpSp[i];
        clsSpInp& d = *g.ResSpInp[i];
        d.B = sp.Xp;
        d.ELGL = sp.h;
        d.ELCL = 0;
        d.Jei = sp.Jei;
        d.Delta = sp.Delta;
        FillGivenLayers(d, sp);
        d.Calc();
    }
    return true;
}

bool CalcTateSpInp(std::string* reason)
{
    ProgramRecord& g = Globals();
    if (!g.InpSp[1] || !g.InpSp[2])
        return SpFail(reason, kMissingDistribution);
    if (!g.InpKeijyo)
        return SpFail(reason, kMissingShape);
    const CInpKeijyo& k = *g.InpKeijyo;
    g.ResTateSpInp[1] = MakeShared<clsSpInp>();
    g.ResTateSpInp[2] = MakeShared<clsSpInp>();
    for (int i = 1; i <= 2; ++i) {
        const CInpSp& sp = *g.InpSp[i];
        clsSpInp& d = *g.ResTateSpInp[i];
        // The back face at the stem base, measured from the front of the stem.
        d.B = (sp.Xp - RoundHalfUp(k.H1 * std::tan(Rad(sp.Jei)), 3)) - k.B1;
        d.ELGL = sp.h;
        // The resultant stops at the stem base, so B above is the face position at that same
        // level: H1 0.6 and Jei 10 move it by 0.106 before B1 comes off.
        d.ELCL = k.H1;
        d.Jei = sp.Jei;
        d.Delta = sp.Delta;
        FillGivenLayers(d, sp);
        d.Calc();
    }
    return true;
}

} // namespace kelpo
