// A broken format file fails the chapters that use the broken section, and the user's
// error message says which section and which line, below the chapter's line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/cp932.h"
#include "model/globals.h"
#include "report/print_driver.h"
#include "report/report_state.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

std::string ReadUtf8(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return *Cp932ToUtf8(out.str());
}

// The built format file with `from` replaced by `to` once, written as cp932.
std::string BrokenFormatFile(const std::string& from, const std::string& to)
{
    std::string text = ReadUtf8(test::BuiltFormatFile());
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    const std::string path = (std::filesystem::temp_directory_path() / test::UniqueTempName("broken.FMT")).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << *Utf8ToCp932(text);
    return path;
}

// The line number (1-based) of the first line of the built file that holds `text`.
long LineOf(const std::string& text)
{
    std::istringstream lines(ReadUtf8(test::BuiltFormatFile()));
    std::string line;
    for (long n = 1; std::getline(lines, line); ++n)
        if (line.find(text) != std::string::npos)
            return n;
    return 0;
}

class BrokenFormatFileTest : public ::testing::Test {
protected:
    void SetUp() override { test::LoadAndCalculate("key_toe_water_seismic"); }
    void TearDown() override
    {
        DeleteReportFiles();
        std::filesystem::remove(fmt_);
    }
    void Break(const std::string& from, const std::string& to)
    {
        fmt_ = BrokenFormatFile(from, to);
        Globals().FormatFilePath = fmt_;
    }
    std::string fmt_;
};

TEST_F(BrokenFormatFileTest, ALineNumberOutsideItsRangeIsNamedWithItsSectionAndLine)
{
    Break("結果一覧_安定計算\r\n  1 0件名：", "結果一覧_安定計算\r\n 99 0件名：");
    const SummaryFile summary = MakeSummaryFile(test::GoldenNumberingIni(), DefaultChapterWriters());
    EXPECT_FALSE(summary.Written);
    const std::string expected = "\n" + SummaryFailureLine() + "\n　書式ﾌｧｲﾙの " +
                                 std::to_string(LineOf("結果一覧_安定計算") + 1) +
                                 " 行目（節「結果一覧_安定計算」）の行番号が 1～50 の外です：\" 99 0件名：&";
    EXPECT_TRUE(summary.FailureText.starts_with(expected)) << summary.FailureText;
}

TEST_F(BrokenFormatFileTest, AMissingSectionIsNamedBelowItsChapter)
{
    Break("安定計算_転倒照査\r\n", "安定計算_転倒照\r\n");
    const PrintFiles files = MakePrintFiles(test::GoldenNumberingIni(), DefaultChapterWriters());
    const std::string line = "\n" + ChapterFailureLine(Chapter::Antei) + "\n　書式ﾌｧｲﾙに節「安定計算_転倒照査」がありません。";
    // The chapters that do not use the section are written as before.
    EXPECT_TRUE(files.FailureText.starts_with(line)) << files.FailureText;
    EXPECT_EQ(files.FailureText.find(ChapterFailureLine(Chapter::Jyoken)), std::string::npos);
    const JoinResult joined = JoinPrintFiles({false, true, false, false, false}, files, files.JoinFile);
    EXPECT_EQ(joined.FailureText, line);
}

} // namespace
} // namespace kelpo
