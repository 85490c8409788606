// Ordered collection of shared items with 1-based, dense positions.
//
// Every list of records in the design data and the calculation results is held by
// a collection of this shape. A named collection is a thin subclass whose Add takes
// the item's fields; it builds the item and hands it to Collection::Add.
#pragma once

#include "model/object_pool.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace kelpo {

template <class T>
class Collection {
public:
    using value_type = std::shared_ptr<T>;
    using const_iterator = typename std::vector<std::shared_ptr<T>, PoolAllocator<std::shared_ptr<T>>>::const_iterator;

    // Removes every item, from the last position down to the first. Items that
    // another holder still references stay alive.
    void Clear()
    {
        for (long i = Count(); i >= 1; --i)
            Remove(i);
    }

    // Stores the item: at the end when lngIndex is 0, otherwise immediately before
    // (blnBefore true) or after (blnBefore false) the item at position lngIndex.
    // Gives the stored item. A position that names no existing item, or a missing
    // item, stores nothing and gives a null reference; callers test for it.
    std::shared_ptr<T> Add(std::shared_ptr<T> item, long lngIndex = 0, bool blnBefore = false)
    {
        if (!item)
            return nullptr;
        if (lngIndex == 0) {
            if (items_.capacity() == 0)
                items_.reserve(kFirstCapacity);
            return items_.emplace_back(std::move(item));
        }
        if (lngIndex < 1 || lngIndex > Count())
            return nullptr;
        const long at = blnBefore ? lngIndex - 1 : lngIndex; // 0-based insertion point
        return *items_.insert(items_.begin() + at, std::move(item));
    }

    // Removes the item at lngIndex and gives true; outside 1..Count changes nothing
    // and gives false.
    bool Remove(long lngIndex)
    {
        if (lngIndex < 1 || lngIndex > Count())
            return false;
        items_.erase(items_.begin() + (lngIndex - 1));
        return true;
    }

    long Count() const { return static_cast<long>(items_.size()); }

    // The stored item itself (not a copy) at lngIndex; a null reference for any
    // position outside 1..Count. The reference is the list's own: it stays valid until
    // the list changes (copy it to keep the item beyond that).
    const std::shared_ptr<T>& Item(long lngIndex) const
    {
        static const std::shared_ptr<T> none;
        if (lngIndex < 1 || lngIndex > Count())
            return none;
        return items_[static_cast<std::size_t>(lngIndex - 1)];
    }

    // Enumeration in position order.
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    // Most lists of a run hold a handful of rows; they then grow once, not three times.
    static constexpr std::size_t kFirstCapacity = 8;
    std::vector<std::shared_ptr<T>, PoolAllocator<std::shared_ptr<T>>> items_;
};

} // namespace kelpo
