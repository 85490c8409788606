// Records the template lines a chapter entry prints, and checks each against the
// built format file: the line exists, a fixed line holds no field, a filled line has
// exactly as many numeric and string fields as values and texts were handed over,
// and no value overflowed its picture.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/cp932.h"
#include "report/format_section.h"
#include "report/print_writer.h"
#include "tests/report/report_test_support.h"

namespace kelpo::test {

// Checks every printed template line against the built format file.
inline void ExpectLinesMatchFormatFile(const std::vector<PrintedLineUse>& uses)
{
    for (const PrintedLineUse& use : uses) {
        const std::string where = use.Key + " line " + std::to_string(use.Line);
        FormatSection section;
        ASSERT_NO_THROW(LoadFormatSection(BuiltFormatFile(), use.Key, section)) << where;
        const int i = static_cast<int>(use.Line);
        ASSERT_TRUE(section.Defined[i]) << "undefined " << where;
        const std::string cp932 = Utf8ToCp932(section.Texts[i]).value_or("");
        const long numeric = static_cast<long>(FindNumericFields(cp932).size());
        const long strings = static_cast<long>(FindStringFields(cp932).size());
        EXPECT_EQ(numeric, use.Filled ? use.Values : 0) << "numeric fields of " << where;
        EXPECT_EQ(strings, use.Filled ? use.Texts : 0) << "string fields of " << where;
        EXPECT_FALSE(use.Overflow) << "a value too wide for its picture on " << where;
    }
}

class LineUseCheck {
public:
    LineUseCheck()
    {
        SetPrintedLineRecorder([this](const PrintedLineUse& use) { uses_.push_back(use); });
    }
    ~LineUseCheck() { SetPrintedLineRecorder(nullptr); }
    LineUseCheck(const LineUseCheck&) = delete;
    LineUseCheck& operator=(const LineUseCheck&) = delete;

    // The template lines printed from section key, in order.
    std::vector<long> Lines(const std::string& key) const
    {
        std::vector<long> lines;
        for (const PrintedLineUse& use : uses_)
            if (use.Key == key)
                lines.push_back(use.Line);
        return lines;
    }

    // The sections printed, each once, in the order they were first used.
    std::vector<std::string> Sections() const
    {
        std::vector<std::string> keys;
        for (const PrintedLineUse& use : uses_)
            if (keys.empty() || keys.back() != use.Key)
                keys.push_back(use.Key);
        return keys;
    }

    void ExpectMatchesFormatFile() const { ExpectLinesMatchFormatFile(uses_); }

    const std::vector<PrintedLineUse>& Uses() const { return uses_; }

private:
    std::vector<PrintedLineUse> uses_;
};

// The number of form feeds in a print text.
inline long FormFeeds(const std::string& text)
{
    long n = 0;
    for (char c : text)
        n += c == '\x0C';
    return n;
}

} // namespace kelpo::test
