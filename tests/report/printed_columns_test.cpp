#include "report/printed_columns.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

TEST(PrintedColumns, CountsTheGridColumnsOfATemplateLine)
{
    struct Case {
        const char* line;
        long columns;
    };
    const Case cases[] = {
        {"", 0},
        {"本文", 4},
        {"値 = ##0.00 &    &", 18}, // fields as wide as their pictures
        {"?R1章見出し", 8},         // a heading mark takes no column
        {"kN/m?SU2?S0", 5},         // nor do small text and its end
        {"?!1太字?!0", 4},          // nor bold on and off
        {"?EX表題", 8},             // enlarged text is twice as wide
        {"? A", 3},                 // no control code: printed as it stands
        {"┌──┐", 8},
        {"\xF0\x9F\x98\x80", 4}, // no cp932 form: its UTF-8 length
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintedColumns(c.line), c.columns) << c.line;
}

} // namespace
} // namespace kelpo
