/*
 * Adds up elapsed time in m_owed and pays it out in whole steps, carrying the remainder over.
 */
#include "engine/core/FramePacer.h"

#include <algorithm>

namespace engine {

int FramePacer::stepsDue(Seconds elapsed, Seconds interval) {
    m_owed += elapsed;
    // At 10 ms a step, 55 ms gives 5 steps and keeps 5 ms; 60 ms gives 5 and keeps nothing.
    if (m_owed >= interval * (kMostStepsPerFrame + 1)) {
        m_owed = Seconds::zero();
        return kMostStepsPerFrame;
    }
    const int steps = std::max(static_cast<int>(m_owed / interval), 0);
    m_owed -= interval * steps;
    return steps;
}

} // namespace engine
