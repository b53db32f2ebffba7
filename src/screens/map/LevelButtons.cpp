/*
 * Builds the level buttons of the map, with icon, stars and number, and works out where they
 * belong. initLevelBt builds the surroundings of the level in focus and the frontier level in one
 * go, then lets two timed actions fill in the rest downwards and upwards. They share m_buildLow
 * and m_buildHigh, the bounds of the range built so far. Places come from levelPosition, which
 * needs m_levelRecords to be loaded first.
 */
#include <algorithm>

#include "app/host/AdAdapter.h"
#include "data/BubbleDataMgr.h"
#include "data/LvlHeaders.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "screens/map/Gates.h"
#include "screens/map/SelectLevel.h"
#include "screens/map/World.h"
#include "services/Effects.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

namespace Column {
enum : std::size_t { X = 1, YFromPageTop, Page };
}

/// So many buttons on either side of the level in focus are built at once; the rest follow one at a time.
constexpr int kBuiltAtOnce = 30;
constexpr float kBuildInterval = 0.02f;

constexpr float kButtonScale = 0.6f;
constexpr float kIconScale = 1.6f;
constexpr float kIconBelowTop = 25;
constexpr Vec2 kStarsOffset{-2.5f, 39};
constexpr float kNumberScale = 0.9f;
constexpr float kNumberGap = 7;

constexpr const char* kPassedPicture = "Map/level_win.png";
constexpr const char* kPlayablePicture = "Map/level_play.png";
constexpr const char* kUnreachedPicture = "Map/n_level.png";

/// By LevelMode.
constexpr std::array kModeIcons{"Map/classic.png", "Map/save.png", "Map/wheel.png", "Map/hit.png"};

/// A level that brings something new shows that, until it has been won.
struct Introduction {
    int level;
    const char* icon;
};
constexpr std::array<Introduction, 6> kIntroductions{{
    {2, "Map/icon/ball/rainbow_icon.png"},
    {5, "Map/icon/ball/fire_icon.png"},
    {8, "Map/icon/ball/magic_icon.png"},
    {10, "Map/icon/ball/add_ball_icon.png"},
    {15, "Map/icon/ball/lava_icon.png"},
    {25, "Map/icon/ball/spirite.png"},
}};

// The potion level keeps its icon for good. The others change: level 5 shows the fire icon while
// the unlocked level is 5, and the icon of its mode from 6 on.
const char* iconOf(int level, int unlockedLevel) {
    if (level == kPotionUnlockLevel) {
        return "Map/icon/magischool_icon.png";
    }
    const auto introduction = std::ranges::find(kIntroductions, level, &Introduction::level);
    if (introduction != kIntroductions.end() && unlockedLevel <= level) {
        return introduction->icon;
    }
    return kModeIcons[static_cast<int>(LvlHeaders::getInstance()->getData()[level - 1].mode)];
}

/// The height in the world from which a level's record measures downwards.
int pageTop(int page, int level) {
    // Levels above this one measure from other heights: on page 7, level 101 counts down from 8960
    // and level 102 from 8945.
    constexpr int kLastLevelOnFullPages = 101;
    const bool isUpper = level > kLastLevelOnFullPages;
    switch (page) {
    case 7:
        return isUpper ? 8945 : 8960;
    case 8:
        return isUpper ? 9750 : 10240;
    case 9:
        return 10899;
    default:
        return isUpper ? (page - 1) * kMapPageHeight + 1035 : page * kMapPageHeight;
    }
}

bool hasPlace(const CsvRecordList& records, int level) {
    return level <= std::ssize(records) && !textAt(records[level - 1], Column::Page).empty();
}

} // namespace

void SelectLevel::initLevelBt(int level) {
    m_levelRecords = playerData().getButtonList();
    // An entry is null until its button is built, and stays null for a level without a place or
    // header.
    m_levelButtons.assign(m_unlockedLevel, nullptr);
    const int frontier = m_unlockedLevel - 1;
    // With level 50 in focus and 100 unlocked, indices 20 to 79 are built at once, then 99 for the
    // frontier. Later 20 steps go down from 19 to 0, and 19 go up from 80 to 98.
    m_buildLow = std::max(level - kBuiltAtOnce, 0);
    m_buildHigh = std::min(level + kBuiltAtOnce, frontier);
    for (int index = m_buildLow; index < m_buildHigh; ++index) {
        init_one_bt(index);
    }
    // The loop and the upward steps both stop short of the frontier, so it is built once, and is
    // there from the start for lightFrontierButton.
    init_one_bt(frontier);
    run(repeat(m_buildLow, sequence(delay(kBuildInterval), call([this] { init_bt_second(); }))));
    run(repeat(frontier - m_buildHigh, sequence(delay(kBuildInterval), call([this] { init_bt_third(); }))));
}

