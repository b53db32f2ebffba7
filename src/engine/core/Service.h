#pragma once

#include <cassert>

namespace engine {

/// A facility of which the running Engine owns exactly one, reached from anywhere with `T::get()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& get() {
        assert(s_current != nullptr && "no engine is running");
        return static_cast<T&>(*s_current);
    }

protected:
    Service() { s_current = this; }
    ~Service() { s_current = nullptr; }

private:
    static inline Service* s_current = nullptr;
};

} // namespace engine
