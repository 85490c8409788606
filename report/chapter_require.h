// Access to the input objects and result objects a chapter reads: a missing object
// is a failure of the chapter, never a null dereference.
#pragma once

#include <memory>
#include <string>

#include "report/report_failure.h"

namespace kelpo {

// The object held by ref; ReportFailure naming `what` when there is none.
template <class T>
T& Required(const std::shared_ptr<T>& ref, const std::string& what)
{
    if (!ref)
        throw ReportFailure("missing " + what);
    return *ref;
}

} // namespace kelpo
