// The stress check of a concrete section as the result chapters print it: the two
// edge stresses and the shear stress with their allowable values and the verdict
// marks of their checks.
#pragma once

#include "calc/stability/stress.h"
#include "report/print_writer.h"

namespace kelpo {

struct StressRow {
    double Sc = 0;   // N/A + M/Z
    double Sct = 0;  // N/A − M/Z, tension negative
    double Tc = 0;   // S/A
    double Sca = 0;  // allowable compressive stress
    double Scat = 0; // allowable tensile stress
    double Tca = 0;  // allowable shear stress
    Verdict ScMark;
    Verdict SctMark;
    Verdict TcMark;
};

inline StressRow CopyStressRow(const CStress& s)
{
    return {s.Sc,
            s.Sct,
            s.Tc,
            s.Sca,
            s.Scat,
            s.Tca,
            UpperLimitVerdict(s.HanteiSc),
            UpperLimitVerdict(s.HanteiSct),
            UpperLimitVerdict(s.HanteiTc)};
}

} // namespace kelpo
