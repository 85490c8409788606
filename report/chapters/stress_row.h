// The stress check of a concrete section as the result chapters and the summary print
// it. The verdicts of CStress take the more compressed edge against σca and the more
// stretched edge against σcat, whatever the sign of the moment, and the shear stress
// by its magnitude; the report prints the stresses of both edges and compares
// exactly what the verdicts compare.
#pragma once

#include <cmath>

#include "calc/stability/stress.h"
#include "report/print_writer.h"

namespace kelpo {

struct StressRow {
    double Plus = 0;  // N/A + M/Z: the edge that a positive moment compresses
    double Minus = 0; // N/A − M/Z: the other edge
    double Tc = 0;    // S/A, signed
    double Sca = 0;   // allowable compressive stress
    double Scat = 0;  // allowable tensile stress
    double Tca = 0;   // allowable shear stress
    Verdict ScMark;
    Verdict SctMark;
    Verdict TcMark;

    // σc is the larger edge stress, σct the smaller one (tension negative); on a tie
    // the plus edge is σc's.
    bool PlusIsCompressed() const { return Plus >= Minus; }
    double Sc() const { return PlusIsCompressed() ? Plus : Minus; }
    double Sct() const { return PlusIsCompressed() ? Minus : Plus; }
    // Neither edge is in compression, or neither in tension: that check compares nothing.
    bool NoCompression() const { return Sc() < 0; }
    bool NoTension() const { return Sct() >= 0; }
};

inline StressRow CopyStressRow(const CStress& s)
{
    StressRow r;
    r.Plus = s.Sc;
    r.Minus = s.Sct;
    r.Tc = s.Tc;
    r.Sca = s.Sca;
    r.Scat = s.Scat;
    r.Tca = s.Tca;
    r.ScMark = UpperLimitVerdict(s.HanteiSc, r.Sc(), s.Sca);
    r.SctMark = UpperLimitVerdict(s.HanteiSct, -r.Sct(), s.Scat);
    r.TcMark = UpperLimitVerdict(s.HanteiTc, std::fabs(s.Tc), s.Tca);
    return r;
}

} // namespace kelpo
