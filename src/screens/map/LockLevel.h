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
    using Handler = void (LockLevel::*)();

    struct PotionCard {
        /// As last shown.
        int m_potionCount = 0;
        Button* m_potionButton = nullptr;
        Image* m_potionBottle = nullptr;
        Widget* m_potionFrame = nullptr;
        Widget* m_potionChoiceMark = nullptr;
        BrewingClock m_potionClock;
    };

    PotionNumber spendPotion() override;
    void bindCard(Potion potion, Handler inStock, Handler outOfStock);
    /// Chooses a potion that has finished brewing; only once, so that the player can put it back.
    void setMagicItem();
    /// Shows the stocks, the choice and the brew as they are now.
    void showMagicItem();

    void touchBtnMagic1() { togglePotion(Potion::Red); }
    void touchBtnMagic2() { togglePotion(Potion::Yellow); }
    void touchBtnMagic3() { togglePotion(Potion::Blue); }
    void togglePotion(Potion potion);
    void touchBtnGotoMagic1() { openRecipe(Potion::Red); }
    void touchBtnGotoMagic2() { openRecipe(Potion::Yellow); }
    void touchBtnGotoMagic3() { openRecipe(Potion::Blue); }
    void openRecipe(Potion potion);

    std::array<PotionCard, kPotions.size()> m_cards;
    std::optional<Potion> m_potionSelected;
    bool m_reselectPending = true;
};

} // namespace hexpot
