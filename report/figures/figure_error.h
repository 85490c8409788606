// The one failure of the figure toolkit: any step of a figure that cannot be done
// raises it, and the figure builder that runs the step catches it and gives up
// the whole figure (it returns an empty path, showing nothing).
#pragma once

#include <stdexcept>
#include <string>

namespace kelpo {

class FigureError : public std::runtime_error {
public:
    explicit FigureError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace kelpo
