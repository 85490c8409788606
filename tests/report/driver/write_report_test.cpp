// The write_report tool on an example wall: every copy is whole on its own, the
// figure and layout paths name copies in the output folder, and no temporary
// file of the run is left behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

#include "model/cp932.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class WriteReportTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("kelpo_write_report_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "tmp");
        fs::create_directories(root / "data");
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs the tool with its own temporary folder and no settings file of the user.
    int Run(const std::string& wall, const fs::path& out)
    {
        const std::string command = "TMPDIR='" + (root / "tmp").string() + "' XDG_DATA_HOME='" +
                                    (root / "data").string() + "' '" + KELPO_BINARY_DIR + "/write_report' '" +
                                    KELPO_SOURCE_DIR + "/examples/" + wall + ".klp' '" + out.string() + "'";
        return std::system(command.c_str());
    }
    fs::path root;
};

TEST_F(WriteReportTool, TheOutputFolderStandsOnItsOwn)
{
    const fs::path out = root / "out folder";
    ASSERT_EQ(Run("key_toe_water_seismic", out), 0);
    // Nothing of the run is left in its temporary folder.
    EXPECT_TRUE(fs::is_empty(root / "tmp"));

    const char* chapters[] = {"Jyoken.tmp", "Antei.tmp", "Tokki.tmp", "Tate.tmp", "Mae.tmp"};
    std::string joined;
    for (const char* c : chapters) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(fs::exists(out / c));
        const std::string bytes = ReadBytes(out / c);
        EXPECT_FALSE(bytes.empty());
        EXPECT_TRUE(kelpo::Cp932ToUtf8(bytes).has_value());
        if (!joined.empty())
            joined += '\x0C';
        joined += bytes;
    }
    EXPECT_EQ(ReadBytes(out / "report.tmp"), joined);
    EXPECT_FALSE(ReadBytes(out / "Ichiran.tmp").empty());

    // Every figure line names a layout copy in the folder; every figure file a layout
    // names is there too.
    const std::string outBytes = *kelpo::Utf8ToCp932(out.string());
    long figures = 0;
    for (const std::string& line : Lines(joined)) {
        const size_t mark = line.find("?FG;");
        if (mark == std::string::npos)
            continue;
        ++figures;
        const std::string layout = line.substr(mark + 12);
        ASSERT_EQ(layout.rfind(outBytes + "/", 0), 0u) << layout;
        ASSERT_TRUE(fs::exists(layout)) << layout;
        const std::vector<std::string> lines = Lines(ReadBytes(layout));
        ASSERT_GE(lines.size(), 3u);
        for (size_t k = 2; k + 1 < lines.size(); k += 2) {
            EXPECT_EQ(lines[k].rfind(outBytes + "/", 0), 0u) << lines[k];
            EXPECT_TRUE(fs::exists(lines[k])) << lines[k];
        }
        EXPECT_EQ(lines.back(), "END");
    }
    EXPECT_GT(figures, 5);
}

TEST_F(WriteReportTool, ChaptersThatDoNotApplyAreLeftOut)
{
    const fs::path out = root / "out";
    // No shear key and no toe slab.
    ASSERT_EQ(Run("given_pressure_loads", out), 0) << "see the tool's message";
    EXPECT_TRUE(fs::exists(out / "Jyoken.tmp"));
    EXPECT_TRUE(fs::exists(out / "Tate.tmp"));
    EXPECT_FALSE(fs::exists(out / "Tokki.tmp"));
    EXPECT_FALSE(fs::exists(out / "Mae.tmp"));
    EXPECT_EQ(ReadBytes(out / "report.tmp"), ReadBytes(out / "Jyoken.tmp") + "\x0C" + ReadBytes(out / "Antei.tmp") +
                                                 "\x0C" + ReadBytes(out / "Tate.tmp"));
    EXPECT_TRUE(fs::is_empty(root / "tmp"));
}

TEST_F(WriteReportTool, WrongUseAndUnreadableInput)
{
    EXPECT_NE(std::system((std::string("'") + KELPO_BINARY_DIR + "/write_report' > /dev/null 2>&1").c_str()), 0);
    EXPECT_NE(Run("no_such_wall", root / "out"), 0);
}

} // namespace
