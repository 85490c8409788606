#include "model/globals.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

TEST(Globals, FreshRecordHoldsNoResultsAndZeroCounters)
{
    ResetGlobals();
    const ProgramRecord& g = Globals();
    EXPECT_EQ(g.AnteiCount, 0);
    EXPECT_EQ(g.TateCount, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(g.ResAntei[i], nullptr);
    EXPECT_EQ(g.ResQa, nullptr);
    EXPECT_EQ(g.CurrentFileName, "");
    EXPECT_FALSE(g.InputModified);
}

TEST(Globals, ArraysAreOneBasedAndBounded)
{
    Array1<int, 2> a;
    a[1] = 10;
    a[2] = 20;
    EXPECT_EQ(a(1), 10);
    EXPECT_EQ(a(2), 20);
    EXPECT_THROW(a[0], std::out_of_range);
    EXPECT_THROW(a[3], std::out_of_range);
}

TEST(Globals, ClearResultStoreKeepsInputAndState)
{
    ResetGlobals();
    Globals().CurrentFileName = "/tmp/a.klp";
    Globals().AnteiCount = 3;
    Globals().InputModified = true;
    ClearResultStore();
    EXPECT_EQ(Globals().AnteiCount, 0);
    EXPECT_EQ(Globals().CurrentFileName, "/tmp/a.klp");
    EXPECT_TRUE(Globals().InputModified);
}

} // namespace
} // namespace kelpo
