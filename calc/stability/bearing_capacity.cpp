/*
 * Works out the allowable bearing capacity from the ground's friction angle and the base
 * dimensions. CalcQa reads the input groups, has CNcNrNq look up three factors by angle, hands
 * them to a CQa with the soil values and calculates it. Both classes only record a failure in
 * Error; CalcQa turns it into a StepFailure at the end.
 */
#include "calc/stability/bearing_capacity.h"

#include "calc/stability/calc_error.h"
#include "calc/stability/inputs.h"
#include "model/globals.h"
#include "model/input_groups.h"
#include "model/rounding.h"
#include "model/object_pool.h"

#include <cmath>
#include <memory>

namespace kelpo {

namespace {

// Angles must rise strictly: Lookup searches them from the top and divides by the gap between
// neighbours. The length passed to Lookup must match both arrays.
constexpr double kPhiNcNq[10] = {0, 5, 10, 15, 20, 25, 28, 32, 36, 40};
constexpr double kNc[10] = {5.3, 5.3, 5.3, 6.5, 7.9, 9.9, 11.4, 20.9, 42.2, 95.7};
constexpr double kNq[10] = {3.0, 3.4, 3.9, 4.7, 5.9, 7.6, 9.1, 16.1, 33.6, 83.2};
constexpr double kPhiNr[8] = {13.2, 15, 20, 25, 28, 32, 36, 40};
constexpr double kNr[8] = {0, 1.2, 2.0, 3.3, 4.4, 10.6, 30.5, 114.0};

} // namespace

double CNcNrNq::GetLog10(double x)
{
    // The first Nr entry is 0, which has no logarithm, so 0 is returned for it.
    return x > 0.01 ? std::log(x) / std::log(10.0) : 0;
}

double CNcNrNq::GetPow10(double x)
{
    return std::exp(x * std::log(10.0));
}

double CNcNrNq::Lookup(const double* phi, const double* factor, int n, double x)
{
    // Outside the table the end factors apply; nothing is extrapolated.
    if (!(x >= phi[0] && std::fabs(x - phi[0]) >= 0.001))
        return factor[0];
    if (!(x <= phi[n - 1] && std::fabs(x - phi[n - 1]) >= 0.001))
        return factor[n - 1];
    int k = 0;
    for (int i = n - 2; i >= 0; --i) {
        if (x > phi[i] || std::fabs(x - phi[i]) < 0.001) {
            k = i;
            break;
        }
    }
    // Nq at 22 degrees lies between 5.9 (20) and 7.6 (25): two fifths of the way in logarithms
    // gives 6.53, rounded to 6.5.
    const double lgK = GetLog10(factor[k]);
    const double s = (GetLog10(factor[k + 1]) - lgK) / (phi[k + 1] - phi[k]);
    return RoundHalfUp(GetPow10(lgK + (x - phi[k]) * s), 1);
}

double CNcNrNq::GetNc(double x) { return Lookup(kPhiNcNq, kNc, 10, x); }
double CNcNrNq::GetNr(double x) { return Lookup(kPhiNr, kNr, 8, x); }
double CNcNrNq::GetNq(double x) { return Lookup(kPhiNcNq, kNq, 10, x); }

void CNcNrNq::Calc()
{
    Error = 0;
    if (!std::isfinite(Fai)) {
        Error = ErrOverflow;
        return;
    }
    Nc = GetNc(Fai);
    Nr = GetNr(Fai);
    Nq = GetNq(Fai);
}

void CQa::Calc()
{
    Error = 0;
    Alpha = 1.0;
    Beta = 0.5;
    // The seismic value doubles the outer fraction but halves the embedment term, so that term
    // contributes the same to both.
    const double qa = RoundHalfUp((1.0 / 3) * (Alpha * C * Nc + Beta * G1 * B * Nr + G2 * Df * Nq), 0);
    const double qae =
        RoundHalfUp((2.0 / 3) * (Alpha * C * Nc + Beta * G1 * B * Nr + 0.5 * G2 * Df * Nq), 0);
    if (std::isnan(qa) || std::isnan(qae)) {
        Error = ErrOverflow;
        return;
    }
    Qa = qa;
    Qae = qae;
}

void CalcQa()
{
    static const char* const step = "許容支持力度の計算";
    const CInpQa& qa = InputQa(step);
    // With Siji 1 the load cases take Qa and Qae straight from the input group.
    if (qa.Siji == 1)
        return;
    const CInpKeijyo& k = InputKeijyo(step);

    CNcNrNq factors;
    factors.Fai = qa.Fai;
    factors.Calc();

    auto res = MakeShared<CQa>();
    Globals().ResQa = res;
    res->B = ((k.B1 + k.B2) + k.B3) + k.B4;
    res->C = qa.C;
    res->G1 = qa.G1;
    res->G2 = qa.G2;
    res->Df = qa.Df;
    res->Nc = factors.Nc;
    res->Nr = factors.Nr;
    res->Nq = factors.Nq;
    res->Calc();
    if (factors.Error != 0 || res->Error != 0)
        throw StepFailure(step, "支持力係数または許容支持力度が数値になりません。");
}

} // namespace kelpo
