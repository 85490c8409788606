// Fixtures of the stability and stem section tests: an example wall changed and
// calculated again, the template lines a chapter entry printed (key and line
// number in order), and the print file's pages.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/stability/calc_main.h"
#include "model/globals.h"
#include "report/print_writer.h"
#include "tests/report/chapters/entry_run.h"
#include "tests/report/report_test_support.h"

namespace kelpo::test {

// Loads a wall, lets change adjust its input, and calculates again.
inline void CalculateChanged(const std::string& wall, const std::function<void(ProgramRecord&)>& change)
{
    LoadAndCalculate(wall);
    change(Globals());
    CalcFailure failure;
    ASSERT_TRUE(CalcMain(&failure)) << failure.Step << " " << failure.Reason;
}

// The first printed line (text) that contains needle, or "".
inline std::string LineWith(const std::string& text, const std::string& needle)
{
    std::size_t at = text.find(needle);
    if (at == std::string::npos)
        return "";
    const std::size_t start = text.rfind('\n', at);
    const std::size_t end = text.find('\r', at);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       (end == std::string::npos ? text.size() : end) - (start == std::string::npos ? 0 : start + 1));
}

} // namespace kelpo::test
