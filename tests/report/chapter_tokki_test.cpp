// 突起の照査: the golden print file of the wall with a shear key, and the case pages.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "calc/stability/antei.h"
#include "calc/stability/stress.h"
#include "calc/stability/tokki.h"
#include "model/globals.h"
#include "report/chapter_entries.h"
#include "report/format_section.h"
#include "tests/report/chapter_line_check.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

using test::LineUseCheck;

constexpr const char* kKeyWall = "key_toe_water_seismic";

TEST(TokkiChapter, MatchesTheReviewedPrintFile)
{
    test::LoadAndCalculate(kKeyWall);
    test::ReportRun run;
    LineUseCheck check;
    bool answer = false;
    const std::string text = test::RunEntry(WriteTokki, answer);
    EXPECT_TRUE(answer);
    check.ExpectMatchesFormatFile();
    // The key-data page, then one page per load case.
    EXPECT_EQ(test::FormFeeds(text), Globals().AnteiCount);
    test::ExpectGolden(text, std::string(kKeyWall) + "/WriteTokki.txt");
}

// The key wall recalculated after a change of its input.
class TokkiCases : public ::testing::Test {
protected:
    void Recalculate()
    {
        CalcFailure failure;
        ASSERT_TRUE(CalcMain(&failure)) << failure.Step << " " << failure.Reason;
    }
    void SetUp() override { test::LoadAndCalculate(kKeyWall); }
    test::ReportRun run_;
};

TEST_F(TokkiCases, OneLoadCaseHasNoTitleLine)
{
    // Without water and seismic coefficient there is the normal case only.
    Globals().InpJyoken->Kh = 0;
    CInpKeijyo& k = *Globals().InpKeijyo;
    k.Hwf = k.Hwb = k.Hwfe = k.Hwbe = 0;
    Recalculate();
    ASSERT_EQ(Globals().AnteiCount, 1);
    LineUseCheck check;
    bool answer = false;
    const std::string text = test::RunEntry(WriteTokki, answer);
    ASSERT_TRUE(answer);
    check.ExpectMatchesFormatFile();
    const std::vector<long> lines = check.Lines("突起_照査結果");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), 2);
    EXPECT_EQ(lines.size(), 29u);
    // The case page starts with line 2 straight after the form feed, at the margin of
    // the body: the widest line of the section (the tension check with ｜σct｜, 85
    // columns) leaves it whole.
    const std::size_t feed = text.find('\x0C');
    ASSERT_NE(feed, std::string::npos);
    EXPECT_EQ(text.substr(feed + 1, 7), "    滑");
    EXPECT_EQ(test::FormFeeds(text), 1);
}

TEST_F(TokkiCases, SeveralLoadCasesTitleEachPage)
{
    ASSERT_EQ(Globals().AnteiCount, 4);
    LineUseCheck check;
    bool answer = false;
    const std::string text = test::RunEntry(WriteTokki, answer);
    ASSERT_TRUE(answer);
    std::vector<long> firstLines;
    const std::vector<long> lines = check.Lines("突起_照査結果");
    EXPECT_EQ(lines.size(), 4u * 30u);
    for (long i = 1; i <= 4; ++i) {
        const std::string title = Globals().ResAntei(static_cast<int>(i))->Title;
        EXPECT_NE(text.find("\x0C    (" + std::to_string(i) + ") " + title), std::string::npos) << title;
    }
    }

TEST_F(TokkiCases, FailedChecksPrintTheirSignsAndOut)
{
    CTokki& key = *Globals().ResTokki(1);
    key.HanteiFk = false;
    CStress& s = *key.Stress();
    s.HanteiSc = false;
    s.HanteiSct = true;
    s.HanteiTc = false;
    bool answer = false;
    const std::string text = test::RunEntry(WriteTokki, answer);
    ASSERT_TRUE(answer);
    const std::string firstCase = text.substr(0, text.find('\x0C', text.find('\x0C') + 1));
    EXPECT_NE(firstCase.find(" ＜ Ｆa ＝ "), std::string::npos) << firstCase;
    EXPECT_NE(firstCase.find("1.50　OUT\r\n"), std::string::npos);
    EXPECT_NE(firstCase.find("N/mm?SU2?S0 ＞ σca"), std::string::npos);
    EXPECT_NE(firstCase.find("｜σct｜ ＝     0.207 ≦ σcat"), std::string::npos);
    EXPECT_NE(firstCase.find("N/mm?SU2?S0 ＞ τca"), std::string::npos);
    // The second case passed.
    std::string secondCase = text.substr(firstCase.size());
    secondCase = secondCase.substr(0, secondCase.find('\x0C', 1));
    EXPECT_NE(secondCase.find(" ≧ Ｆa ＝ "), std::string::npos);
    EXPECT_EQ(secondCase.find("OUT"), std::string::npos);
}

