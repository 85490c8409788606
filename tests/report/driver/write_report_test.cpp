// The write_report tool on an example wall: every copy is whole on its own, the
// figure and layout paths name copies in the output folder by absolute cp932 paths,
// a folder whose name cannot stand in a print file is refused, and no temporary
// file of the run is left behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

#include "model/cp932.h"
#include "tests/report/page_layout_support.h"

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
    // Runs the tool from the working folder cwd with TMPDIR and OUTDIR as given (either
    // may be relative to cwd); gives its exit status, its messages go to root/err.
    int RunFrom(const fs::path& cwd, const std::string& tmpdir, const std::string& out)
    {
        const std::string command = "cd '" + cwd.string() + "' && TMPDIR='" + tmpdir + "' XDG_DATA_HOME='" +
                                    (root / "data").string() + "' '" + KELPO_BINARY_DIR + "/write_report' '" +
                                    KELPO_SOURCE_DIR + "/examples/key_toe_water_seismic.klp' '" + out + "' 2> '" +
                                    (root / "err").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

// The report laid out from this test's working folder, which is not the one the tool
// ran in: every figure line of the joined report names its layout by an absolute
// cp932 path in the output folder, and Preview draws the figure from it.
TEST_F(WriteReportTool, FiguresAreDrawnFromAnyWorkingFolderWhateverTheFoldersAreNamed)
{
    struct Case {
        const char* name;
        std::string tmpdir; // relative to the tool's working folder
        std::string out;
    };
    const Case cases[] = {
        {"relative folders", "tmp", "out"},
        {"Japanese folders", "デスクトップ", "表示2/ドキュメント"},
        {"folders with commas", "tmp,1", "out,2"},
    };
    const fs::path cwd = root / "run";
    ASSERT_NE(fs::current_path(), cwd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(cwd / c.tmpdir);
        ASSERT_EQ(RunFrom(cwd, c.tmpdir, c.out), 0) << ReadBytes(root / "err");
        EXPECT_TRUE(fs::is_empty(cwd / c.tmpdir));
        const fs::path out = cwd / c.out;
        long figures = 0;
        for (const std::string& line : Lines(ReadBytes(out / "report.tmp"))) {
            const size_t mark = line.find("?FG;");
            if (mark == std::string::npos)
                continue;
            ++figures;
            const std::optional<std::string> layout = kelpo::Cp932ToUtf8(line.substr(mark + 12));
            ASSERT_TRUE(layout.has_value());
            EXPECT_EQ(layout->rfind(out.string() + "/", 0), 0u) << *layout;
            long lines = 0;
            for (const preview::Page& page : kelpo::test::LayOutPrintBytes(line, "/").pages)
                for (const preview::PageItem& item : page.items)
                    lines += std::holds_alternative<preview::LineItem>(item) ? 1 : 0;
            EXPECT_GT(lines, 10) << *layout;
        }
        EXPECT_GT(figures, 5);
    }
}

// A folder whose name a print or layout file cannot hold is refused before anything
// is written, with a message that names it; nothing of the run is left.
TEST_F(WriteReportTool, FoldersThatCannotStandInAPrintFileAreRefusedLeavingNothing)
{
    struct Case {
        const char* name;
        std::string tmpdir;
        std::string out;
        std::string named; // the folder the message names, as the text it shows
    };
    const fs::path cwd = root / "run";
    const Case cases[] = {
        {"emoji output folder", "tmp", "\xF0\x9F\x98\x80", "出力ﾌｫﾙﾀﾞ「" + (cwd / "\xF0\x9F\x98\x80").string() + "」"},
        {"line feed in the output folder", "tmp", "a\nb/out", "出力ﾌｫﾙﾀﾞ「" + (cwd / "a\nb/out").string() + "」"},
        {"emoji temporary folder", "t\xF0\x9F\x98\x80", "out", "一時ﾌｫﾙﾀﾞ「" + (cwd / "t\xF0\x9F\x98\x80").string() + "」"},
        {"line feed in the temporary folder", "t\nmp", "out", "一時ﾌｫﾙﾀﾞ「" + (cwd / "t\nmp").string() + "」"},
        // No layout line can name a copy there: a comma asks for quotes, which the
        // double quote would end.
        {"comma and double quote in the output folder", "tmp", "a,b\"c/out",
         "出力ﾌｫﾙﾀﾞ「" + (cwd / "a,b\"c/out").string() + "」の名前にｶﾝﾏ"},
        {"comma and double quote in the temporary folder", "a,b\"c", "out",
         "一時ﾌｫﾙﾀﾞ「" + (cwd / "a,b\"c").string() + "」の名前にｶﾝﾏ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(cwd / c.tmpdir);
        EXPECT_EQ(RunFrom(cwd, c.tmpdir, c.out), 5);
        const std::string message = ReadBytes(root / "err");
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_TRUE(fs::is_empty(cwd / c.tmpdir));
        const fs::path first = cwd / fs::path(c.out).begin()->string();
        EXPECT_FALSE(fs::exists(first)) << first;
    }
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
