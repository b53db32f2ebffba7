#include "engine/core/Clock.h"

namespace engine {

std::chrono::microseconds Clock::now() const {
    if (m_fixed) {
        return *m_fixed;
    }
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
}

std::int64_t Clock::seconds() const {
    return std::chrono::floor<std::chrono::seconds>(now()).count();
}

} // namespace engine