TEST_F(TokkiCases, NoHorizontalForceOnTheKeySaysSoInsteadOfAFractionByZero)
{
    // At or below 0.001 kN/m the factor is taken as 99.99: one line instead of a
    // fraction over 0.00.
    CTokki& key = *Globals().ResTokki(1);
    key.SetHo(kSlidingForceOnKey);
    key.Fk = 99.99;
    key.HanteiFk = true;
    LineUseCheck check;
    bool answer = false;
    const std::string text = test::RunEntry(WriteTokki, answer);
    ASSERT_TRUE(answer);
    check.ExpectMatchesFormatFile();
    const std::vector<long> lines = check.Lines("突起_照査結果");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), 24), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), 11), Globals().AnteiCount - 1);
    const std::string firstCase = text.substr(0, text.find('\x0C', text.find('\x0C') + 1));
    EXPECT_NE(firstCase.find("Ｈo ＝ 0 のため，擁壁は滑動しない。  Ｆs ＝  99.99 ≧ Ｆa ＝"), std::string::npos)
        << firstCase;
    EXPECT_EQ(firstCase.find("Ｆs ＝ ──── ＝"), std::string::npos);
}

TEST_F(TokkiCases, KeyWidthGivesTheSectionDepthInMillimetres)
{
    Globals().InpTokki->B = 0.5;
    Recalculate();
    bool answer = false;
    const std::string text = test::RunEntry(WriteTokki, answer);
    ASSERT_TRUE(answer);
    EXPECT_NE(text.find("1000 ×   500?SU2?S0 ／ 6"), std::string::npos) << text;
    EXPECT_NE(text.find("1000 ×   500\r\n"), std::string::npos);
}

TEST_F(TokkiCases, RootMomentAndKeyForceAreRepeated)
{
    const CTokki& key = *Globals().ResTokki(1);
    bool answer = false;
    const std::string text = test::RunEntry(WriteTokki, answer);
    ASSERT_TRUE(answer);
    const std::size_t start = text.find('\x0C');
    const std::string firstCase = text.substr(start, text.find('\x0C', start + 1) - start);
    const auto count = [&](const std::string& s) {
        long n = 0;
        for (std::size_t at = firstCase.find(s); at != std::string::npos; at = firstCase.find(s, at + 1))
            ++n;
        return n;
    };
    // Line 15 gives the root moment and line 16 repeats it over Z; line 14 gives
    // the force taken by the key and line 21 repeats it over A.
    EXPECT_EQ(count(FormatNumberField(key.Mt, "######0.00") + " kN・m/m"), 1);
    EXPECT_EQ(count(FormatNumberField(key.Mt, "######0.00") + " × 10?SU6?S0"), 1);
    EXPECT_EQ(count(FormatNumberField(key.Ht, "######0.00") + " kN/m\r\n"), 1);
    EXPECT_EQ(count(FormatNumberField(key.Ht, "######0.00") + " × 10?SU3?S0"), 1);
    EXPECT_GT(key.Mt, 0);
}

TEST_F(TokkiCases, MissingResultFailsBeforeWriting)
{
    Globals().ResTokki(3) = nullptr;
    bool answer = true;
    const std::string text = test::RunEntry(WriteTokki, answer);
    EXPECT_FALSE(answer);
    EXPECT_EQ(text, "");
}

TEST_F(TokkiCases, WallWithoutKeyPrintsNoChecksOfAnEarlierRun)
{
    // The key was removed from the input after the calculation: the key checks in
    // the store no longer belong to the input.
    Globals().InpTokki->IsTokki = 0;
    ASSERT_TRUE(Globals().ResTokki(1));
    bool answer = true;
    const std::string text = test::RunEntry(WriteTokki, answer);
    EXPECT_FALSE(answer);
    EXPECT_EQ(text, "");
}

} // namespace
} // namespace kelpo
