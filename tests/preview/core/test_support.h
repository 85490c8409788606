// Shared fixtures of the Preview core tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "model/cp932.h"
#include "preview/core/fixed_pitch_metrics.h"
#include "preview/core/print_interpreter.h"
#include "tests/preview/core/test_settings.h"

namespace preview::test {

inline std::string DataDir()
{
    return std::string(KELPO_TEST_DIR) + "/preview/core/data";
}

// UTF-8 test text to the cp932 bytes of a file.
inline std::string Cp932(std::string_view utf8)
{
    auto bytes = kelpo::Utf8ToCp932(utf8);
    EXPECT_TRUE(bytes.has_value()) << utf8;
    // A failed conversion is recorded by the EXPECT above but does not stop the test, which goes
    // on with an empty string.
    return bytes.value_or(std::string());
}

// A file that cannot be opened yields an empty string, the same as an empty file.
inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh, empty folder under the system temporary folder, removed at the end.
class TempDir {
public:
    TempDir()
    {
        // The process id keeps test programs running side by side apart, and the counter separates
        // several folders within one process.
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("pcore_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        // A process id can come round again, so a folder left by an earlier run is cleared before
        // the new one is made.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        // With an error_code a failed removal is ignored; the throwing overload would end the
        // program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Fixed-pitch metrics that also know the natural size of listed pictures.
class TestMetrics : public FixedPitchMetrics {
public:
    using FixedPitchMetrics::FixedPitchMetrics;
    std::map<std::string, TextExtent> pictures;
    std::optional<TextExtent> PictureSize(const std::string& path) const override
    {
        auto it = pictures.find(path);
        if (it == pictures.end())
            return std::nullopt;
        return it->second;
    }
};

// The context keeps the address of metrics, so the metrics object must outlive every use of the
// context.
inline BuildContext TestContext(const TextMetrics& metrics)
{
    BuildContext c;
    c.settings = TestSettings();
    c.metrics = &metrics;
    c.program_folder = DataDir() + "/styles";
    c.print_file_folder = "/tmp";
    c.macros = MacroValues{"report.tmp", "2026年1月2日", "3:04:05"};
    return c;
}

} // namespace preview::test