void SelectLevel::init_bt_second() {
    // m_buildLow is the lowest index already built, so it is lowered before use; m_buildHigh is
    // the first one not yet built, so it is raised after use.
    init_one_bt(--m_buildLow);
}

void SelectLevel::init_bt_third() {
    init_one_bt(m_buildHigh++);
}

void SelectLevel::init_one_bt(int index) {
    const int level = index + 1;
    if (!hasPlace(m_levelRecords, level) || level > std::ssize(LvlHeaders::getInstance()->getData())) {
        logBadContent("level %d has no place on the map or no header", level);
        return;
    }
    const Vec2 position = levelPosition(level);
    Button* button = Button::create(buttonPicture(level));
    button->setScale(kButtonScale);
    button->setPosition(position);
    button->setTag(kLevelTagBase + level);
    bindButton(button, [this, level] { touchBtnStartLevel(level); });
    m_world->addChild(button, WorldZ::kButton);
    m_levelButtons[index] = button;

    const Vec2 iconPosition{button->contentSize().width / 2, button->contentSize().height - kIconBelowTop};
    addSprite(button, iconOf(level, m_unlockedLevel), iconPosition)->setScale(kIconScale);
    addStar(playerData().getLvStar(level), position);
    addLevelNumber(level, position);
}

const char* SelectLevel::buttonPicture(int level) const {
    if (level < m_unlockedLevel) {
        return kPassedPicture;
    }
    // For a level right behind a gate the gate alone decides. Elsewhere the level looks playable
    // once m_shownMapLevel has come up to it.
    const bool isPlayable = gateBefore(level) ? !closedGateBefore(level) : level == m_shownMapLevel;
    return isPlayable ? kPlayablePicture : kUnreachedPicture;
}

void SelectLevel::addStar(int stars, Vec2 position) {
    if (stars < 1 || stars > kMaxStars) {
        return;
    }
    addSprite(m_world, formatted("map_star%d.png", stars), position + kStarsOffset, WorldZ::kCaption);
}

void SelectLevel::addLevelNumber(int level, Vec2 position) {
    Label* number = Label::create(std::to_string(level), "Map/showMapLevel.fnt");
    number->setScale(kNumberScale);
    number->setPosition(position - Vec2{0, number->contentSize().height / 2 + kNumberGap});
    m_world->addChild(number, WorldZ::kCaption);
}

Vec2 SelectLevel::levelPosition(int level) const {
    // A level without a place borrows that of the nearest one below, so that the avatar stays on the path.
    while (level >= kFirstLevel && !hasPlace(m_levelRecords, level)) {
        --level;
    }
    if (level < kFirstLevel) {
        return contentSize().centre();
    }
    constexpr int kTableMargin = 4;
    const CsvRecord& record = m_levelRecords[level - 1];
    // The table measures down from the page top while the world counts upwards. For level 50 on
    // page 7 with 300 in the table, y is 8960 - 300 - 4 = 8656.
    const Vec2 topLeft{intAt(record, Column::X), pageTop(intAt(record, Column::Page), level) -
                                                     intAt(record, Column::YFromPageTop) - kTableMargin};
    // From the button's top left corner to its centre: half a width right, half a height down.
    return topLeft + m_buttonSize.at({0.5f, -0.5f});
}

void SelectLevel::lightFrontierButton() {
    // Null when the frontier level could not be placed. back() needs at least one unlocked level.
    if (Button* button = m_levelButtons.back()) {
        button->setPictures(kPlayablePicture);
    }
}

void SelectLevel::touchBtnStartLevel(int level) {
    AdAdapter::showInters();
    Show_StartLevelByLevel(level);
}

} // namespace hexpot
