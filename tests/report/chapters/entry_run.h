// One chapter entry run into a fresh print file with every template line it
// printed: the one fixture of the result-chapter tests for reading back what an
// entry wrote.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report/print_writer.h"
#include "tests/report/chapter_line_check.h"
#include "tests/report/report_test_support.h"

namespace kelpo::test {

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
    // How many times line of section key was printed.
    long Count(const std::string& key, long line) const
    {
        long n = 0;
        for (const PrintedLineUse& u : Uses)
            n += u.Key == key && u.Line == line ? 1 : 0;
        return n;
    }
    long FormFeeds() const
    {
        long n = 0;
        for (char c : Text)
            n += c == kFormFeed ? 1 : 0;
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

// Runs the entry in a report run of its own and records its lines.
inline EntryRun RunRecorded(const std::function<bool()>& entry)
{
    EntryRun run;
    ReportRun report;
    SetPrintedLineRecorder([&run](const PrintedLineUse& u) { run.Uses.push_back(u); });
    run.Text = RunEntry(entry, run.Answer);
    SetPrintedLineRecorder(nullptr);
    return run;
}

// The same, and every printed line is checked against its template.
inline EntryRun RunChecked(const std::function<bool()>& entry)
{
    EntryRun run = RunRecorded(entry);
    ExpectLinesMatchFormatFile(run.Uses);
    return run;
}

} // namespace kelpo::test
