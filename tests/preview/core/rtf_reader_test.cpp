/*
 * Checks the RTF reader in two stages: ParseRtf turns bytes into paragraphs of formatted runs, and
 * LayoutRtf places those on pages. Parser tests compare the text flattened by Plain, or the runs
 * themselves. Layout tests feed parsed text on with a test context and check positions in twips.
 */
#include <gtest/gtest.h>

#include "preview/core/rtf_reader.h"
#include "test_support.h"

namespace preview {
namespace {

// The font of text that sets none itself, and the one that \plain returns to.
const FontSpec kBase{"ＭＳ 明朝", 10.0, false, false, false};

// Each paragraph ends in a bar, so the bars count paragraphs, and a page break shows in front of
// the paragraph it starts.
std::string Plain(const std::vector<RtfParagraph>& paragraphs)
{
    std::string out;
    for (const RtfParagraph& p : paragraphs) {
        if (p.page_break_before)
            out += "<page>";
        for (const RtfRun& r : p.runs)
            out += r.text;
        out += "|";
    }
    return out;
}

struct RtfTextCase {
    const char* name;
    std::string rtf;
    const char* text;
};

TEST(RtfReader, Text)
{
    const RtfTextCase cases[] = {
        {"paragraphs", "{\\rtf1 one\\par two\\par}", "one|two|"},
        {"cp932_escapes", "{\\rtf1 \\'82\\'a0\\'82\\'a2}", "あい|"},
        {"raw_cp932_bytes", "{\\rtf1 " + test::Cp932("設計条件表") + "}", "設計条件表|"},
        {"unicode_with_fallback", "{\\rtf1 \\u35373?\\u-30200?x}", "設計x|"},
        {"unicode_skip_count", "{\\rtf1\\uc2 \\u12354\\'82\\'a0y}", "あy|"},
        {"escaped_braces", "{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d|"},
        {"page_break", "{\\rtf1 a\\page b}", "a|<page>b|"},
        {"skipped_destinations", "{\\rtf1{\\colortbl;\\red0;}{\\*\\generator x;}{\\info{\\title t}}ok}",
         "ok|"},
        {"line_breaks_in_source_ignored", "{\\rtf1 a\r\nb}", "ab|"},
        {"unbalanced_braces", "}}{\\rtf1 a{{b", "ab|"},
        {"truncated_escape", "{\\rtf1 a\\'8", "a8|"},
        {"tab", "{\\rtf1 a\\tab b}", "a    b|"},
        // Writers escape only the bytes above 0x7F: 計 is \'8cv, 算 \'8eZ, 行 \'8ds.
        {"escaped_lead_with_literal_trail", "{\\rtf1 \\'8cv\\'8eZ\\'8f\\'91 \\'8ds}", "計算書 行|"},
        {"literal_trail_across_source_line_end", "{\\rtf1 \\'8c\r\nv}", "計|"},
        {"lead_without_trail_before_blank", "{\\rtf1 \\'8c v}", "\xEF\xBF\xBD v|"},
        {"escaped_pair_then_ascii", "{\\rtf1 \\'82\\'a0v}", "あv|"},
        {"escaped_trail_backslash", "{\\rtf1 \\'83\\'5c}", "ソ|"},
    };
    for (const RtfTextCase& c : cases)
        EXPECT_EQ(Plain(ParseRtf(c.rtf, kBase)), c.text) << c.name;
}

TEST(RtfReader, FontsSizesBoldUnderline)
{
    // \fs counts half points, so 24 is 12 pt. Italic ends with its group, and \plain drops font
    // name and size as well as the attributes.
    const std::string rtf =
        "{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset128 \\'82\\'6c\\'82\\'72 \\'83\\'53\\'83\\'56\\'83\\'62"
        "\\'83\\'4e;}{\\f1 Courier New;}}\\f1\\fs24 a\\b b\\b0\\ul c\\ulnone\\f0 d{\\i e}\\plain f}";
    const auto paragraphs = ParseRtf(rtf, kBase);
    ASSERT_EQ(paragraphs.size(), 1u);
    const std::vector<RtfRun> expected = {
        {"a", {"Courier New", 12.0, false, false, false}},
        {"b", {"Courier New", 12.0, true, false, false}},
        {"c", {"Courier New", 12.0, false, false, true}},
        {"d", {"ＭＳ ゴシック", 12.0, false, false, false}},
        {"e", {"ＭＳ ゴシック", 12.0, false, true, false}},
        {"f", kBase},
    };
    EXPECT_EQ(paragraphs[0].runs, expected);
}

TEST(RtfReader, DeepNestingDoesNotExhaustTheStack)
{
    // A parser that called itself for each group would need 100,000 nested calls here.
    const std::string rtf = std::string(100000, '{') + "x" + std::string(100000, '}');
    EXPECT_EQ(Plain(ParseRtf(rtf, kBase)), "x|");
}

TEST(RtfLayout, WrapsAtTheRightMarginAndBreaksPages)
{
    test::TestMetrics metrics;
    BuildContext context = test::TestContext(metrics);
    context.settings.paper_code = 11; // A5: 8391 × 11906 twips
    // 40 double-byte characters of 200 twips: 31 fit between 1000 and 7391.
    std::string line;
    for (int k = 0; k < 40; ++k)
        line += "\\'82\\'a0";
    std::string rtf = "{\\rtf1 " + line + "\\par ";
    for (int k = 0; k < 60; ++k)
        rtf += "x\\par ";
    rtf += "\\page y}";
    const Document doc = LayoutRtf(ParseRtf(rtf, kBase), context);
    ASSERT_GE(doc.pages.size(), 2u);
    const auto& first = std::get<TextItem>(doc.pages[0].items[0]);
    EXPECT_EQ(first.y, 1000);
    // The usable width is 7391 - 1000 = 6391. The 31st character starts at 1000 + 30 × 200 = 7000
    // and ends at 7200; a 32nd would end at 7400, past the margin. The other 9 go to the next
    // line.
    EXPECT_EQ(first.char_x.size(), 31u);
    EXPECT_EQ(first.char_x.back(), 7000);
    const auto& second = std::get<TextItem>(doc.pages[0].items[1]);
    EXPECT_EQ(second.y, 1240);
    EXPECT_EQ(second.char_x.size(), 9u);
    // Lines run down to the bottom margin (11906 - 1000), then continue on page 2.
    for (const Page& page : doc.pages) {
        for (const PageItem& item : page.items) {
            if (const auto* t = std::get_if<TextItem>(&item)) {
                EXPECT_LE(t->y + 240, 10906);
            }
        }
    }
    // The page break puts "y" at the top of the last page.
    const auto& last = std::get<TextItem>(doc.pages.back().items.back());
    EXPECT_EQ(last.text, "y");
    EXPECT_EQ(last.y, 1000);
}

TEST(RtfLayout, MixedSizesStandOnTheLineBottom)
{
    test::TestMetrics metrics;
    const BuildContext context = test::TestContext(metrics);
    const Document doc = LayoutRtf(ParseRtf("{\\rtf1 a\\fs40 B\\fs20 c}", kBase), context);
    std::vector<std::pair<int, int>> xy;
    for (const PageItem& item : doc.pages[0].items)
        if (const auto* t = std::get_if<TextItem>(&item))
            xy.emplace_back(t->char_x.front(), t->y);
    // 10 pt line height 240, 20 pt 480: a and c stand 240 lower than B.
    const std::vector<std::pair<int, int>> expected = {{1000, 1240}, {1100, 1000}, {1300, 1240}};
    EXPECT_EQ(xy, expected);
}

TEST(RtfLayout, MissingFileGivesOneEmptyPage)
{
    test::TestMetrics metrics;
    const Document doc = ShowRtfFile("/nonexistent.rtf", test::TestContext(metrics));
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_TRUE(doc.pages[0].items.empty());
}

} // namespace
} // namespace preview
