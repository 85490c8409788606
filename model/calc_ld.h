// Superposition of load layers laid along one line from a common left end: the layers
// are brought to the same length, cut at every boundary any of them has, and summed
// segment by segment.
#pragma once

#include "model/calc_fault.h"
#include "model/calc_ld_items.h"

#include <memory>

namespace kelpo {

class clsCalcLd {
public:
    // Failure codes kept in Error.
    static constexpr long ErrorOverflow = calc_fault::kOverflow;      // a value that is not a finite number
    static constexpr long ErrorListOperation = 5;  // a list operation that was refused
    static constexpr long ErrorMissingItem = calc_fault::kMissing;  // no first layer, or a layer short of segments

    clsCalcLd();

    // 0 after a successful Calc, otherwise the code of the failure.
    long Error() const { return error_; }
    // The input layers; after Calc they hold the extended and cut segments.
    const std::shared_ptr<ccolCalcLdQ>& Qi() const { return qi_; }
    // The summed layer; its Key stays empty. Its widths come from the first layer.
    const std::shared_ptr<colCalcLdQ>& Qd() const { return qd_; }

    // Extends and cuts the layers of Qi and fills Qd. Run once per object: neither Qd
    // nor the breakpoints are cleared. Never fails to the caller: a failure is kept in
    // Error and what was written before it stays.
    void Calc();

private:
    void AddDivX(double x);
    void SplitAtX(double X, long layerIndex);

    long error_ = 0;
    std::shared_ptr<ccolCalcLdQ> qi_;
    std::shared_ptr<colCalcLdQ> qd_;
    std::shared_ptr<colCalcLdDivX> divX_;
};

} // namespace kelpo
