#include "preview/core/docx_report.h"

#include "model/private_profile.h"
#include "model/units.h"
#include "preview/core/script_spacing.h"
#include "preview/core/settings_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace preview {
namespace {

using test::Cp932;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

WordSettings Settings()
{
    WordSettings s;
    s.font_name = "ＭＳ 明朝";
    s.size0 = 9.0;
    s.size1 = 8.0;
    s.orientation = Orientation::Portrait;
    s.top_mm = 25;
    s.left_mm = 20;
    return s;
}

class WordMapping : public ::testing::Test {
protected:
    WordBuildResult Build(std::string_view utf8, const WordSettings& settings = Settings())
    {
        WordExportFolders folders;
        folders.program_folder = test::DataDir() + "/styles";
        folders.print_file_folder = dir.str();
        return WriteWordDocument(Cp932(utf8), settings, folders, metrics);
    }
    // The text of each paragraph, page breaks as "<P>" and pictures as "<I>".
    static std::vector<std::string> Texts(const WordDocument& doc)
    {
        std::vector<std::string> out;
        for (const WordParagraph& p : doc.paragraphs) {
            std::string t;
            for (const WordRun& r : p.runs)
                t += r.kind == WordRunKind::Text ? r.text : r.kind == WordRunKind::PageBreak ? "<P>" : "<I>";
            out.push_back(t);
        }
        return out;
    }
    // The first run that holds the text.
    static const WordRun* RunWith(const WordDocument& doc, std::string_view text)
    {
        for (const WordParagraph& p : doc.paragraphs)
            for (const WordRun& r : p.runs)
                if (r.kind == WordRunKind::Text && r.text.find(text) != std::string::npos)
                    return &r;
        return nullptr;
    }
    std::string WriteFigure(const char* name, double w, double h)
    {
        const std::string fig = dir.str() + "/" + name + ".fig";
        WriteBytes(fig, Cp932("Kelpo\r\n図\r\n10.00, 10.00, 0.00, 0.00, 10.00, 10.00\r\n座標情報\r\n1, 0.0, 0.0\r\n"
                              "2, 10.0, 10.0\r\nEND\r\n線分情報\r\n1, 1, 2, 2\r\nEND\r\n"));
        const std::string lay = dir.str() + "/" + name + ".lay";
        WriteBytes(lay, Cp932("図\r\n " + std::to_string(w) + " " + std::to_string(h) + "\r\n" + fig +
                              "\r\n 0 0\r\nEND\r\n"));
        return lay;
    }

    // A print file and the layout of its document (Layout, below).
    struct LayoutCase {
        const char* text;
        const char* layout;
    };
    template <std::size_t N>
    void CheckLayouts(const LayoutCase (&cases)[N]);

