/*
 * Drives one running game from the title through the levels in order, and stops with a DriverError
 * when a level cannot be entered, won or saved, or when replays leave something behind. A level is
 * entered by repeated looks at the front screen, each answered by at most one step, then played
 * turn by turn until its ending popup. At the end of a chapter the same level is won again and
 * again, and the nodes and heap held on the bare map are compared.
 */
#include "soak/Campaign.h"

#include <malloc.h>

#include "autoplay/Player.h"
#include "data/BubbleDataMgr.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "screens/map/AndroidLockLvl.h"
#include "screens/map/Gates.h"
#include "screens/map/StartDialog.h"
#include "screens/play_ui/WyxGameWin.h"
#include "screens/shop/PowerLayer.h"
#include "soak/Checks.h"
#include "soak/Screens.h"

namespace hexpot::soak {
namespace {

constexpr int kMostAttempts = 60;
/// Each pause is followed by a touch, or by a look at what has opened by itself.
constexpr float kPause = 0.6f;
// With the pause before each look, this allows at least 36 seconds of game time to reach a level.
constexpr int kMostTouchesToALevel = 60;
constexpr int kReplays = 3;
/// Over all the replays. A replay may meet an effect for the first time, and its data then stays.
constexpr long kMostHeapGrowthKb = 256;
/// From the first chapter to any other: room for the map's further buttons and for each mode's effects.
constexpr long kMostCampaignGrowthKb = 1024;

/// What the game holds while the map lies bare.
struct Footprint {
    int nodes = 0;
    long heapKb = 0;
};

// The one game and its save live through the whole campaign, and the counters are running totals,
// so a report line covers the campaign so far and not just its chapter.
class Campaign {
public:
    explicit Campaign(std::ostream& report) : m_report(report) {}

    void play(int lastLevel);

private:
    void win(int level);
    /// Leaves the popup that ends the level by its main button.
    bool attempt(int level);
    void enter(int level);
    void touchTowards(int level, const Screen& front);
    void endChapter(int level);
    Footprint footprintAfterWinning(int level);

