#include "calc/stability/antei.h"

#include "calc/stability/calc_error.h"

#include <algorithm>
#include <cmath>

namespace kelpo {

double clsAntei::MiddleThird() const { return Rnd(B / 6, 3); }

bool clsAntei::ResultantOnBase() const
{
    if (!(0.5 * B > std::fabs(E)))
        return false;
    if (std::fabs(E) < MiddleThird())
        return true; // a trapezoid over the whole base
    return 3 * (E > 0 ? X1 : X2) >= kLeastContactWidth;
}

void clsAntei::CalcAntei()
{
    Error = 0;
    V = h = Mx = My = 0;
    try {
        for (const auto& item : Kajyu) {
            V += item->V;
            h += item->h;
            Mx += item->Mx;
            My += item->My;
        }
        if (V < kLeastVerticalSum) {
            Error = ErrUpwardResultant;
            return;
        }
        X1 = Rnd(Div(Mx - My, V), 3);
        X2 = Rnd(B - X1, 3);
        E = Rnd(0.5 * B - X1, 3);
        const double b6 = MiddleThird();

        Keijyo = 0;
        double r1 = 0, r2 = 0, bx = B;
        const bool onBase = ResultantOnBase();
        if (std::fabs(E) < b6) {
            r1 = Div(V, B) * (Div(6 * E, B) + 1);
            r2 = Div(V, B) * (1 - Div(6 * E, B));
        } else if (E > 0) {
            if (onBase) {
                Keijyo = 1;
                r1 = Div(2.0 / 3 * V, 0.5 * B - E);
                bx = 3 * X1;
            }
        } else if (onBase) {
            Keijyo = 2;
            r2 = Div(2.0 / 3 * V, 0.5 * B - std::fabs(E));
            bx = 3 * X2;
        }
        // On the middle-third line the rounded position can make the triangle a
        // millimetre wider than the base: the contact never exceeds the base.
        p1 = Rnd(r1, 2);
        p2 = Rnd(r2, 2);
        Bx = Rnd(std::min(bx, B), 3);

        if (onBase) {
            HanteiP1 = p1 <= Pa;
            YudoP1 = p1 >= 0.01 ? Rnd(Div(Pa, p1), 2) : 99.99;
            HanteiP2 = p2 <= Pa;
            YudoP2 = p2 >= 0.01 ? Rnd(Div(Pa, p2), 2) : 99.99;
        } else {
            // No ground reaction can hold the wall: the bearing checks fail.
            HanteiP1 = HanteiP2 = false;
            YudoP1 = YudoP2 = 0;
        }

        Fk = Rnd(std::fabs(h) >= kSlidingForce ? Div(C * Bx + V * Myu + 0.5 * Pp, std::fabs(h)) : 99.99, 2);
        HanteiFk = Fk >= Fak;
        YudoFk = Rnd(Div(Fk, Fak), 2);

        if (onBase) {
            Ft = Rnd(E >= 0.001 ? Div(Ea, E) : 99.99, 2);
            HanteiFt = Ft >= Fat;
            YudoFt = Rnd(Div(Ft, Fat), 2);
        } else {
            // The wall tips over that edge whichever side it lies on.
            Ft = 0;
            HanteiFt = false;
            YudoFt = 0;
        }

        const double u = Rnd(B - 2 * std::fabs(E), 3);
        qu = u >= 0.001 ? Rnd(Div(V, u), 2) : 0;
    } catch (const ClassFault& f) {
        Error = f.code;
    }
}

} // namespace kelpo
