// Small-object pool for the calculation's result objects and lists.
//
// One design run builds a few hundred small objects (result items, their lists) and
// frees the previous run's. The general heap spends more on that than the arithmetic
// of a small wall does, so these objects come from per-thread free lists of fixed
// sizes instead. Memory that the pool took stays with it for reuse; a block may be
// freed on any thread. Sanitizer builds hand every request to the general heap, so
// that use-after-free and leak checks see each object.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define KELPO_POOL_USES_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELPO_POOL_USES_HEAP 1
#endif
#endif

namespace kelpo {

namespace object_pool {

// Blocks of up to this many bytes come from the pool; larger ones from the heap.
inline constexpr std::size_t kMaxPooledBytes = 512;
// Block sizes step by the alignment of any object.
inline constexpr std::size_t kGrain = alignof(std::max_align_t);
inline constexpr std::size_t kClasses = kMaxPooledBytes / kGrain;

// Whether small blocks come from the pool (false in sanitizer builds).
constexpr bool Pooling() noexcept
{
#ifdef KELPO_POOL_USES_HEAP
    return false;
#else
    return true;
#endif
}

namespace detail {

struct FreeBlock {
    FreeBlock* next;
};

// A thread's own free lists. Trivially destructible, so that objects freed by later
// thread-exit or program-exit destructors still find it; from the thread's end on,
// freed blocks go to the lists shared by all threads instead.
struct ThreadLists {
    FreeBlock* free[kClasses];
    char* carve;            // the unused rest of this thread's newest chunk
    std::size_t carveLeft;
    bool ended;
};

extern constinit thread_local ThreadLists tLists;

constexpr std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }

// Off the fast path: a block when the thread's list of its size is empty, and a block
// freed after the thread's end.
void* Refill(std::size_t sizeClass);
void Orphan(void* block, std::size_t sizeClass) noexcept;

} // namespace detail

// Memory of at least `bytes` bytes, aligned for any object. (Out of line: the
// compiler's bounds analysis misreads a block taken from a free list in line.)
[[gnu::malloc, gnu::alloc_size(1), gnu::returns_nonnull]] void* Allocate(std::size_t bytes);

// Gives back a block of Allocate(bytes), with the same `bytes`.
inline void Deallocate(void* p, std::size_t bytes) noexcept
{
    if (p == nullptr)
        return;
    if (!Pooling() || bytes > kMaxPooledBytes) {
        ::operator delete(p, bytes);
        return;
    }
    const std::size_t c = detail::ClassOf(bytes);
    if (detail::tLists.ended) {
        detail::Orphan(p, c);
        return;
    }
    auto* b = static_cast<detail::FreeBlock*>(p);
    b->next = detail::tLists.free[c];
    detail::tLists.free[c] = b;
}

} // namespace object_pool

// Standard allocator over the pool, for shared objects and containers.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types are not pooled");
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(object_pool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { object_pool::Deallocate(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept
    {
        return true;
    }
};

// std::make_shared with the object and its counts in one pooled block.
template <class T, class... Args>
std::shared_ptr<T> MakeShared(Args&&... args)
{
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

} // namespace kelpo
