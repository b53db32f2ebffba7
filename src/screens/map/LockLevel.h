#pragma once

#include <array>
#include <optional>

#include "engine/ui/Image.h"
#include "screens/map/BrewingClock.h"
#include "screens/map/StartDialog.h"
#include "screens/shop/Brewing.h"

namespace hexpot {

/// The level-start dialog once potions are unlocked. Its extra row lets the player take one potion along, leads to
/// the recipes, and follows the running brew.
class LockLevel : public StartDialog {
public:
    static LockLevel* createLevel(int level) { return make<LockLevel>(level); }
    explicit LockLevel(int level);

    void update(float dt) override;

private:
    struct PotionCard {
        Button* button = nullptr;
        Image* bottle = nullptr;
        Widget* frame = nullptr;
        Widget* choiceMark = nullptr;
        BrewingClock clock;
    };

    PotionNumber spendPotion() override;
    void bindCard(Potion potion);
    /// Chooses a potion that has finished brewing; only once, so that the player can put it back.
    void setMagicItem();
    /// Shows the stocks, the choice and the brew as they are now.
    void showMagicItem();
    void touchBtnMagic(Potion potion);
    void touchBtnGotoMagic(Potion potion);

    std::array<PotionCard, kPotions.size()> m_cards;
    std::optional<Potion> m_potionSelected;
    bool m_reselectPending = true;
};

} // namespace hexpot
