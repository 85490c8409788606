// Checks on every line a chapter entry prints: each filled line gets exactly as
// many values and texts as its template has numeric and string fields, and no
// value overflows its picture.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/cp932.h"
#include "model/globals.h"
#include "report/format_section.h"
#include "report/print_writer.h"

namespace kelpo::test {

class PrintedLineCheck {
public:
    PrintedLineCheck()
    {
        SetPrintedLineRecorder([this](const PrintedLineUse& use) { uses_.push_back(use); });
    }
    ~PrintedLineCheck() { SetPrintedLineRecorder(nullptr); }
    PrintedLineCheck(const PrintedLineCheck&) = delete;
    PrintedLineCheck& operator=(const PrintedLineCheck&) = delete;

    // Fails the test for every line whose counts differ from its template's fields,
    // that is not defined in its section, or that overflowed.
    void Verify() const
    {
        for (const PrintedLineUse& use : uses_) {
            FormatSection section;
            LoadFormatSection(Globals().FormatFilePath, use.Key, section);
            const std::string where = use.Key + " line " + std::to_string(use.Line);
            ASSERT_TRUE(section.Defined[static_cast<int>(use.Line)]) << where << " is not in the format file";
            const std::string cp932 = Utf8ToCp932(section.Texts[static_cast<int>(use.Line)]).value_or("");
            const long numbers = static_cast<long>(FindNumericFields(cp932).size());
            const long strings = static_cast<long>(FindStringFields(cp932).size());
            if (use.Filled) {
                EXPECT_EQ(use.Values, numbers) << where;
                EXPECT_EQ(use.Texts, strings) << where;
            } else {
                EXPECT_EQ(numbers + strings, 0) << where << " is printed as a fixed line but has fields";
            }
            EXPECT_FALSE(use.Overflow) << where << " printed a value that does not fit its picture";
        }
    }

    const std::vector<PrintedLineUse>& Uses() const { return uses_; }

private:
    std::vector<PrintedLineUse> uses_;
};

} // namespace kelpo::test
