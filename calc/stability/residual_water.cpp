/*
 * Reduces two water levels to a rounded head difference and pressure, lays them out as a diagram
 * and integrates it, for the whole wall in both conditions.
 */
#include "calc/stability/residual_water.h"

#include "calc/stability/calc_error.h"
#include "calc/stability/inputs.h"
#include "model/globals.h"
#include "model/object_pool.h"

#include <cmath>

namespace kelpo {

void clsRWp::Calc()
{
    Error = 0;
    try {
        DH = Rnd(ELRWL - ELLWL, 2);
        Pw = Rnd(std::fabs(DH) * Gw, 2);
        Pressure.Qdi()->Clear();
        // Levels 3.00 and 1.00 with Gw 10 give DH 2.00 and Pw 20.00: a triangle from 0 to 20
        // between the levels, then a constant 20 below, bounded by WL. A front level at or above
        // the back one takes the zero diagram instead.
        if (DH >= 0.001) {
            Pressure.Qdi()->Add(ELRWL, DH, 0, Pw);
            Pressure.Qdi()->Add(ELLWL, 999, Pw, Pw);
        } else {
            Pressure.Qdi()->Add(ELGL, ELDL, 0, 0);
        }
        Pressure.WU = ELGL;
        Pressure.WL = ELDL;
        Pressure.Calc();
    } catch (const ClassFault& f) {
        Error = f.code;
    }
}

void CalcRWp()
{
    static const char* const step = "残留水圧の計算";
    const CInpKeijyo& k = InputKeijyo(step);
    const CInpZairyo& z = InputZairyo(step);
    Globals().ResRWp[1] = MakeShared<clsRWp>();
    Globals().ResRWp[2] = MakeShared<clsRWp>();
    for (int i = 1; i <= 2; ++i) {
        clsRWp& w = *Globals().ResRWp[i];
        w.ELLWL = i == 1 ? k.Hwf : k.Hwfe;
        w.ELRWL = i == 1 ? k.Hwb : k.Hwbe;
        w.Gw = z.Gw;
        w.ELGL = k.H1 + k.H2;
        w.ELDL = 0;
        w.Calc();
        if (w.Error != 0 || w.Pressure.Error() != 0)
            throw StepFailure(step, "水位から残留水圧を計算できません。");
    }
}

} // namespace kelpo
