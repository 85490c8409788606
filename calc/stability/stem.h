// Stem design at its base section: the loads on the stem above the top of the base
// slab summed into the section forces, and the concrete stress check, per condition.
#pragma once

#include "calc/stability/calc_error.h"
#include "calc/stability/load_items.h"
#include "calc/stability/stress.h"
#include "model/object_pool.h"

#include <memory>
#include <string>

namespace kelpo {

class CTate {
public:
    long Error = 0;
    long Stat = 1; // 1 normal, 2 seismic
    std::string Title;
    std::string TitleShort;
    double B = 0; // width of the stem base section (m)
    colAnteiKajyu Kajyu;
    double Vo = 0; // axial force (kN/m)
    double Ho = 0; // shear force (kN/m)
    double Mx = 0;
    double My = 0;
    double X = 0;  // resultant from the stem front (m)
    double E = 0;  // eccentricity B / 2 - X (m)
    double Mo = 0; // design moment Vo * E (kN*m/m)

    // The stress check of the base section; made on first use.
    const std::shared_ptr<CStress>& Stress()
    {
        if (!stress_)
            stress_ = MakeShared<CStress>();
        return stress_;
    }
    const std::shared_ptr<CStress>& StressIfMade() const { return stress_; }

    // Sums the items and checks the section; a zero axial force leaves Error set and
    // X, E, Mo and the section check as they were.
    void Calc();

private:
    std::shared_ptr<CStress> stress_;
};

// The whole stem design: weight, earth pressure (by the method rule), water pressure,
// and the stem cases. False when a step failed (the stem earth pressure included);
// failure (when given) then receives the step and the reason.
bool CalcMainTate(CalcFailure* failure = nullptr);

// Steps of the stem design; they throw StepFailure.
void CalcTateWc();
void CalcTateRWp();
void CalcTateCase(const std::string& title, long condition);

} // namespace kelpo
