#pragma once

#include <array>

#include "data/Prelude.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace hexpot {

/// Where a ball of the shooter queue is shown.
enum class QueueSlot {
    Launcher,
    /// The second and third balls, while the red potion shows both.
    FirstOfTwo,
    SecondOfTwo,
    /// The second ball otherwise.
    Single,
};

/// The launcher with what surrounds it: the places of the next balls, the swap hint and the shots left.
class ShootPanel : public Layer {
public:
    static ShootPanel* create() { return make<ShootPanel>(); }
    ShootPanel();

    /// Plays the swap hint once.
    void change_ball_effect();
    /// A low count turns red and pulses, until the goal is reached.
    void Change_shoot_number(int shots);

    /// All but the launcher's start hidden.
    Widget* slot(QueueSlot which) const { return m_slots.at(static_cast<std::size_t>(which)); }
    /// Where a slot stands in the play layer.
    Vec2 slotPoint(QueueSlot which) const;
    /// The launcher's picture.
    Widget* swapButton() const { return m_swapButton; }
    Widget* swapHint() const { return m_swapHint; }
    /// Replaced whenever its colour changes, so do not keep it.
    Label* shotsLabel() const { return m_shotsLabel; }

    bool m_goalReached = false;

private:
    void replaceShotsLabel(const std::string& font);

    bool m_lowShotsRed = false;
    std::array<Widget*, 4> m_slots{};
    Widget* m_swapButton = nullptr;
    Widget* m_swapHint = nullptr;
    Label* m_shotsLabel = nullptr;
};

} // namespace hexpot
