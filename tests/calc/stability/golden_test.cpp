// Every example design of examples/ is computed and its whole result store compared
// with the reviewed golden text in data/golden/<name>.json.
#include "calc/stability/calc_main.h"
#include "calc/stability/result_json.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/input_groups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelpo {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Examples()
{
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(fs::path(KELPO_SOURCE_DIR) / "examples"))
        if (e.path().extension() == ".klp")
            found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::string ReadText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Dump(const fs::path& klp)
{
    ResetGlobals();
    ResetInputData();
    long err = 0;
    EXPECT_TRUE(LoadInputFile(klp.string(), err)) << klp << " error " << err;
    CalcFailure failure;
    const bool answer = CalcMain(&failure);
    return ResultStoreJson(answer, failure);
}

TEST(GoldenResults, AtLeastThreeExamples)
{
    EXPECT_GE(Examples().size(), 3u);
}

TEST(GoldenResults, EveryExampleMatchesItsGoldenFile)
{
    for (const fs::path& klp : Examples()) {
        SCOPED_TRACE(klp.filename().string());
        const fs::path golden =
            fs::path(KELPO_TEST_DIR) / "calc/stability/data/golden" / (klp.stem().string() + ".json");
        ASSERT_TRUE(fs::exists(golden)) << golden;
        const std::string expected = ReadText(golden);
        const std::string actual = Dump(klp);
        EXPECT_EQ(actual.size(), expected.size());
        EXPECT_EQ(actual, expected);
    }
    ResetGlobals();
}

// A second run of the same design gives the same text: nothing of the first run
// leaks into the second.
TEST(GoldenResults, RepeatedRunIsIdentical)
{
    const auto examples = Examples();
    ASSERT_FALSE(examples.empty());
    const std::string first = Dump(examples.front());
    Dump(examples.back());
    EXPECT_EQ(Dump(examples.front()), first);
    ResetGlobals();
}

} // namespace
} // namespace kelpo
