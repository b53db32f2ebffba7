#pragma once

#include "engine/animation/Armature.h"
#include "screens/shop/Brewing.h"
#include "services/Dialog.h"

namespace hexpot {

/// The potion workshop: a slot for each potion, from which it is brewed, finished for gold or used.
class MagicSchool : public Dialog {
public:
    static constexpr const char* kName = "MagicSchool1";

    static MagicSchool* create() { return make<MagicSchool>(); }
    MagicSchool();

    /// Shows at once what another dialog has changed.
    void updateMagicShen();
    /// Gives way to the level-start dialog, where a potion is taken into a level.
    void GoLevel();

protected:
    void onExit() override;

private:
    struct Slot {
        Widget* frame;
        Widget* icon;
        /// Shows the ingredients. The brewing panel takes its place.
        Widget* vessel;
        Button* button;
        Image* caption;
        Label* bubbles;
        Label* inStock;
        Label* outOfStock;
    };

    Slot bindSlot(Potion potion);
    void updateMagic();
    void showSlot(Potion potion);
    void showBrew(const Brew& brew);
    void actOutBrew(std::optional<Potion> brewing);

    void touchBtnProduction(Potion potion);
    void touchBtnWin();
    void touchBtnExit();

    Layout* m_layout;
    std::array<Slot, kPotions.size()> m_slots{};
    Widget* m_brewingPanel;
    Armature* m_cauldron;
    Armature* m_witch;
    /// What the cauldron is shown brewing.
    std::optional<Potion> m_shownBrew;
};

} // namespace hexpot
