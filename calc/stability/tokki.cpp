#include "calc/stability/tokki.h"

#include "calc/stability/antei.h"
#include "calc/stability/calc_error.h"
#include "calc/stability/inputs.h"
#include "model/globals.h"
#include "model/object_pool.h"

#include <algorithm>
#include <cmath>

namespace kelpo {

void CTokki::Calc()
{
    Error = 0;
    try {
        // Reaction resultants on plane 1 (toe to key) and plane 2 (key to the end of
        // the contact).
        double r1 = 0, r2 = 0;
        if (Q1 > 0.001 && Q2 > 0.001) {
            // A key beyond the contact leaves plane 2 without length.
            L1 = std::min(X, Bd);
            L2 = Bd - L1;
            Q3 = Rnd(Q1 + Div(Q2 - Q1, Bd) * L1, 2);
            r1 = (Q1 + Q3) * 0.5 * L1;
            r2 = (Q2 + Q3) * 0.5 * L2;
        } else if (Q2 >= 0.001) {
            // A reaction at the heel side, from 0 at Bt - Bd up to Q2 at the heel. As
            // for a reaction from the toe, each plane counts only where the base bears:
            // plane 1 from the start of the contact to the key, plane 2 from the key to
            // the heel. Q1 is 0, so the two planes carry the reaction's two parts.
            if (!(Bt > 0.001) || !(Bd > 0.001) || Bd > Bt + 0.001)
                throw ClassFault{ErrCannotJudge};
            const double start = Bt - Bd;
            L1 = std::clamp(X - start, 0.0, Bd);
            L2 = Bd - L1;
            Q3 = Rnd(Q1 + Div(Q2 - Q1, Bd) * L1, 2);
            r1 = (Q1 + Q3) * 0.5 * L1;
            r2 = (Q2 + Q3) * 0.5 * L2;
        } else if (Bd > X) {
            L1 = X;
            L2 = Bd - L1;
            Q3 = Rnd(Q1 + Div(Q2 - Q1, Bd) * L1, 2);
            r1 = (Q1 + Q3) * 0.5 * L1;
            r2 = (Q2 + Q3) * 0.5 * L2;
        } else {
            L1 = Bd;
            L2 = 0;
            Q3 = 0;
            r1 = (Q1 + Q3) * 0.5 * L1;
            r2 = 0;
        }
        R1 = r1;
        R2 = r2;
        const double phi = Fai * 3.141592654 / 180;
        Hk = Rnd(r1 * std::tan(phi) + r2 * Myu + L1 * C, 2);
        Fk = ho_ > kSlidingForceOnKey ? Rnd(Div(Hk, ho_), 2) : 99.99;
        HanteiFk = std::fabs(Fk - Fka) < 0.001 || Fk > Fka;
        YudoFk = Rnd(Div(Fk, Fka), 2);
        const double ht = r1 * (std::tan(phi) - Myu) + Myu * r2 + L1 * C;
        // Without any resistance (no reaction on either plane, no cohesion) the key
        // takes no force.
        const bool noResistance = Fk == 0 && ht == 0;
        Ht = ho_ > 0.001 && !noResistance ? Rnd(Div(ht, Fk), 2) : 0;
        Mt = Rnd(Ht * h / 2, 2);
        CStress& s = *Stress();
        s.N = 0;
        s.M = Mt;
        s.S = Ht;
        s.h = B * 1000;
        s.B = 1000;
        s.Calc();
    } catch (const ClassFault& f) {
        Error = f.code;
    }
}

void CalcTokki()
{
    static const char* const step = "突起の照査";
    const CInpTokki& t = InputTokki(step);
    if (t.IsTokki == 0)
        return;
    const CInpZairyo& z = InputZairyo(step);
    ProgramRecord& g = Globals();
    for (long k = 1; k <= g.AnteiCount; ++k) {
        const auto& a = g.ResAntei[static_cast<int>(k)];
        if (!a)
            throw StepFailure(step, "安定計算の結果がありません。");
        auto tk = MakeShared<CTokki>();
        g.ResTokki[static_cast<int>(k)] = tk;
        tk->SetHo(a->h);
        tk->X = t.X;
        tk->B = t.B;
        tk->h = t.h;
        tk->Fai = t.Fai;
        tk->C = t.C;
        tk->Myu = t.Myu;
        tk->Q1 = a->p1;
        tk->Q2 = a->p2;
        tk->Bd = a->Bx;
        tk->Fka = a->Fak;
        tk->Bt = a->B;
        CStress& s = *tk->Stress();
        if (a->Stat == 1) {
            s.Sca = z.Sca;
            s.Scat = z.Scat;
            s.Tca = z.Tca;
        } else {
            s.Sca = z.Scae;
            s.Scat = z.Scate;
            s.Tca = z.Tcae;
        }
        tk->Calc();
        if (tk->Error != 0 || s.Error != 0)
            throw StepFailure(step, "「" + a->Title + "」の突起の照査ができません（" +
                                        (tk->Error == CTokki::ErrCannotJudge
                                             ? std::string("地盤反力の位置を定められません")
                                             : std::string("突起の寸法または抵抗力が 0 です")) +
                                        "）。");
    }
}

} // namespace kelpo
