/*
 * Runs the potion workshop: a slot for each potion and one brewing panel that moves to the slot in
 * use. Each tick ends a brew that is due and then redraws the slots, the panel and the cauldron
 * from the stock, the bubbles and the running brew. Actions that change these call updateMagicShen
 * themselves, so as not to wait for the tick. m_shownBrew holds what the cauldron last acted out,
 * which keeps the repeated redraws from restarting its movements.
 */
#include "screens/shop/MagicSchool.h"

#include "data/BubbleDataMgr.h"
#include "screens/shop/BrewingWidgets.h"
#include "screens/shop/MagicExplain.h"
#include "services/Effects.h"
#include "services/Gold.h"
#include "services/MapHost.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

constexpr float kPulseDelay = 1;

struct SlotLook {
    /// Begins the names of the slot's widgets, and ends those of the cauldron's movements.
    const char* colour;
    const char* price;
    const char* priceOutOfReach;
};

// Rows are found by indexOf(potion), so they must stay in the order of those indices.
constexpr std::array<SlotLook, kPotions.size()> kLooks{{
    {"red", "UI_Layout/UI/MagicSchool2000.png", "UI_Layout/UI/UI_mofaxueyuan_jiage_2.png"},
    {"yellow", "UI_Layout/UI/MagicSchool3000.png", "UI_Layout/UI/UI_mofaxueyuan_jiage_3.png"},
    {"blue", "UI_Layout/UI/MagicSchool4000.png", "UI_Layout/UI/UI_mofaxueyuan_jiage_4.png"},
}};

std::string colourOf(Potion potion) {
    return kLooks[indexOf(potion)].colour;
}

/// The map opens the workshop by itself once, in place of the level-start dialog.
bool isIntroduction() {
    // onExit sets the flag that ends this state, so code that needs the answer while closing must
    // ask before the dialog is removed.
    return playerData().getLvLock() == kPotionUnlockLevel && !playerData().isShowMagic();
}

} // namespace

MagicSchool::MagicSchool()
    : m_layout(loadLayout("UI_Layout/MagicSchool_1.json")),
      m_brewingPanel(m_layout->widget("potion_layer")),
      m_cauldron(addArmature(m_layout->widget("Panel_cauldron"), "WorkshopCauldron", "idle", {})),
      m_witch(addArmature(m_layout->widget("Panel_witch"), "WorkshopWitch", "idle", {})) {
    // MagicExplain finds the open workshop by this name.
    setName(kName);
    addArmature(m_layout->widget("Panel_cat"), "Cat", "Idle", {});
    bindButton(m_layout->widget("close"), [this] { touchBtnExit(); });
    bindButton(m_layout->widget("Fast_win"), [this] { touchBtnWin(); });
    bindSlot(Potion::Red, &MagicSchool::touchBtnRed_button, &MagicSchool::touchBtnRed_Magic);
    bindSlot(Potion::Yellow, &MagicSchool::touchBtnYellow_button, &MagicSchool::touchBtnYellow_Magic);
    bindSlot(Potion::Blue, &MagicSchool::touchBtnBlue_button, &MagicSchool::touchBtnBlue_Magic);
    for (const Handler pulse :
         {&MagicSchool::deley_red, &MagicSchool::deley_yellow, &MagicSchool::deley_blue, &MagicSchool::deley_win}) {
        scheduleOnce(kPulseDelay, std::bind_front(pulse, this));
    }

    restoreBrew();
    // A brew that was already running is noted before the first updateMagic. actOutBrew then sees
    // no change and the cauldron goes straight to its brewing loop, without the "start-" movement.
    if (const std::optional<Brew> brew = runningBrew()) {
        m_shownBrew = brew->potion;
        m_cauldron->play("brew-" + colourOf(brew->potion));
    }
    updateMagic();
    schedule(kBrewTick, [this](float) { updateMagic(); });
}

// Widget names are put together from the colour and a number that counts from one: index 1 gives
// "yellow_button", "ico_bg2" and "potion_item2". Renaming a widget in the layout breaks its slot.
void MagicSchool::bindSlot(Potion potion, Handler production, Handler recipe) {
    const std::string colour = colourOf(potion);
    const std::string number = std::to_string(indexOf(potion) + 1);
    auto* button = m_layout->widget<Button>(colour + "_button");
    bindProductionButton(button, std::bind_front(production, this));

    Widget* icon = m_layout->widget("ico_bg" + number);
    bindButton(icon, std::bind_front(recipe, this));

    // The caption is sought inside the button because the slots' buttons use the same name,
    // "Image_shengcan", for it.
    m_slots[indexOf(potion)] = {.frame = m_layout->widget("potion_item" + number),
                                .icon = icon,
                                .vessel = m_layout->widget("item_rongqi" + number),
                                .button = button,
                                .caption = m_layout->widgetIn<Image>(*button, "Image_shengcan"),
                                .bubbles = m_layout->widget<Label>(colour + "_Num"),
                                .inStock = m_layout->widget<Label>(colour + "_get"),
                                .outOfStock = m_layout->widget<Label>(colour + "_no")};
}

void MagicSchool::pulseButton(Potion potion) {
    BubbleDataMgr::customAnimationPlay4(m_slots[indexOf(potion)].button);
}

