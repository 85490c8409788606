// Fixtures of the earth-pressure, passive-resistance and toe-slab chapter tests:
// an example wall with some input changed and calculated again, an entry run into
// a fresh print file while its printed lines are recorded, and the template lines
// of one section in the order they were printed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/stability/calc_main.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"
#include "tests/report/chapters/entry_run.h"
#include "tests/report/report_test_support.h"

namespace kelpo::test {

// Loads an example wall, lets change alter its input, and calculates it.
inline void LoadChangeCalculate(const std::string& wall, const std::function<void(ProgramRecord&)>& change)
{
    ResetGlobals();
    ResetInputData();
    long err = 0;
    ASSERT_TRUE(LoadInputFile(ExamplePath(wall), err)) << wall << " error " << err;
    change(Globals());
    CalcFailure failure;
    ASSERT_TRUE(CalcMain(&failure)) << wall << ": " << failure.Step << " " << failure.Reason;
    Globals().FormatFilePath = BuiltFormatFile();
}

} // namespace kelpo::test
