/*
 * Pins the report's format-section code from the smallest piece up: single number and string
 * pictures, then the search for fields in a template, then whole lines filled with values, then
 * sections loaded from a file. Expected texts are compared with their blanks, because a field must
 * keep its width. Field positions count bytes from 1 and widths are cp932 bytes, so Cp and Utf
 * convert between the UTF-8 literals here and the bytes under test. The loading tests share one
 * temporary file and the section cache, which has to be cleared whenever the file is rewritten.
 */
#include "report/format_section.h"

#include <gtest/gtest.h>

#include "tests/report/report_test_support.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "model/cp932.h"
#include "report/format_section_cache.h"
#include "report/report_failure.h"

namespace kelpo {
namespace {

using test::Cp;
using test::Utf;

// One row of a picture table. The expected text is the whole field, leading blanks included.
struct NumberCase {
    double value;
    const char* picture;
    const char* expected;
};

// Holds no state; it lets both tables below run through the same test body.
class FormatNumberFieldTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatNumberFieldTest, FillsThePictureWidth)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(FormatNumberField(c.value, c.picture), c.expected) << c.value << " in " << c.picture;
}

// The sign stands against the first digit, not in its own column: 1.5 in "+#0.00" gives " +1.50".
// A "#" after the point drops a trailing zero and the text moves right, so 1.2 in "#0.0#" gives "
// 1.2". The double nearest 2.675 lies just below it, so rounding the stored value would give 2.67;
// taking 15 significant digits first gives 2.68.
INSTANTIATE_TEST_SUITE_P(
    Pictures, FormatNumberFieldTest,
    ::testing::Values(NumberCase{12.3456, "###0.00", "  12.35"},     // three "#", one "0", two decimals
                      NumberCase{1.5, "+#0.00", " +1.50"}, NumberCase{-1.5, "+#0.00", " -1.50"},
                      NumberCase{0.0, "+#0.00", " +0.00"}, NumberCase{12.5, "+#0.00", "+12.50"},
                      NumberCase{2.675, "#0.00", " 2.68"},            // decided on 15 significant digits
                      NumberCase{-2.675, "#0.00", "-2.68"}, NumberCase{0.5, "#.00", " .50"},
                      NumberCase{1234567.0, "#,###,##0", "1,234,567"}, NumberCase{999.0, "#,##0", "  999"},
                      NumberCase{1234.5, "\\#,##0", "\\1,235"}, NumberCase{0.004, "#0.00", " 0.00"},
                      NumberCase{-0.004, "#0.00", " 0.00"},           // no minus sign on a zero
                      NumberCase{0.995, "#0.00", " 1.00"}, NumberCase{9.9999, "#0.000", "10.000"},
                      NumberCase{7.0, "#0", " 7"}, NumberCase{1.25, "#0.0#", " 1.25"}, NumberCase{1.2, "#0.0#", "  1.2"},
                      NumberCase{0.0, "#", " "}, NumberCase{1e-7, "#0.000", " 0.000"}));

// Stars appear when even the rounded whole number is too wide: 12345.6 needs five columns as 12346
// and "##.0" has four. The count of stars equals the picture's width, also for NaN.
TEST(FormatNumberField, NumberWiderThanItsPictureWithoutDecimalsFillsTheFieldWithStars)
{
    EXPECT_EQ(FormatNumberField(12345.6, "##.0"), "****");
    EXPECT_EQ(FormatNumberField(-1000.0, "#0.0"), "****");
    EXPECT_EQ(FormatNumberField(1234567.5, "+#0.00"), "******");
    EXPECT_EQ(FormatNumberField(std::numeric_limits<double>::quiet_NaN(), "#0.00"), "*****");
}

// A number that fits its picture only with fewer decimals is printed with as many as
// fit, rounded: a ground reaction of 37777.93 reads in a "###0.00" column.
INSTANTIATE_TEST_SUITE_P(
    FewerDecimals, FormatNumberFieldTest,
    ::testing::Values(NumberCase{37777.93, "###0.00", "37777.9"}, NumberCase{123456.4, "###0.00", " 123456"},
                      NumberCase{123.5, "+#0.00", "+123.5"}, NumberCase{-100.0, "#0.0", "-100"},
                      NumberCase{99999.996, "####0.00", "100000.0"}, NumberCase{1234.5678, "#0.00#", "1234.6"},
                      NumberCase{-12345.67, "#,##0.0", "-12,346"}));

