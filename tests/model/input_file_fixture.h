// A scratch folder for input-file tests, and helpers to read and write raw files.
#pragma once

#include "model/cp932.h"
#include "model/globals.h"
#include "model/input_groups.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kelpo::test {

// Binary mode keeps CR LF as it is on disk. A file that can't be opened gives an empty string, the
// same as an empty file.
inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Splits a file's bytes at CR LF; a last line without CR LF is kept.
inline std::vector<std::string> SplitCrLf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            // After a final CR LF start equals the size, so no empty line is added: "a\r\nb\r\n"
            // gives two lines, not three.
            if (start < bytes.size())
                lines.push_back(bytes.substr(start));
            return lines;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
}

// Ends every line with CR LF, the last one too, so splitting and joining gives back the same bytes
// only for a file that ended with CR LF.
inline std::string JoinCrLf(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& l : lines)
        bytes += l + "\r\n";
    return bytes;
}

inline std::string Cp932(const std::string& utf8)
{
    auto bytes = Utf8ToCp932(utf8);
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and can't stand
    // in a function that returns a string.
    EXPECT_TRUE(bytes.has_value()) << utf8;
    return bytes.value_or("");
}

inline std::string GoldenDefaultPath() { return std::string(KELPO_TEST_DIR) + "/model/data/default.klp"; }

class InputFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X's in place, so the string must be writable and holds the
        // real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "klptestXXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ResetGlobals();
        // Has to follow ResetGlobals, which leaves the record without input objects; the tests use
        // InpJyoken and InpSonota directly.
        ResetInputData();
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error_code form does not throw, so a failed removal can't keep the globals from
        // being reset.
        std::filesystem::remove_all(dir_, ec);
        ResetGlobals();
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    // Names of the files in the scratch folder.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        return names;
    }

    // Set only once mkdtemp has succeeded, so TearDown never removes a path made from the raw
    // pattern.
    std::string dir_;
};

} // namespace kelpo::test
