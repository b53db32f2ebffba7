#include "soak/ClockWatch.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "data/BubbleDataMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "screens/map/LockLevel.h"
#include "screens/map/SelectLevel.h"
#include "screens/play_ui/WyxGameWin.h"
#include "screens/shop/Brewing.h"
#include "screens/shop/DailyLoginReward.h"
#include "screens/shop/MagicExplain.h"
#include "screens/shop/MagicSchool.h"
#include "screens/shop/PowerLayer.h"
#include "soak/Screens.h"

namespace hexpot::soak {
namespace {

constexpr int kGateCount = kGateLevels.size();
/// What whole seconds and the ticks of the screens may take from a countdown.
constexpr double kSlackSeconds = 1.5;
/// Enough for every dialog that shows a brew to have ticked.
constexpr int kTickFrames = 6;
constexpr const char* kBrewLabels[] = {"magicTimeFnt", "BitmapLabel_timeless"};

/// The seconds of a shown "hh:mm:ss" or "mm" and "ss"; none for anything else.
std::optional<int> secondsIn(const std::string& text) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3) {
        return std::nullopt;
    }
    return hours * 3600 + minutes * 60 + seconds;
}

Label* shownLabel(const Driver& game, std::string_view name) {
    for (Label* label : game.findAll<Label>()) {
        if (label->name() == name && label->isShown()) {
            return label;
        }
    }
    return nullptr;
}

/// Whether a dialog that reads the brew every tick is up.
bool showsBrew(const Driver& game) {
    const LockLevel* start = game.find<LockLevel>();
    return game.find<MagicSchool>() || game.find<MagicExplain>() || (start && start->isShown());
}

std::string dateOf(TimeStamp time) {
    const std::tm local = BubbleDataMgr::localTime(time);
    return formatted("%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min, local.tm_sec);
}

} // namespace

void ClockWatch::begin(const Driver& game) {
    startStep(game);
    m_lastMap = nullptr;
    m_lastWin = nullptr;
    m_lastLoginDialog = nullptr;
    const BubbleDataMgr& player = playerData();
    m_lives = player.getLife();
    // The save's life clock is not known yet.
    m_sinceLifeClock = std::numeric_limits<double>::infinity();
    m_brew.reset();
    m_loginState = player.GetRailyRewardState();
    m_offeredDay.reset();
    m_lastGiftDay.reset();
    for (int gate = 1; gate <= kGateCount; ++gate) {
        m_openGates[gate] = player.getLockFlag(gate);
    }
}

void ClockWatch::startStep(const Driver& game) {
    m_frameAtCheck = game.frameCount();
    m_clockAtCheck = BubbleDataMgr::getCurrentTime();
    m_stepHasJumps = false;
    m_jumpedAhead = 0;
    m_stepHasNewMap = false;
    m_stepHasWin = false;
    m_stepHasLivesDialog = game.find<PowerLayer>() != nullptr;
}

void ClockWatch::noteJump(std::chrono::seconds jump) {
    ++m_tally.jumps;
    m_stepHasJumps = true;
    m_jumpedAhead += static_cast<double>(std::max<std::int64_t>(jump.count(), 0));
    const std::tm local = BubbleDataMgr::localTime(BubbleDataMgr::getCurrentTime());
    if (local.tm_hour == 23 && local.tm_min == 59) {
        ++m_tally.midnights;
    }
}

/// The map and the level are children of the scene, and the dialogs that matter here are theirs.
void ClockWatch::noteFrame(const Driver& game) {
    const Scene* scene = game.scene();
    if (!scene) {
        return;
    }
    for (Node* layer : scene->children()) {
        if (dynamic_cast<SelectLevel*>(layer) && m_lastMap.get() != layer) {
            m_lastMap = layer;
            m_stepHasNewMap = true;
        }
        for (Node* dialog : layer->children()) {
            if (dynamic_cast<WyxGameWin*>(dialog) && m_lastWin.get() != dialog) {
                m_lastWin = dialog;
                m_stepHasWin = true;
            }
            m_stepHasLivesDialog = m_stepHasLivesDialog || dynamic_cast<PowerLayer*>(dialog);
            if (dynamic_cast<DailyLoginReward*>(dialog) && m_lastLoginDialog.get() != dialog) {
                m_lastLoginDialog = dialog;
                m_offeredDay = playerData().getDailyRewardTime();
            }
        }
    }
}

double ClockWatch::forwardSeconds(const Driver& game) const {
    return m_jumpedAhead + (game.frameCount() - m_frameAtCheck) * Director::get().animationInterval();
}

void ClockWatch::check(const Driver& game) {
    // Touches come between frames: a dialog may have opened, and a gift been taken, with no frame since.
    noteFrame(game);
    ++m_tally.steps;
    const double forward = forwardSeconds(game);
    checkLives(game, forward);
    checkBrew(game, forward);
    checkLoginDays();
    checkGates();
    startStep(game);
}

void ClockWatch::fail(const std::string& what) {
    throw DriverError(what + " (the clock reads " + dateOf(BubbleDataMgr::getCurrentTime()) + ")");
}

