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

// One chapter entry run with every template line it printed.
struct EntryRun {
    bool Answer = false;
    std::string Text;
    std::vector<PrintedLineUse> Uses;

    // "key:line" of every printed template line, in order.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const PrintedLineUse& u : Uses)
            out.push_back(u.Key + ":" + std::to_string(u.Line));
        return out;
    }
    // The line numbers printed from one section key, in order.
    std::vector<long> LinesOf(const std::string& key) const
    {
        std::vector<long> out;
        for (const PrintedLineUse& u : Uses)
            if (u.Key == key)
                out.push_back(u.Line);
        return out;
    }
    long Count(const std::string& key, long line) const
    {
        long n = 0;
        for (const PrintedLineUse& u : Uses)
            n += u.Key == key && u.Line == line ? 1 : 0;
        return n;
    }
    // The text split at the form feeds (page starts); the first entry is what
    // stands before the first page start.
    std::vector<std::string> Pages() const
    {
        std::vector<std::string> pages(1);
        for (char c : Text) {
            if (c == kFormFeed)
                pages.emplace_back();
            else
                pages.back() += c;
        }
        return pages;
    }
    bool AnyOverflow() const
    {
        for (const PrintedLineUse& u : Uses)
            if (u.Overflow)
                return true;
        return false;
    }
};

inline EntryRun RunRecorded(const std::function<bool()>& entry)
{
    EntryRun run;
    ReportRun report;
    SetPrintedLineRecorder([&run](const PrintedLineUse& u) { run.Uses.push_back(u); });
    run.Text = RunEntry(entry, run.Answer);
    SetPrintedLineRecorder(nullptr);
    return run;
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
