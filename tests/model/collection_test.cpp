/*
 * Checks Collection, an ordered list of shared pointers whose positions run from 1. Most checks
 * start from the rows 1, 2, 3 of ThreeRows and compare the order afterwards through Ids, so a
 * lost, doubled or misplaced item shows at once. A position out of range is no exception: Add and
 * Item give null, Remove gives false, and the items stay as they were.
 */
#include "model/collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kelpo {
namespace {

struct Row {
    int id = 0;
};

using Rows = Collection<Row>;

std::shared_ptr<Row> MakeRow(int id)
{
    auto r = std::make_shared<Row>();
    r->id = id;
    return r;
}

// Ids of the items in enumeration order.
std::vector<int> Ids(const Rows& rows)
{
    std::vector<int> ids;
    for (const auto& r : rows)
        ids.push_back(r->id);
    return ids;
}

// A collection holding rows 1, 2, 3 in that order.
Rows ThreeRows()
{
    Rows rows;
    for (int id = 1; id <= 3; ++id)
        rows.Add(MakeRow(id));
    return rows;
}

// Index 0 appends and ignores before; any other index names an existing item, and before says on
// which side of it row 9 goes. For a refused Add the expected ids are the unchanged three.
struct AddCase {
    const char* name;
    long index;
    bool before;
    bool stored;
    std::vector<int> expected; // ids after the Add of row 9
};

// Empty, as it only ties the parameter type to the test.
class CollectionAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(CollectionAdd, StoresAtTheNamedPosition)
{
    const AddCase& c = GetParam();
    Rows rows = ThreeRows();
    auto item = MakeRow(9);
    auto got = rows.Add(item, c.index, c.before);
    if (c.stored) {
        // Compares pointers, so Add must hand back the very object it was given and not an equal
        // one.
        EXPECT_EQ(got, item);
    } else {
        EXPECT_EQ(got, nullptr);
    }
    EXPECT_EQ(Ids(rows), c.expected);
    EXPECT_EQ(rows.Count(), static_cast<long>(c.expected.size()));
}

// With three rows, 3 is the last index allowed. Going after it gives the same order as appending,
// while 4 is refused on either side. The last argument names each run after its case, so the case
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Positions, CollectionAdd,
    ::testing::Values(
        AddCase{"AppendIndex0", 0, false, true, {1, 2, 3, 9}},
        AddCase{"AppendIndex0IgnoresBefore", 0, true, true, {1, 2, 3, 9}},
        AddCase{"BeforeFirst", 1, true, true, {9, 1, 2, 3}},
        AddCase{"AfterFirst", 1, false, true, {1, 9, 2, 3}},
        AddCase{"BeforeMiddle", 2, true, true, {1, 9, 2, 3}},
        AddCase{"AfterMiddle", 2, false, true, {1, 2, 9, 3}},
        AddCase{"BeforeLast", 3, true, true, {1, 2, 9, 3}},
        AddCase{"AfterLast", 3, false, true, {1, 2, 3, 9}},
        AddCase{"BeyondCountAfter", 4, false, false, {1, 2, 3}},
        AddCase{"BeyondCountBefore", 4, true, false, {1, 2, 3}},
        AddCase{"Negative", -1, false, false, {1, 2, 3}},
        AddCase{"NegativeBefore", -1, true, false, {1, 2, 3}}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

// Even position 1 names no item here, so the first item has to be appended.
TEST(Collection, AddWithPositionOnEmptyCollectionStoresNothing)
{
    Rows rows;
    EXPECT_EQ(rows.Add(MakeRow(1), 1, true), nullptr);
    EXPECT_EQ(rows.Add(MakeRow(1), 1, false), nullptr);
    EXPECT_EQ(rows.Count(), 0);
}

// As no null is ever stored, a null from Item can only mean a position out of range.
TEST(Collection, AddOfNullItemStoresNothing)
{
    Rows rows = ThreeRows();
    EXPECT_EQ(rows.Add(nullptr), nullptr);
    EXPECT_EQ(rows.Count(), 3);
}

TEST(Collection, RemoveOutsideRangeGivesFalseAndKeepsItems)
{
    Rows rows = ThreeRows();
    for (long index : {0L, -1L, 4L}) {
        EXPECT_FALSE(rows.Remove(index)) << index;
        EXPECT_EQ(Ids(rows), (std::vector<int>{1, 2, 3})) << index;
    }
    Rows empty;
    EXPECT_FALSE(empty.Remove(1));
    EXPECT_EQ(empty.Count(), 0);
}

// Removing 2 leaves 1 and 3, and row 3 now answers to position 2. A loop that removes while
// counting upwards would therefore skip items.
TEST(Collection, RemoveShiftsTheItemsBehind)
{
    struct Case {
        long index;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{1, {2, 3}}, Case{2, {1, 3}}, Case{3, {1, 2}}}) {
        Rows rows = ThreeRows();
        EXPECT_TRUE(rows.Remove(c.index)) << c.index;
        EXPECT_EQ(Ids(rows), c.expected) << c.index;
    }
}

TEST(Collection, ItemOutsideRangeIsNull)
{
    Rows rows = ThreeRows();
    EXPECT_EQ(rows.Item(0), nullptr);
    EXPECT_EQ(rows.Item(-1), nullptr);
    EXPECT_EQ(rows.Item(4), nullptr);
    EXPECT_EQ(Rows().Item(1), nullptr);
    for (long i = 1; i <= 3; ++i) {
        ASSERT_NE(rows.Item(i), nullptr);
        EXPECT_EQ(rows.Item(i)->id, i);
    }
}

// A change made through the pointer is seen by everyone who holds the item.
TEST(Collection, ItemGivesTheStoredObjectNotACopy)
{
    Rows rows = ThreeRows();
    rows.Item(2)->id = 42;
    EXPECT_EQ(rows.Item(2)->id, 42);
}

TEST(Collection, ClearKeepsItemsThatOthersHold)
{
    Rows empty;
    empty.Clear();
    EXPECT_EQ(empty.Count(), 0);

    Rows rows = ThreeRows();
    auto held = rows.Item(2);
    rows.Clear();
    EXPECT_EQ(rows.Count(), 0);
    EXPECT_EQ(rows.Item(1), nullptr);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->id, 2);
    // The count was 2 while the collection shared the row; 1 shows that Clear gave up its own hold
    // and did not merely hide the items.
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Collection, EnumerationAfterInsertBeforeFirstYieldsNewItemFirst)
{
    Rows rows = ThreeRows();
    rows.Add(MakeRow(7), 1, true);
    ASSERT_EQ(rows.Count(), 4);
    // Dereferencing the iterator gives the shared pointer, hence the second step to reach the row.
    EXPECT_EQ((*rows.begin())->id, 7);
    EXPECT_EQ(Ids(rows), (std::vector<int>{7, 1, 2, 3}));
}

} // namespace
} // namespace kelpo
