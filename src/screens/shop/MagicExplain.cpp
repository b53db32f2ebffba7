/*
 * Runs one potion's recipe page around a single button whose meaning changes. Each tick goes
 * through updateMagic, which ends a brew that is due, derives the offer from the brew and the
 * stock, and redraws the page; a tap then acts on the stored offer. A page that has sold the end
 * of a brew is also closed by that tick. The page finds the workshop, and opens another recipe,
 * through its parent, so it must be attached when it is tapped.
 */
#include "screens/shop/MagicExplain.h"

#include "data/BubbleDataMgr.h"
#include "screens/shop/BrewingWidgets.h"
#include "screens/shop/MagicSchool.h"
#include "services/MapHost.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

constexpr const char* kPictureFolder = "UI_Layout/UI/";
constexpr float kBubbleCountScale = 0.6f;
constexpr float kDoubleTapSeconds = 1;

// The order matters: the constructor puts pictures[i] of a page on the widget named by kImages[i].
constexpr std::array kImages{"Image_magic_id",   "Image_magic_shuo", "Image_time_num",
                             "Image_magic_text", "title_text",       "production_show_red"};

struct RecipePage {
    const char* button;
    const char* price;
    /// One for each of kImages.
    std::array<const char*, kImages.size()> pictures;
};

// Pages are found by indexOf(potion), so the rows must stay in the order of those indices.
constexpr std::array<RecipePage, kPotions.size()> kPages{{
    {"red_button_5",
     "Image_red_gold",
     {"formula/red_formula_title.png", "formula/red_formula.png", "formula/formula_thirty_minutes.png",
      "perspective_magic_text.png", "perspective_magic.png", "magic_red_ball.png"}},
    {"yellow_button",
     "Image_yellow_gold",
     {"formula/yellow_formula_title.png", "formula/yellow_formula.png", "formula/one_Fifteen.png",
      "flash_magic_text.png", "flash_magic.png", "magic_yellow_ball.png"}},
    {"blue_button",
     "Image_blue_gold",
     {"formula/blue_formula_title.png", "formula/blue_formula.png", "formula/one_Thirty.png", "track_magic_text.png",
      "track_magic.png", "magic_blue_ball.png"}},
}};

// Null when the workshop is not open on this node, so callers must check.
MagicSchool* workshopOn(const Node& map) {
    return dynamic_cast<MagicSchool*>(map.childNamed(MagicSchool::kName));
}

} // namespace

MagicExplain::MagicExplain(Potion potion)
    : Dialog({.dimmerOpacity = 0, .holdsPopupFlag = false}),
      m_type(potion),
      m_layout(loadLayout("UI_Layout/MagicSchool_5.json")),
      m_button(m_layout->widget<Button>(kPages[indexOf(potion)].button)) {
    setName("MagicExplain");
    for (std::size_t i = 0; i < kImages.size(); ++i) {
        m_layout->widget<Image>(kImages[i])
            ->setPicture(std::string(kPictureFolder) + kPages[indexOf(potion)].pictures[i]);
    }
    m_layout->widget("Production_num_bubble")->setScale(kBubbleCountScale);
    bindButton(m_layout->widget("close"), [this] { removeFromParent(); });

    m_button->setVisible(true);
    bindProductionButton(m_button, [this] { touchBtnProduction(); });
    if (hasBubblesFor(potion) || potionsInStock(potion) > 0) {
        BubbleDataMgr::customAnimationPlay4(m_button);
    }
    // The saved brew must be back before updateMagic, which derives the first offer from it.
    restoreBrew();
    updateMagic();
    schedule(kBrewTick, [this](float) { updateMagic(); });
}

void MagicExplain::updateMagic() {
    completeBrewIfDue();
    // A running brew comes before stock: with one red potion in stock and another brewing, the red
    // page offers to finish the brew, not to use the potion.
    m_offer = isBrewing(m_type) ? Offer::SpeedUp : potionsInStock(m_type) > 0 ? Offer::Use : Offer::Produce;
    showOffer();
    // Set by buyMagic, so a successful purchase closes the page on the next tick rather than
    // inside the tap.
    if (m_closePending) {
        removeFromParent();
    }
}

void MagicExplain::showOffer() {
    // Stays empty for the other offers even while another potion brews, so this page never shows a
    // clock that belongs to a different recipe.
    const std::optional<Brew> brew = m_offer == Offer::SpeedUp ? runningBrew() : std::nullopt;
    m_layout->widget<Label>("Production_num_bubble")->setNumber(bubblesFor(m_type));
    m_layout->widget("Image_time_num")->setVisible(!brew);
    m_layout->widget("Panel_timeless")->setVisible(brew.has_value());
    m_layout->widget(kPages[indexOf(m_type)].price)->setVisible(brew.has_value());

    auto* caption = m_layout->widgetIn<Image>(*m_button, "Image_SC");
    if (brew) {
        caption->setPicture(finishCaption(m_type));
        showBrewClock(*brew, m_layout->widget<Label>("BitmapLabel_timeless"),
                      m_layout->widget<LoadingBar>("ProgressBar_time"));
    } else {
        caption->setPicture(m_offer == Offer::Use ? kUseCaption : kProduceCaption);
    }
}

void MagicExplain::touchBtnProduction() {
    switch (m_offer) {
    case Offer::Produce:
        return produce();
    case Offer::SpeedUp:
        return addSpeed();
    case Offer::Use:
        return GoLevel();
    }
}

void MagicExplain::produce() {
    // Without enough bubbles the tap does nothing, and the page of a brew in the way is not opened
    // either.
    if (!hasBubblesFor(m_type)) {
        return;
    }
    // The new offer appears on the next tick, but an open workshop is redrawn at once.
    if (startBrew(m_type)) {
        m_justStarted = true;
        scheduleOnce(kDoubleTapSeconds, [this] { m_justStarted = false; });
        if (MagicSchool* workshop = workshopOn(*parent())) {
            workshop->updateMagicShen();
        }
    } else if (const std::optional<Brew> brew = runningBrew(); brew && brew->potion != m_type) {
        // If Blue is brewing when Red is tapped, Blue's page replaces this one. It is added first
        // because parent() is needed for that.
        parent()->addChild(CreateExplain(brew->potion));
        removeFromParent();
    }
}

void MagicExplain::addSpeed() {
    // During the first second after a start the tap is dropped whole: nothing is bought and the
    // gold window stays shut.
    if (!m_justStarted && !buyMagic()) {
        show_windows_buy_Gold();
    }
}

bool MagicExplain::buyMagic() {
    m_closePending = finishBrewNow();
    return m_closePending;
}

void MagicExplain::GoLevel() {
    auto* map = host<MapHost>();
    // Must come before removeFromParent, since the lookup goes through parent().
    MagicSchool* workshop = workshopOn(*parent());
    removeFromParent();
    // An open workshop has to close as well, and its own GoLevel does that before it asks the map
    // for the level.
    if (workshop) {
        workshop->GoLevel();
    } else if (map) {
        // A level-start dialog that lies beneath stays, and the map opens no other.
        map->Show_StartLevelByLevel(playerData().getShowMapLv());
    }
}

} // namespace hexpot
