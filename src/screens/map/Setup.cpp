/*
 * Builds the map screen and keeps it current while it is open. SelectLevelInit reads the player's
 * progress, loads the layout in which the later steps look up their widgets, scrolls to the level
 * in focus and starts two repeating ticks. The slow tick advances lives, the online gift and the
 * gates, while the fast one follows the scroll offset, the gold and the textures worth loading. On
 * leaving, onExit stops the ticks and hands the map's state back to the player data.
 */
#include <algorithm>
#include <utility>

#include "app/host/AdAdapter.h"
#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Picture.h"
#include "screens/map/Gates.h"
#include "screens/map/SelectLevel.h"
#include "screens/map/StartDialog.h"
#include "screens/shop/Brewing.h"
#include "screens/shop/GetPropItem.h"
#include "screens/shop/onlineLayer.h"
#include "services/MusicManager.h"
#include "services/OnlineRewards.h"
#include "services/Random.h"
#include "services/SceneFlow.h"
#include "services/ScreenTextures.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

constexpr float kLoadAheadDelay = 0.3f;
constexpr int kBackgroundCount = 8;
/// The world's height less one screen.
constexpr float kScrollRange = 6968;
/// How far above the bottom edge the level in focus stands when the map opens.
constexpr float kFocusHeight = 365;
// Five ticks a second are enough for clocks that show whole seconds; scrolling needs the fifty of
// the fast tick.
constexpr float kSlowTickSeconds = 0.2f;
constexpr float kFastTickSeconds = 0.02f;

} // namespace

Scene* SelectLevel::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

SelectLevel* SelectLevel::create() {
    auto* map = make<SelectLevel>();
    map->SelectLevelInit();
    return map;
}

void SelectLevel::SelectLevelInit() {
    BubbleDataMgr& player = playerData();
    setName(kNodeName);
    MusicManager::GetInstance()->playMusicByID(MusicId::TitleAndMap);
    seedRandomFromClock();
    m_unlockedLevel = player.getLvLock();
    // Keeps the avatar from standing beyond the highest unlocked level, whatever the stored value
    // says.
    m_shownMapLevel = std::min(player.getShowMapLv(), m_unlockedLevel);

    m_layout = addLayout(this, "Map/MapLevel_1.json");
    setUpMetaButtons();
    setUpTopBar();
    setUpScrollView();

    openGateIfDue();
    LockGuan();
    groupDecorations();
    // Reading the last played level also clears it, so it steers the focus of one visit only.
    const int lastPlayed = std::exchange(player.m_lastPlayedLevel, 0);
    // With level 20 unlocked, a last played level of 12 puts the focus on 12, while 0 or 25 puts
    // it on 20.
    const int focus = lastPlayed > 0 ? std::min(lastPlayed, m_unlockedLevel) : m_unlockedLevel;
    initLevelBt(focus);
    addAvatar();
    scrollToLevel(focus);

    schedule(kSlowTickSeconds, [this](float dt) { updateLife(dt); });
    schedule(kFastTickSeconds, [this](float) { updateGold(); });
    listenToKeys([this](Key key) { onKeyReleased(key); });
    addSettingsPanel();
    Show_Popups();
    // The delays add up: remove_cloud runs after 0.1 seconds and Show_lock after 0.3.
    run(sequence(delay(0.1f), call([this] { remove_cloud(); }), delay(0.2f), call([this] { Show_lock(); })));
}

void SelectLevel::setUpScrollView() {
    m_scrollView = m_layout->widget<ScrollView>("ScrollView_Select");
    m_world = m_scrollView->inner();
    // The inner area grows with the view and does not shrink with it.
    m_scrollView->setContentSize({visibleSize().width, kScrollRange});
    m_scrollView->setContentSize(visibleSize());

    // Sheets are numbered from 1 and the pictures in them from 0, so map1 belongs to bg0.
    // backgroundsWithin relies on the same shift when it turns an index into a sheet name.
    for (int i = 0; i < kBackgroundCount; ++i) {
        Pictures::get().readSheet(formatted("Map/map%d.plist", i + 1), formatted("Map/map%d.jpg", i + 1));
    }
    // Not before the first frame, which fetches the background that it shows: that would be decoded twice.
    run(sequence(delay(kLoadAheadDelay), call([this] { loadAhead(); })));
    for (int i = 0; i < kBackgroundCount; ++i) {
        auto* background = m_layout->widget<Image>(formatted("bg%d", i));
        background->setPicture(formatted("bg%d.jpg", i));
        m_backgrounds.push_back(background);
    }
}

