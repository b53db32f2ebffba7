#pragma once

#include <vector>

#include "data/Prelude.h"
#include "engine/core/Ref.h"

namespace hexpot {

/// Nodes kept for use again. One without a parent is free.
template <class T>
using Pool = std::vector<RefPtr<T>>;

/// A free node of the pool. When there is none, `grow` must append one.
template <class T, class Grow>
T* takeFree(Pool<T>& pool, Grow grow) {
    for (T* node : pool) {
        if (!node->parent()) {
            return node;
        }
    }
    grow();
    return pool.back();
}

} // namespace hexpot
