/*
 * Tests how heading numbers are built and how their settings are read from an ini file.
 * SetNumbering puts a method and styles into the report state behind Report() and clears the
 * counters; MakeRenbanText then advances those counters, so the order of calls in a test decides
 * its texts. FormatRenban is also called directly, on a counter the caller holds. The settings
 * tests write an ini file of their own, read it and remove it.
 */
#include "report/heading_numbering.h"

#include <gtest/gtest.h>

#include "tests/report/report_test_support.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "report/report_failure.h"
#include "report/report_state.h"

namespace kelpo {
namespace {

// Levels count from 1 in the report state but from 0 in styles, hence the i - 1. A level without a
// given style gets 0, which prints no number. The state outlives a test, so counters left standing
// would carry one test's numbers into the next.
void SetNumbering(long method, std::vector<long> styles)
{
    ReportState& r = Report();
    r.RenbanMethod = method;
    for (int i = 1; i <= 5; ++i) {
        r.RenbanStyle[i] = i <= static_cast<int>(styles.size()) ? styles[static_cast<std::size_t>(i - 1)] : 0;
        r.RenbanCount[i] = 0;
    }
}

std::vector<std::string> Numbers(const std::vector<long>& levels)
{
    std::vector<std::string> texts;
    for (long level : levels)
        texts.push_back(MakeRenbanText(level));
    return texts;
}

struct MethodCase {
    long method;
    std::vector<std::string> expected;
};

class MakeRenbanTextTest : public ::testing::TestWithParam<MethodCase> {};

TEST_P(MakeRenbanTextTest, NumbersHeadingsOfLevels1221312)
{
    // A new level 1 heading restarts level 2, so method 3 ends with "2. " and "2.1 ". Method 2
    // joins the two parts with a hyphen, method 1 prints a level's own number alone, and 7 numbers
    // as 3 does. Level 3 shows only its own counter, in the parentheses of style 2.
    SetNumbering(GetParam().method, {1, 1, 2, 4});
    EXPECT_EQ(Numbers({1, 2, 2, 3, 3, 1, 2}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Methods, MakeRenbanTextTest,
                         ::testing::Values(MethodCase{3, {"1. ", "1.1 ", "1.2 ", "(1) ", "(2) ", "2. ", "2.1 "}},
                                           MethodCase{2, {"1. ", "1-1 ", "1-2 ", "(1) ", "(2) ", "2. ", "2-1 "}},
                                           MethodCase{1, {"1 ", "1 ", "2 ", "(1) ", "(2) ", "2 ", "1 "}},
                                           MethodCase{7, {"1. ", "1.1 ", "1.2 ", "(1) ", "(2) ", "2. ", "2.1 "}}));

TEST(MakeRenbanText, LevelTwoBeforeAnyLevelOneHasAnEmptyFirstPart)
{
    // The counter of level 1 is still 0, which formats as nothing, so only the hyphen and level
    // 2's own 1 remain.
    SetNumbering(2, {1, 1, 2, 4});
    EXPECT_EQ(MakeRenbanText(2), "-1 ");
}

TEST(MakeRenbanText, MissingStyleGivesOneBlank)
{
    SetNumbering(1, {1, 1, 0, 0});
    EXPECT_EQ(MakeRenbanText(3), " ");
}

TEST(MakeRenbanText, SetsTheHeadingLevelAndRefusesOtherLevels)
{
    SetNumbering(3, {1, 1, 2, 4});
    MakeRenbanText(3);
    EXPECT_EQ(Report().HeadingLevel, 3);
    // 0 and 6 lie just outside the levels 1 to 5 that SetNumbering fills.
    EXPECT_THROW(MakeRenbanText(0), ReportFailure);
    EXPECT_THROW(MakeRenbanText(6), ReportFailure);
}

TEST(FormatRenban, StylesAndTheirWraps)
{
    struct Case {
        long style;
        long counter;
        const char* part;
        long counterAfter;
    };
    // A counter past the last number of its style goes back to 1 and is stored so: 100 in style 1,
    // 27 in style 4, 11 in style 6, 21 in style 8. Styles 0 and 10 and counters below 1 give an
    // empty text and leave the counter alone.
    const Case cases[] = {{1, 12, "12", 12}, {1, 100, "1", 1},     {2, 99, "(99)", 99}, {2, 100, "(1)", 1},
                          {3, 3, "3)", 3},   {4, 26, "(z)", 26},   {4, 27, "(a)", 1},   {5, 2, "b)", 2},
                          {6, 4, "(iv)", 4}, {6, 11, "(i)", 1},    {7, 9, "ix)", 9},    {8, 1, "①", 1},
                          {8, 20, "⑳", 20},  {8, 21, "①", 1},     {9, 57, "･", 57},    {0, 3, "", 3},
                          {10, 3, "", 3},    {1, 0, "", 0},        {4, -1, "", -1}};
    for (const Case& c : cases) {
        // FormatRenban writes a wrapped counter back, so it needs a variable of its own here; the
        // case is const.
        long counter = c.counter;
        EXPECT_EQ(FormatRenban(c.style, counter), c.part) << "style " << c.style << " counter " << c.counter;
        EXPECT_EQ(counter, c.counterAfter);
    }
}

TEST(FormatRenban, LetterStyleRunsOnAfterItsWrap)
{
    SetNumbering(1, {4});
    std::string text;
    // Call 26 gives z, call 27 wraps to a and stores 1, and call 28 therefore gives b.
    for (int i = 0; i < 28; ++i)
        text = MakeRenbanText(1);
    EXPECT_EQ(text, "(b) ");
}

TEST(LoadRenbanSettings, ReadsChapterSectionAndResetsCounters)
{
    const std::string ini = (std::filesystem::temp_directory_path() / test::UniqueTempName("kelpo_numbering_test.ini")).string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(ini, std::ios::binary | std::ios::trunc)
        << "[Chapter]\r\nMethod=2\r\nStyle1=1\r\nStyle2=2\r\nStyle4=9\r\nMargin1=0\r\nMargin2=2\r\nMargin3=4\r\nMargin4=8\r\n";
    // Values other than the reset ones, so that the checks for counter 0 and level 1 below prove
    // that loading sets them.
    Report().RenbanCount[1] = 5;
    Report().HeadingLevel = 4;
    LoadRenbanSettings(ini);
    const ReportState& r = Report();
    EXPECT_EQ(r.RenbanMethod, 2);
    EXPECT_EQ(r.RenbanStyle[1], 1);
    EXPECT_EQ(r.RenbanStyle[2], 2);
    EXPECT_EQ(r.RenbanStyle[3], 0);
    EXPECT_EQ(r.RenbanStyle[4], 9);
    EXPECT_EQ(r.RenbanMargin[4], 8);
    EXPECT_EQ(r.RenbanMargin[5], 0);
    EXPECT_EQ(r.RenbanCount[1], 0);
    EXPECT_EQ(r.HeadingLevel, 1);
    std::filesystem::remove(ini);
}

struct BoundCase {
    const char* name;
    const char* keys; // lines of [Chapter]
    RenbanSettings expected;
};

// GoogleTest finds this overload by argument type and shows the case's name in its messages.
void PrintTo(const BoundCase& c, std::ostream* os)
{
    *os << c.name;
}


// Hand-edited values outside the dialog's ranges, or that are no numbers, read as those
// of no settings at all (0); the values within them stay.
const BoundCase kBoundCases[] = {
    {"largest_values", "Method=2147483647\r\nInit=2147483647\r\nStyle1=2147483647\r\nMargin1=2147483647\r\n"
                       "Margin2=99999999999999999999\r\nMargin3=11\r\nMargin4=10\r\n",
     {0, 0, {0, 0, 0, 0}, {0, 0, 0, 10}}},
    {"no_numbers", "Method=NaN\r\nInit=abc\r\nStyle1=\r\nMargin1=inf\r\nMargin2=x5\r\n", {0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}}},
    {"negative_values", "Method=-1\r\nInit=-2147483648\r\nStyle1=-1\r\nStyle2=-9\r\nMargin1=-1\r\n"
                        "Margin2=-2147483648\r\nMargin3=-10\r\nMargin4=0\r\n",
     {0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}}},
    {"values_within_range_stay", "Method=3\r\nInit=7\r\nStyle1=9\r\nStyle2=1\r\nStyle3=10\r\nMargin1=0\r\n"
                                 "Margin2=3\r\nMargin3=9\r\nMargin4=10\r\n",
     {3, 7, {9, 1, 0, 0}, {0, 3, 9, 10}}},
};

class RenbanBounds : public ::testing::TestWithParam<BoundCase> {};

// A value out of range becomes 0 and is not cut to the nearest limit: a margin of 10 stays but 11
// reads as 0, and style 9 stays but 10 reads as 0. The expected arrays start at index 0, the
// report state at level 1.
TEST_P(RenbanBounds, ReadsEveryValueWithinTheDialogsRange)
{
    const BoundCase& c = GetParam();
    const std::string ini = (std::filesystem::temp_directory_path() / test::UniqueTempName("kelpo_bounds_test.ini")).string();
    std::ofstream(ini, std::ios::binary | std::ios::trunc) << "[Chapter]\r\n" << c.keys;
    const RenbanSettings s = ReadRenbanSettings(ini);
    EXPECT_EQ(s.Method, c.expected.Method);
    EXPECT_EQ(s.Init, c.expected.Init);
    EXPECT_EQ(s.Style, c.expected.Style);
    EXPECT_EQ(s.Margin, c.expected.Margin);
    LoadRenbanSettings(ini);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Report().RenbanMargin[i], c.expected.Margin[static_cast<std::size_t>(i - 1)]) << "level " << i;
    EXPECT_EQ(Report().RenbanMethod, c.expected.Method);
    std::filesystem::remove(ini);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Settings, RenbanBounds, ::testing::ValuesIn(kBoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelpo
