#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` for each index below `count`, on all cores. After a failure no new work is started,
/// and the exception of the lowest index is rethrown.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
