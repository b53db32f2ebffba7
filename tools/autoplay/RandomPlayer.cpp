// The player who looks for faults by doing everything at any time.
#include "autoplay/Player.h"
#include "data/BubbleDataMgr.h"
#include "screens/play_ui/GameBottomPanel.h"
#include "screens/play_ui/QvGameSet.h"
#include "screens/play_ui/WyxPauseLayer.h"

namespace hexpot::autoplay {
namespace {

// Chances in per cent, for each level or for each shot.
constexpr int kTakesBooster = 35;
constexpr int kContinues = 50;
constexpr int kPaysWithVideo = 50;
constexpr int kTouchesItem = 15;
constexpr int kSwaps = 20;
constexpr int kPauses = 4;
/// It does not wait for the board to settle before the next shot.
constexpr int kHurries = 20;

constexpr int kPotionChoices = 4;
/// More than it can use, so that no shop opens.
constexpr int kItemStock = 99;
constexpr int kGold = 100'000;
constexpr int kMostFramesBeforePause = 60;
constexpr float kDrawerSeconds = 0.5f;

/// Null when it has none.
Widget* widgetIn(Node& node, std::string_view name) {
    return dynamic_cast<Widget*>(node.findNamed(name));
}

class RandomPlayer : public Player {
public:
    using Player::Player;

    LevelStart prepare(int level) override {
        playerData().setGold(kGold);
        for (const ItemTag item : kItemTags) {
            playerData().setItemNumByTag(item, kItemStock);
        }
        return {level, static_cast<PotionNumber>(m_dice.below(kPotionChoices)), m_dice.percent(kTakesBooster),
                m_dice.percent(kTakesBooster), m_dice.percent(kTakesBooster)};
    }

    void takeTurn() override {
        do {
            shootAnywhere();
        } while (m_dice.percent(kHurries) && canShootAgain());
        if (m_dice.percent(kPauses)) {
            pause();
        }
    }

    bool playsOn() override {
        if (!m_dice.percent(kContinues)) {
            return Player::playsOn();
        }
        if (m_dice.percent(kPaysWithVideo)) {
            m_game.tap("Button_video");
            m_game.closeVideo();
        } else {
            m_game.tap("Button_buy");
        }
        return true;
    }

private:
    void shootAnywhere() {
        while (m_dice.percent(kTouchesItem)) {
            m_game.tryTap(m_game.find<GameBottomPanel>()->button(kItemTags.at(m_dice.below(kItemTags.size()))));
        }
        if (m_dice.percent(kSwaps)) {
            swapBalls();
        }
        // In a hurry, the last shot may meanwhile have won the level or called the fairy.
        if (m_game.layer().canAim()) {
            m_game.press(m_game.aimPoint(m_dice.within(kFlattestAngle)));
            m_game.step();
            const Vec2 finger = m_game.aimPoint(m_dice.within(kFlattestAngle));
            m_game.moveTo(finger);
            m_game.release(finger);
        }
    }

    bool canShootAgain() {
        constexpr float kPatienceSeconds = 3;
        return m_game.stepUntil([this] { return m_game.layer().canAim(); }, kPatienceSeconds);
    }

    /// Once the level is decided, quitting it would throw its result away.
    void refuseIfOver(const std::string& what) const {
        if (m_game.layer().isGoalReached() || !m_game.layer().isPlaying()) {
            throw DriverError(what + " after the level was decided");
        }
    }

    /// Through the drawer's own buttons: a popup that the level's end opens meanwhile has buttons of the same names,
    /// and its exit leaves for the map. From the goal on, the drawer stays shut.
    void pause() {
        const RefPtr<QvGameSet> drawer = m_game.find<QvGameSet>();
        if (!m_game.tryTap(widgetIn(*drawer, "Image_set_button")) || !drawer->isOpen()) {
            return;
        }
        refuseIfOver("the drawer opened");
        m_game.wait(kDrawerSeconds);
        m_game.step(m_dice.below(kMostFramesBeforePause));
        if (m_game.tryTap(widgetIn(*drawer, "Button_exit"))) {
            if (const RefPtr<WyxPauseLayer> paused = m_game.find<WyxPauseLayer>()) {
                refuseIfOver("the level paused");
                m_game.wait(kDrawerSeconds);
                m_game.tap(widgetIn(*paused, "Button_Resume"));
                m_game.waitFor("the pause to end", [this] { return !m_game.find<WyxPauseLayer>(); });
            }
        }
        if (drawer->isOpen()) {
            // Level with the launcher, a touch does not aim.
            m_game.tapAt({visibleSize().width - 1, m_game.layer().launcherPoint().y});
        }
        m_game.wait(kDrawerSeconds);
    }
};

} // namespace

std::unique_ptr<Player> makeRandomPlayer(LevelDriver& game, unsigned seed) {
    return std::make_unique<RandomPlayer>(game, seed);
}

} // namespace hexpot::autoplay
