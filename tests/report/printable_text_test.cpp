/*
 * Checks how text is made fit for the print file: a half-width "?" that would start a print code
 * becomes the full-width "？", and control characters become blanks. The first table drives
 * PrintableText alone, with UTF-8 cases turned to cp932 on the way in and back again for the
 * comparison. The second drives FillTemplateLine, where the template's own codes must survive and
 * the characters next to the field help decide whether its text would start one.
 */
#include "report/printable_text.h"

#include <gtest/gtest.h>

#include <string>

#include "model/cp932.h"
#include "tests/report/report_test_support.h"
#include "report/format_section.h"

namespace kelpo {
namespace {

using test::Cp;
using test::Utf;

struct TextCase {
    const char* name;
    const char* input; // UTF-8
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}


// In these cases a mark with fewer than two characters behind it is widened, hence "?1" at the end
// of its text changes while "?ab" does not. The literals are split after \x01, \x1b and \x7f
// because a hex escape would take the next letter as a further digit.
const TextCase kTextCases[] = {
    {"figure_line", "?FG;000;000;/dev/zero", "？FG;000;000;/dev/zero"},
    {"picture_line", "荷重?BM;000;000;010;010;/dev/zero", "荷重？BM;000;000;010;010;/dev/zero"},
    {"heading_mark", "?R1見出し", "？R1見出し"},
    {"paper_code", "?PF;A4Y", "？PF;A4Y"},
    {"bold_and_underline", "a?!1b?LUc?L0", "a？!1b？LUc？L0"},
    {"every_code_in_a_row", "?M0?EX?S0?T0?TK", "？M0？EX？S0？T0？TK"},
    {"question_mark_before_other_text_stays", "なぜ?ab と ?m0 と ?1", "なぜ?ab と ?m0 と ？1"},
    {"question_mark_at_the_end", "荷重?", "荷重？"},
    {"question_mark_one_before_the_end", "荷重?F", "荷重？F"},
    {"double_byte_after_mark_stays", "?ＦＧ です", "?ＦＧ です"},
    {"form_feed", "a\fb", "a b"},
    {"line_ends", "上\r\n下\r右\n左", "上  下 右 左"},
    {"other_control_characters", "a\tb\x01" "c\x1b" "d\x7f" "e", "a b c d e"},
    {"control_character_does_not_join_a_code", "?F\x01G;000", "?F G;000"},
    {"plain_text_unchanged", "常時 P1 (kN/m) ｱｲｳ", "常時 P1 (kN/m) ｱｲｳ"},
};

class PrintableTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PrintableTextTest, ReadsTheSameAndStartsNoCode)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(Utf(PrintableText(Cp(c.input))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintableTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintableText, KeepsDoubleByteCharactersWhole)
{
    // "ソ" and "表" end in 0x5C, a backslash on its own; they pass unchanged.
    EXPECT_EQ(Utf(PrintableText(Cp("ソ表?FGx"))), "ソ表？FGx");
}

struct FieldCase {
    const char* name;
    const char* templ;
    const char* text;
    const char* expected;
};

void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.name;
}


// A template's own codes stay; the text in a field never becomes one, also where the
// field's end cuts it or the template continues right behind it.
const FieldCase kFieldCases[] = {
    {"text_in_a_left_field", "名称 &        &?SU2?S0", "?FG;x", "名称 ？FG;x    ?SU2?S0"},
    {"text_cut_by_the_field_end", "[&  &G;", "ab?FXYZ", "[ab？G;"},
    {"text_cut_leaving_no_code", "[&   &]", "ab?FXYZ", "[ab?FX]"},
    {"text_ending_at_a_right_field", "&>  &R1", "ab?", " ab？R1"},
    {"text_ending_at_the_line_end", "&   ", "x?", "x？ "},
    {"form_feed_in_a_field", "&    &|", "a\fb", "a b   |"},
};

class PrintableFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(PrintableFieldTest, TemplateCodesStayAndTheTextStartsNone)
{
    const FieldCase& c = GetParam();
    // In "[&  &G;" the field is four columns wide: "ab?F" would join the "G;" behind it to "?FG;",
    // so the mark is widened to two columns and the F falls out.
    EXPECT_EQ(Utf(FillTemplateLine(c.templ, {}, {c.text})), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, PrintableFieldTest, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelpo
