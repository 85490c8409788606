// Every example design of examples/ is computed and its whole result store compared
// with the reviewed golden document in data/golden/<name>.json: the same keys in the
// same order, the same strings and flags, and every number the same double (a number's
// text may differ, 5e+05 and 500000.0 being one double).
#include "calc/stability/calc_main.h"
#include "tests/result_store/result_json.h"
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

OrderedJson Dump(const fs::path& klp)
{
    ResetGlobals();
    ResetInputData();
    long err = 0;
    EXPECT_TRUE(LoadInputFile(klp.string(), err)) << klp << " error " << err;
    CalcFailure failure;
    const bool answer = CalcMain(&failure);
    return ResultStoreTree(answer, failure);
}

// The first differences between two documents, as JSON-patch operations.
std::string Differences(const OrderedJson& expected, const OrderedJson& actual)
{
    const OrderedJson patch = OrderedJson::diff(expected, actual);
    std::string text;
    for (std::size_t i = 0; i < patch.size() && i < 10; ++i)
        text += patch[i].dump() + "\n";
    return text;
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
        const OrderedJson expected = OrderedJson::parse(ReadText(golden));
        const OrderedJson actual = Dump(klp);
        EXPECT_TRUE(actual == expected) << Differences(expected, actual);
        // The text written by the dump tool reads back as the same document.
        EXPECT_TRUE(OrderedJson::parse(JsonText(actual)) == actual);
    }
    ResetGlobals();
}

// A second run of the same design gives the same text: nothing of the first run
// leaks into the second.
TEST(GoldenResults, RepeatedRunIsIdentical)
{
    const auto examples = Examples();
    ASSERT_FALSE(examples.empty());
    const OrderedJson first = Dump(examples.front());
    Dump(examples.back());
    EXPECT_TRUE(Dump(examples.front()) == first);
    ResetGlobals();
}

} // namespace
} // namespace kelpo