    TempDir dir;
    test::TestMetrics metrics;
};

TEST_F(WordMapping, EveryLineBecomesAParagraphWithTheStandardFormat)
{
    const WordBuildResult r = Build("一行目\r\n\r\n  三行目 ABC\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Texts(r.document), (std::vector<std::string>{"一行目", "", "  三行目 ABC"}));
    EXPECT_EQ(r.document.font_name, "ＭＳ 明朝");
    EXPECT_EQ(r.document.font_size, 9.0);
    ASSERT_EQ(r.document.sections.size(), 1u);
    EXPECT_EQ(r.document.sections[0], (WordSection{Orientation::Portrait, 25, 20}));
    for (const WordParagraph& p : r.document.paragraphs) {
        EXPECT_EQ(p.rule, WordLineRule::Exactly);
        EXPECT_EQ(p.spacing, 9.0);
    }
    EXPECT_EQ(RunWith(r.document, "一行目")->format, (WordCharFormat{9.0, 0, false, false}));
}

TEST_F(WordMapping, FirstLineIsDroppedOnlyWhenItHoldsNothingButThePaperCode)
{
    struct Case {
        const char* name;
        const char* text;
        Orientation orientation;
        std::vector<std::string> paragraphs;
    };
    const Case cases[] = {
        {"code alone", "?PF;A4Y;0000000\r\n本文\r\n", Orientation::Landscape, {"本文"}},
        {"code with blanks", "  ?PF;A4T;0000000　\r\n本文\r\n", Orientation::Portrait, {"本文"}},
        {"code with a heading", "?PF;A4Y;0000000?R11. 概要\r\n本文\r\n", Orientation::Landscape,
         {"1. 概要", "本文"}},
        {"paper named in text", "用紙 A4Y の説明\r\n本文\r\n", Orientation::Portrait, {"用紙 A4Y の説明", "本文"}},
        {"other paper", "?PF;B5T;0000000\r\n本文\r\n", Orientation::Portrait, {"本文"}},
    };
    for (const Case& c : cases) {
        const WordBuildResult r = Build(c.text);
        ASSERT_TRUE(r.ok) << c.name;
        EXPECT_EQ(Texts(r.document), c.paragraphs) << c.name;
        ASSERT_EQ(r.document.sections.size(), 1u) << c.name;
        EXPECT_EQ(r.document.sections[0].orientation, c.orientation) << c.name;
    }
}

TEST_F(WordMapping, LineAfterEnlargedTextIsDroppedOnlyWhenBlank)
{
    const WordBuildResult r = Build("?EX大きい文字?E0\r\n　 \r\n次の行\r\n?E2大きい\r\n内容のある行\r\n?EX最後の行");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Texts(r.document),
              (std::vector<std::string>{"大きい文字", "次の行", "大きい", "内容のある行", "最後の行"}));
    const auto& p = r.document.paragraphs;
    // The enlarged line is spaced singly; the line after it exactly again.
    EXPECT_EQ(p[0].rule, WordLineRule::Single);
    EXPECT_EQ(p[1].rule, WordLineRule::Exactly);
    EXPECT_EQ(RunWith(r.document, "大きい文字")->format.size, 18.0);
}

// Each paragraph as "<line spacing>|<run>,<run>", a run as text@size (+raise)
// (~spacing after each character) (%width), the
// spacing "auto" for a line spaced singly: what the reader sees of size and spacing.
std::string Layout(const WordDocument& doc)
{
    std::string out;
    const auto num = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
        return s;
    };
    for (const WordParagraph& p : doc.paragraphs) {
        out += p.rule == WordLineRule::Single ? std::string("auto") : num(p.spacing);
        out += "|";
        bool first = true;
        for (const WordRun& r : p.runs) {
            if (r.kind != WordRunKind::Text)
                continue;
            out += (first ? "" : ",") + r.text + "@" + num(r.format.size);
            if (r.format.position != 0)
                out += "+" + std::to_string(r.format.position);
            if (r.format.spacing != 0.0)
                out += "~" + num(r.format.spacing);
            if (r.format.width != 1.0)
                out += "%" + num(r.format.width * 100.0);
            first = false;
        }
        out += "\n";
    }
    return out;
}

template <std::size_t N>
void WordMapping::CheckLayouts(const LayoutCase (&cases)[N])
{
    for (const LayoutCase& c : cases) {
        const WordBuildResult r = Build(c.text);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(Layout(r.document), c.layout) << c.text;
    }
}

