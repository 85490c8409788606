/*
 * Runs the trial wedge for both conditions and turns each result into a pressure diagram in the
 * global record. The two entry points share one routine and differ in the wedge point, the bottom
 * level of the diagram and the slots they fill. Both wedges are calculated before a diagram is
 * built, so they remain stored when building one fails.
 */
#include "calc/earth_pressure/calc_sp_try.h"

#include "calc/earth_pressure/sp_try_setup.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "model/object_pool.h"

#include <memory>

namespace kelpo {

namespace {

const char* ConditionName(int i) { return i == 1 ? "常時" : "地震時"; }

// The wedge point of one of the two drivers.
struct WedgePoint {
    bool stem;
};

bool RunSpTry(WedgePoint point, Array1<Ref<clsSpTry>, 2>& wedges, Array1<Ref<clsSpAnt>, 2>& diagrams,
              std::string* reason)
{
    SpTryWorking v;
    if (!PrepareSpTry(v, reason))
        return false;

    const double xp = point.stem ? v.XpStem : v.XpWall;
    const double yp = point.stem ? v.H1 : 0.0;
    // The arrays refer to the global record, so the former wedges are gone from here on, even if a
    // later step fails.
    wedges[1] = MakeShared<clsSpTry>();
    wedges[2] = MakeShared<clsSpTry>();
    for (int i = 1; i <= 2; ++i) {
        FillSpTry(*wedges[i], v, i, xp, yp);
        wedges[i]->Calc();
    }

    const CInpZairyo& zairyo = *Globals().InpZairyo;
    diagrams[1] = MakeShared<clsSpAnt>();
    diagrams[2] = MakeShared<clsSpAnt>();
    for (int i = 1; i <= 2; ++i) {
        const clsSpTry& w = *wedges[i];
        // The diagram ends at the level of its wedge point.
        const double elcl = point.stem ? w.YP : 0.0;
        // A wedge that failed has no earth pressure to give: never pass it on as 0.
        if (!BuildSpAnt(*diagrams[i], w, zairyo, elcl))
            return SpFail(reason, std::string(ConditionName(i)) + "の試行くさび：" + WedgeFailure(w));
    }
    return true;
}

} // namespace

bool CalcSpTry(std::string* reason)
{
    ProgramRecord& g = Globals();
    return RunSpTry(WedgePoint{false}, g.ResSpTry, g.ResSpAnt, reason);
}

bool CalcTateSpTry(std::string* reason)
{
    ProgramRecord& g = Globals();
    return RunSpTry(WedgePoint{true}, g.ResTateSpTry, g.ResTateSpAnt, reason);
}

} // namespace kelpo
