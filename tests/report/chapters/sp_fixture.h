// Fixtures of the earth-pressure, passive-resistance and toe-slab chapter tests:
// an example wall with some input changed and calculated again, an entry run into
// a fresh print file while its printed lines are recorded, and the template lines
// of one section in the order they were printed.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// The golden numbering settings in a file of this test process alone: test
// programs run in parallel, and one rewriting a shared settings file while another
// reads it would cost the other its numbering.
inline std::string ProcessNumberingIni()
{
    struct File {
        std::string Path = (std::filesystem::temp_directory_path() /
                            ("kelpo_earth_numbering_" + std::to_string(::getpid()) + ".ini"))
                               .string();
        File()
        {
            std::ofstream out(Path, std::ios::binary | std::ios::trunc);
            out << "[Chapter]\r\nMethod=3\r\nStyle1=1\r\nStyle2=1\r\nStyle3=2\r\nStyle4=4\r\n"
                   "Margin1=0\r\nMargin2=2\r\nMargin3=4\r\nMargin4=6\r\n";
        }
        ~File()
        {
            std::error_code ignored;
            std::filesystem::remove(Path, ignored);
        }
    };
    static const File file;
    return file.Path;
}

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
    ReportRun run(ProcessNumberingIni());
    PrintedLineCheck check;
    EntryRun r;
    r.Text = RunEntry(entry, r.Answer);
    check.Verify();
    r.Lines = check.Uses();
    return r;
}

} // namespace kelpo::test
