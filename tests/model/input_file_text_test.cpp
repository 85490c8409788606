/*
 * Pins down how single values are written as text and read back, apart from whole files. The
 * formatting cases compare the result with an exact string, while the reading cases build a fresh
 * InputFileScanner over a short string and call its Read methods. The scanner keeps its place
 * between calls, so successive reads walk along a row and on to the next line. A failed read
 * returns false and leaves its reason in error(), which the tables compare with the expected
 * number.
 */
#include "model/input_file.h"
#include "model/input_file_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kelpo {
namespace {

TEST(InputFileText, NumberForm)
{
    struct Case {
        double value;
        const char* text;
    };
    // The first place belongs to the sign: a blank for zero and above, a minus below, and negative
    // zero counts as zero. At most 15 significant digits are kept, so 1234567890123456 needs one
    // too many and becomes 1.23456789012346E+15, while 100000 stays plain. Exponents show a sign
    // and at least two digits.
    const Case cases[] = {
        {0, " 0 "},
        {-0.0, " 0 "},
        {1, " 1 "},
        {6.0, " 6 "},
        {-2.5, "-2.5 "},
        {0.5, " 0.5 "},
        {-0.25, "-0.25 "},
        {999.9, " 999.9 "},
        {0.3 * 1.5, " 0.45 "},
        {0.39 * 1.5, " 0.585 "},
        {1.0 / 3.0, " 0.333333333333333 "},
        {123456789012345.0, " 123456789012345 "},
        {1234567890123456.0, " 1.23456789012346E+15 "},
        {1e-5, " 1E-05 "},
        {-1.5e-7, "-1.5E-07 "},
        {100000, " 100000 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFileNumber(c.value), c.text) << c.value;
}

TEST(InputFileText, FlagForm)
{
    EXPECT_EQ(FormatFileFlag(true), "#TRUE#");
    EXPECT_EQ(FormatFileFlag(false), "#FALSE#");
}

TEST(InputFileText, ReadsEveryNumberForm)
{
    struct Case {
        const char* text;
        double value;
    };
    // A blank, a tab, a comma, either line end character or the end of the input may close a
    // number. The digit before or after the point may be missing, and both cases of the exponent
    // letter are read.
    const Case cases[] = {
        {" 0 \r\n", 0},      {" 6 \r\n", 6},         {"-2.5 \r\n", -2.5},   {" .5 \r\n", 0.5},
        {" 0.5 \r\n", 0.5},  {"-.25 \r\n", -0.25},   {" 1E-05 \r\n", 1e-5}, {" 1e+15 \r\n", 1e15},
        {" 2.5E3 ", 2500},   {"+3,", 3},             {"7", 7},              {"\t8\t\r\n", 8},
        {" 999.9 \n", 999.9}, {" 5. \r", 5},
    };
    for (const Case& c : cases) {
        InputFileScanner in(c.text);
        // No case expects -1, so a read that reported success without storing a value would fail.
        double v = -1;
        EXPECT_TRUE(in.ReadDouble(v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(InputFileText, RefusesWhatIsNoNumber)
{
    struct Case {
        const char* text;
        long error;
    };
    // The whole token has to be a number, so 12abc is refused and not read as 12. Words such as
    // nan and inf, which the C library parsers accept, are refused too. An empty line is a
    // mismatch, whereas nothing but blanks up to the end of the input counts as reading past the
    // end.
    const Case cases[] = {
        {"abc\r\n", InputFileErrors::TypeMismatch},
        {"nan\r\n", InputFileErrors::TypeMismatch},
        {"NaN\r\n", InputFileErrors::TypeMismatch},
        {"-nan\r\n", InputFileErrors::TypeMismatch},
        {"inf\r\n", InputFileErrors::TypeMismatch},
        {"-Infinity\r\n", InputFileErrors::TypeMismatch},
        {"1.2.3\r\n", InputFileErrors::TypeMismatch},
        {"0x1A\r\n", InputFileErrors::TypeMismatch},
        {"12abc\r\n", InputFileErrors::TypeMismatch},
        {"#TRUE#\r\n", InputFileErrors::TypeMismatch},
        {"\r\n", InputFileErrors::TypeMismatch},
        {"-\r\n", InputFileErrors::TypeMismatch},
        {"1e999\r\n", InputFileErrors::Overflow},
        {"-1e999\r\n", InputFileErrors::Overflow},
        {"", InputFileErrors::InputPastEnd},
        {"   ", InputFileErrors::InputPastEnd},
    };
    for (const Case& c : cases) {
        InputFileScanner in(c.text);
        // A failed read must leave the caller's variable as it was, which the last check of the
        // loop confirms.
        double v = 42;
        EXPECT_FALSE(in.ReadDouble(v)) << c.text;
        EXPECT_EQ(in.error(), c.error) << c.text;
        EXPECT_EQ(v, 42) << c.text;
    }
}

TEST(InputFileText, ReadsWholeNumbersWithin32Bits)
{
    struct Case {
        const char* text;
        bool ok;
        // Holds the number read when ok is true, otherwise the expected error number. The accepted
        // range is that of 32 bits even where long is wider, so 2147483647 passes and 2147483648
        // overflows.
        long value;
    };
    const Case cases[] = {
        {" 1 ", true, 1},
        {"-3 ", true, -3},
        {" 2.5 ", true, 2},  // halves go to the even neighbour
        {" 3.5 ", true, 4},
        {" 1.4 ", true, 1},
        {" 2147483647 ", true, 2147483647},
        {"-2147483648 ", true, -2147483648L},
        {" 2147483648 ", false, InputFileErrors::Overflow},
        {" 3000000000 ", false, InputFileErrors::Overflow},
        {" 1e300 ", false, InputFileErrors::Overflow},
    };
    for (const Case& c : cases) {
        InputFileScanner in(c.text);
        long v = 99;
        ASSERT_EQ(in.ReadLong(v), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(v, c.value) << c.text;
        else
            EXPECT_EQ(in.error(), c.value) << c.text;
    }
}

TEST(InputFileText, RowCountsMustBeWhole)
{
    struct Case {
        const char* text;
        bool ok;
        long value; // the count, or the error number
    };
    // The value decides, not the spelling, so 2.0 and 1E+01 pass as 2 and 10. ReadLong would turn
    // 2.5 into 2, but here it is refused.
    const Case cases[] = {
        {" 2 ", true, 2},
        {" 2.0 ", true, 2},
        {" 1E+01 ", true, 10},
        {" 2.5 ", false, InputFileErrors::InvalidValue}, // never rounded: a row would be lost
        {" 0.1 ", false, InputFileErrors::InvalidValue},
        {" 3000000000 ", false, InputFileErrors::Overflow},
        {" x ", false, InputFileErrors::TypeMismatch},
    };
    for (const Case& c : cases) {
        InputFileScanner in(c.text);
        long v = 99;
        ASSERT_EQ(in.ReadCount(v), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(v, c.value) << c.text;
        else
            EXPECT_EQ(in.error(), c.value) << c.text;
    }
}

TEST(InputFileText, ReadsFlags)
{
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    // The word must be in capitals and have its mark on both sides. Blanks around it and a comma
    // behind it do no harm.
    const Case cases[] = {
        {"#TRUE#\r\n", true, true}, {"#FALSE#\r\n", true, false}, {" #TRUE# ,", true, true},
        {"TRUE\r\n", false, false}, {"#true#\r\n", false, false}, {"1\r\n", false, false},
        {"#TRUE\r\n", false, false},
    };
    for (const Case& c : cases) {
        InputFileScanner in(c.text);
        // Starts as the opposite of the expected flag, so a read that stored nothing cannot pass.
        bool v = !c.value;
        ASSERT_EQ(in.ReadFlag(v), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(v, c.value) << c.text;
        else
            EXPECT_EQ(in.error(), InputFileErrors::TypeMismatch) << c.text;
    }
}

TEST(InputFileText, ReadsValuesOfOneRowInTurn)
{
    // A load row: quoted name, comma, five numbers with blanks between them.
    InputFileScanner in("\"a, b\", 10  5 -1.5  2  2 \r\n#TRUE#\r\n");
    std::string name;
    double pv = 0, ph = 0, x = 0, y = 0;
    long tekiyou = 0;
    bool flag = false;
    // The && chain runs from left to right and stops at the first failure, so the reads follow the
    // order of the row. The last one crosses the line end to reach the flag.
    ASSERT_TRUE(in.ReadText(name) && in.ReadDouble(pv) && in.ReadDouble(ph) && in.ReadDouble(x) &&
                in.ReadDouble(y) && in.ReadLong(tekiyou) && in.ReadFlag(flag));
    EXPECT_EQ(name, "a, b");
    EXPECT_EQ(pv, 10);
    EXPECT_EQ(ph, 5);
    EXPECT_EQ(x, -1.5);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(tekiyou, 2);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(in.ReadFlag(flag));
    // A line end still waiting to be read would give a mismatch, so this error shows that reading
    // the flag also used up the line end behind it.
    EXPECT_EQ(in.error(), InputFileErrors::InputPastEnd);
}

TEST(InputFileText, ReadsTexts)
{
    struct Case {
        std::string bytes;
        bool ok;
        std::string value; // UTF-8, or the error number as text
    };
    // Quotes keep blanks and commas as part of the text. Without quotes the text ends at a comma
    // or line end and loses its trailing blanks. The escaped bytes are CP932 and must come out as
    // UTF-8. A quote never closed gives 62, the same as empty input, while a line break inside
    // quotes gives 13.
    const Case cases[] = {
        {"\"\"\r\n", true, ""},
        {"\"abc\"\r\n", true, "abc"},
        {"  \"a b \" ,x", true, "a b "},
        {"plain text  \r\n", true, "plain text"},
        {"up to, comma", true, "up to"},
        {"\"\x89\xd7\x8f\x64\"\r\n", true, "荷重"},
        {"\"\x81\x60\x87\x40\"\r\n", true, "～①"},
        {"\"unclosed\r\n", false, "62"},
        {"\"two\r\nlines\"\r\n", false, "13"},
        {"", false, "62"},
        {"\"\x81\"\r\n", false, "13"}, // a lead byte without its trail byte
    };
    for (const Case& c : cases) {
        InputFileScanner in(c.bytes);
        std::string v = "unchanged";
        ASSERT_EQ(in.ReadText(v), c.ok) << c.bytes;
        if (c.ok)
            EXPECT_EQ(v, c.value) << c.bytes;
        else
            EXPECT_EQ(std::to_string(in.error()), c.value) << c.bytes;
    }
}

TEST(InputFileText, ReadsLinesWithAnyLineEnd)
{
    // A carriage return with its line feed counts as one end; taken as two, it would yield an
    // empty line after the first. The last line needs no end at all.
    InputFileScanner in("one\r\ntwo\nthree\rfour");
    std::string line;
    for (const char* expected : {"one", "two", "three", "four"}) {
        ASSERT_TRUE(in.ReadLine(line));
        EXPECT_EQ(line, expected);
    }
    // Skipping obeys the same rule as reading: with no line left it fails and does not pass
    // silently.
    EXPECT_FALSE(in.SkipLine());
    EXPECT_EQ(in.error(), InputFileErrors::InputPastEnd);
}

} // namespace
} // namespace kelpo