void SelectLevel::scrollToLevel(int level) {
    // The percentage runs from the top of the world down. A level at height 365 gives 100, the
    // very bottom, and one at 3849 gives 100 * 3484 / 6968 = 50.
    m_scrollView->jumpToPercent(100 * (kScrollRange - levelPosition(level).y + kFocusHeight) / kScrollRange);
    // The decorations are brought in line at once, so the first frame does not have to wait for a
    // tick.
    InitAnimation(m_scrollView->offset());
}

std::vector<std::string> SelectLevel::backgroundsNearView() const {
    return backgroundsWithin(visibleSize().height / 2);
}

std::vector<std::string> SelectLevel::backgroundsWithin(float reach) const {
    std::vector<std::pair<float, std::string>> near;
    for (std::size_t i = 0; i < m_backgrounds.size(); ++i) {
        const Image* background = m_backgrounds[i];
        const Rect area = background->toScreen().bounds({{}, background->contentSize()});
        // The distance by which a background misses the view, above or below, and 0 when they
        // overlap. In a view 1280 high, one that starts at 1500 has a gap of 220 and one whose top
        // is at -700 has a gap of 700; a reach of 640 keeps the first and drops the second.
        const float gap = std::max({area.origin.y - visibleSize().height, -(area.origin.y + area.size.height), 0.0f});
        if (gap <= reach) {
            near.emplace_back(gap, formatted("Map/map%zu.jpg", i + 1));
        }
    }
    // Backgrounds with equal gaps, such as several in view at once, keep their order from the
    // bottom up, so an unchanged view gives an equal list and loadAhead can compare it with the
    // last.
    std::ranges::stable_sort(near, {}, &std::pair<float, std::string>::first);
    std::vector<std::string> sheets;
    for (auto& [gap, sheet] : near) {
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

// Runs on every fast tick but passes on a request only when the backgrounds or the gift's state
// differ from those last named. The three members hold that last request and must be updated
// together with it.
void SelectLevel::loadAhead() {
    std::vector<std::string> inView = backgroundsInView();
    // The gift opens by itself once its countdown has run out, and its reward follows a tap on it.
    const GiftMoment gift{.isNear = onlineAutoOpenIsWithin(kGiftLeadSeconds),
                          .isOpen = openDialog<onlineLayer>() != nullptr,
                          .rewardIsUp = m_giftRewardComing || openDialog<GetPropItem>() != nullptr};
    // A dialog keeps the view from scrolling: those out of it can wait until it has closed.
    if (std::vector<std::string> near = openDialog<Dialog>() ? inView : backgroundsNearView();
        near != m_backgroundsAhead || inView != m_backgroundsInView || gift != m_gift) {
        m_backgroundsAhead = std::move(near);
        m_backgroundsInView = std::move(inView);
        m_gift = gift;
        loadMapTextures(m_backgroundsInView, m_backgroundsAhead, m_gift);
    }
}

void SelectLevel::updateLife(float dt) {
    // Availability is polled until a video turns up; once the button shows, this tick stops
    // asking.
    if (!m_videoButton->isVisible()) {
        m_videoButton->setVisible(AdAdapter::hasAwardVideo());
    }
    tickOnlineReward(dt);
    openGateIfDue();
    tickLives();
}

void SelectLevel::updateGold() {
    InitAnimation(m_scrollView->offset());
    // The list stays empty until the delayed first call from setUpScrollView, which keeps this
    // tick from loading ahead too early.
    if (!m_backgroundsAhead.empty()) {
        loadAhead();
    }
    // Gold is compared on each tick, so whatever changes it need not tell the map.
    if (m_shownGold != playerData().getGold()) {
        showGold();
    }
}

void SelectLevel::onKeyReleased(Key key) {
    // A level that has been paid for must begin.
    const StartDialog* dialog = openDialog<StartDialog>();
    // StartDialog takes the life one action before it replaces the map; going back to the title in
    // between would lose that life.
    if (key == Key::Back && m_ready && !(dialog && dialog->isStarting())) {
        SceneFlow::showTitle();
    }
}

void SelectLevel::onEnter() {
    playerData().m_inPlayScene = false;
}

void SelectLevel::onExit() {
    // Stops the ticks before the state is written, so none of them can alter it afterwards.
    unscheduleAll();
    BubbleDataMgr& player = playerData();
    player.setFlag();
    player.setShowFlag();
    player.setDailyLogicReward();
    player.setOnLine();
    player.setOnlineTime(player.getItemTime());
}

} // namespace hexpot
