// A hand-edited settings file with numbering margins far outside the dialog's range
// writes the report as no settings would: without margins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "report/print_driver.h"
#include "report/report_state.h"
#include "tests/report/report_test_support.h"

namespace kelpo {
namespace {

TEST(SettingsBounds, HugeAndNegativeMarginsWriteTheReportAsNoSettingsWould)
{
    test::LoadAndCalculate("key_toe_water_seismic");
    const std::string ini = (std::filesystem::temp_directory_path() / test::UniqueTempName("kelpo_huge_margins.ini")).string();
    std::ofstream(ini, std::ios::binary | std::ios::trunc)
        << "[Chapter]\r\nMethod=2147483647\r\nStyle1=1\r\nStyle2=1\r\nMargin1=2147483647\r\nMargin2=-2147483648\r\n"
           "Margin3=2147483647\r\nMargin4=-1\r\n";
    const PrintFiles files = MakePrintFiles(ini, DefaultChapterWriters());
    EXPECT_TRUE(files.AllWritten()) << files.FailureText;
    int headings = 0;
    for (const std::string& path : files.ChapterFile) {
        if (path.empty())
            continue;
        EXPECT_LT(std::filesystem::file_size(path), 1u << 20) << path;
        for (const std::string& line : test::PrintLines(test::PrintFileText(path))) {
            const std::size_t mark = line.find("?R1");
            if (mark == std::string::npos)
                continue;
            ++headings;
            // Chapter headings stand at no margin; the method reads as none.
            EXPECT_EQ(mark, 0u) << line;
            EXPECT_EQ(line.find_first_not_of(' ', mark + 3), mark + 3) << line;
            EXPECT_NE(line.substr(mark + 3, 1), "1") << line;
        }
    }
    EXPECT_GT(headings, 3);
    DeleteReportFiles();
    std::filesystem::remove(ini);
}

} // namespace
} // namespace kelpo
