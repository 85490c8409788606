/*
 * Checks how temporary figure files are handed out: a successful NewFigureFile call creates a
 * file, raises the count and stores the path in the program-wide record at the index equal to the
 * new count. The tests cover the first two files, the limit of 100 and a temporary folder that
 * does not exist. The count and the record are reset by separate calls, so the fixture makes both
 * before and after each test.
 */
#include "report/report_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/file_tools.h"
#include "model/globals.h"

namespace kelpo {
namespace {

class ReportStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetFigureFileCount();
    }
    void TearDown() override
    {
        // The files must go before ResetGlobals, which clears the list of their paths.
        for (const std::string& path : Globals().FigureFileNames) {
            if (!path.empty())
                KillFile(path);
        }
        ResetGlobals();
        ResetFigureFileCount();
    }
};

TEST_F(ReportStateTest, NewFigureFileCreatesAnEmptyListedTemporaryFile)
{
    const std::string path = NewFigureFile();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(FigureFileCount(), 1);
    EXPECT_EQ(Globals().FigureFileNames[1], path);
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    // rfind with start position 0 can match only at the front, so this tests the prefix.
    EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("~MT", 0), 0u);
    EXPECT_TRUE(std::filesystem::path(path).is_absolute());

    const std::string second = NewFigureFile();
    EXPECT_NE(second, path);
    EXPECT_EQ(FigureFileCount(), 2);
    EXPECT_EQ(Globals().FigureFileNames[2], second);
}

TEST_F(ReportStateTest, The101stFileFailsAndLeavesTheListAlone)
{
    for (int i = 1; i <= 100; ++i)
        ASSERT_FALSE(NewFigureFile().empty()) << i;
    EXPECT_EQ(FigureFileCount(), 100);
    const std::string last = Globals().FigureFileNames[100];
    EXPECT_EQ(NewFigureFile(), "");
    EXPECT_EQ(FigureFileCount(), 100);
    EXPECT_EQ(Globals().FigureFileNames[100], last);

    // After its owner resets the count, files are handed out from number 1 again.
    for (const std::string& path : Globals().FigureFileNames)
        KillFile(path);
    ResetGlobals();
    ResetFigureFileCount();
    const std::string again = NewFigureFile();
    EXPECT_FALSE(again.empty());
    EXPECT_EQ(Globals().FigureFileNames[1], again);
}

TEST_F(ReportStateTest, NoTemporaryFolderGivesAnEmptyPathAndNoCount)
{
    const char* old = std::getenv("TMPDIR");
    // The copy in saved is needed because setenv may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("TMPDIR", "/nonexistent-folder-for-figure-test", 1);
    const std::string path = NewFigureFile();
    // TearDown does not restore the variable, so it is done here; one that was not set before is
    // removed again, not left empty.
    if (old)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_EQ(path, "");
    EXPECT_EQ(FigureFileCount(), 0);
    EXPECT_EQ(Globals().FigureFileNames[1], "");
}

} // namespace
} // namespace kelpo