void ClockWatch::checkLives(const Driver& game, double forward) {
    const BubbleDataMgr& player = playerData();
    const int lives = player.getLife();
    const int most = player.getMaxPower();
    m_sinceLifeClock += forward;
    ++m_tally.checks;
    if (lives < m_lives && m_lives == most) {
        // Spending the first life starts the wait for it.
        m_sinceLifeClock = forward;
    } else if (lives > m_lives && m_stepHasLivesDialog) {
        // Bought, for gold or a video.
        m_sinceLifeClock = forward;
    } else if (lives > m_lives && !m_stepHasWin) {
        const double due = (lives - m_lives) * BubbleDataMgr::getLifeRecoverTime() - kSlackSeconds;
        if (m_sinceLifeClock < due) {
            fail(formatted("%d lives came back after %.0f s of the clock running forward", lives - m_lives,
                           m_sinceLifeClock));
        }
        m_tally.livesBack += lives - m_lives;
        m_sinceLifeClock = forward;
    }
    m_lives = lives;

    const Label* minutes = shownLabel(game, "AtlasLabel_minute");
    const Label* seconds = shownLabel(game, "AtlasLabel_Sec");
    if (minutes && seconds && game.find<SelectLevel>()) {
        ++m_tally.checks;
        const int left = std::stoi(minutes->text()) * 60 + std::stoi(seconds->text());
        if (left > BubbleDataMgr::getLifeRecoverTime()) {
            fail(formatted("the next life is %s:%s away", minutes->text().c_str(), seconds->text().c_str()));
        }
    }
}

void ClockWatch::checkBrew(const Driver& game, double forward) {
    if (!showsBrew(game)) {
        m_brew.reset();
        return;
    }
    // The dialog reads the brew at its next tick in just this way, so this look changes nothing.
    const std::optional<Brew> brew = runningBrew();
    ++m_tally.checks;
    for (const char* name : kBrewLabels) {
        const Label* label = shownLabel(game, name);
        const std::optional<int> shown = label ? secondsIn(label->text()) : std::nullopt;
        if (brew && shown && *shown > recipeOf(brew->potion).brewTime.count()) {
            fail(formatted("a brew of %d s shows %s", static_cast<int>(recipeOf(brew->potion).brewTime.count()),
                           label->text().c_str()));
        }
    }
    if (!brew) {
        if (m_brew) {
            ++m_tally.brewsFinished;
        }
        m_brew.reset();
        return;
    }
    const int potion = static_cast<int>(brew->potion);
    ++m_tally.checks;
    if (brew->secondsLeft > recipeOf(brew->potion).brewTime.count()) {
        fail(formatted("a brew has %d s left", brew->secondsLeft));
    }
    if (m_brew && m_brew->potion == potion) {
        ++m_tally.checks;
        const double most = std::max(0.0, m_brew->secondsLeft - forward + kSlackSeconds);
        if (brew->secondsLeft > most) {
            fail(formatted("a brew went from %d s to %d s left while the clock ran %.0f s forward", m_brew->secondsLeft,
                           brew->secondsLeft, forward));
        }
        const int frames = game.frameCount() - m_frameAtCheck;
        if (m_brew->secondsLeft == 0 && brew->secondsLeft == 0 && frames >= kTickFrames) {
            fail("a brew whose time is up is not finished");
        }
        if (m_brew->secondsLeft == 0 && frames < kTickFrames) {
            return;
        }
    }
    m_brew = SeenBrew{potion, brew->secondsLeft};
}

void ClockWatch::checkLoginDays() {
    const BubbleDataMgr& player = playerData();

    const int state = player.GetRailyRewardState();
    ++m_tally.checks;
    if (state == RailyRewardState::kCollected && m_loginState != RailyRewardState::kCollected) {
        const TimeStamp day = m_offeredDay.value_or(player.getDailyRewardTime());
        if (m_lastGiftDay && !BubbleDataMgr::isLaterDay(day, *m_lastGiftDay)) {
            fail("a second login gift is taken for the day of " + dateOf(*m_lastGiftDay));
        }
        m_lastGiftDay = day;
        ++m_tally.loginGifts;
    }
    m_loginState = state;

    // A map set up on a later day than the last gift's offers the next, unless a jump hides when it was set up.
    ++m_tally.checks;
    const bool isLaterDay = m_lastGiftDay && BubbleDataMgr::isLaterDay(m_clockAtCheck, *m_lastGiftDay);
    if (m_stepHasNewMap && !m_stepHasJumps && isLaterDay &&
        (state != RailyRewardState::kWaiting || player.getDailyRewardFlag(player.getDailyDay()))) {
        fail("the map offers no login gift on the day after the gift for " + dateOf(*m_lastGiftDay));
    }
}

void ClockWatch::checkGates() {
    const BubbleDataMgr& player = playerData();
    for (int gate = 1; gate <= kGateCount; ++gate) {
        ++m_tally.checks;
        if (m_openGates[gate] && !player.getLockFlag(gate)) {
            fail(formatted("gate %d has closed again", gate));
        }
        m_openGates[gate] = player.getLockFlag(gate);
    }
}

} // namespace hexpot::soak
