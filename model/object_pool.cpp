#include "model/object_pool.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace kelpo::object_pool {

namespace detail {

constinit thread_local ThreadLists tLists{};

} // namespace detail

namespace {

using detail::FreeBlock;
using detail::tLists;

constexpr std::size_t kChunkBytes = 64 * 1024;

static_assert(kMaxPooledBytes % kGrain == 0);

// What every thread shares: the chunks (kept for the life of the program, so that a
// block is valid on whichever thread frees it) and the free blocks that ended threads
// left behind.
struct Shared {
    std::mutex mutex;
    std::vector<void*> chunks;
    FreeBlock* orphans[kClasses] = {};
    std::atomic<bool> hasOrphans{false};
};

Shared& TheShared()
{
    static Shared* shared = new Shared; // never destroyed: blocks may outlive static objects
    return *shared;
}

// Hands the thread's free blocks on when the thread ends.
struct ThreadEnd {
    ~ThreadEnd()
    {
        tLists.ended = true;
        Shared& shared = TheShared();
        const std::lock_guard lock(shared.mutex);
        for (std::size_t c = 0; c < kClasses; ++c) {
            while (FreeBlock* b = tLists.free[c]) {
                tLists.free[c] = b->next;
                b->next = shared.orphans[c];
                shared.orphans[c] = b;
            }
        }
        shared.hasOrphans.store(true, std::memory_order_release);
    }
};

} // namespace

namespace detail {

[[gnu::noinline]] void* Refill(std::size_t c)
{
    thread_local ThreadEnd end; // registered with the thread's first pooled block
    (void)end;
    Shared& shared = TheShared();
    if (shared.hasOrphans.load(std::memory_order_acquire)) {
        const std::lock_guard lock(shared.mutex);
        if (FreeBlock* list = shared.orphans[c]) {
            shared.orphans[c] = nullptr;
            tLists.free[c] = list->next;
            return list;
        }
    }
    const std::size_t size = (c + 1) * kGrain;
    if (tLists.carveLeft < size) {
        void* chunk = ::operator new(kChunkBytes);
        {
            const std::lock_guard lock(shared.mutex);
            shared.chunks.push_back(chunk);
        }
        tLists.carve = static_cast<char*>(chunk);
        tLists.carveLeft = kChunkBytes;
    }
    void* block = tLists.carve;
    tLists.carve += size;
    tLists.carveLeft -= size;
    return block;
}

void Orphan(void* block, std::size_t c) noexcept
{
    Shared& shared = TheShared();
    const std::lock_guard lock(shared.mutex);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = shared.orphans[c];
    shared.orphans[c] = b;
    shared.hasOrphans.store(true, std::memory_order_release);
}

} // namespace detail

void* Allocate(std::size_t bytes)
{
    if (!Pooling() || bytes > kMaxPooledBytes)
        return ::operator new(bytes);
    const std::size_t c = detail::ClassOf(bytes);
    FreeBlock*& head = tLists.free[c];
    if (FreeBlock* b = head) {
        head = b->next;
        return b;
    }
    return detail::Refill(c);
}

} // namespace kelpo::object_pool
