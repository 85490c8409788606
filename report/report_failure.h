// The one failure of the report writers. Writer procedures and section writers
// throw it; every chapter entry catches it (RunChapterEntry) and answers false,
// so it never leaves the report module.
#pragma once

#include <stdexcept>
#include <string>

namespace kelpo {

class ReportFailure : public std::runtime_error {
public:
    explicit ReportFailure(const std::string& what) : std::runtime_error(what) {}
};

} // namespace kelpo
