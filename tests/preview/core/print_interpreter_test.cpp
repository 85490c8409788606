/*
 * Checks how print text with ? codes, headings and form feeds becomes a Document of positioned
 * items. Where a text alone is enough, a test passes it to Build, and GridChars flattens the
 * result so that expectations are plain coordinates or fonts. Tests that read State(), change
 * settings or build twice make their own BuildContext and PrintInterpreter. Picture and figure
 * tests first write their input into a temporary folder. Towards the end stand cases for the
 * number, path and sum helpers.
 */
#include <gtest/gtest.h>

#include "preview/core/cp932_chars.h"
#include "preview/core/print_interpreter.h"
#include "test_support.h"

namespace preview {
namespace {

using test::Cp932;
using test::TestContext;
using test::TestMetrics;

struct Placed {
    std::string ch;
    int x = 0;
    int y = 0;
    FontSpec font;
};

// Every grid character of a page with its cell position.
std::vector<Placed> GridChars(const Page& page)
{
    // Items of other kinds, such as tags and pictures, are passed over. The order is that of
    // page.items, so tests can address characters by index.
    std::vector<Placed> out;
    for (const PageItem& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item)) {
            const std::vector<std::string> chars = SplitUtf8(t->text);
            if (t->char_x.empty()) {
                out.push_back({t->text, t->x, t->y, t->font});
                continue;
            }
            // char_x runs parallel to the characters, not the bytes: あ is three bytes but one
            // entry. A mismatch fails here, and the loop stops at the shorter vector so that
            // neither is read past its end.
            EXPECT_EQ(chars.size(), t->char_x.size());
            for (std::size_t k = 0; k < chars.size() && k < t->char_x.size(); ++k)
                out.push_back({chars[k], t->char_x[k], t->y, t->font});
        }
    }
    return out;
}

// Each entry ends in a blank, the last one too, which is why the expected strings end in one.
std::string Xs(const std::vector<Placed>& chars)
{
    std::string out;
    for (const Placed& p : chars)
        out += p.ch + "@" + std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    return out;
}

// Converts the text to the cp932 bytes the interpreter reads. The interpreter is gone on return,
// so a test that needs State() must make its own.
Document Build(std::string_view utf8, const TextMetrics& metrics)
{
    BuildContext context = TestContext(metrics);
    PrintInterpreter interpreter(context);
    return interpreter.Build(Cp932(utf8));
}

// With 10 pt body text: full pitch 200, half pitch 100, line pitch 240;
// the reduced 8 pt: full 160, half 80, line 192. Left and top start 1000.
struct GridCase {
    const char* name;
    const char* text;
    const char* expected; // char@x,y of every grid character
};

const GridCase kGridCases[] = {
    {"double_and_single_byte", "あいAｱ", "あ@1000,1000 い@1200,1000 A@1400,1000 ｱ@1500,1000 "},
    {"enlarged_takes_double_cells", "?EXあa?E0あ", "あ@1000,760 a@1400,760 あ@1600,1000 "},
    {"superscript_half_cells", "?SUあa?S0あ", "あ@1000,1000 a@1100,1000 あ@1200,1000 "},
    {"subscript_stands_on_bottom", "?SLあ?S0い", "あ@1000,1096 い@1100,1000 "},
    {"reduced_font_pitch", "?M1あa?M0あ", "あ@1000,1000 a@1160,1000 あ@1240,1000 "},
    {"unknown_code_is_text", "?ZZa", "?@1000,1000 Z@1100,1000 Z@1200,1000 a@1300,1000 "},
    {"question_mark_near_end", "ab?R", "a@1000,1000 b@1100,1000 ?@1200,1000 R@1300,1000 "},
    {"codes_between_text", "a?!1b?!0c?L0d", "a@1000,1000 b@1100,1000 c@1200,1000 d@1300,1000 "},
    {"lower_case_code_is_text", "?m0", "?@1000,1000 m@1100,1000 0@1200,1000 "},
    {"known_codes_without_effect", "?F0?FH?FQ?FE?FPa", "a@1000,1000 "},
    {"enlarged_after_reduced_is_twice_size0", "?M1?EXあ", "あ@1000,712 "},
};

class GridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridTest, PlacesCharactersOnTheGrid)
{
    TestMetrics metrics;
    const Document doc = Build(GetParam().text, metrics);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(Xs(GridChars(doc.pages[0])), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Interpreter, GridTest, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The grid table fixes only this character's position; here its size is checked. It is 2 × 10 =
// 20, not twice the 8 pt that ?M1 has set.
TEST(Interpreter, EnlargedFontIsTwiceSize0AfterReducedBase)
{
    TestMetrics metrics;
    const Document doc = Build("?M1?EXあ", metrics);
    const auto chars = GridChars(doc.pages[0]);
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_DOUBLE_EQ(chars[0].font.size, 20.0);
}

// Line advances: Y of the first character of each following line.
struct AdvanceCase {
    const char* name;
    const char* text;
    // One Y per printed character. Each text has a single character on every non-empty line, so an
    // empty line shows only as a doubled step, such as 1000 to 1480.
    std::vector<int> ys;
};

// A code at the start of a line already counts for the step from that line to the next. In
// spacing_back_to_normal the second line starts at 1000 + 267 = 1267 and, with ?T0 on it, the
// third at 1267 + 240 = 1507; with ?M1 there instead, the step is the reduced 192, giving 1459.
const AdvanceCase kAdvanceCases[] = {
    {"plain", "a\r\nb\r\nc", {1000, 1240, 1480}},
    {"empty_line_advances", "a\r\n\r\nb", {1000, 1480}},
    {"wide_spacing", "?TKa\r\nb\r\nc", {1000, 1267, 1534}},
    {"narrow_spacing", "?TSa\r\nb", {1000, 1160}},
    {"spacing_back_to_normal", "?TKa\r\n?T0b\r\nc", {1000, 1267, 1507}},
    {"reduced_font_line_pitch", "?M1a\r\nb\r\n?M0c\r\nd", {1000, 1192, 1384, 1624}},
    {"m0_ends_wide_spacing", "?TKa\r\n?M0b\r\nc", {1000, 1267, 1507}},
    {"m1_ends_wide_spacing", "?TKa\r\n?M1b\r\nc", {1000, 1267, 1459}},
    {"spacing_lasts_until_changed", "?TKa\r\nb\r\nc\r\nd", {1000, 1267, 1534, 1801}},
    {"lone_lf_and_cr_end_lines", "a\nb\rc", {1000, 1240, 1480}},
};

class AdvanceTest : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(AdvanceTest, AdvancesLines)
{
    TestMetrics metrics;
    const Document doc = Build(GetParam().text, metrics);
    ASSERT_EQ(doc.pages.size(), 1u);
    std::vector<int> ys;
    for (const Placed& p : GridChars(doc.pages[0]))
        ys.push_back(p.y);
    EXPECT_EQ(ys, GetParam().ys);
}

INSTANTIATE_TEST_SUITE_P(Interpreter, AdvanceTest, ::testing::ValuesIn(kAdvanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Interpreter, TextBelowTheBottomMarginStaysOnItsPage)
{
    // Pages break only at form feeds: 100 lines of 240 twips run far past the paper.
    TestMetrics metrics;
    std::string text;
    for (int k = 0; k < 100; ++k)
        text += "a\r\n";
    const Document doc = Build(text, metrics);
    ASSERT_EQ(doc.pages.size(), 1u);
    const auto chars = GridChars(doc.pages[0]);
    ASSERT_EQ(chars.size(), 100u);
    EXPECT_EQ(chars.back().y, 1000 + 99 * 240);
    EXPECT_GT(chars.back().y, doc.pages[0].height);
}

// A cell of 211 has no two equal halves, so the full pitch is 2 × 105 = 210. With an odd one, two
// single-byte characters would not line up with one double-byte character.
TEST(Interpreter, OddWidthGivesEvenFullPitch)
{
    // 10.5 pt with an em of 1.005 × 210 = 211.05 twips: full pitch 210, half 105.
    TestMetrics metrics(1.005);
    BuildContext context = TestContext(metrics);
    context.settings.size0 = 10.5;
    PrintInterpreter interpreter(context);
    interpreter.Build(Cp932("a"));
    EXPECT_EQ(interpreter.State().full_pitch, 210);
    EXPECT_EQ(interpreter.State().half_pitch, 105);
}

// A form feed inside a line resets X as well as Y: c stands at 1000, not at the 1200 where b
// ended.
TEST(Interpreter, FormFeedMidLineStartsRestOnNewPage)
{
    TestMetrics metrics;
    const Document doc = Build("ab\fcd\r\ne", metrics);
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(Xs(GridChars(doc.pages[0])), "a@1000,1000 b@1100,1000 ");
    EXPECT_EQ(Xs(GridChars(doc.pages[1])), "c@1000,1000 d@1100,1000 e@1000,1240 ");
    EXPECT_EQ(doc.pages[0].number, 1);
    EXPECT_EQ(doc.pages[1].number, 2);
}

// Bold outlives the page break, and so does the body size chosen by ?M1: b is 8 pt, not the 10 pt
// of size0.
TEST(Interpreter, FormFeedKeepsBoldAndReturnsToBaseSize)
{
    TestMetrics metrics;
    const Document doc = Build("?!1?M1a\fb", metrics);
    ASSERT_EQ(doc.pages.size(), 2u);
    const auto chars = GridChars(doc.pages[1]);
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_TRUE(chars[0].font.bold);
    EXPECT_DOUBLE_EQ(chars[0].font.size, 8.0);
}

// The font is chosen per character: А takes the private font, while Я and б keep the body font.
// All three are double-byte in cp932, so Я stands at 1000 + 200 = 1200 despite the change of font.
TEST(Interpreter, CyrillicCapitalsUseThePrivateFont)
{
    TestMetrics metrics;
    const Document doc = Build("АЯб", metrics);
    const auto chars = GridChars(doc.pages[0]);
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0].font.name, "MVD外字");
    EXPECT_EQ(chars[1].font.name, "ＭＳ 明朝");
    EXPECT_EQ(chars[2].font.name, "ＭＳ 明朝");
    EXPECT_EQ(chars[1].x, 1200);
}

TEST(Interpreter, BoldAndUnderlineCodes)
{
    TestMetrics metrics;
    const Document doc = Build("a?!1b?LUc?!0d?L0e?LOf", metrics);
    const auto chars = GridChars(doc.pages[0]);
    ASSERT_EQ(chars.size(), 6u);
    // One entry per letter a to f. The two attributes change independently: ?!0 ends bold but
    // leaves d underlined.
    const bool bold[] = {false, true, true, false, false, false};
    const bool under[] = {false, false, true, true, false, true};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(chars[k].font.bold, bold[k]) << k;
        EXPECT_EQ(chars[k].font.underline, under[k]) << k;
    }
}

