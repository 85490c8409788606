// Every seed of the fuzz targets and every input that once made a target fail, run
// again through its target: a crash, hang or sanitizer report fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "tests/fuzz/targets/fuzz_targets.h"

namespace kelpo::fuzz {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The inputs of a target in one of its folders, sorted by name.
std::vector<fs::path> Inputs(const char* kind, const char* target)
{
    const fs::path folder = fs::path(KELPO_TEST_DIR) / "fuzz" / kind / target;
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class Replay : public testing::TestWithParam<Target> {};

} // namespace

// The target by its name in test messages.
void PrintTo(const Target& target, std::ostream* os)
{
    *os << target.name;
}

namespace {

TEST_P(Replay, EverySeedAndEveryFormerFinding)
{
    const Target& target = GetParam();
    const auto seeds = Inputs("corpus", target.name);
    EXPECT_FALSE(seeds.empty()) << "no seed for " << target.name;
    for (const char* kind : {"corpus", "replay"}) {
        for (const fs::path& input : Inputs(kind, target.name)) {
            SCOPED_TRACE(input.string());
            target.run(ReadBytes(input));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, testing::ValuesIn(Targets()),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelpo::fuzz
