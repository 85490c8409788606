// Shared helpers of the figure tests: a scratch folder, whole-file reading,
// style folders, and a fixture that runs the entry steps of a figure.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/cp932.h"
#include "model/file_tools.h"
#include "model/globals.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_builder.h"
#include "report/report_state.h"

namespace kelpo::test {

inline std::string InstalledStyleFolder()
{
    return std::string(KELPO_SOURCE_DIR) + "/data";
}

// A fresh folder under the system's temporary folder, removed at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "figs-test-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const char* made = ::mkdtemp(buffer.data());
        EXPECT_NE(made, nullptr) << "no scratch folder";
        path_ = made ? made : "/nonexistent-scratch";
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        if (path_ != "/nonexistent-scratch")
            std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    const std::string& str() const { return path_; }

private:
    std::string path_;
};

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The file as UTF-8 lines, each of which must end with CR LF.
inline std::vector<std::string> ReadCrLfLines(const std::string& path)
{
    const auto text = Cp932ToUtf8(ReadBytes(path));
    EXPECT_TRUE(text.has_value());
    std::vector<std::string> lines;
    if (!text)
        return lines;
    std::size_t start = 0;
    while (start < text->size()) {
        const std::size_t end = text->find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "line without CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(text->substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Writes UTF-8 text to path as cp932.
inline void WriteCp932(const std::string& path, const std::string& utf8)
{
    const auto bytes = Utf8ToCp932(utf8);
    ASSERT_TRUE(bytes.has_value());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << *bytes;
}

// Deletes the temporary files handed out so far, and resets the design's data and
// the count of temporary files.
inline void KillFigureFilesAndReset()
{
    for (const std::string& path : Globals().FigureFileNames) {
        if (!path.empty())
            KillFile(path);
    }
    ResetGlobals();
    ResetFigureFileCount();
}

// Runs the entry steps of a figure with the installed style files, and deletes
// the temporary files handed out during the test.
class FigureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetFigureFileCount();
        ClearDrawingBuffers();
        BeginFigure(FigureKind::Shape, InstalledStyleFolder());
    }
    void TearDown() override { KillFigureFilesAndReset(); }
};

} // namespace kelpo::test
