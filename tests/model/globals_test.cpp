/*
 * Checks the global program record: its empty state after ResetGlobals, the one-based arrays it is
 * built on, and what ClearResultStore drops and keeps. ResultStoreIsEmpty does the walk over the
 * result arrays for two of the tests. The record is shared by the whole process, so each test that
 * reads it calls ResetGlobals first and depends on no other test having run.
 */
#include "model/globals.h"

#include <gtest/gtest.h>

#include <memory>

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

// True when every entry of every result array, and each single result, is empty.
bool ResultStoreIsEmpty(const ResultStore& r)
{
    // Starts from the two single results; the array walk below can only turn the flag to false,
    // never back to true.
    bool empty = r.ResQa == nullptr && r.ResTateWc == nullptr;
    auto all = [&empty](const auto& array) {
        for (const auto& entry : array)
            empty = empty && entry == nullptr;
    };
    all(r.ResWc);
    all(r.ResWsf);
    all(r.ResSpTry);
    all(r.ResSpAnt);
    all(r.ResSpTryPhi);
    all(r.ResSpTryX);
    all(r.ResSpInp);
    all(r.ResRWp);
    all(r.ResUpLd);
    all(r.ResUp);
    all(r.ResKh);
    all(r.ResSpp);
    all(r.ResAntei);
    all(r.ResTokki);
    all(r.ResTateSpTry);
    all(r.ResTateSpAnt);
    all(r.ResTateSpTryPhi);
    all(r.ResTateSpTryX);
    all(r.ResTateSpInp);
    all(r.ResTateRWp);
    all(r.ResTate);
    all(r.ResMaeLd);
    all(r.ResMaePressure);
    all(r.ResMaeStress);
    return empty;
}

TEST(Globals, FreshRecordHasNoInputObjectsAndEmptyState)
{
    ResetGlobals();
    const ProgramRecord& g = Globals();
    EXPECT_TRUE(ResultStoreIsEmpty(g));
    EXPECT_EQ(g.InpJyoken, nullptr);
    EXPECT_EQ(g.InpSp[1], nullptr);
    EXPECT_EQ(g.InpSp[2], nullptr);
    EXPECT_EQ(g.InpSonota, nullptr);
    EXPECT_EQ(g.IniFilePath, "");
    EXPECT_EQ(g.PrintFileNames[1], "");
    EXPECT_EQ(g.FigureFileNames[100], "");
    EXPECT_EQ(g.JoinedPrintFile, "");
}

TEST(Globals, ArraysAreOneBasedAndBounded)
{
    Array1<int, 2> a;
    a[1] = 10;
    a[2] = 20;
    EXPECT_EQ(a(1), 10);
    EXPECT_EQ(a(2), 20);
    // Index 0 is refused just like an index past the end, so code that counts from 0 fails at once
    // instead of touching a neighbouring slot.
    EXPECT_THROW(a[0], std::out_of_range);
    EXPECT_THROW(a[3], std::out_of_range);
}

TEST(Globals, ClearResultStoreKeepsInputAndState)
{
    ResetGlobals();
    Globals().CurrentFileName = "/tmp/a.klp";
    Globals().AnteiCount = 3;
    Globals().InputModified = true;
    ResetInputData();
    // Kept to compare at the end: the same object must still be in place, not an equal new one.
    auto jyoken = Globals().InpJyoken;
    // The result classes are not known at this layer: stand-ins that share an owner
    // and are never looked into.
    auto owner = std::make_shared<int>(0);
    // The aliasing constructor stores the cast pointer but shares the count of owner, so the last
    // release deletes the int and needs no complete clsAntei.
    Globals().ResAntei[4] = std::shared_ptr<clsAntei>(owner, reinterpret_cast<clsAntei*>(owner.get()));
    Globals().ResMaeStress[4] = std::shared_ptr<CStress>(owner, reinterpret_cast<CStress*>(owner.get()));
    // Without this check the one after ClearResultStore would also pass if the store had never
    // been filled.
    ASSERT_FALSE(ResultStoreIsEmpty(Globals()));
    Globals().TateCount = 2;
    ClearResultStore();
    EXPECT_EQ(Globals().AnteiCount, 0);
    EXPECT_EQ(Globals().TateCount, 0);
    EXPECT_TRUE(ResultStoreIsEmpty(Globals()));
    EXPECT_EQ(Globals().InpJyoken, jyoken);
    EXPECT_EQ(Globals().CurrentFileName, "/tmp/a.klp");
    EXPECT_TRUE(Globals().InputModified);
}

} // namespace
} // namespace kelpo