void MagicSchool::deley_win() {
    BubbleDataMgr::customAnimationPlay4(m_layout->widget("Fast_win"));
}

void MagicSchool::onExit() {
    // Done here rather than in touchBtnExit, so that leaving through GoLevel also counts as having
    // seen the workshop.
    if (isIntroduction()) {
        playerData().setShowMagic(true);
    }
    Dialog::onExit();
}

void MagicSchool::updateMagic() {
    completeBrewIfDue();
    updateMagicShen();
}

// Redraws only. It does not end a brew that is due, which is left to updateMagic.
void MagicSchool::updateMagicShen() {
    for (const Potion potion : kPotions) {
        showSlot(potion);
    }
    const std::optional<Brew> brew = runningBrew();
    m_brewingPanel->setVisible(brew.has_value());
    if (brew) {
        showBrew(*brew);
    }
    actOutBrew(brew ? std::optional(brew->potion) : std::nullopt);
}

void MagicSchool::showSlot(Potion potion) {
    const Slot& slot = m_slots[indexOf(potion)];
    const int stock = potionsInStock(potion);
    // Both labels get the same text, such as "2/1" for two in stock against the one needed, and
    // the stock decides which of them is seen.
    for (Label* label : {slot.inStock, slot.outOfStock}) {
        label->setText(std::to_string(stock) + "/1");
    }
    slot.inStock->setVisible(stock > 0);
    slot.outOfStock->setVisible(stock == 0);
    slot.bubbles->setNumber(bubblesFor(potion));
    slot.vessel->setVisible(!isBrewing(potion));
    slot.caption->setPicture(stock > 0 ? kUseCaption : kProduceCaption);
    // Lit when this potion can be used or brewed, or is brewing. A dim button is not disabled
    // here: its tap still reaches produce, which can open the page of another potion's brew.
    slot.button->setBright(stock > 0 || hasBubblesFor(potion) || isBrewing(potion));
}

void MagicSchool::showBrew(const Brew& brew) {
    const SlotLook& look = kLooks[indexOf(brew.potion)];
    const bool affordable = canAfford(recipeOf(brew.potion).finishNowGold);
    // The frame's position is used unconverted, so the panel and the frames must share one
    // coordinate space.
    m_brewingPanel->setPosition(m_slots[indexOf(brew.potion)].frame->position());
    m_layout->widget<Image>("Image_33")->setPicture(affordable ? look.price : look.priceOutOfReach);
    m_layout->widget<Image>("win_text")->setPicture(finishCaption(brew.potion));
    showBrewClock(brew, m_layout->widget<Label>("magicTimeFnt"), m_layout->widget<LoadingBar>("ProgressBar"));
}

void MagicSchool::actOutBrew(std::optional<Potion> brewing) {
    // The new state is stored before the comparison, so each change is acted out once however
    // often the tick calls this.
    const std::optional<Potion> before = std::exchange(m_shownBrew, brewing);
    if (brewing == before) {
        return;
    }
    if (brewing) {
        playThen(m_cauldron, "start-" + colourOf(*brewing), "brew-" + colourOf(*brewing));
    } else {
        // Reading before is sound here: brewing is empty and differs from before, so before holds
        // a potion.
        playThen(m_cauldron, "done-" + colourOf(*before), "idle");
        playThen(m_witch, "cheer", "idle");
        BubbleDataMgr::customAnimationLayer(m_slots[indexOf(*before)].icon);
    }
}

void MagicSchool::produce(Potion potion) {
    if (potionsInStock(potion) > 0) {
        GoLevel();
    } else if (const std::optional<Brew> brew = runningBrew()) {
        Node* map = parent();
        if (potion == Potion::Yellow && !hasBubblesFor(potion)) {
            touchBtnExit();
        }
        // Opens the page of the potion that is brewing, not of the one tapped: a tap on Red while
        // Blue brews shows Blue.
        map->addChild(MagicExplain::CreateExplain(brew->potion));
    } else if (startBrew(potion)) {
        updateMagicShen();
    }
}

void MagicSchool::openRecipe(Potion potion) {
    parent()->addChild(MagicExplain::CreateExplain(potion));
}

void MagicSchool::touchBtnWin() {
    if (!BuyMagic()) {
        show_windows_buy_Gold();
    }
}

bool MagicSchool::BuyMagic() {
    const bool finished = finishBrewNow();
    // Redraws whether or not the purchase went through. After a success this hides the panel and
    // starts the "done-" and "cheer" movements without waiting for the tick.
    updateMagicShen();
    return finished;
}

void MagicSchool::touchBtnExit() {
    auto* map = host<MapHost>();
    // Read before removeFromParent, because onExit sets the flag and the answer would then be
    // false.
    const bool levelIsWaiting = isIntroduction();
    removeFromParent();
    // On the introductory visit the workshop took the place of the level-start dialog, so closing
    // it must bring that on.
    if (map && levelIsWaiting) {
        map->showBaoLevel();
    }
}

void MagicSchool::GoLevel() {
    // The map is looked up while the dialog is still attached, and used once it has gone.
    auto* map = host<MapHost>();
    removeFromParent();
    if (map) {
        map->Show_StartLevelByLevel(playerData().getShowMapLv());
    }
}

} // namespace hexpot
