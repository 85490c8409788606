#include "model/collection.h"
#include "model/object_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace kelpo {
namespace {

struct Block {
    unsigned char* p;
    std::size_t size;
};

// Fills each block with its own byte pattern, so that two blocks sharing memory show.
void Fill(const Block& b, std::size_t index) { std::memset(b.p, static_cast<int>(index % 251), b.size); }

bool Holds(const Block& b, std::size_t index)
{
    return std::all_of(b.p, b.p + b.size, [&](unsigned char c) { return c == index % 251; });
}

std::vector<Block> AllocateMany(std::size_t count)
{
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t size = 1 + (i * 37) % (object_pool::kMaxPooledBytes + 200); // some beyond the pool
        blocks.push_back({static_cast<unsigned char*>(object_pool::Allocate(size)), size});
        Fill(blocks.back(), i);
    }
    return blocks;
}

TEST(ObjectPool, LiveBlocksAreAlignedAndNeverShareMemory)
{
    auto blocks = AllocateMany(3000);
    // Free every third block and take new ones, which may reuse those.
    for (std::size_t i = 0; i < blocks.size(); i += 3)
        object_pool::Deallocate(blocks[i].p, blocks[i].size);
    for (std::size_t i = 0; i < blocks.size(); i += 3) {
        blocks[i].p = static_cast<unsigned char*>(object_pool::Allocate(blocks[i].size));
        Fill(blocks[i], i);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i].p) % alignof(std::max_align_t), 0u);
        ASSERT_TRUE(Holds(blocks[i], i)) << "block " << i << " of " << blocks[i].size << " bytes was overwritten";
    }
    for (const auto& b : blocks)
        object_pool::Deallocate(b.p, b.size);
}

TEST(ObjectPool, AFreedBlockServesTheNextRequestOfItsSize)
{
    if (!object_pool::Pooling())
        GTEST_SKIP() << "sanitizer build: every block comes from the heap";
    void* a = object_pool::Allocate(40);
    object_pool::Deallocate(a, 40);
    EXPECT_EQ(object_pool::Allocate(48), a); // 40 and 48 bytes share a size
    object_pool::Deallocate(a, 48);
    void* big = object_pool::Allocate(object_pool::kMaxPooledBytes + 1);
    EXPECT_NE(big, a);
    object_pool::Deallocate(big, object_pool::kMaxPooledBytes + 1);
}

// Blocks made on one thread may be freed on another, and the blocks of a thread that
// ended are used again; none of them is handed out twice.
TEST(ObjectPool, BlocksCrossThreadsAndOutliveTheirThread)
{
    std::vector<Block> made;
    std::thread maker([&] { made = AllocateMany(500); });
    maker.join();
    for (std::size_t i = 0; i < made.size(); ++i)
        ASSERT_TRUE(Holds(made[i], i));

    std::thread freer([&] {
        for (const auto& b : made)
            object_pool::Deallocate(b.p, b.size);
        // This thread's own blocks are left free as it ends.
        auto own = AllocateMany(200);
        for (const auto& b : own)
            object_pool::Deallocate(b.p, b.size);
    });
    freer.join();

    auto again = AllocateMany(2000);
    for (std::size_t i = 0; i < again.size(); ++i)
        ASSERT_TRUE(Holds(again[i], i)) << "block " << i;
    for (const auto& b : again)
        object_pool::Deallocate(b.p, b.size);
}

struct Row {
    std::string Title;
    double Value = 0;
};

TEST(ObjectPool, SharedObjectsAndListsKeepTheirContents)
{
    Collection<Row> rows;
    std::shared_ptr<Row> kept;
    for (int i = 0; i < 100; ++i) {
        auto row = MakeShared<Row>();
        row->Title = "row number " + std::to_string(i) + " with a title longer than a short string";
        row->Value = i * 0.5;
        rows.Add(row);
        if (i == 50)
            kept = row;
    }
    rows.Clear();
    ASSERT_EQ(kept.use_count(), 1);
    EXPECT_EQ(kept->Title, "row number 50 with a title longer than a short string");
    EXPECT_EQ(kept->Value, 25.0);
}

} // namespace
} // namespace kelpo