    std::ostream& m_report;
    LevelDriver m_game{StartAt::Title};
    std::optional<long> m_firstChapterHeapKb;
    int m_attempts = 0;
    int m_losses = 0;
    int m_livesAwaited = 0;
    int m_gatesAwaited = 0;
};

void Campaign::play(int lastLevel) {
    m_report << "level  games  lost  lives awaited  gates awaited   frames  nodes on map  heap KB  after replays\n";
    for (int level = kFirstLevel; level <= lastLevel; ++level) {
        try {
            win(level);
            if (level == lastLevel || gateBefore(level + 1)) {
                endChapter(level);
            }
        } catch (const DriverError& error) {
            // Adds the level and the game's number, which is also the player's seed, to find the
            // failing game again.
            throw DriverError(formatted("level %d, game %d: %s", level, m_attempts, error.what()));
        }
    }
}

void Campaign::win(int level) {
    // Losses count up to the first win. The 60th loss in a row is still counted before it throws.
    for (int tries = 1; !attempt(level); ++tries) {
        ++m_losses;
        if (tries == kMostAttempts) {
            throw DriverError(formatted("it was lost %d times in a row", tries));
        }
    }
    // Winning must unlock the next level, but the last level has no next, hence the minimum. It
    // holds on replays too, where more may be unlocked already.
    if (playerData().getLvLock() < std::min(level + 1, kLastLevel) || playerData().getLvScore(level) <= 0) {
        throw DriverError("its win was not saved");
    }
}

bool Campaign::attempt(int level) {
    enter(level);
    // The game's number seeds the player, so a retry of a lost level starts from another seed.
    const auto player = autoplay::makeSkilledPlayer(m_game, static_cast<unsigned>(++m_attempts));
    while (awaitTurn(m_game)) {
        checkDrawing();
        takeTurn(m_game, *player);
    }
    // The condition also acts: whatever else covers the level is stepped back from, or the popup
    // might not come to the front.
    m_game.waitFor(
        "the popup that ends the level",
        [this] {
            const bool isInFront = frontScreen(m_game).as<LevelEndPopup>();
            if (!isInFront && !frontScreen(m_game).as<WyxGameScene>()) {
                stepBack(m_game);
            }
            return isInFront;
        },
        60);
    // Must be read before the button is tapped, as the tap leaves the popup that tells a win from
    // a loss.
    const bool isWon = frontScreen(m_game).as<WyxGameWin>();
    m_game.wait(kPause);
    m_game.tap("Button_start");
    checkState(m_game);
    m_game.forgetHistory();
    return isWon;
}

void Campaign::enter(int level) {
    for (int touches = 0; touches < kMostTouchesToALevel; ++touches) {
        m_game.wait(kPause);
        if (m_game.scene()->childTagged(WyxGameScene::kTag)) {
            return;
        }
        touchTowards(level, frontScreen(m_game));
    }
    throw DriverError("no touches lead into it from " + describeScreens(m_game));
}

// The order of the cases matters: dialogs in front come before the map, and a closed gate before
// the level's button. Where none applies, as when the map does not yet show the level, nothing is
// touched and enter looks again after its pause.
void Campaign::touchTowards(int level, const Screen& front) {
    const auto* dialog = front.as<StartDialog>();
    if (dialog && dialog->level() == level) {
        m_game.tryTap(front.widget("star_button"));
    } else if (front.as<AndroidLockLvl>() && closedGateBefore(level)) {
        ++m_gatesAwaited;
        Clock::get().advance(std::chrono::seconds(kGateWaitSeconds));
    } else if (front.as<PowerLayer>() && playerData().getLife() == 0) {
        ++m_livesAwaited;
        Clock::get().advance(std::chrono::seconds(BubbleDataMgr::getLifeRecoverTime()));
    } else if (!front.as<SelectLevel>()) {
        stepBack(m_game);
    } else if (const std::optional<int> gate = closedGateBefore(level)) {
        m_game.tryTap(gateButton(m_game, *gate));
    } else if (playerData().getShowMapLv() >= level) {
        m_game.tryTap(levelButton(m_game, level));
    }
}

Footprint Campaign::footprintAfterWinning(int level) {
    win(level);
    returnToMap(m_game);
    checkBareMap(m_game);
    // The history is dropped before measuring, so the driver's own records do not count as the
    // game's growth.
    m_game.forgetHistory();
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arena and missing from uordblks, so both figures are
    // added.
    return {Node::liveCount(), static_cast<long>((heap.uordblks + heap.hblkhd) / 1024)};
}

void Campaign::endChapter(int level) {
    // The level has been won once already, so what a first win loads for good is part of the
    // starting point. With this win and three replays, a chapter's last level is won at least five
    // times.
    const Footprint before = footprintAfterWinning(level);
    Footprint after;
    for (int replay = 0; replay < kReplays; ++replay) {
        after = footprintAfterWinning(level);
    }
    // Written and flushed before the checks, so a chapter that fails them still shows its numbers.
    m_report << formatted("%5d %6d %5d %14d %14d %8d %13d %8ld %+7d nodes %+ld KB", level, m_attempts, m_losses,
                          m_livesAwaited, m_gatesAwaited, m_game.frameCount(), before.nodes, before.heapKb,
                          after.nodes - before.nodes, after.heapKb - before.heapKb)
             << std::endl;
    if (after.nodes != before.nodes || after.heapKb - before.heapKb > kMostHeapGrowthKb) {
        throw DriverError("replaying it leaves nodes or memory behind");
    }
    // The first chapter sets the mark and later ones keep it. Slow growth that passes the limit
    // within each chapter is caught here.
    m_firstChapterHeapKb = m_firstChapterHeapKb.value_or(after.heapKb);
    if (after.heapKb - *m_firstChapterHeapKb > kMostCampaignGrowthKb) {
        throw DriverError("memory grows with the levels played");
    }
}

} // namespace

void playCampaign(int lastLevel, std::ostream& report) {
    Campaign(report).play(lastLevel);
}

} // namespace hexpot::soak
