// A piecewise-linear distributed load clipped to a range and integrated: resultant,
// moment about the bottom of the range, arm and elevation of the resultant.
#pragma once

#include "model/calc_fault.h"
#include "model/pressure_items.h"

#include <memory>

namespace kelpo {

class clsPressure {
public:
    // Failure codes kept in Error.
    static constexpr long ErrorOverflow = calc_fault::kOverflow;      // a value that is not a finite number
    static constexpr long ErrorListOperation = 5;  // a list operation that was refused

    clsPressure();

    // 0 after a successful Calc, otherwise the code of the failure.
    long Error() const { return error_; }

    // Input segments, added from the top down without overlaps (gaps allowed).
    const std::shared_ptr<colPressureLoad>& Qdi() const { return qdi_; }

    double WU = 0; // top of the range
    double WL = 0; // bottom of the range

    // Clipped segments, from the top down.
    const std::shared_ptr<colPressureLoad>& Qdo() const { return qdo_; }
    // Pieces, in the order of Qdo.
    const std::shared_ptr<colPressureDetail>& Detail() const { return detail_; }

    double p() const { return p_; }     // resultant: sum of the pieces' Pi
    double M() const { return m_; }     // moment about WL: sum of the pieces' Mi
    double y() const { return y_; }     // arm of the resultant above WL
    double ELY() const { return ely_; } // elevation of the resultant

    // Rebuilds Qdo and Detail and recomputes the totals. Never fails to the caller: a
    // failure is kept in Error, what was written before it stays, and totals not yet
    // recomputed keep their previous values.
    void Calc();

private:
    void ClipLoads();
    static long GetSectionType(double dblPU, double dblPL);
    void AddPieces();
    void SumPieces();

    long error_ = 0;
    std::shared_ptr<colPressureLoad> qdi_;
    std::shared_ptr<colPressureLoad> qdo_;
    std::shared_ptr<colPressureDetail> detail_;
    double p_ = 0;
    double m_ = 0;
    double y_ = 0;
    double ely_ = 0;
};

} // namespace kelpo
