#pragma once

#include <functional>
#include <optional>

namespace hexpot {

/// What a level-start dialog offers first: one of the indices below `count` that are available, each as likely as
/// another. It draws a random number only when there is a choice.
std::optional<int> preselect(int count, const std::function<bool(int)>& isAvailable);

} // namespace hexpot
