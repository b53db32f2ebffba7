#pragma once

#include <algorithm>
#include <vector>

#include "data/Prelude.h"
#include "engine/core/Ref.h"

namespace hexpot {

/// The first node of a pool that is free, which is to say has no parent. When all are in use, `make` adds one.
template <class T, class Factory>
T* takeFromPool(std::vector<RefPtr<T>>& pool, Factory make) {
    const auto idle = std::ranges::find_if(pool, [](const T* node) { return node->parent() == nullptr; });
    return idle != pool.end() ? *idle : pool.emplace_back(make());
}

} // namespace hexpot