// A level-2 heading with no level-1 heading before it gets a tag but no contents node, hence four
// tags and three nodes. A node's text is its title plus the page in four digits. The double form
// feed leaves page 2 empty but counted, so the later headings are on page 3. A level-2 title keeps
// a following code such as ?!1 as text.
TEST(Interpreter, HeadingsMakeContentsNodesAndTags)
{
    TestMetrics metrics;
    const Document doc =
        Build("?R2孤児\r\n?R1１．設計条件?!1太字\f\f?R21.1 形状?!1x\r\n?R1２．安定", metrics);
    ASSERT_EQ(doc.pages.size(), 3u);
    ASSERT_EQ(doc.contents.size(), 2u);
    EXPECT_EQ(doc.contents[0].text, "１．設計条件(0001)");
    EXPECT_EQ(doc.contents[0].page, 1);
    ASSERT_EQ(doc.contents[0].children.size(), 1u);
    EXPECT_EQ(doc.contents[0].children[0].text, "1.1 形状?!1x(0003)");
    EXPECT_EQ(doc.contents[0].children[0].page, 3);
    EXPECT_EQ(doc.contents[1].text, "２．安定(0003)");
    std::vector<std::string> tags;
    for (const Page& page : doc.pages)
        for (const PageItem& item : page.items)
            if (const auto* t = std::get_if<TagItem>(&item))
                tags.push_back(t->text);
    const std::vector<std::string> expected = {"%TOC|2|孤児", "%TOC|1|１．設計条件", "%TOC|2|1.1 形状?!1x",
                                               "%TOC|1|２．安定"};
    EXPECT_EQ(tags, expected);
    // The heading text itself is printed, the following code takes effect.
    const auto chars = GridChars(doc.pages[0]);
    // Index 2 because 孤 and 児 of the first line come before it.
    EXPECT_EQ(chars[2].ch, "１");
    EXPECT_FALSE(chars[2].font.bold);
    EXPECT_TRUE(chars.back().font.bold);
}

