#include "model/object_pool.h"

#include <atomic>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KELPO_POOL_USES_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELPO_POOL_USES_HEAP 1
#endif
#endif

namespace kelpo::object_pool {

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kClasses = kMaxPooledBytes / kGrain;
constexpr std::size_t kChunkBytes = 64 * 1024;

static_assert(kMaxPooledBytes % kGrain == 0);

struct FreeBlock {
    FreeBlock* next;
};

std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }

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

void Donate(FreeBlock* (&lists)[kClasses])
{
    Shared& shared = TheShared();
    const std::lock_guard lock(shared.mutex);
    for (std::size_t c = 0; c < kClasses; ++c) {
        while (FreeBlock* b = lists[c]) {
            lists[c] = b->next;
            b->next = shared.orphans[c];
            shared.orphans[c] = b;
        }
    }
    shared.hasOrphans.store(true, std::memory_order_release);
}

// A thread's own lists. Trivially destructible, so that objects freed by later
// thread-exit or program-exit destructors still find it; from the thread's end on,
// freed blocks go to the shared orphans instead.
struct ThreadPool {
    FreeBlock* free[kClasses];
    char* carve;            // the unused rest of this thread's newest chunk
    std::size_t carveLeft;
    bool ended;
};

constinit thread_local ThreadPool tPool{};

// Hands the thread's free blocks on when the thread ends.
struct ThreadEnd {
    ~ThreadEnd()
    {
        tPool.ended = true;
        Donate(tPool.free);
    }
};

// Off the fast path: the thread's first blocks, and the blocks of a fresh chunk.
[[gnu::noinline]] void* Refill(ThreadPool& pool, std::size_t c)
{
    thread_local ThreadEnd end; // registered with the thread's first pooled block
    (void)end;
    Shared& shared = TheShared();
    if (shared.hasOrphans.load(std::memory_order_acquire)) {
        const std::lock_guard lock(shared.mutex);
        if (FreeBlock* list = shared.orphans[c]) {
            shared.orphans[c] = nullptr;
            pool.free[c] = list->next;
            return list;
        }
    }
    const std::size_t size = (c + 1) * kGrain;
    if (pool.carveLeft < size) {
        void* chunk = ::operator new(kChunkBytes);
        {
            const std::lock_guard lock(shared.mutex);
            shared.chunks.push_back(chunk);
        }
        pool.carve = static_cast<char*>(chunk);
        pool.carveLeft = kChunkBytes;
    }
    void* block = pool.carve;
    pool.carve += size;
    pool.carveLeft -= size;
    return block;
}

// A block freed after its thread's lists were handed on.
[[gnu::noinline]] void Orphan(FreeBlock* b, std::size_t c)
{
    Shared& shared = TheShared();
    const std::lock_guard lock(shared.mutex);
    b->next = shared.orphans[c];
    shared.orphans[c] = b;
    shared.hasOrphans.store(true, std::memory_order_release);
}

} // namespace

bool Pooling() noexcept
{
#ifdef KELPO_POOL_USES_HEAP
    return false;
#else
    return true;
#endif
}

void* Allocate(std::size_t bytes)
{
#ifdef KELPO_POOL_USES_HEAP
    return ::operator new(bytes);
#else
    if (bytes > kMaxPooledBytes)
        return ::operator new(bytes);
    ThreadPool& pool = tPool;
    const std::size_t c = ClassOf(bytes);
    if (FreeBlock* b = pool.free[c]) {
        pool.free[c] = b->next;
        return b;
    }
    return Refill(pool, c);
#endif
}

void Deallocate(void* p, std::size_t bytes) noexcept
{
    if (p == nullptr)
        return;
#ifdef KELPO_POOL_USES_HEAP
    ::operator delete(p, bytes);
#else
    if (bytes > kMaxPooledBytes) {
        ::operator delete(p, bytes);
        return;
    }
    ThreadPool& pool = tPool;
    const std::size_t c = ClassOf(bytes);
    FreeBlock* b = static_cast<FreeBlock*>(p);
    if (pool.ended) {
        Orphan(b, c);
        return;
    }
    b->next = pool.free[c];
    pool.free[c] = b;
#endif
}

} // namespace kelpo::object_pool
