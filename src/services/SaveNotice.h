#pragma once

#include <map>
#include <string>

#include "data/Prelude.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace hexpot {

/// The word to the player about the save, above every screen: while values cannot be written, and for a while
/// after a damaged save was mended at the start. It takes no touches. It stands in the band that every screen keeps
/// clear: between the launcher and the deepest row that a board hangs to, where the map and the title hold no
/// button. Dialogs and drawers fill that band, and while one is out the notice stands over the top bars, through
/// which nothing can be touched then.
class SaveNotice : public Layer {
public:
    static constexpr float kRescueSeconds = 12;
    /// The heights of the plate's middle, in design pixels from the bottom.
    static constexpr float kOverTheLauncher = 523;
    static constexpr float kOverTheTopBars = 1220;

    /// While one lives, a dialog or a drawer stands in the middle of the screen.
    class Covered {
    public:
        Covered() { ++s_covers; }
        Covered(const Covered&) = delete;
        Covered& operator=(const Covered&) = delete;
        ~Covered() { --s_covers; }
    };

    SaveNotice();

    void update(float dt) override;

    /// The two lines that it shows; empty when it is hidden.
    std::string text() const;

private:
    void show(const std::string& title, const std::string& detail);

    /// Made when it is first shown.
    Layout* m_layout = nullptr;
    Widget* m_plate = nullptr;
    /// Of the labels, as the layout gives them.
    std::map<std::string, float> m_scales;
    float m_rescueLeft = 0;
    static inline int s_covers = 0;
    std::string m_rescueTitle;
    std::string m_rescueDetail;
};

} // namespace hexpot
