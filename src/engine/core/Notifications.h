#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

/// Keeps an observer registered. Destroying or resetting it ends the observation.
using Subscription = std::shared_ptr<std::function<void()>>;

/// Events posted by name to whoever observes that name.
class Notifications : public Service<Notifications> {
public:
    [[nodiscard]] Subscription observe(std::string name, std::function<void()> observer);
    /// Calls, in order, those observers of the name that were registered before the call and still are.
    void post(const std::string& name);

private:
    std::vector<std::pair<std::string, Subscription::weak_type>> m_observers;
};

} // namespace engine
