// Shared fixtures of the report tests: an example wall loaded and calculated, the
// format file and numbering settings of the build, a chapter entry run into a
// fresh print file, and golden-file comparison of the printed text.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "calc/stability/calc_main.h"
#include "model/cp932.h"
#include "model/file_tools.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"
#include "report/report_state.h"

namespace kelpo::test {

// A file name of this test process's own: tests run as parallel processes, so a
// fixed name in the temporary folder would be shared between them.
inline std::string UniqueTempName(const std::string& name)
{
    return std::to_string(::getpid()) + "_" + name;
}

// UTF-8 test text as cp932 bytes, and back; the test text is known to convert.
inline std::string Cp(const std::string& utf8)
{
    return Utf8ToCp932(utf8).value_or("<no cp932>");
}
inline std::string Utf(const std::string& cp932)
{
    return Cp932ToUtf8(cp932).value_or("<not cp932>");
}

// The example walls of examples/, by file name without extension.
inline std::string ExamplePath(const std::string& wall)
{
    return std::string(KELPO_SOURCE_DIR) + "/examples/" + wall + ".klp";
}

// The format file the build wrote beside the programs.
inline std::string BuiltFormatFile()
{
    return std::string(KELPO_BINARY_DIR) + "/Kelpo.FMT";
}

// A settings file with the numbering the golden files are written with:
// "1." / "1.1" / "(1)" / "(a)", margins 0, 2, 4, 6.
inline std::string GoldenNumberingIni()
{
    // One file of this test process, in a folder removed when the process ends.
    struct Folder {
        std::filesystem::path path = std::filesystem::temp_directory_path() / UniqueTempName("kelpo_golden");
        Folder() { std::filesystem::create_directories(path); }
        ~Folder()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    const std::string path = (folder.path / "numbering.ini").string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "[Chapter]\r\nMethod=3\r\nStyle1=1\r\nStyle2=1\r\nStyle3=2\r\nStyle4=4\r\n"
           "Margin1=0\r\nMargin2=2\r\nMargin3=4\r\nMargin4=6\r\n";
    return path;
}

// Loads an example wall and runs the calculation; fails the test when either fails.
inline void LoadAndCalculate(const std::string& wall)
{
    ResetGlobals();
    ResetInputData();
    long err = 0;
    ASSERT_TRUE(LoadInputFile(ExamplePath(wall), err)) << wall << " error " << err;
    CalcFailure failure;
    ASSERT_TRUE(CalcMain(&failure)) << wall << ": " << failure.Step << " " << failure.Reason;
    Globals().FormatFilePath = BuiltFormatFile();
}

// A report run that deletes its files at the end.
class ReportRun {
public:
    explicit ReportRun(const std::string& iniPath = GoldenNumberingIni()) { BeginReportRun(iniPath); }
    ~ReportRun() { DeleteReportFiles(); }
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;
};

// The print file's text in UTF-8 with its CR LF kept, and every figure line's
// layout path replaced by "<layout>" (paths of temporary files differ per run).
inline std::string PrintFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::optional<std::string> utf8 = Cp932ToUtf8(bytes.str());
    if (!utf8)
        return "<not cp932>";
    static const std::regex figure(R"((\?FG;000;000;)[^\r\n]+)");
    return std::regex_replace(*utf8, figure, "$1<layout>");
}

// The lines of a print text without their line ends and without the form feed that
// begins a page.
inline std::vector<std::string> PrintLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r' && c != '\x0C') {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

// Runs one chapter entry into a fresh print file and gives its text; the entry's
// answer goes to answer.
inline std::string RunEntry(const std::function<bool()>& entry, bool& answer)
{
    Report().CurrentPrintFile = NewPrintFile();
    answer = entry();
    return PrintFileText(Report().CurrentPrintFile);
}

// Compares text with the golden file tests/report/data/golden/<relative>. With
// KELPO_UPDATE_GOLDEN=1 in the environment it writes the golden file instead
// (then read it, check it by hand, and commit it).
inline void ExpectGolden(const std::string& text, const std::string& relative)
{
    const std::filesystem::path golden = std::filesystem::path(KELPO_TEST_DIR) / "report/data/golden" / relative;
    if (const char* update = std::getenv("KELPO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary | std::ios::trunc) << text;
        return;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << golden;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(text, expected.str()) << "golden file " << golden;
}

} // namespace kelpo::test
