// The fixture of the print-writer tests: a format file with the test section "T"
// and a fresh print file per test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/cp932.h"
#include "model/globals.h"
#include "report/format_section_cache.h"
#include "report/print_writer.h"
#include "report/report_state.h"
#include "tests/report/report_test_support.h"

namespace kelpo::test {

// A format file of test sections and a fresh print file per test.
class PrintWriterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ClearFormatSectionCache();
        fmt_ = (std::filesystem::temp_directory_path() / UniqueTempName("kelpo_print_writer_test.fmt")).string();
        const std::string text = "T\r\n"
                                 "  1 1章見出し\r\n"
                                 "  2 2節見出し\r\n"
                                 "  3 3項見出し\r\n"
                                 "  4 0本文\r\n"
                                 "  5 0値 = ##0.00 &    &\r\n"
                                 "  6 0┌表┐\r\n"
                                 "  7 0行 #0\r\n"
                                 "  8 0├─┤\r\n"
                                 "  9 0└─┘\r\n"
                                 " 10 0終端\r\n"
                                 " 11 0計 ##0\r\n"
                                 " 12 7レベル7\r\n"
                                 "End\r\n"
                                 // A section with a wide body line and a wide heading.
                                 "W\r\n"
                                 "  1 1章見出し\r\n"
                                 "  2 0" + std::string(80, 'x') + "\r\n"
                                 "  3 0短い行\r\n"
                                 "  4 3" + std::string(85, 'h') + "\r\n"
                                 "End\r\n";
        std::ofstream(fmt_, std::ios::binary | std::ios::trunc) << *Utf8ToCp932(text);
        Globals().FormatFilePath = fmt_;
        ReportState& r = Report();
        r = ReportState{};
        r.CurrentPrintFile = NewPrintFile();
        ASSERT_FALSE(r.CurrentPrintFile.empty());
    }
    void TearDown() override
    {
        DeleteReportFiles();
        std::filesystem::remove(fmt_);
        ClearFormatSectionCache();
        SetPrintedLineRecorder(nullptr);
    }
    static void SetMargins(long method, std::vector<long> margins)
    {
        ReportState& r = Report();
        r.RenbanMethod = method;
        for (int i = 1; i <= 4; ++i) {
            r.RenbanStyle[i] = 1;
            r.RenbanMargin[i] = margins[static_cast<std::size_t>(i - 1)];
        }
    }
    // The paged table of section "T": header line 6, rows of rowLines lines 7 with the
    // row's number, separator 8, closing line 9, end line 10 and totals line 11 (99).
    static PagedTable TableOfSectionT(SectionWriter& w, long rowLines = 1)
    {
        PagedTable t;
        t.HeaderFirst = 6;
        t.HeaderLast = 6;
        t.Separator = 8;
        t.Closing = 9;
        t.EndLine = 10;
        t.RowLines = rowLines;
        t.PrintRow = [&w, rowLines](long row) {
            for (long i = 0; i < rowLines; ++i)
                w.Filled(7, {static_cast<double>(row)});
        };
        t.PrintTotals = [&w] { w.Filled(11, {99.0}); };
        return t;
    }
    static std::string PrintedBytes()
    {
        std::ifstream in(Report().CurrentPrintFile, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static std::string Printed() { return *Cp932ToUtf8(PrintedBytes()); }
    std::string fmt_;
};

} // namespace kelpo::test
