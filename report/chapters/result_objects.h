// Access of the result chapters to the input objects and the result store: a
// missing object is a failure of the chapter entry, never a null dereference.
#pragma once

#include <memory>
#include <string>

#include "model/globals.h"
#include "report/report_failure.h"

namespace kelpo {

// The object itself; ReportFailure naming `what` when the reference is empty.
template <class T>
T& Required(const std::shared_ptr<T>& ref, const std::string& what)
{
    if (!ref)
        throw ReportFailure(what + " がありません。");
    return *ref;
}

// The seismic condition is designed (and so collected and printed) only when the
// design coefficient exceeds this.
inline constexpr double kSeismicThreshold = 0.001;

inline bool SeismicDesigned(double kh) { return kh > kSeismicThreshold; }

inline const CInpJyoken& JyokenInput() { return Required(Globals().InpJyoken, "設計条件の入力"); }
inline const CInpKeijyo& KeijyoInput() { return Required(Globals().InpKeijyo, "形状の入力"); }

} // namespace kelpo
