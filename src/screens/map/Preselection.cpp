/*
 * Asks isAvailable once about each index from 0 and picks from the accepted ones alone, so
 * rejected indices cannot skew the odds. A count of zero gives nullopt.
 */
#include "screens/map/Preselection.h"

#include <vector>

#include "services/Random.h"

namespace hexpot {

std::optional<int> preselect(int count, const std::function<bool(int)>& isAvailable) {
    std::vector<int> available;
    for (int index = 0; index < count; ++index) {
        if (isAvailable(index)) {
            available.push_back(index);
        }
    }
    if (available.empty()) {
        return std::nullopt;
    }
    return available.size() == 1 ? available.front() : randomElement(available);
}

} // namespace hexpot
