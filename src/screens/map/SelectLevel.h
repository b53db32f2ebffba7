#pragma once

#include <array>
#include <vector>

#include "data/CsvReader.h"
#include "data/GameTypes.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "services/MapHost.h"
#include "services/ScreenTextures.h"

namespace hexpot {

/// The level map: a scrolling world with a button for each unlocked level, the avatar, the chapter gates, and
/// the bar and buttons that lead to the economy's dialogs. Every visit builds a new one.
class SelectLevel : public Layer, public MapHost {
public:
    static constexpr const char* kNodeName = "SelectLevel";
    static constexpr int kAvatarTag = 10090;
    /// A level's button is tagged with the level plus this.
    static constexpr int kLevelTagBase = 10;
    /// A gate's button is tagged with the gate's index plus this.
    static constexpr int kGateTagBase = 5000;

    static Scene* scene();
    /// Does the whole set-up, the daily check included, whether or not the map is then shown.
    static SelectLevel* create();

    void showWindowBuyGold() override;
    void Show_StartLevelByLevel(int level) override;
    void showBaoLevel() override;
    void setCurrLife(int lives) override { m_shownLives = lives; }
    void Show_heart_fly() override;
    void Show_GoldFly(int amount) override;
    void setHieLogin() override { m_loginBadge->setVisible(false); }
    void updateButton() override;
    void online_geprops() override;

    /// The sheets of the backgrounds in view and within half a screen of it, the nearest first.
    std::vector<std::string> backgroundsNearView() const;
    /// Those that the map's first frame draws.
    std::vector<std::string> backgroundsInView() const { return backgroundsWithin(0); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// In design pixels from the view's edge.
    std::vector<std::string> backgroundsWithin(float reach) const;

    // Setup.cpp
    void SelectLevelInit();
    void setUpScrollView();
    void scrollToLevel(int level);
    /// Names what the map may come to draw next, whenever the backgrounds near the view change.
    void loadAhead();
    void updateLife(float dt);
    void updateGold();
    void onKeyReleased(Key key);

    Layout* m_layout = nullptr;
    ScrollView* m_scrollView = nullptr;
    /// What scrolls is a child of this.
    Node* m_world = nullptr;
    /// The highest unlocked level.
    int m_unlockedLevel = kFirstLevel;
    /// The entry sequence has begun, and the back key works.
    bool m_ready = false;
    /// From the bottom of the world up.
    std::vector<const Image*> m_backgrounds;
    /// Those last named to be loaded ahead.
    std::vector<std::string> m_backgroundsAhead;
    std::vector<std::string> m_backgroundsInView;
    GiftMoment m_gift;
    /// The second popup of the last online reward is on its way.
    bool m_giftRewardComing = false;

    // LevelButtons.cpp. An index is a level less one.
    void initLevelBt(int level);
    void init_bt_second();
    void init_bt_third();
    void init_one_bt(int index);
    const char* buttonPicture(int level) const;
    void addStar(int stars, Vec2 position);
    void addLevelNumber(int level, Vec2 position);
    /// Where a level's button stands, built or not.
    Vec2 levelPosition(int level) const;
    /// Shows the highest unlocked level as the one to play.
    void lightFrontierButton();
    void touchBtnStartLevel(int level);

    static constexpr Size m_buttonSize{67, 58};
    CsvRecordList m_levelRecords;
    /// By index; null until built, and for a level that the map's table lacks.
    std::vector<Button*> m_levelButtons;
    /// Buttons are built from these indices outwards.
    int m_buildLow = 0;
    int m_buildHigh = 0;

    // Avatar.cpp
    void addAvatar();
    void addMarker();
    float frontierButtonHeight() const;
    void remove_cloud();
    void updateMoveNv();
    void walkToFrontier(float seconds);
    void showButton();
    void openDialogByItself();

    Node* m_avatar = nullptr;
    /// The level that the avatar reached last.
    int m_shownMapLevel = kFirstLevel;

    // GateButtons.cpp. A gate's index is its number less one.
    enum class GateOpener { Arrival = 1, Touch = 2 };
    void LockGuan();
    Widget* gateButton(int gate) const;
    void Show_lock();
    void showGuanZi(int gateIndex, GateOpener opener);
    void touchBtnLockLevel(int gateIndex);

    /// The first gate that was closed when the map opened; null when all were open.
    Armature* m_nextGate = nullptr;

    // Decorations.cpp
    struct LiveDecoration {
        int tag;
        int page;
    };
    void groupDecorations();
    /// Keeps the decorations of the page at this scroll offset and of the one above it, and no others.
    void InitAnimation(float offset);
    void addDecorations(int page);

    std::array<CsvRecordList, 7> m_decorationPages;
    std::vector<LiveDecoration> m_liveDecorations;
    int m_decorationPage = -1;

    // TopBar.cpp
    void setUpTopBar();
    void showLivesFull(bool full);
    void tickLives();
    void regenerateLives(TimeStamp now);
    void showGold();
    void flyCoin(Vec2 origin);
    void touchBtnAddGold(TouchEventType type);

    Widget* m_lifeIcon = nullptr;
    Label* m_lifeCountLabel = nullptr;
    Widget* m_fullLabel = nullptr;
    Label* m_minuteLabel = nullptr;
    Label* m_secondLabel = nullptr;
    Widget* m_colonLabel = nullptr;
    Button* m_addLifeButton = nullptr;
    Widget* m_goldIcon = nullptr;
    Button* m_addGoldButton = nullptr;
    Label* m_goldLabel = nullptr;
    /// Regeneration counts on from this.
    int m_shownLives = 0;
    int m_maxLives = 0;
    /// When the wait for the next life began.
    TimeStamp m_lifeClock = 0;
    int m_shownGold = 0;

    // MetaButtons.cpp
    void setUpMetaButtons();
    void closeUpColumn();
    void addVideoButton();
    void bindMetaButton(Widget* button, void (SelectLevel::*action)());
    void tickOnlineReward(float dt);
    void Show_Popups();

    Button* m_videoButton = nullptr;
    Widget* m_onlineButton = nullptr;
    Widget* m_onlineBadge = nullptr;
    Widget* m_loginBadge = nullptr;
    Label* m_onlineCountdownLabel = nullptr;

    // Popups.cpp
    void addSettingsPanel();
    void touchBtnMagicSchoolLevel();
    void touchBtnLogIn();
    void touchBtnLevelLimit();
    void touchBtnAddLife();
    void openWorkshop();
    void openOnlineReward();

    /// The open dialog of that type, or null.
    template <class T>
    T* openDialog() const {
        for (Node* child : children()) {
            if (auto* dialog = dynamic_cast<T*>(child)) {
                return dialog;
            }
        }
        return nullptr;
    }
};

} // namespace hexpot
