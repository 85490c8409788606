// The figures a print file places: the layout paths of its figure lines.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/cp932.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo::test {

inline constexpr std::string_view kFigureCode = "?FG;000;000;";

// The layout paths of the figure lines of a print file; an empty path (a figure that
// failed) is kept as "".
inline std::vector<std::string> FigureLines(const std::string& printFile)
{
    std::vector<std::string> layouts;
    std::istringstream lines(ReadBytes(printFile));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t at = line.find(kFigureCode);
        if (at == std::string::npos)
            continue;
        const auto path = Cp932ToUtf8(line.substr(at + kFigureCode.size()));
        layouts.push_back(path ? *path : "");
    }
    return layouts;
}

} // namespace kelpo::test
