#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

namespace orvane {

/// Helpers for lists.
class Extension {
public:
    /// `items` must not lie in the list. No list is ignored.
    template <class T>
    static void Append(std::vector<T>* list, std::type_identity_t<std::span<const T>> items) {
        if (list) list->insert(list->end(), items.begin(), items.end());
    }

    /// Makes room for `newCount` more items. Unlike `reserve` it at least doubles, so it may be called in a loop.
    template <class T>
    static void GrowIfMust(std::vector<T>& list, std::size_t newCount) {
        const std::size_t needed = list.size() + newCount;
        if (list.capacity() < needed) list.reserve(std::max({list.capacity() * 2, std::size_t{4}, needed}));
    }
};

}  // namespace orvane