TEST(Interpreter, ALineOfManyHeadingsGivesEachItsOwnShortEntry)
{
    // One line of 20,000 level-2 codes after a level-1 one, and one of 40,000 level-1
    // codes: every code makes its entry, each title at most kMaxContentsTitleChars.
    struct Case {
        std::string start;
        const char* code;
        int count;
        std::size_t nodes;
        std::size_t children;
    };
    // A level-2 title runs on over later codes, so without a bound 20,000 of them on one line
    // would hold 3 × (19,999 + ... + 1), about 600 million characters. The plain ?R1 row has no
    // text between its codes, so its titles are empty.
    const Case cases[] = {
        {"?R1章", "?R2", 20000, 1, 20000},
        {"", "?R1", 40000, 40000, 0},
        {"?R1章", "?R2節", 20000, 1, 20000},
    };
    TestMetrics metrics;
    for (const Case& c : cases) {
        std::string line = c.start;
        for (int k = 0; k < c.count; ++k)
            line += c.code;
        const Document doc = Build(line, metrics);
        ASSERT_EQ(doc.contents.size(), c.nodes) << c.code;
        std::size_t children = 0;
        std::size_t tags = 0;
        for (const ContentsNode& node : doc.contents) {
            EXPECT_LE(SplitUtf8(node.title).size(), kMaxContentsTitleChars);
            for (const ContentsNode& child : node.children) {
                ++children;
                ASSERT_LE(SplitUtf8(child.title).size(), kMaxContentsTitleChars);
            }
        }
        for (const Page& page : doc.pages)
            for (const PageItem& item : page.items)
                if (const auto* t = std::get_if<TagItem>(&item)) {
                    ++tags;
                    // size() counts bytes while the bound counts characters; a cp932 character
                    // takes at most three bytes in UTF-8.
                    ASSERT_LE(t->text.size(), std::string_view("%TOC|2|").size() + 3 * kMaxContentsTitleChars);
                }
        EXPECT_EQ(children, c.children) << c.code;
        EXPECT_EQ(tags, c.nodes + c.children) << c.code;
    }
    // A level-2 title is the rest of the line up to the bound, a level-1 title up to the next "?".
    const Document doc = Build("?R1一?R2" + std::string(300, 'x') + "\r\n", metrics);
    ASSERT_EQ(doc.contents.size(), 1u);
    EXPECT_EQ(doc.contents[0].title, "一");
    ASSERT_EQ(doc.contents[0].children.size(), 1u);
    // The 300 letters must stay more than kMaxContentsTitleChars, or nothing would be cut here.
    EXPECT_EQ(doc.contents[0].children[0].title, std::string(kMaxContentsTitleChars, 'x'));
}

// A format code acts from the next page on: A4Y on page 1 turns page 2, and A4T on page 2 sets
// page 3 upright again. The code is ?PF, then ;A4Y; and seven more characters, 15 in all. The text
// ends in a bare ?PF without the other twelve, which must not add a page.
TEST(Interpreter, PaperFormatCodeTurnsFollowingPages)
{
    TestMetrics metrics;
    const Document doc = Build("?PF;A4Y;xxxxxxxa\fb?PF;A4T;xxxxxxx\fc\r\n?PF", metrics);
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_EQ(doc.pages[0].orientation, Orientation::Portrait);
    EXPECT_EQ(doc.pages[1].orientation, Orientation::Landscape);
    EXPECT_GT(doc.pages[1].width, doc.pages[1].height);
    EXPECT_EQ(doc.pages[2].orientation, Orientation::Portrait);
    // 15 characters consumed: only "a" is printed from the first line.
    EXPECT_EQ(Xs(GridChars(doc.pages[0])), "a@1000,1000 ");
}

TEST(Interpreter, MissingFileGivesOneEmptyPage)
{
    TestMetrics metrics;
    const BuildContext context = TestContext(metrics);
    const Document doc = ShowPrintFile("/nonexistent/file.tmp", context);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_TRUE(doc.pages[0].items.empty());
}

TEST(Interpreter, InvalidBytesAreShownNotDropped)
{
    TestMetrics metrics;
    BuildContext context = TestContext(metrics);
    PrintInterpreter interpreter(context);
    // 0x81 opens a double-byte character, but a carriage return cannot be its second byte. The
    // lone byte is shown as U+FFFD and the line end keeps its meaning, so b moves to 1240.
    const Document doc = interpreter.Build(std::string("a\x81") + "\r\nb");
    const auto chars = GridChars(doc.pages[0]);
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[1].ch, "\xEF\xBF\xBD");
    EXPECT_EQ(chars[2].y, 1240);
}

