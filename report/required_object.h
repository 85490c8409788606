// Access of the report writers to the input objects and the result store: a
// missing object is a failure of the chapter entry, never a null dereference.
#pragma once

#include <memory>
#include <string>

#include "report/report_failure.h"

namespace kelpo {

// The object ref refers to; ReportFailure naming `what` when there is none.
template <class T>
T& Required(const std::shared_ptr<T>& ref, const std::string& what)
{
    if (!ref)
        throw ReportFailure("ﾃﾞｰﾀ " + what + " がありません。");
    return *ref;
}

} // namespace kelpo
