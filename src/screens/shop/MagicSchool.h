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

    using Handler = void (MagicSchool::*)();

    void bindSlot(Potion potion, Handler production, Handler recipe);
    void updateMagic();
    void showSlot(Potion potion);
    void showBrew(const Brew& brew);
    void actOutBrew(std::optional<Potion> brewing);

    // The buttons begin to pulse a while after the opening.
    void deley_red() { pulseButton(Potion::Red); }
    void deley_yellow() { pulseButton(Potion::Yellow); }
    void deley_blue() { pulseButton(Potion::Blue); }
    void deley_win();
    void pulseButton(Potion potion);

    void touchBtnRed_button() { produce(Potion::Red); }
    void touchBtnYellow_button() { produce(Potion::Yellow); }
    void touchBtnBlue_button() { produce(Potion::Blue); }
    /// Uses the potion if it is in stock, and else brews it or shows the brew that is in the way.
    void produce(Potion potion);
    void touchBtnRed_Magic() { openRecipe(Potion::Red); }
    void touchBtnYellow_Magic() { openRecipe(Potion::Yellow); }
    void touchBtnBlue_Magic() { openRecipe(Potion::Blue); }
    void openRecipe(Potion potion);
    void touchBtnWin();
    /// False when gold is short.
    bool BuyMagic();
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
