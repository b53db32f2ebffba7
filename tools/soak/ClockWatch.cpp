#include "soak/ClockWatch.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

#include "data/BubbleDataMgr.h"
#include "data/EconomyClock.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "screens/map/Gates.h"
#include "screens/map/LockLevel.h"
#include "screens/map/SelectLevel.h"
#include "screens/play_ui/WyxGameWin.h"
#include "screens/shop/DailyLoginReward.h"
#include "screens/shop/MagicExplain.h"
#include "screens/shop/MagicSchool.h"
#include "screens/shop/PowerLayer.h"

namespace hexpot::soak {
namespace {

constexpr int kGateCount = kGateLevels.size();
/// What whole seconds, the frame in which a change is seen and the ticks of the screens may take from a wait or
/// add to it.
constexpr double kSlackSeconds = 2;
/// How long the map runs before its 0.2 s tick has surely come round.
constexpr double kMapTickSeconds = 0.5;
/// Enough for every dialog that shows a brew to have ticked twice.
constexpr int kTickFrames = 12;
constexpr const char* kBrewLabels[] = {"magicTimeFnt", "BitmapLabel_timeless"};

/// The seconds of a shown "hh:mm:ss"; none for anything else.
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

double wallSeconds() {
    return std::chrono::duration<double>(Clock::get().now()).count();
}

} // namespace

void ClockWatch::begin(const Driver& game) {
    const BubbleDataMgr& player = playerData();
    m_begun = true;
    m_economy = static_cast<double>(BubbleDataMgr::getCurrentTime());
    m_economyAtLastFrame = m_economy;
    startStep(game);
    m_mapRunsSince.reset();
    m_gold = player.getGold();
    m_lastMap = nullptr;
    m_lastLoginDialog = nullptr;

    // What is saved stands for what happened before: a stamp is a whole second.
    const auto savedMoment = [](TimeStamp stamp) {
        return Moment{static_cast<double>(stamp), static_cast<double>(stamp) + 1};
    };
    m_lives = player.getLife();
    m_lifeClock.reset();
    if (m_lives < player.getMaxPower() && player.getLastLifeTime() != 0) {
        m_lifeClock = savedMoment(player.getLastLifeTime());
    }
    m_brew.reset();
    if (const std::optional<Brew> brew = runningBrew()) {
        m_brew = SeenBrew{brew->potion, savedMoment(player.getStartMagic())};
    }
    m_framesWithBrewShown = 0;
    m_unlockedLevel = player.getLvLock();
    m_gateWait.reset();
    if (closedGateBefore(m_unlockedLevel) && player.getLockTime() != 0) {
        m_gateWait = savedMoment(player.getLockTime());
    }
    for (int gate = 1; gate <= kGateCount; ++gate) {
        m_openGates[gate] = player.getLockFlag(gate);
    }
    m_onlineReward = player.GetRewardItem();
    m_onlineCountdown = player.getItemTime();
    m_onlineDue = m_economy + std::max(0.0f, m_onlineCountdown);
    m_dailyReset = player.getDailyRewardTime();
    m_onlineCheated = false;
    m_loginState = player.GetRailyRewardState();
    m_loginReset = player.getDailyRewardTime();
    m_offeredDay.reset();
    m_lastGiftDay.reset();
}

void ClockWatch::startStep(const Driver& game) {
    m_frameAtCheck = game.frameCount();
    m_calendarAtCheck = BubbleDataMgr::getCalendarTime();
    // A screen is set up as a touch asks for it and runs only at the end of a step, so a jump made in between
    // hides when the screen that then runs was set up.
    m_stepHasJumps = m_stepHasJumps && Director::get().isReplacingScene();
    m_stepHasNewMap = false;
}

void ClockWatch::noteJump(std::chrono::seconds jump) {
    ++m_tally.jumps;
    m_stepHasJumps = m_stepHasJumps || jump.count() != 0;
    const std::tm local = BubbleDataMgr::localTime(BubbleDataMgr::getCalendarTime());
    if (local.tm_hour == 23 && local.tm_min == 59) {
        ++m_tally.midnights;
    }
}

void ClockWatch::notePassing(std::chrono::seconds span) {
    ++m_tally.passings;
    m_economy += static_cast<double>(span.count());
    m_framesSincePassing = 0;
    // The map's ticks have yet to see it.
    if (m_mapRunsSince) {
        m_mapRunsSince = m_economy;
    }
}

void ClockWatch::noteRestart(const Driver& game) {
    ++m_tally.restarts;
    // What touches did since the last frame belongs to the run that ends.
    noteScreens(game, false);
    follow(game);
    // The next run starts from the latest of the wall clock and the times saved, of those that lie no further ahead
    // of it than a believable setting of the clock. A wait whose stamp lies further ahead begins at the start.
    const BubbleDataMgr& player = playerData();
    const double seen = std::floor(m_economy);
    const auto wall = static_cast<TimeStamp>(wallSeconds());
    double start = wallSeconds();
    for (const TimeStamp saved :
         {static_cast<TimeStamp>(seen), player.getLastLifeTime(), player.getLockTime(), player.getStartMagic()}) {
        if (EconomyClock::isBelievable(saved, wall)) {
            start = std::max(start, static_cast<double>(saved));
        }
    }
    m_tally.restartsPastBelief += EconomyClock::isBelievable(static_cast<TimeStamp>(seen), wall) ? 0 : 1;
    m_economy = start;
    m_economyAtLastFrame = m_economy;
    const Moment atStart{std::floor(start), std::floor(start) + 1};
    for (std::optional<Moment>* wait : {&m_lifeClock, &m_gateWait}) {
        if (*wait && (*wait)->earliest > start) {
            *wait = atStart;
        }
    }
    if (m_brew && m_brew->start.earliest > start) {
        m_brew->start = atStart;
    }
    // The online countdown runs in game time, so its end moves back with the economy's time.
    m_onlineDue += std::min(start - seen, 0.0);
    m_mapRunsSince.reset();
}

/// The map and the level are children of the scene, and the dialogs that matter here are theirs.
void ClockWatch::noteScreens(const Driver& game, bool isNewFrame) {
    // Between frames a dialog only adds to what the frame has seen.
    const bool hadWin = isNewFrame ? std::exchange(m_winIsUp, false) : m_frameHasWin;
    const bool hadLivesDialog = isNewFrame ? std::exchange(m_livesDialogIsUp, false) : m_frameHasLivesDialog;
    bool mapRuns = false;
    if (const Scene* scene = game.scene()) {
        for (Node* layer : scene->children()) {
            if (dynamic_cast<SelectLevel*>(layer)) {
                mapRuns = !Engine::get().isInBackground();
                m_stepHasNewMap = m_stepHasNewMap || m_lastMap.get() != layer;
                m_lastMap = layer;
            }
            for (Node* dialog : layer->children()) {
                m_winIsUp = m_winIsUp || dynamic_cast<WyxGameWin*>(dialog);
                m_livesDialogIsUp = m_livesDialogIsUp || dynamic_cast<PowerLayer*>(dialog);
                if (dynamic_cast<DailyLoginReward*>(dialog) && m_lastLoginDialog.get() != dialog) {
                    m_lastLoginDialog = dialog;
                    m_offeredDay = playerData().getDailyRewardTime();
                }
            }
        }
    }
    if (!mapRuns) {
        m_mapRunsSince.reset();
    } else if (!m_mapRunsSince) {
        m_mapRunsSince = m_economy;
    }
    // A dialog that has acted may have gone within the step, or between two.
    m_frameHasWin = m_winIsUp || hadWin;
    m_frameHasLivesDialog = m_livesDialogIsUp || hadLivesDialog;
}

void ClockWatch::noteFrame(const Driver& game) {
    if (!m_begun) {
        return;
    }
    ++m_tally.frames;
    ++m_framesSincePassing;
    m_economy += Director::get().animationInterval();
    noteScreens(game, true);
    follow(game);
}

void ClockWatch::noteTouch(const Driver& game) {
    if (m_begun) {
        noteScreens(game, false);
        follow(game);
    }
}

void ClockWatch::follow(const Driver& game) {
    followLives(game);
    followBrew(game);
    followGates(game);
    followOnlineGift();
    m_gold = playerData().getGold();
    m_economyAtLastFrame = m_economy;
}

void ClockWatch::check(const Driver& game) {
    // Touches come between frames: a dialog may have opened, and a gift been taken, with no frame since.
    noteScreens(game, false);
    ++m_tally.steps;
    checkBrewLabels(game);
    checkLoginDays();
    checkGatesStayOpen();

    const Label* minutes = shownLabel(game, "AtlasLabel_minute");
    const Label* seconds = shownLabel(game, "AtlasLabel_Sec");
    if (minutes && seconds && game.find<SelectLevel>()) {
        ++m_tally.checks;
        const int left = std::stoi(minutes->text()) * 60 + std::stoi(seconds->text());
        if (left > BubbleDataMgr::getLifeRecoverTime()) {
            fail(formatted("the next life is %s:%s away", minutes->text().c_str(), seconds->text().c_str()));
        }
    }
    startStep(game);
}

void ClockWatch::fail(const std::string& what) const {
    throw DriverError(what + formatted(" (the wall clock reads %s, %.0f s after or before the economy's time)",
                                       dateOf(BubbleDataMgr::getCalendarTime()).c_str(), wallSeconds() - m_economy));
}

void ClockWatch::followLives(const Driver& /*game*/) {
    const BubbleDataMgr& player = playerData();
    const int lives = player.getLife();
    const int most = player.getMaxPower();
    const int wait = BubbleDataMgr::getLifeRecoverTime();
    if (lives < m_lives && m_lives >= most) {
        // Spending the first life starts the wait for it.
        m_lifeClock = thisFrame();
    } else if (lives > m_lives && m_frameHasLivesDialog) {
        // Bought, for gold or a video.
        m_lifeClock = thisFrame();
    } else if (lives > m_lives && !m_frameHasWin) {
        ++m_tally.checks;
        const double waited = m_lifeClock ? m_economy - m_lifeClock->earliest : HUGE_VAL;
        if (waited < (lives - m_lives) * wait - kSlackSeconds) {
            fail(formatted("%d lives came back after %.0f s of time passing", lives - m_lives, waited));
        }
        m_tally.livesBack += lives - m_lives;
        m_lifeClock = thisFrame();
    }
    m_lives = lives;
    if (lives >= most) {
        m_lifeClock.reset();
        return;
    }
    if (m_lifeClock && m_mapRunsSince && m_economy - *m_mapRunsSince >= kMapTickSeconds) {
        ++m_tally.checks;
        const double waited = m_economy - m_lifeClock->latest;
        if (waited > wait + kSlackSeconds) {
            fail(formatted("no life has come back after %.0f s of time passing, with the map up", waited));
        }
    }
}

void ClockWatch::followBrew(const Driver& game) {
    const std::optional<Brew> brew = runningBrew();
    if (!brew) {
        if (m_brew) {
            const PotionRecipe& recipe = recipeOf(m_brew->potion);
            const double brewed = m_economy - m_brew->start.earliest;
            // Another price may have been paid in the same frame.
            const bool paid = m_gold - playerData().getGold() >= recipe.finishNowGold;
            ++m_tally.checks;
            if (!paid && brewed < static_cast<double>(recipe.brewTime.count()) - kSlackSeconds) {
                fail(formatted("a brew of %d s was finished for nothing after %.0f s",
                               static_cast<int>(recipe.brewTime.count()), brewed));
            }
            m_tally.brewsFinished += finishedPotion() == m_brew->potion ? 1 : 0;
        }
        m_brew.reset();
        m_framesWithBrewShown = 0;
        return;
    }
    const auto duration = static_cast<double>(recipeOf(brew->potion).brewTime.count());
    if (!m_brew || m_brew->potion != brew->potion) {
        m_brew = SeenBrew{brew->potion, thisFrame()};
    }
    ++m_tally.checks;
    const double leastLeft = std::clamp(duration - (m_economy - m_brew->start.earliest), 0.0, duration);
    const double mostLeft = std::clamp(duration - (m_economy - m_brew->start.latest), 0.0, duration);
    if (brew->secondsLeft > mostLeft + kSlackSeconds || brew->secondsLeft < leastLeft - kSlackSeconds) {
        fail(formatted("a brew of %.0f s has %d s left after %.0f s of time passing", duration, brew->secondsLeft,
                       m_economy - m_brew->start.latest));
    }
    m_framesWithBrewShown = brew->secondsLeft == 0 && showsBrew(game) ? m_framesWithBrewShown + 1 : 0;
    if (m_framesWithBrewShown > kTickFrames) {
        fail("a brew whose time is up is not finished");
    }
}

void ClockWatch::checkBrewLabels(const Driver& game) {
    const std::optional<Brew> brew = runningBrew();
    if (!brew) {
        return;
    }
    for (const char* name : kBrewLabels) {
        const Label* label = shownLabel(game, name);
        const std::optional<int> shown = label ? secondsIn(label->text()) : std::nullopt;
        ++m_tally.checks;
        // The dialogs tick every 0.1 s, and may not have ticked since time last passed without frames.
        const int most = m_framesSincePassing >= kTickFrames ? brew->secondsLeft + 1 : INT_MAX;
        if (shown && (*shown < brew->secondsLeft || *shown > most)) {
            fail(formatted("a brew with %d s left shows %s", brew->secondsLeft, label->text().c_str()));
        }
    }
}

void ClockWatch::followGates(const Driver& /*game*/) {
    const BubbleDataMgr& player = playerData();
    const int level = player.getLvLock();
    if (level != m_unlockedLevel) {
        m_unlockedLevel = level;
        m_gateWait.reset();
        if (closedGateBefore(level)) {
            m_gateWait = thisFrame();
        }
    }
    for (int gate = 1; gate <= kGateCount; ++gate) {
        if (!player.getLockFlag(gate) || m_openGates[gate]) {
            continue;
        }
        ++m_tally.checks;
        ++m_tally.gatesOpened;
        const bool paid = m_gold - player.getGold() >= kGatePrice;
        const double waited = m_gateWait ? m_economy - m_gateWait->earliest : HUGE_VAL;
        if (!paid && waited < static_cast<double>(kGateWaitSeconds) - kSlackSeconds) {
            fail(formatted("gate %d opened for nothing after %.0f s of time passing", gate, waited));
        }
        m_openGates[gate] = true;
        m_gateWait.reset();
    }
    if (m_gateWait && closedGateBefore(level) && m_mapRunsSince && m_economy - *m_mapRunsSince >= kMapTickSeconds) {
        ++m_tally.checks;
        const double waited = m_economy - m_gateWait->latest;
        if (waited > static_cast<double>(kGateWaitSeconds) + kSlackSeconds) {
            fail(formatted("the gate is still shut after %.0f s of time passing, with the map up", waited));
        }
    }
}

/// The online countdown counts the frames of the screens that run it, so no wall clock reaches it either.
void ClockWatch::followOnlineGift() {
    const BubbleDataMgr& player = playerData();
    const int reward = player.GetRewardItem();
    const float countdown = player.getItemTime();
    const TimeStamp dailyReset = player.getDailyRewardTime();
    const bool isTaken = reward == m_onlineReward + 1 && m_onlineReward >= kFirstOnlineReward;
    if (isTaken) {
        ++m_tally.checks;
        ++m_tally.onlineGifts;
        if (!m_onlineCheated && m_economy < m_onlineDue - kSlackSeconds) {
            fail(formatted("online gift %d is taken %.0f s before its wait is over", m_onlineReward,
                           m_onlineDue - m_economy));
        }
    }
    if (isTaken || reward != m_onlineReward || dailyReset != m_dailyReset || m_onlineCheated ||
        countdown > m_onlineCountdown) {
        m_onlineDue = m_economy + std::max(0.0f, countdown);
    } else if (countdown > 0) {
        ++m_tally.checks;
        if (countdown < m_onlineDue - m_economy - kSlackSeconds) {
            fail(formatted("the online countdown shows %.0f s where %.0f s of its wait are left", countdown,
                           m_onlineDue - m_economy));
        }
    }
    m_onlineCheated = false;
    m_onlineReward = reward;
    m_onlineCountdown = countdown;
    m_dailyReset = dailyReset;
}

void ClockWatch::checkLoginDays() {
    const BubbleDataMgr& player = playerData();
    // A reset further ahead of the calendar than a believable setting of the clock is taken for damage, and the week
    // starts over from now.
    const TimeStamp reset = player.getDailyRewardTime();
    if (!EconomyClock::isBelievable(std::exchange(m_loginReset, reset), reset)) {
        m_lastGiftDay.reset();
    }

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
    const bool isLaterDay = m_lastGiftDay && BubbleDataMgr::isLaterDay(m_calendarAtCheck, *m_lastGiftDay);
    if (m_stepHasNewMap && !m_stepHasJumps && isLaterDay &&
        (state != RailyRewardState::kWaiting || player.getDailyRewardFlag(player.getDailyDay()))) {
        fail("the map offers no login gift on the day after the gift for " + dateOf(*m_lastGiftDay));
    }
}

void ClockWatch::checkGatesStayOpen() {
    const BubbleDataMgr& player = playerData();
    for (int gate = 1; gate <= kGateCount; ++gate) {
        ++m_tally.checks;
        if (m_openGates[gate] && !player.getLockFlag(gate)) {
            fail(formatted("gate %d has closed again", gate));
        }
    }
}

} // namespace hexpot::soak