// The first run ends on page 2 with wide spacing and one contents node; if they were carried over,
// page numbers or the node count would differ.
TEST(Interpreter, EveryBuildStartsAfresh)
{
    TestMetrics metrics;
    const BuildContext context = TestContext(metrics);
    PrintInterpreter interpreter(context);
    const Document first = interpreter.Build(Cp932("?R1a\f?TKb"));
    const Document second = interpreter.Build(Cp932("?R1a\f?TKb"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(second.pages[1].number, 2);
    EXPECT_EQ(second.contents.size(), 1u);
}

TEST(Interpreter, PicturePathMacrosAndSeparators)
{
    test::TempDir dir;
    // The content is no image: the extent comes from metrics.pictures. Its key must equal the path
    // that results once the macro and separators are replaced.
    test::WriteBytes(dir.path() / "pic.png", "x");
    TestMetrics metrics;
    const std::string pic = dir.str() + "/pic.png";
    metrics.pictures[pic] = TextExtent{300, 600};
    BuildContext context = TestContext(metrics);
    context.print_file_folder = dir.str();
    PrintInterpreter interpreter(context);
    // "\\" separators of a path written elsewhere find the same file here.
    const Document doc = interpreter.Build(Cp932("?BM;000;000;000;000;%TMPDIR%\\pic.png\r\nA"));
    const auto& picture = std::get<PictureItem>(doc.pages[0].items[0]);
    EXPECT_EQ(picture.path, pic);
    // With all four numbers zero, the picture stands at the line's start and takes its own extent
    // of 300 × 600.
    EXPECT_EQ(picture, (PictureItem{1000, 1000, 300, 600, pic}));
    // The next line advances by the picture's own height.
    EXPECT_EQ(std::get<TextItem>(doc.pages[0].items[1]).y, 1600);

    // A negative size places nothing; the line advances by the line pitch.
    const Document bad = interpreter.Build(Cp932("?BM;010;010;-10;-10;%TMPDIR%/pic.png\r\nA"));
    ASSERT_EQ(bad.pages[0].items.size(), 1u);
    EXPECT_EQ(std::get<TextItem>(bad.pages[0].items[0]).y, 1240);
}

// The frame is the figure's place whether or not the figure can be drawn: with the
// style files missing, the line after the figure stands where it does when the figure
// is drawn, one frame height (40 mm) and one line below the figure line.
TEST(Interpreter, FigureWithoutStyleFilesKeepsItsFrame)
{
    test::TempDir dir;
    const std::string lay = dir.str() + "/a.lay";
    test::WriteBytes(dir.str() + "/a.fig",
                     Cp932("h1\r\nh2\r\n1, 1, 0, 0, 1, 1\r\n座標情報\r\n1, 0, 0\r\n2, 1, 1\r\nEND\r\n"
                           "線分情報\r\n1, 1, 2, 1\r\nEND\r\n"));
    test::WriteBytes(lay, Cp932("題\r\n 100  40 \r\n" + dir.str() + "/a.fig\r\n 0  0 \r\nEND\r\n"));
    const std::string text = "前\r\n      ?FG;000;000;" + lay + "\r\n後\r\n";
    TestMetrics metrics;
    // Gives the Y of 後, or -1 when it was not printed. Two runs that both lost the line would
    // compare equal, so the EXPECT_GE below is needed to rule that out.
    const auto yOfAfter = [&](const std::string& styleFolder) {
        BuildContext context = TestContext(metrics);
        context.program_folder = styleFolder;
        PrintInterpreter interpreter(context);
        const Document doc = interpreter.Build(Cp932(text));
        for (const Placed& p : GridChars(doc.pages.at(0)))
            if (p.ch == "後")
                return p.y;
        return -1;
    };
    test::TempDir noStyles;
    const int drawn = yOfAfter(test::DataDir() + "/styles");
    const int undrawn = yOfAfter(noStyles.str());
    EXPECT_EQ(undrawn, drawn);
    // 前 takes the first line, so the figure line starts at 1240, and the 40 mm frame adds about
    // 2268 twips.
    EXPECT_GE(drawn, 1000 + 240 + MmToTwips(40.0));
}

// A frame taller than the page takes no more than the page between its margins, as the
// Word export cuts it: the line after a frame at the page's top stays on the page.
TEST(Interpreter, FrameTallerThanThePageKeepsTheLineAfterItOnThePage)
{
    test::TempDir dir;
    TestMetrics metrics;
    const BuildContext context = TestContext(metrics); // A4 portrait, margins 1000 twips
    const int paper = PaperSizeTwips(9).height;
    // Frame height in mm and the Y expected for 後. The frame starts at 1000 and may take at most
    // paper - 2000, so both oversize rows end at 1000 + (paper - 2000) = paper - 1000, the bottom
    // margin.
    const std::pair<const char*, int> frames[] = {
        {"99999", paper - 1000},
        {"5000", paper - 1000},
        {"200", 1000 + MmToTwips(200.0)}, // within the page: its own height
    };
    for (const auto& [height, after] : frames) {
        const std::string lay = dir.str() + "/a.lay";
        test::WriteBytes(lay, Cp932(std::string("題\r\n 100  ") + height + " \r\nEND\r\n"));
        PrintInterpreter interpreter(context);
        const Document doc = interpreter.Build(Cp932("?FG;000;000;" + lay + "\r\n後\r\n"));
        ASSERT_EQ(doc.pages.size(), 1u);
        int y = -1;
        for (const Placed& p : GridChars(doc.pages[0]))
            if (p.ch == "後")
                y = p.y;
        EXPECT_EQ(y, after) << height;
        EXPECT_LT(y, doc.pages[0].height) << height;
    }
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    // Reading stops at the first character that does not fit, so 12a gives 12. Text with no number
    // at its start gives 0, which a caller cannot tell from a written 0.
    const std::pair<const char*, double> cases[] = {
        {"000", 0.0}, {"025", 25.0}, {" 12", 12.0}, {"1.5", 1.5}, {"-10", -10.0}, {"fix", 0.0},
        {"", 0.0},    {"12a", 12.0}, {".", 0.0},    {"+7", 7.0},  {"3.", 3.0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << text;
}

TEST(ReplacePathMacro, ReplacesTheMacroWhereItStands)
{
    // The macro is replaced as plain text: the double slash that results in the second row stays,
    // and a macro of another name is left alone.
    EXPECT_EQ(ReplacePathMacro("%TMPDIR%/a.png", "%TMPDIR%", "/tmp/x"), "/tmp/x/a.png");
    EXPECT_EQ(ReplacePathMacro("/pics/%TMPDIR%/a.png", "%TMPDIR%", "/t"), "/pics//t/a.png");
    EXPECT_EQ(ReplacePathMacro("ab/%APPDIR%", "%TMPDIR%", "/t"), "ab/%APPDIR%");
}

} // namespace
} // namespace preview

namespace preview {
namespace {

// 1e12 pt is 2e13 twips, far above the int limit of about 2.1e9. Enlarged and subscript characters
// are included because they are shifted from their line's top, which means more arithmetic on huge
// values.
TEST(Interpreter, AbsurdSizesAndLengthsStayWithinRange)
{
    // A body size of 1e12 points measures beyond the int range; many lines of it
    // must neither overflow nor wrap around.
    test::TestMetrics metrics;
    BuildContext context = test::TestContext(metrics);
    context.settings.size0 = 1e12;
    context.settings.size1 = 1e12;
    PrintInterpreter interpreter(context);
    const Document doc = interpreter.Build(Cp932("?EXああ\r\nあ\r\nあ\r\n?SLあ"));
    // Starting at 0 makes a negative Y, the sign of a wrapped sum, fail at the first item too.
    int last_y = 0;
    for (const PageItem& item : doc.pages[0].items) {
        if (const auto* t = std::get_if<TextItem>(&item)) {
            EXPECT_GE(t->y, last_y);
            last_y = t->y;
        }
    }
    EXPECT_EQ(interpreter.State().y, std::numeric_limits<int>::max());
}

// Results beyond the int range stop at its nearer end, for sums that are too large and too small
// alike.
TEST(PageModel, ClampedSum)
{
    EXPECT_EQ(ClampedSum(1, 2, 3), 6);
    EXPECT_EQ(ClampedSum(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
    EXPECT_EQ(ClampedSum(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

} // namespace
} // namespace preview
