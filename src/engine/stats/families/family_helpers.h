#pragma once

#include <algorithm>
#include <utility>

#include "engine/core/constants.h"
#include "engine/core/records.h"
#include "engine/stats/custom_stat.h"
#include "engine/stats/stat_values.h"

// Small pieces that several statistic families use alike; only the families' sources include
// this header.

namespace mv {

// The index range of a method with one statistic per position of a draw: 1..5.
inline std::pair<int, int> PositionRange(const TConfigData&) {
    return {1, NumbersInDraw};
}

// Whether any of the keys is among the selected values.
inline bool HasAnyKey(const TStatDrawArray& selected, const TKeyBuffer& keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](const TValueKey& key) { return HasKey(selected, key); });
}

}  // namespace mv