// "!" aligns left and takes no column itself. 常時 is 4 bytes, so a 6-byte field adds two blanks,
// after it with "!" and before it without.
TEST(FormatStringField, AlignsInTheFieldByCp932Bytes)
{
    EXPECT_EQ(Utf(FormatStringField("常時", "!@@@@@@")), "常時  ");
    EXPECT_EQ(Utf(FormatStringField("常時", "@@@@@@")), "  常時");
    EXPECT_EQ(FormatStringField("OK", "@@@@@@"), "    OK");
    EXPECT_EQ(FormatStringField("", "!@@@@@@"), "      ");
    EXPECT_EQ(Utf(FormatStringField("地震時･浮力無視", "!@@@")), "地震時･浮力無視"); // a longer text comes whole
    // Hangul has no cp932 code, so the text cannot be converted and the call must throw.
    EXPECT_THROW(FormatStringField("한", "!@@@@"), ReportFailure);
}

// The width counts both ampersands, so "&>&" is 3 wide. The ">" inside asks for right alignment,
// which shows as a picture without "!".
TEST(FindFields, NumericAndStringFieldsOfATemplate)
{
    const std::string line = "#/&>&";
    const auto numeric = FindNumericFields(line);
    ASSERT_EQ(numeric.size(), 1u);
    EXPECT_EQ(numeric[0].Start, 1);
    EXPECT_EQ(numeric[0].Width, 1);
    const auto strings = FindStringFields(line);
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0].Start, 3);
    EXPECT_EQ(strings[0].Width, 3);
    EXPECT_EQ(strings[0].Picture, "@@@");
}

TEST(FindFields, BangBeforeAnAmpersandIsTextAndALoneBangAfterIsAField)
{
    const auto strings = FindStringFields("a! &  & b !");
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[0].Start, 4);
    EXPECT_EQ(strings[0].Picture, "!@@@@");
    // The "!" at byte 2 yields nothing; the one at byte 11, after the last "&", is a field one
    // column wide.
    EXPECT_EQ(strings[1].Start, 11);
    EXPECT_EQ(strings[1].Width, 1);
    EXPECT_EQ(strings[1].Picture, "@");
}

TEST(FindFields, SignedAndYenPicturesOnOneLine)
{
    const auto numeric = FindNumericFields("x= +#0.0 y= \\#,##0");
    ASSERT_EQ(numeric.size(), 2u);
    EXPECT_EQ(numeric[0].Picture, "+#0.0");
    EXPECT_EQ(numeric[1].Picture, "\\#,##0");
}

TEST(FindFields, TrailByteOfADoubleByteCharacterStartsNoField)
{
    // 表 is 0x95 0x5C: its second byte is not a "\" field start, and the "#" after it
    // is a field of its own.
    const std::string line = Cp("表#0.0");
    const auto numeric = FindNumericFields(line);
    ASSERT_EQ(numeric.size(), 1u);
    // 表 fills bytes 1 and 2. Had its trail byte been taken for a yen sign, the field would start
    // at 2 with the picture "\#0.0".
    EXPECT_EQ(numeric[0].Start, 3);
    EXPECT_EQ(numeric[0].Picture, "#0.0");
}

TEST(FindFields, UnclosedStringFieldRunsToTheLineEnd)
{
    const auto strings = FindStringFields("ab&cd");
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0].Start, 3);
    // Three bytes remain from the "&" on, yet the width is 4: an unclosed field counts one column
    // past the line's end.
    EXPECT_EQ(strings[0].Width, 4);
}

// Numbers and strings are used up separately, each in template order, so 1.234 goes to "##0.00"
// although a string field comes before it.
TEST(FillTemplateLine, FillsEveryFieldAndKeepsTheLineLength)
{
    const std::string line = FillTemplateLine("ケース &      &  Fs = ##0.00 &>  &", {1.234}, {"常時", "OK"});
    EXPECT_EQ(Utf(line), "ケース 常時      Fs =   1.23    OK");
    EXPECT_EQ(line.size(), Cp("ケース &      &  Fs = ##0.00 &>  &").size());
}