// An enlargement lasts until E0, EY, M0 or M1 ends it, on its own line or a later
// one; the size goes back to the body's (the reduced one after M1), and the lines
// after it are spaced by that size. The blank line that made room for the enlarged
// line is dropped.
TEST_F(WordMapping, EnlargementEndsAtEveryCodeThatEndsItOnPreviewsPages)
{
    const LayoutCase cases[] = {
        {"?E2題?EY\r\n\r\n本文\r\n次\r\n", "auto|題@18\n9|本文@9\n9|次@9\n"},
        {"?EX題?E0\r\n\r\n本文\r\n", "auto|題@18\n9|本文@9\n"},
        {"?E2題?M0本文\r\n次\r\n", "auto|題@18,本文@9\n9|次@9\n"},
        {"?E2題?M1本文\r\n次\r\n", "auto|題@18,本文@8\n8|次@8\n"},
        {"?E2題\r\n続き?EY本文\r\n次\r\n", "auto|題@18\n9|続き@18,本文@9\n9|次@9\n"},
        {"?EX題\r\n\r\n?EY後\r\n次\r\n", "auto|題@18\n9|後@9\n9|次@9\n"},
        {"?M1本文?E2題\r\n\r\n?EY後\r\n次\r\n", "auto|本文@8,題@16\n8|後@8\n8|次@8\n"},
        {"?M1本文\r\n?EX題?E0後\r\n次\r\n", "9|本文@8\nauto|題@16,後@8\n8|次@8\n"},
        {"?EX題\r\n\r\n?M0後\r\n次\r\n", "auto|題@18\n9|後@9\n9|次@9\n"},
        {"?M1縮小\r\n?EX題\r\n\r\n?M1後?SU上?S0\r\n次\r\n",
         "9|縮小@8\nauto|題@16\n8|後@8,上@4+4\n8|次@8\n"},
    };
    CheckLayouts(cases);
}

TEST_F(WordMapping, SizeCodesFollowTheCurrentSize)
{
    const WordBuildResult r = Build("?EX二倍?EX四倍?E0標準 ?M1縮小?SU上付?S0戻り?SL下付?S0 ?M0標準");
    ASSERT_TRUE(r.ok) << r.error;
    const WordDocument& d = r.document;
    EXPECT_EQ(RunWith(d, "二倍")->format.size, 18.0);
    EXPECT_EQ(RunWith(d, "四倍")->format.size, 36.0);
    EXPECT_EQ(RunWith(d, "標準 ")->format.size, 9.0);
    EXPECT_EQ(RunWith(d, "縮小")->format.size, 8.0);
    EXPECT_EQ(RunWith(d, "上付")->format, (WordCharFormat{4.0, 4, false, false}));
    EXPECT_EQ(RunWith(d, "戻り")->format, (WordCharFormat{8.0, 0, false, false}));
    EXPECT_EQ(RunWith(d, "下付")->format, (WordCharFormat{4.0, 0, false, false}));
}

// Small text takes the column a character of the current size takes on Preview's
// grid: a single-byte character at half size is spaced out by a quarter of the size,
// a double-byte one fills its column as it is. The text after it keeps its columns.
TEST_F(WordMapping, SmallTextKeepsTheColumnsOfPreviewsGrid)
{
    const LayoutCase cases[] = {
        {"kN/m?SU2?S0│\r\n", "9|kN/m@9,2@4.5+4~2.25,│@9\n"},
        {"X?SLi1?S0 ?SU上?S0│\r\n", "9|X@9,i1@4.5~2.25, @9,上@4.5+4,│@9\n"},
        {"?M1m?SU3?S0?M0 m?SU3?S0\r\n", "9|m@8,3@4+4~2, m@9,3@4.5+4~2.25\n"},
        {"?EX大?SU2?S0?E0\r\n", "auto|大@18%80,2@9+9~4.5\n"},
    };
    CheckLayouts(cases);
}

