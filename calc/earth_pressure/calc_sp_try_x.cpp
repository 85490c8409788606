/*
 * RunSteps walks one wedge downward and collects a row per depth, and BuildStepped turns those
 * rows into layers of constant pressure. The same wedge object serves every step of a condition,
 * so after the walk it holds the deepest step, from which the diagram takes its friction angle
 * and, for the stem, its bottom level. Diagrams are replaced after both walks succeed; a failed
 * walk leaves new wedges and rows beside the earlier diagrams.
 */
#include "calc/earth_pressure/calc_sp_try_x.h"

#include "calc/earth_pressure/angles.h"
#include "calc/earth_pressure/sp_diagram.h"
#include "calc/earth_pressure/sp_try_phi.h"
#include "calc/earth_pressure/sp_try_setup.h"
#include "model/globals.h"
#include "model/rounding.h"
#include "model/object_pool.h"

#include <cmath>
#include <memory>
#include <string>

namespace kelpo {

namespace {

constexpr int kSteps = 10;

std::string StepReason(int condition, int step, const char* what)
{
    return std::string(condition == 1 ? "常時" : "地震時") + "、深さ " + std::to_string(step) +
           " 段目の試行くさび：" + what;
}

// References into the global record, so assigning an element stores the result directly.
struct Arrays {
    Array1<Ref<clsSpTry>, 2>& wedges;
    Array1<Ref<colSpTryPhi>, 2>& rows;
    Array1<Ref<clsSpInp>, 2>& diagrams;
};

// The ten steps of one condition; the wedge is filled, the row list empty.
bool RunSteps(clsSpTry& w, colSpTryPhi& rows, int condition, std::string* reason)
{
    rows.Clear();
    const double top = w.h;
    // Taken before the loop, because each step overwrites YP.
    const double height = top - w.YP;
    double prevY = top;
    double prevPah = 0;
    // Row 1 is the ground surface with no thrust; BuildStepped therefore starts at row 2.
    rows.Add(top, 0, 0, 0, 0, 0, 0, 0, 0);
    for (int k = 1; k <= kSteps; ++k) {
        // Each level is measured from the top, so rounding does not add up. A height of 3.333
        // above level 0 gives levels 3.000, 2.666 and 2.333, hence slices of 0.333, 0.334 and
        // 0.333.
        const double yk = RoundHalfUp(w.h - (height / kSteps) * k, 3);
        const double slice = prevY - yk;
        w.YP = yk;
        w.Calc();
        const auto row = GoverningRow(w);
        if (!row)
            return SpFail(reason, StepReason(condition, k, WedgeFailure(w).c_str()));
        const double pah = RoundHalfUp(row->Pa * std::cos(Rad(row->Delta) + Rad(w.Jei)), 2);
        const double deltaPah = pah - prevPah;
        // A very small height can round two levels to the same value; this must be caught before
        // the division.
        if (slice == 0)
            return SpFail(reason, StepReason(condition, k, "分割高さが 0 です。"));
        // A thrust growing from 3.00 to 8.50 over a slice of 0.5 gives 5.50 / 0.5 = 11.00.
        const double phi = RoundHalfUp(deltaPah / slice, 2);
        if (!std::isfinite(yk) || !std::isfinite(pah) || !std::isfinite(phi))
            return SpFail(reason, StepReason(condition, k, "土圧が数値になりません。"));
        rows.Add(yk, slice, row->Omega, row->W, row->CL, row->Pa, pah, deltaPah, phi);
        prevY = yk;
        prevPah = pah;
    }
    return true;
}

// The stepped diagram of one condition from its rows.
void BuildStepped(clsSpInp& d, const clsSpTry& w, const colSpTryPhi& rows, double elcl)
{
    d.B = w.Xp;
    d.ELGL = w.h;
    d.Jei = w.Jei;
    d.ELCL = elcl;
    // Relies on RunSteps having succeeded: its last step proved that this wedge has a governing
    // row.
    d.Delta = GoverningRow(w)->Delta;
    colSpJiban& layers = *d.Jiban();
    layers.Clear();
    double top = d.ELGL;
    for (long r = 2; r <= rows.Count(); ++r) {
        const auto row = rows.Item(r);
        const auto j = layers.Add(r, top, row->h, 0, 0, 0, 0, 0, 0, 0);
        // Equal values at top and bottom make the layer a rectangle, whose area gives back the
        // slice's thrust growth apart from rounding.
        j->PaU = row->phi;
        j->PaL = row->phi;
        top = top - row->h;
    }
    d.Calc();
}

bool RunSpTryX(bool stem, Arrays a, std::string* reason)
{
    SpTryWorking v;
    if (!PrepareSpTry(v, reason))
        return false;
    const double xp = stem ? v.XpStem : v.XpWall;
    const double yp = stem ? v.H1 : 0.0;

    for (int i = 1; i <= 2; ++i) {
        a.wedges[i] = MakeShared<clsSpTry>();
        a.rows[i] = MakeShared<colSpTryPhi>();
    }
    for (int i = 1; i <= 2; ++i) {
        FillSpTry(*a.wedges[i], v, i, xp, yp);
        if (!RunSteps(*a.wedges[i], *a.rows[i], i, reason))
            return false;
    }

    for (int i = 1; i <= 2; ++i)
        a.diagrams[i] = MakeShared<clsSpInp>();
    for (int i = 1; i <= 2; ++i) {
        const clsSpTry& w = *a.wedges[i];
        // YP is now the level of the tenth step, which is the stem base rounded to 3 decimals.
        BuildStepped(*a.diagrams[i], w, *a.rows[i], stem ? w.YP : 0.0);
    }
    return true;
}

} // namespace

bool CalcSpTryX(std::string* reason)
{
    ProgramRecord& g = Globals();
    return RunSpTryX(false, Arrays{g.ResSpTry, g.ResSpTryPhi, g.ResSpTryX}, reason);
}

bool CalcTateSpTryX(std::string* reason)
{
    ProgramRecord& g = Globals();
    return RunSpTryX(true, Arrays{g.ResTateSpTry, g.ResTateSpTryPhi, g.ResTateSpTryX}, reason);
}

} // namespace kelpo