// The text covers all seven columns, blanks included; a number written after it would leave a 5 in
// the fourth.
TEST(FillTemplateLine, HashInsideAStringFieldIsOverwrittenByTheText)
{
    EXPECT_EQ(Utf(FillTemplateLine("&  #  &", {5}, {"abc"})), "abc    ");
}

// Half a character must not stay behind, as its lead byte would pair with the "]" that follows.
TEST(FillTemplateLine, DoubleByteCharacterCutByTheFieldEndBecomesABlank)
{
    // A 5-byte field cannot hold the third character of 地震時 (6 bytes).
    EXPECT_EQ(Utf(FillTemplateLine("[&   &]", {}, {"地震時"})), "[地震 ]");
}

TEST(FillTemplateLine, MissingValuesPrintZeroAndBlanks)
{
    EXPECT_EQ(Utf(FillTemplateLine("#0.0 &  &", {}, {})), " 0.0     ");
}

TEST(FillTemplateLine, MoreThanTwentyFieldsOfAKindFail)
{
    std::string templ;
    // The blank keeps each "#" a field of its own; run together they would be one picture.
    for (int i = 0; i < 21; ++i)
        templ += "# ";
    EXPECT_THROW(FillTemplateLine(templ, {}, {}), ReportFailure);
}

// Gives each test its own file path and an empty section cache.
class LoadFormatSectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearFormatSectionCache();
        path_ = (std::filesystem::temp_directory_path() / test::UniqueTempName("kelpo_format_section_test.fmt")).string();
    }
    void TearDown() override
    {
        std::filesystem::remove(path_);
        ClearFormatSectionCache();
    }
    void Write(const std::string& utf8)
    {
        // Binary mode keeps the CR LF pairs as given. The temporary stream closes at the end of
        // the statement, so the file is complete before a load. The cache is not cleared here.
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << Cp(utf8);
    }
    std::string path_;
};

TEST_F(LoadFormatSectionTest, ReadsNumberLevelAndTextSkippingComments)
{
    Write("before\r\n試験\r\n012 2見出し\r\n'comment\r\n  3\r\n  1 0本文 #0.0\r\nEnd\r\nafter\r\n");
    FormatSection s;
    EXPECT_EQ(LoadFormatSection(path_, "試験", s), 3);
    EXPECT_EQ(s.Levels[12], 2);
    EXPECT_EQ(s.Texts[12], "見出し");
    EXPECT_EQ(s.Levels[3], 0);
    EXPECT_EQ(s.Texts[3], "");
    EXPECT_EQ(s.Texts[1], "本文 #0.0");
    EXPECT_EQ(s.Texts[2], "");
    EXPECT_FALSE(s.Defined[2]);
}

// The loader accepts a repeated number, though the lint test of the format file does not.
TEST_F(LoadFormatSectionTest, LaterLineWithTheSameNumberReplacesTheEarlier)
{
    Write("K\r\n  1 0old\r\n  1 0new\r\nEnd\r\n");
    FormatSection s;
    LoadFormatSection(path_, "K", s);
    EXPECT_EQ(s.Texts[1], "new");
}

TEST_F(LoadFormatSectionTest, FailuresOfTheSection)
{
    FormatSection s;
    Write("K\r\n  1 0a\r\nEnd\r\n");
    EXPECT_THROW(LoadFormatSection(path_, "k", s), ReportFailure); // keys compare exactly
    // The path stays the same between cases, so without clearing, a section cached from the
    // earlier content could answer the next load.
    ClearFormatSectionCache();
    Write("K\r\n  1 0a\r\n");
    EXPECT_THROW(LoadFormatSection(path_, "K", s), ReportFailure); // no End
    ClearFormatSectionCache();
    Write("K\r\n\r\nEnd\r\n");
    EXPECT_THROW(LoadFormatSection(path_, "K", s), ReportFailure); // an empty line reads line 0
    ClearFormatSectionCache();
    // Line numbers run from 1 to 50, so 51 is the first one past the end.
    Write("K\r\n 51 0a\r\nEnd\r\n");
    EXPECT_THROW(LoadFormatSection(path_, "K", s), ReportFailure);
    ClearFormatSectionCache();
    EXPECT_THROW(LoadFormatSection(path_ + ".missing", "K", s), ReportFailure);
}

} // namespace
} // namespace kelpo