// Where Japanese meets Latin text the word processor adds a fifth of the size; the
// Japanese character of the two is set that much narrower, so the columns after it
// stay: a full-width one at 80 %, one with Latin text on both sides or a half-width
// one at 60 %.
TEST_F(WordMapping, JapaneseBesideLatinTextKeepsItsColumns)
{
    const LayoutCase cases[] = {
        {"│ｅa ＝ Ｂ／ｎ│\r\n", "9|│@9,ｅ@9%80,a ＝ Ｂ／ｎ│@9\n"},
        {"設計水平震度 ｋh＝0.15\r\n", "9|設計水平震度 @9,ｋ@9%80,h＝0.15@9\n"},
        {"土圧Pa(kN)の値\r\n", "9|土@9,圧@9%80,Pa(kN)の値@9\n"},
        {"γ＝18.0 kN/m3 （H）\r\n", "9|γ＝18.0 kN/m3 （H）@9\n"},
        {"?M1約3本\r\n", "9|約@8%80,3@8,本@8%80\n"},
        {"a漢b ｱ1\r\n", "9|a@9,漢@9%60,b @9,ｱ@9%60,1@9\n"},
    };
    CheckLayouts(cases);
}

TEST(ScriptSpacing, JapaneseLettersBesideLatinLettersOrDigits)
{
    struct Case {
        const char* left;
        const char* right;
        bool apart;
    };
    const Case cases[] = {
        {"漢", "a", true},  {"a", "漢", true},  {"ｋ", "h", true},  {"漢", "1", true},  {"1", "あ", true},
        {"ｱ", "a", true},   {"漢", "α", true},  {"ー", "a", true},  {"々", "Z", true},  {"（", "a", false},
        {"＋", "a", false}, {"・", "a", false}, {"漢", " ", false}, {"a", "a", false}, {"漢", "漢", false},
        {"│", "1", false},  {"", "a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetApartByScript(c.left, c.right), c.apart) << c.left << c.right;
}

TEST_F(WordMapping, SpacingCodesActFromTheNextLineOn)
{
    const WordBuildResult r = Build("?TK広い\r\n一\r\n?TS狭い\r\n二\r\n?T0\r\n三\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    const auto& p = r.document.paragraphs;
    ASSERT_EQ(p.size(), 6u);
    EXPECT_DOUBLE_EQ(p[0].spacing, 9.0);
    EXPECT_DOUBLE_EQ(p[1].spacing, 10.0);
    EXPECT_DOUBLE_EQ(p[2].spacing, 10.0);
    EXPECT_DOUBLE_EQ(p[3].spacing, 6.0);
    EXPECT_DOUBLE_EQ(p[5].spacing, 9.0);
}

TEST_F(WordMapping, BoldUnderlineHeadingsAndTextThatIsNoCode)
{
    const WordBuildResult r = Build("?R11. 見出し?!1太?!0 ?LU線?L0 ?ZZ ?A\r\n末尾?\r\n?R2 2.1 節\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Texts(r.document), (std::vector<std::string>{"1. 見出し太 線 ?ZZ ?A", "末尾?", " 2.1 節"}));
    EXPECT_TRUE(RunWith(r.document, "太")->format.bold);
    EXPECT_TRUE(RunWith(r.document, "線")->format.underline);
    EXPECT_FALSE(RunWith(r.document, "?ZZ")->format.bold);
    EXPECT_FALSE(RunWith(r.document, "?ZZ")->format.underline);
}

TEST_F(WordMapping, FormFeedsArePageBreaksWhereverTheyStand)
{
    const WordBuildResult r = Build("一\r\n\f二\r\n三?!1\f四\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Texts(r.document), (std::vector<std::string>{"一", "<P>二", "三<P>四"}));
    EXPECT_EQ(r.document.sections.size(), 1u);
}

TEST_F(WordMapping, PaperCodeChangesTheOrientationAtTheNextFormFeed)
{
    // Code and form feed in one line: one section break, no page break besides.
    WordBuildResult r = Build("一\r\n二?PF;A4Y;0000000\f三\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Texts(r.document), (std::vector<std::string>{"一", "二", "三"}));
    ASSERT_EQ(r.document.sections.size(), 2u);
    EXPECT_EQ(r.document.sections[1].orientation, Orientation::Landscape);
    EXPECT_TRUE(r.document.paragraphs[1].ends_section);

    // Code at a line's end, form feed at the next line's start: the section ends with
    // the line of the code, and no empty page comes between.
    r = Build("一?PF;A4Y;0000000\r\n\f二\r\n\f?PF;A4T;0000000三\r\n\f四\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Texts(r.document), (std::vector<std::string>{"一", "二", "<P>三", "四"}));
    ASSERT_EQ(r.document.sections.size(), 3u);
    EXPECT_EQ(r.document.sections[1].orientation, Orientation::Landscape);
    EXPECT_EQ(r.document.sections[2].orientation, Orientation::Portrait);
    EXPECT_TRUE(r.document.paragraphs[0].ends_section);
    EXPECT_TRUE(r.document.paragraphs[2].ends_section);

    // A code without a form feed after it changes nothing.
    r = Build("一?PF;A4Y;0000000\r\n二\r\n");
    EXPECT_EQ(r.document.sections.size(), 1u);
    EXPECT_EQ(Texts(r.document), (std::vector<std::string>{"一", "二"}));
}

TEST_F(WordMapping, FiguresAreInlineOrFloating)
{
    const std::string lay = WriteFigure("a", 40.0, 20.0);
    const WordBuildResult r = Build("  ?FG;000;000;" + lay + "\r\n次\r\n  ?FG;fix;000;" + lay + "\r\n後\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.document.pictures.size(), 2u);
    const WordPicture& inl = r.document.pictures[0];
    EXPECT_FALSE(inl.floating);
    EXPECT_EQ(inl.pixel_width, 151); // 40 mm at 96 pixels per inch
    EXPECT_EQ(inl.pixel_height, 76);
    EXPECT_NEAR(inl.width, 151 * 0.75, 1e-9);
    EXPECT_FALSE(inl.figure.items.empty());
    // The thick line style draws with a 2-pixel pen.
    const auto* line = std::get_if<LineItem>(&inl.figure.items.front());
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->pen.width_mm, 2.0 / 96.0 * 25.4, 1e-12);
    const auto& p = r.document.paragraphs;
    EXPECT_EQ(Texts(r.document), (std::vector<std::string>{"  <I>", "次", "  <I>", "後"}));
    EXPECT_EQ(p[0].rule, WordLineRule::Single);
    EXPECT_EQ(p[1].rule, WordLineRule::Exactly);
    const WordPicture& fl = r.document.pictures[1];
    EXPECT_TRUE(fl.floating);
    EXPECT_NEAR(fl.left, 20.0 / 25.4 * 72.0, 1e-9);
    EXPECT_EQ(p[2].rule, WordLineRule::Exactly);
}

// A figure its builder gave up on is a figure line with no layout path: Preview
// leaves the line blank, and so does the document, whatever else the report holds.
TEST_F(WordMapping, FigureLineWithoutLayoutPathIsABlankLine)
{
    const std::string lay = WriteFigure("a", 40.0, 20.0);
    const WordBuildResult r =
        Build("前\r\n  ?FG;000;000;\r\n?FG;000;000;   \r\n?FG;fix;000;\r\n?FG;00\r\n?FG;000;000;" + lay + "\r\n後\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Texts(r.document), (std::vector<std::string>{"前", "  ", "", "", "", "<I>", "後"}));
    ASSERT_EQ(r.document.pictures.size(), 1u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(r.document.paragraphs[k].rule, WordLineRule::Exactly) << k;
        EXPECT_EQ(r.document.paragraphs[k].spacing, 9.0) << k;
    }
}

// A frame larger than the page is printed only as far as the page reaches, on
// Preview's pages and in the document: its bitmap is that part, at 96 pixels per
// inch, and never larger than the page's printable area.
TEST_F(WordMapping, FigureLargerThanThePageIsCutToThePage)
{
    const std::string huge = WriteFigure("huge", 5000.0, 5000.0);
    const std::string wide = WriteFigure("wide", 40000.0, 20.0);
    const WordBuildResult r = Build("?FG;000;000;" + huge + "\r\n?FG;000;000;" + wide + "\r\n?PF;A4Y;0000000\f?FG;000;000;" +
                                    huge + "\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.document.pictures.size(), 3u);
    struct Expected {
        int width;
        int height;
    };
    // A4 less the left margin of 20 mm and the top margin of 25 mm.
    const Expected expected[] = {{718, 1028}, {718, 76}, {1047, 699}};
    for (std::size_t k = 0; k < 3; ++k) {
        const WordPicture& p = r.document.pictures[k];
        EXPECT_EQ(p.pixel_width, expected[k].width) << k;
        EXPECT_EQ(p.pixel_height, expected[k].height) << k;
        EXPECT_NEAR(p.width, expected[k].width * 0.75, 1e-9) << k;
        EXPECT_NEAR(kelpo::TwipToMm(p.figure.width) / 25.4 * 96.0, expected[k].width, 0.5) << k;
        EXPECT_NEAR(kelpo::TwipToMm(p.figure.height) / 25.4 * 96.0, expected[k].height, 0.5) << k;
        EXPECT_FALSE(p.figure.items.empty()) << k;
    }
}

TEST_F(WordMapping, PicturesKeepTheirProportionsInsideTheirBox)
{
    const std::string pic = dir.str() + "/pic.png";
    WriteBytes(pic, "x");
    metrics.pictures[pic] = TextExtent{2000.0, 1000.0}; // 100 × 50 points
    const WordBuildResult r =
        Build("?BM;000;000;000;000;%TMPDIR%/pic.png\r\n?BM;000;000;040;040;%TMPDIR%/pic.png\r\n"
              "?BM;fix;000;010;010;%TMPDIR%/pic.png\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.document.pictures.size(), 3u);
    EXPECT_EQ(r.document.pictures[0].path, pic);
    EXPECT_DOUBLE_EQ(r.document.pictures[0].width, 100.0);
    EXPECT_DOUBLE_EQ(r.document.pictures[0].height, 50.0);
    // 40 mm is 113 points: the width sets the scale.
    EXPECT_DOUBLE_EQ(r.document.pictures[1].width, 113.0);
    EXPECT_DOUBLE_EQ(r.document.pictures[1].height, 56.5);
    EXPECT_TRUE(r.document.pictures[2].floating);
    EXPECT_DOUBLE_EQ(r.document.pictures[2].left, 0.0);
}

// Preview draws nothing for a figure or picture it cannot read and advances the line;
// the document keeps such a line without a picture. Only an unreadable print file
// fails, naming the file.
TEST_F(WordMapping, UnreadableFiguresAndPicturesAreLinesWithoutPictures)
{
    const std::string lay = WriteFigure("a", 40.0, 20.0);
    std::filesystem::create_directory(dir.str() + "/folder.lay");
    const WordBuildResult r = Build("前\r\n?FG;000;000;" + dir.str() + "/none.lay\r\n?FG;000;000;" + dir.str() +
                                    "/folder.lay\r\n?BM;000;000;000;000;%TMPDIR%/none.png\r\n?FG;000;000;" + lay +
                                    "\r\n後\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Texts(r.document), (std::vector<std::string>{"前", "", "", "", "<I>", "後"}));
    EXPECT_EQ(r.document.pictures.size(), 1u);

    const WordBuildResult missing =
        WriteWordDocumentFile(dir.str() + "/none.tmp", Settings(), WordExportFolders{}, metrics);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("none.tmp"), std::string::npos);
}

TEST(WordSettingsFile, SizesOfTenPointsBecomeNineAndMarginsWholeMillimetres)
{
    TempDir dir;
    const std::string ini = dir.str() + "/Preview.ini";
    CreateINIFile(ini);
    WordSettings s = LoadWordSettings(ini);
    EXPECT_EQ(s.font_name, "ＭＳ 明朝");
    EXPECT_EQ(s.size0, 9.0);
    EXPECT_EQ(s.size1, 8.0);
    EXPECT_EQ(s.orientation, Orientation::Portrait);
    EXPECT_EQ(s.top_mm, 25);
    EXPECT_EQ(s.left_mm, 25);
    EXPECT_EQ(WordFontSize(10.5), 10.5);
    EXPECT_EQ(WordFontSize(9.96), 9.0);
    EXPECT_EQ(WordFontSize(10.06), 10.06);
    EXPECT_EQ(WordFontSize(0.0), 9.0);
    EXPECT_EQ(WordFontSize(-3.0), 9.0);
    kelpo::CPrivateProfile::SetValueString(ini, "Page", "Orientation", "Y");
    kelpo::CPrivateProfile::SetValueString(ini, "Page", "Top(mm)", "12.4");
    s = LoadWordSettings(ini);
    EXPECT_EQ(s.orientation, Orientation::Landscape);
    EXPECT_EQ(s.top_mm, 12);
}

// Rewrites the settings file without the line of the key.
void RemoveKey(const std::string& ini, const std::string& key)
{
    std::string bytes = ReadBytes(ini);
    const std::size_t at = bytes.find("\n" + key + "=");
    ASSERT_NE(at, std::string::npos) << key;
    bytes.erase(at + 1, bytes.find('\n', at + 1) - at);
    WriteBytes(ini, bytes);
}

// The Word document's pages are those of the viewer for every Preview.ini: the same
// reader with its defaults and bounds, whatever the file holds.
TEST(WordSettingsFile, OrientationAndMarginsAreThoseOfTheViewersPage)
{
    struct PageCase {
        const char* key;
        const char* value; // nullptr: the key is removed
        Orientation orientation;
        int top_mm;
        int left_mm;
    };
    const PageCase cases[] = {
        {"Orientation", nullptr, Orientation::Portrait, 25, 25},
        {"Orientation", "y", Orientation::Portrait, 25, 25},
        {"Orientation", "Tate", Orientation::Portrait, 25, 25},
        {"Orientation", "", Orientation::Portrait, 25, 25},
        {"Orientation", "Y", Orientation::Landscape, 25, 25},
        // Outside 0 to half the paper's shorter side, or missing: the fresh 25 mm.
        {"Top(mm)", "105", Orientation::Portrait, 105, 25},
        {"Top(mm)", "999999999", Orientation::Portrait, 25, 25},
        {"Left(mm)", "1e308", Orientation::Portrait, 25, 25},
        {"Top(mm)", "-50", Orientation::Portrait, 25, 25},
        {"Left(mm)", "0", Orientation::Portrait, 25, 0},
        {"Top(mm)", nullptr, Orientation::Portrait, 25, 25},
    };
    for (const PageCase& c : cases) {
        TempDir dir;
        const std::string ini = dir.str() + "/Preview.ini";
        CreateINIFile(ini);
        if (c.value)
            ASSERT_TRUE(kelpo::CPrivateProfile::SetValueString(ini, "Page", c.key, c.value));
        else
            RemoveKey(ini, c.key);
        const WordSettings s = LoadWordSettings(ini);
        const PageSettings page = LoadSettings(ini);
        const std::string what = std::string(c.key) + "=" + (c.value ? c.value : "(none)");
        EXPECT_EQ(s.orientation, c.orientation) << what;
        EXPECT_EQ(s.orientation, page.orientation) << what;
        EXPECT_EQ(s.top_mm, c.top_mm) << what;
        EXPECT_EQ(s.left_mm, c.left_mm) << what;
        EXPECT_EQ(MmToTwips(s.top_mm), page.margins.top) << what;
        EXPECT_EQ(MmToTwips(s.left_mm), page.margins.left) << what;
    }
}

} // namespace
} // namespace preview
