/*
 * Splits the front soil into layers twice, first without and then with the horizontal seismic
 * coefficient, and computes a passive pressure from each set. The second loop reads the layers
 * that the first left in ResKh, so their order matters. PassiveResistance only reads the stored
 * total, so CalcSpp has to run before it.
 */
#include "calc/stability/passive_resistance.h"

#include "calc/earth_pressure/kh.h"
#include "calc/earth_pressure/sp_coulomb.h"
#include "calc/stability/calc_error.h"
#include "calc/stability/inputs.h"
#include "model/globals.h"
#include "model/object_pool.h"

#include <memory>

namespace kelpo {

void CalcSpp()
{
    static const char* const step = "受働抵抗の計算";
    const CInpKeijyo& k = InputKeijyo(step);
    const CInpJyoken& j = InputJyoken(step);
    const CInpZairyo& z = InputZairyo(step);
    ProgramRecord& g = Globals();

    // With Hs 1.2 and D 0.5 the counted soil is 0.7 high; a D above Hs gives 0 instead of a
    // negative height.
    double top = k.Hs - j.D;
    if (top < 0)
        top = 0;

    g.ResKh[1] = MakeShared<CKh>();
    g.ResKh[2] = MakeShared<CKh>();
    for (int c = 1; c <= 2; ++c) {
        CKh& kh = *g.ResKh[c];
        kh.Siki(0);
        kh.RWLKh = 0;
        kh.Kh = c == 1 ? 0 : j.Kh;
        kh.RWL = c == 1 ? k.Hwf : k.Hwfe;
        kh.Q = 0;
        kh.Gw = z.Gw;
        kh.AddEL()->Clear();
        kh.Jiban()->Clear();
        kh.Jiban()->Add(1, top, top, z.Gsf, z.Gsatf, z.Gsdf);
        kh.Calc();
        if (kh.Error() != 0)
            throw StepFailure(step, "前面土の層分けができません。");
    }

    g.ResSpp[1] = MakeShared<CSpCoulomb>();
    g.ResSpp[2] = MakeShared<CSpCoulomb>();
    for (int c = 1; c <= 2; ++c) {
        CSpCoulomb& sp = *g.ResSpp[c];
        sp.Stat(2);
        sp.Beta = 0;
        sp.Jiban()->Clear();
        // The normal condition passes 0 for both coefficients whatever the layer holds; the
        // seismic one takes KhU and KhL from its own layers.
        for (const auto& L : *g.ResKh[c]->Jiban())
            sp.Jiban()->Add(L->No, L->EU, L->h, 0, L->Gs3, z.Faif, z.Cf, z.Cf, c == 1 ? 0.0 : L->KhU,
                            c == 1 ? 0.0 : L->KhL);
        sp.Q = 0;
        sp.X = 0;
        sp.ELWU = top;
        sp.ELWL = 0;
        sp.Jei = 0;
        sp.Delta = 0;
        sp.Calc();
        if (sp.Error() != 0)
            throw StepFailure(step, "前面土の受働土圧を計算できません。");
    }
}

double PassiveResistance(int condition, const char* step)
{
    const auto& sp = Globals().ResSpp[condition];
    if (!sp)
        throw StepFailure(step, "受働抵抗の計算結果がありません。");
    return sp->Ph();
}

} // namespace kelpo
