/*
 * Holds observers weakly, so an entry whose subscription is gone is skipped by post and cleared
 * out at the next observe.
 */
#include "engine/core/Notifications.h"

namespace engine {

Subscription Notifications::observe(std::string name, std::function<void()> observer) {
    std::erase_if(m_observers, [](const auto& entry) { return entry.second.expired(); });
    auto subscription = std::make_shared<std::function<void()>>(std::move(observer));
    m_observers.emplace_back(std::move(name), subscription);
    return subscription;
}

void Notifications::post(const std::string& name) {
    // Iterates over a copy, since an observer may register others and so change the list.
    const auto registered = m_observers;
    for (const auto& [observed, observer] : registered) {
        if (const Subscription current = observed == name ? observer.lock() : nullptr) {
            (*current)();
        }
    }
}

} // namespace engine
