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
#include <utility>

namespace kelpo {

namespace object_pool {

// Blocks of up to this many bytes come from the pool; larger ones from the heap.
inline constexpr std::size_t kMaxPooledBytes = 512;

// Fresh memory of at least `bytes` bytes, aligned for any object.
[[gnu::malloc, gnu::alloc_size(1), gnu::returns_nonnull]] void* Allocate(std::size_t bytes);
void Deallocate(void* p, std::size_t bytes) noexcept;

// Whether small blocks come from the pool (false in sanitizer builds).
bool Pooling() noexcept;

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
