#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/OrderedMap.h"

// A save can hold any number, so counts stop at the ends of their range instead of wrapping round.
constexpr int AddCounts(int64_t first, int64_t second) {
    return static_cast<int>(std::clamp<int64_t>(first + second, INT_MIN, INT_MAX));
}

constexpr void Increase(int& count, int amount = 1) {
    count = AddCounts(count, amount);
}

// 0 for a key without an entry.
inline int CountOf(const OrderedMap<int, int>& counts, int key) {
    const int* count = counts.TryGet(key);
    return count ? *count : 0;
}
