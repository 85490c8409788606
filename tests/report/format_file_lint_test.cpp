// The format file beside the program, read line by line the way the section
// writers read it: every section well formed, and no byte sequence that the field
// scanner would misread.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/cp932.h"
#include "report/format_section.h"
#include "report/page_geometry.h"
#include "report/printed_columns.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

std::vector<std::string> Cp932Lines(const std::string& path, std::string* whole = nullptr)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (whole)
        *whole = bytes.str();
    std::vector<std::string> lines;
    std::string text = bytes.str();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(FormatFileLint, EveryLineEndsInCrLfAndIsCp932)
{
    std::string whole;
    Cp932Lines(test::BuiltFormatFile(), &whole);
    ASSERT_TRUE(Cp932ToUtf8(whole).has_value());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] == '\n') {
            ASSERT_TRUE(i > 0 && whole[i - 1] == '\r') << "a bare LF at byte " << i;
        }
        if (whole[i] == '\r') {
            ASSERT_TRUE(i + 1 < whole.size() && whole[i + 1] == '\n') << "a bare CR at byte " << i;
        }
    }
}

TEST(FormatFileLint, SectionsAreWellFormed)
{
    const std::vector<std::string> lines = Cp932Lines(test::BuiltFormatFile());
    std::set<std::string> keys;
    bool inSection = false;
    std::string key;
    std::set<long> numbers;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = "line " + std::to_string(i + 1) + " \"" + *Cp932ToUtf8(line) + "\"";
        if (!inSection) {
            // A key line: anything that is not blank and not a comment opens a section.
            if (line.empty() || line[0] == '\'' || line[0] == '#' || line[0] == ' ')
                continue;
            key = line;
            EXPECT_TRUE(keys.insert(key).second) << "a second section " << where;
            inSection = true;
            numbers.clear();
            continue;
        }
        if (line == "End") {
            inSection = false;
            continue;
        }
        if (!line.empty() && line[0] == '\'')
            continue;
        ASSERT_GE(line.size(), 5u) << "a short or empty line inside a section: " << where;
        const std::string number = line.substr(0, 3);
        long n = 0;
        bool digits = false;
        for (char c : number) {
            if (c >= '0' && c <= '9') {
                n = n * 10 + (c - '0');
                digits = true;
            } else {
                EXPECT_EQ(c, ' ') << where;
            }
        }
        EXPECT_TRUE(digits && n >= 1 && n <= 50) << "line number outside 1 to 50: " << where;
        EXPECT_TRUE(numbers.insert(n).second) << "a line number given twice: " << where;
        EXPECT_EQ(line[3], ' ') << where;
        EXPECT_TRUE(line[4] >= '0' && line[4] <= '5') << "level digit 0 to 5: " << where;
    }
    EXPECT_FALSE(inSection) << "the section " << *Cp932ToUtf8(key) << " has no End";
}

TEST(FormatFileLint, NoFieldStartsAfterATrailByte0x5C)
{
    // "#" straight after 表, ソ, 能 ... would read as a "\#" field to a scanner that
    // does not know cp932 lead bytes.
    const std::vector<std::string> lines = Cp932Lines(test::BuiltFormatFile());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        for (std::size_t b = 0; b + 2 < line.size(); ++b) {
            if (IsCp932LeadByte(static_cast<unsigned char>(line[b]))) {
                if (line[b + 1] == '\\' && line[b + 2] == '#')
                    ADD_FAILURE() << "\"#\" after a character ending in 0x5C, line " << i + 1 << ": "
                                  << *Cp932ToUtf8(line);
                ++b;
            }
        }
    }
}

// The page holds 90 half-width columns between its margins. With the numbering's
// default margins (none) a body line starts after 2 blanks and a heading after its
// number, so every template line must leave that room. Fields are as wide as their
// pictures; a control code ("?R1", "?SU" ...) takes no column.
TEST(FormatFileLint, EveryLineFitsThePageWidth)
{
    constexpr int kBodyIndent = 2;
    constexpr int kHeadingNumber = 10; // "?R1" and the widest number text, "第10章 " and the like
    const std::vector<std::string> lines = Cp932Lines(test::BuiltFormatFile());
    bool inSection = false;
    long checked = 0;
    for (const std::string& line : lines) {
        if (!inSection) {
            inSection = !(line.empty() || line[0] == '\'' || line[0] == '#' || line[0] == ' ');
            continue;
        }
        if (line == "End") {
            inSection = false;
            continue;
        }
        if (line.size() < 5 || line[0] == '\'')
            continue;
        const std::string text = line.substr(5);
        if (text.find("?EX") != std::string::npos || text.find("?E2") != std::string::npos)
            continue; // enlarged text has widths of its own
        const long room = kPageColumns - (line[4] == '0' ? kBodyIndent : kHeadingNumber);
        ++checked;
        EXPECT_LE(PrintedColumns(*Cp932ToUtf8(text)), room) << *Cp932ToUtf8(line);
    }
    EXPECT_GT(checked, 500);
}

} // namespace
} // namespace kelpo
