// The explicit check every chapter collector makes before it reads a result
// object: a missing object (an empty reference) ends the chapter entry with a
// ReportFailure instead of being dereferenced.
#pragma once

#include <memory>
#include <string>

#include "report/report_failure.h"

namespace kelpo {

// The object `ref` refers to; ReportFailure naming `what` when there is none.
template <class T>
const T& RequiredResult(const std::shared_ptr<T>& ref, const std::string& what)
{
    if (!ref)
        throw ReportFailure("missing result object: " + what);
    return *ref;
}

} // namespace kelpo
