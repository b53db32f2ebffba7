/*
 * Runs the potion row of a level-start dialog: three cards that show stock, brew and choice.
 * bindCard ties the widgets to the cards once; from then on showMagicItem redraws them from the
 * current state, on each update and after a choice. update also completes a due brew and lets
 * setMagicItem choose the new potion. m_potionSelected holds the choice, possibly none, and
 * spendPotion takes it out of stock.
 */
#include "screens/map/LockLevel.h"

#include "engine/core/Log.h"
#include "screens/map/Preselection.h"
#include "screens/shop/MagicExplain.h"
#include "services/MapHost.h"
#include "services/Widgets.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

struct CardLook {
    /// The card's widgets and pictures are named after it.
    const char* colour;
    // Spelled out because its capital letter varies, so the name cannot be built from the colour.
    const char* bottleWidget;
    BrewingClock::Look clock;
};
// Looked up by indexOf(potion), so the rows must keep that order.
constexpr std::array<CardLook, kPotions.size()> kLooks{{
    {"red", "red_image", {0.7f, 5.5f, 6.5f}},
    {"yellow", "yellow_Image", {0.6f, 5, 6}},
    {"blue", "blue_Image", {0.6f, 5, 6}},
}};

constexpr const char* kPlainCard = "UI_Layout/UI/Lock/magic_bg1.png";
constexpr const char* kChosenCard = "UI_Layout/UI/Lock/magic_bg2.png";
constexpr const char* kEmptyCard = "UI_Layout/UI/Lock/magic_bg3.png";

bool isInStock(Potion potion) {
    return potionsInStock(potion) > 0;
}

const char* cardPicture(bool brewing, bool inStock, bool chosen) {
    // Brewing goes before stock, so a potion that brews has the plain card even when none is left.
    if (brewing) {
        return kPlainCard;
    }
    if (!inStock) {
        return kEmptyCard;
    }
    return chosen ? kChosenCard : kPlainCard;
}

std::string bottlePicture(Potion potion, bool full) {
    const char* colour = kLooks[indexOf(potion)].colour;
    return full ? formatted("UI_Layout/UI/Lock/level_%s.png", colour)
                : formatted("UI_Layout/UI/bottle/Empty_%s_image.png", colour);
}

} // namespace

LockLevel::LockLevel(int level) : StartDialog(kLockLevelName, "UI_Layout/start_Level_2.json", level) {
    if (const auto first = preselect(kPotions.size(), [](int index) { return isInStock(kPotions[index]); })) {
        m_potionSelected = kPotions[*first];
    }
    offerBoosters("_num_fnt");
    bindCard(Potion::Red, &LockLevel::touchBtnMagic1, &LockLevel::touchBtnGotoMagic1);
    bindCard(Potion::Yellow, &LockLevel::touchBtnMagic2, &LockLevel::touchBtnGotoMagic2);
    bindCard(Potion::Blue, &LockLevel::touchBtnMagic3, &LockLevel::touchBtnGotoMagic3);
    showMagicItem();
    scheduleUpdate();
}

void LockLevel::bindCard(Potion potion, Handler inStock, Handler outOfStock) {
    const CardLook& look = kLooks[indexOf(potion)];
    PotionCard& card = m_cards[indexOf(potion)];
    card.m_potionButton = layout()->widget<Button>(formatted("%s_magic", look.colour));
    card.m_potionBottle = layout()->widget<Image>(look.bottleWidget);
    card.m_potionFrame = layout()->widget(formatted("%s_frame", look.colour));
    card.m_potionChoiceMark = layout()->widget(formatted("%s_choice", look.colour));
    card.m_potionClock.addTo(card.m_potionButton, look.clock);
    // The count is read at the touch, not at binding, so a card changes from recipe to choice when
    // stock arrives. The captured reference holds because m_cards is a member array.
    bindButton(card.m_potionButton,
               [this, &card, inStock, outOfStock] { (this->*(card.m_potionCount > 0 ? inStock : outOfStock))(); });
    bindButton(layout()->widget(formatted("Button_%s_help", look.colour)), std::bind_front(outOfStock, this));
}

void LockLevel::update(float /*dt*/) {
    // A brew can also be started and finished in a recipe dialog on top of this one.
    m_reselectPending = m_reselectPending || runningBrew().has_value();
    // Comes after the look at runningBrew, which would miss a brew that this call completes, and
    // before setMagicItem, which needs the potion in stock.
    completeBrewIfDue();
    setMagicItem();
    showMagicItem();
}

void LockLevel::setMagicItem() {
    const std::optional<Potion> finished = finishedPotion();
    // The flag is set from the start, so a brew finished earlier can replace the preselection on
    // the first update. It stays set until a finished potion is in stock.
    if (m_reselectPending && finished && isInStock(*finished)) {
        m_reselectPending = false;
        m_potionSelected = finished;
    }
}

void LockLevel::showMagicItem() {
    const std::optional<Brew> brew = runningBrew();
    for (const Potion potion : kPotions) {
        PotionCard& card = m_cards[indexOf(potion)];
        card.m_potionCount = potionsInStock(potion);
        const bool brewing = brew && brew->potion == potion;
        const bool inStock = card.m_potionCount > 0;
        const bool chosen = m_potionSelected == potion;
        card.m_potionButton->setPictures(cardPicture(brewing, inStock, chosen));
        card.m_potionBottle->setPicture(bottlePicture(potion, inStock && !brewing));
        card.m_potionFrame->setVisible(inStock);
        card.m_potionChoiceMark->setVisible(chosen);
        card.m_potionClock.setVisible(brewing);
        if (brewing) {
            card.m_potionClock.showTime(brew->secondsLeft, recipeOf(potion).brewTime.count());
        }
    }
}

void LockLevel::togglePotion(Potion potion) {
    // With Red chosen, a touch on Red clears the choice and one on Blue replaces it.
    m_potionSelected = m_potionSelected == potion ? std::nullopt : std::optional(potion);
    showMagicItem();
}

void LockLevel::openRecipe(Potion potion) {
    // Only one brew runs at a time, so a potion that cannot be had leads to the one that is in the way.
    const std::optional<Brew> brew = runningBrew();
    // While Red brews, an empty Blue card opens the recipe of Red; with Blue in stock it opens its
    // own.
    parent()->addChild(MagicExplain::CreateExplain(brew && !isInStock(potion) ? brew->potion : potion), MapZ::kDialog);
}

PotionNumber LockLevel::spendPotion() {
    if (!m_potionSelected) {
        return PotionNumber::None;
    }
    consumePotion(*m_potionSelected);
    return numberOf(*m_potionSelected);
}

} // namespace hexpot
