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
#include "tests/report/chapters/sp_line_check.h"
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

// One entry run: its answer, the print file's text and the lines it printed.
struct EntryRun {
    bool Answer = false;
    std::string Text;
    std::vector<PrintedLineUse> Lines;

    // The line numbers printed from section key, in order.
    std::vector<long> LinesOf(const std::string& key) const
    {
        std::vector<long> out;
        for (const PrintedLineUse& use : Lines)
            if (use.Key == key)
                out.push_back(use.Line);
        return out;
    }
    // How many times line of section key was printed.
    long Count(const std::string& key, long line) const
    {
        long n = 0;
        for (const PrintedLineUse& use : Lines)
            n += use.Key == key && use.Line == line ? 1 : 0;
        return n;
    }
    long FormFeeds() const
    {
        long n = 0;
        for (char c : Text)
            n += c == '\x0C' ? 1 : 0;
        return n;
    }
};

inline EntryRun RunRecorded(const std::function<bool()>& entry)
{
    ReportRun run;
    PrintedLineCheck check;
    EntryRun r;
    r.Text = RunEntry(entry, r.Answer);
    check.Verify();
    r.Lines = check.Uses();
    return r;
}

} // namespace kelpo::test
