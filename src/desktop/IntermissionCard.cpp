/*
 * Counts up the time passed to update, redrawing bar and number, and calls the given callback once
 * kSeconds is reached.
 */
#include "desktop/IntermissionCard.h"

#include <cmath>

#include "services/Effects.h"
#include "services/Widgets.h"

namespace hexpot {

IntermissionCard::IntermissionCard(std::function<void()> finished)
    : m_finished(std::move(finished)),
      m_layout(addLayout(this, "Host/Intermission.json")),
      m_witch(addArmature(m_layout->widget("Panel_witch"), "TitleWitch", "brew", {})) {
    showTimeLeft();
}

void IntermissionCard::update(float dt) {
    m_elapsed += dt;
    if (m_elapsed >= kSeconds) {
        // The callback takes the card away, so nothing may follow it here.
        m_finished();
        return;
    }
    m_witch->update(dt);
    showTimeLeft();
}

void IntermissionCard::showTimeLeft() {
    m_layout->widget<LoadingBar>("ProgressBar_time")->setPercent(100 * m_elapsed / kSeconds);
    // Rounded up: with 2.5 seconds left it shows 3.
    m_layout->widget<Label>("Label_seconds")->setNumber(static_cast<int>(std::ceil(kSeconds - m_elapsed)));
}

} // namespace hexpot
