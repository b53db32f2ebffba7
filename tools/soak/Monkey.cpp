/*
 * Plays the game with random touches, keys, waits, clock changes and restarts, and checks its
 * state after each move. A run makes up a save, launches the game on it, and draws weighted moves
 * until its frames are used up. The choices come from one set of dice seeded by the run, so adding
 * or dropping a single draw changes what follows it. When clocks are watched, a ClockWatch sees
 * the frames and touches and has to be told of clock changes, restarts and shortened waits. A
 * failed check throws a DriverError, which ends the run with its seed and move in the message.
 */
#include "soak/Monkey.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

#include "autoplay/Player.h"
#include "data/BubbleDataMgr.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "screens/map/Gates.h"
#include "screens/shop/BuyJinbi.h"
#include "soak/Checks.h"
#include "soak/Saves.h"
#include "soak/Screens.h"

namespace hexpot::soak {
namespace {

using namespace std::chrono_literals;

/// Fingers that stay down from one move to another. Taps and drags are made with finger 0.
constexpr int kSpareFingers = 2;
/// Forward time passes, as on a machine that sleeps; backward the wall clock alone is set back.
constexpr std::array<std::chrono::seconds, 8> kClockJumps{30s, 11min, 95min, 7h, 25h, 24h * 400, -20min, -50h};
/// Most moves follow each other within a few frames, which is where the races are.
constexpr std::array kPauses{0, 0, 1, 2, 5, 12, 30, 45};
// An upper bound that is never reached: below() gives 0 to 239 here.
constexpr int kLongestWait = 240;
constexpr int kLongestDrag = 20;
constexpr int kLongestShootingSpell = 25;
constexpr float kWidestAngle = 78;
constexpr int kDrawPercent = 20;

// A hidden node hides its whole subtree, so the search stops there. A widget that is disabled or
// off the screen is left out, but its children are still searched. Nothing here asks whether
// another node covers the widget, so a tap meant for it may land on something else.
void collectTouchable(Node& node, std::vector<Widget*>& found) {
    if (!node.isVisible()) {
        return;
    }
    auto* widget = dynamic_cast<Widget*>(&node);
    // The centre is what counts because someWidget() hands out the centre as the point to touch.
    if (widget && widget->isTouchEnabled() && Rect{{}, visibleSize()}.contains(centreOnScreen(*widget))) {
        found.push_back(widget);
    }
    for (Node* child : node.children()) {
        collectTouchable(*child, found);
    }
}

class Monkey {
public:
    // The callbacks hold this object's address and use the watch without testing it, so the watch
    // is made first, and a Monkey must stay where it was built.
    Monkey(const MonkeyRun& run, Tally& tally) : m_run(run), m_tally(tally), m_dice(run.seed) {
        if (run.watchesClocks) {
            m_watch.emplace(tally.clocks);
            m_game.showFramesTo([this] { m_watch->noteFrame(m_game); });
            m_game.showTouchesTo([this] { m_watch->noteTouch(m_game); });
        }
    }

    void play();

private:
    // A weight is a share of the total, not a percentage, and 0 rules the move out in that
    // situation.
    struct Move {
        const char* name;
        void (Monkey::*make)();
        // How often it is chosen, in a level with no dialog open and anywhere else.
        int weightInPlay;
        int weightElsewhere;
    };

    const Move& chooseMove();
    void makeMove(const Move& move);
    void noteScreens();

    void tapWidget();
    void tapWidgetTwice();
    void tapTwoWidgetsAtOnce();
    void tapAnywhere() { m_game.tapAt(anyPoint()); }
    void drag();
    void useSpareFinger();
    void turnWheel();
    void pressBack() { m_game.pressBack(); }
    void wait() { m_game.step(m_dice.below(kLongestWait)); }
    void visitBackground();
    void closeVideo();
    void jumpClock();
    /// The wall clock alone, as its owner or a network time correction sets it.
    void moveClock(std::chrono::seconds jump);
    // Moving by the negated lead brings the lead itself to zero, since moveClock() adds what it
    // moves: 7 hours ahead, less 7 hours.
    void setClockRight() { moveClock(-m_wallLead); }
    /// Time passes with no frames.
    void passTime(std::chrono::seconds span);
    void passSomeTime() { passTime(anySpan()); }
    std::chrono::seconds anySpan();
    void jumpToMidnight();
    void jumpToZoneChange();
    void takeGiftAtMidnight();
    void brew();
    void shortenOnlineWait();
    void restart();
    /// As a player who closes the game, sets the clock either way or right, and starts it again.
    void restartWithClockMoved();
    void shootAnywhere();
    void shootForAWhile();
    void headForALevel();
    void findTheWayOut();

    // The list must not be empty. An entry that stands twice is twice as likely: of the eight
    // pauses two are 0, so a quarter of the moves are followed by no frame at all.
    template <class List>
    typename List::value_type pick(const List& list) {
        return list[m_dice.below(static_cast<int>(list.size()))];
    }
    Vec2 anyPoint();
    /// Mostly one of the screen in front, and of two the one that has been touched less.
    Vec2 someWidget();
    void liftFingers();

    const MonkeyRun& m_run;
    Tally& m_tally;
    autoplay::Dice m_dice;
    WatchedDriver m_game;
    /// Where each spare finger is down.
    std::array<std::optional<Vec2>, kSpareFingers> m_fingers;
    // Weak, so that remembering a screen does not keep it alive after the game has closed it.
    std::vector<WeakPtr<Node>> m_knownScreens;
    // By screen kind and widget name, for this run alone; the tally keeps the same counts for the
    // caller.
    std::map<std::string, int> m_touches;
    int m_videosClosed = 0;
    /// How far the wall clock stands ahead of the time that has really passed.
    std::chrono::seconds m_wallLead{};
    // Empty unless the run watches clocks. Its presence also widens the choice of moves and
    // changes what a clock jump means.
    std::optional<ClockWatch> m_watch;
};

// The save has to be in place before the launch that reads it, and the watch begins from the
// launched game. The frame limit is looked at between moves, so the last move may run past it.
void Monkey::play() {
    const std::string save = m_watch ? makeUpClockSave(m_run.seed, m_dice) : makeUpSave(m_run.seed, m_dice);
    m_game.restart(StartAt::Launch);
    if (m_watch) {
        m_watch->begin(m_game);
    }
    // Lives outside the try block so that the handler can still name the move that was under way.
    const char* doing = "launch";
    try {
        while (m_game.frameCount() < m_run.frames) {
            const Move& move = chooseMove();
            doing = move.name;
            makeMove(move);
        }
    } catch (const DriverError& error) {
        // Taken before the rethrow, while the game still stands as the failed check left it.
        if (!m_run.failurePicture.empty()) {
            m_game.savePng(m_run.failurePicture);
        }
        throw DriverError(formatted("seed %u (%s), frame %d, last level %d, move \"%s\": %s", m_run.seed, save.c_str(),
                                    m_game.frameCount(), playerData().getCurrentLv(), doing, error.what()));
    }
    m_tally.frames += m_game.frameCount();
}

const Monkey::Move& Monkey::chooseMove() {
    // clang-format off
    static constexpr std::array<Move, 18> kMoves{{
        {"tap a widget",           &Monkey::tapWidget,           120, 400},
        {"tap a widget twice",     &Monkey::tapWidgetTwice,       15,  50},
        {"tap two widgets",        &Monkey::tapTwoWidgetsAtOnce,  20,  70},
        {"tap anywhere",           &Monkey::tapAnywhere,         100,  60},
        {"drag",                   &Monkey::drag,                100,  30},
        {"spare finger",           &Monkey::useSpareFinger,      100, 120},
        {"wheel",                  &Monkey::turnWheel,             2,  10},
        {"back key",               &Monkey::pressBack,            10,  10},
        {"wait",                   &Monkey::wait,                 20,  20},
        {"background",             &Monkey::visitBackground,      15,  15},
        {"close a video",          &Monkey::closeVideo,           20,  50},
        {"clock jump",             &Monkey::jumpClock,             5,  12},
        {"online reward due",      &Monkey::shortenOnlineWait,     5,   3},
        {"restart",                &Monkey::restart,               1,   2},
        {"shoot anywhere",         &Monkey::shootAnywhere,       300,   0},
        {"shoot for a while",      &Monkey::shootForAWhile,       25,   0},
        {"head for a level",       &Monkey::headForALevel,         0,  25},
        {"find the way out",       &Monkey::findTheWayOut,         2,   6},
    }};
    // These are added to the moves above, not put in their place. The clock jump is in both
    // tables, so its weights add up: 35 in play and 82 elsewhere.
    static constexpr std::array<Move, 8> kClockMoves{{
        {"restart, clock moved",   &Monkey::restartWithClockMoved, 3,   8},
        {"clock jump",             &Monkey::jumpClock,            30,  70},
        {"clock set right",        &Monkey::setClockRight,        10,  25},
        {"time passes",            &Monkey::passSomeTime,         12,  30},
        {"to midnight",            &Monkey::jumpToMidnight,        3,  10},
        {"to a zone change",       &Monkey::jumpToZoneChange,      2,   6},
        {"gift at midnight",       &Monkey::takeGiftAtMidnight,    0,  12},
        {"brew",                   &Monkey::brew,                  0,  12},
    }};
    // clang-format on
    const auto weight = frontScreen(m_game).as<WyxGameScene>() ? &Move::weightInPlay : &Move::weightElsewhere;
    std::vector<const Move*> moves;
    for (const Move& move : kMoves) {
        moves.push_back(&move);
    }
    if (m_watch) {
        for (const Move& move : kClockMoves) {
            moves.push_back(&move);
        }
    }
    int total = 0;
    for (const Move* move : moves) {
        total += move->*weight;
    }
    // Each weight is taken off the lot in turn, and the move that brings it below zero wins. With
    // weights 120 and 15, a lot of 130 falls to 10 and then to -5, which picks the second move. A
    // weight of 0 cannot turn the lot negative, and as the lot starts below the total, some move
    // is always found.
    int lot = m_dice.below(total);
    return **std::ranges::find_if(moves, [&](const Move* move) { return (lot -= move->*weight) < 0; });
}

// The checks come after the pause, so they see what the move led to up to 45 frames later. What
// they throw goes through to play().
void Monkey::makeMove(const Move& move) {
    if (m_run.traces) {
        // The flush puts the line out before the move is made, so the trace still names it if the
        // program dies there.
        std::cout << m_game.frameCount() << ' ' << describeScreens(m_game) << ": " << move.name << std::endl;
    }
    (this->*move.make)();
    m_game.step(pick(kPauses));
    noteScreens();
    checkState(m_game);
    if (m_watch) {
        m_watch->check(m_game);
    }
    if (m_dice.percent(kDrawPercent)) {
        checkDrawing();
    }
}

// Counts a screen when it is first seen open, not again while the same node stays open. It looks
// once a move, so a screen that comes and goes within one move is missed.
void Monkey::noteScreens() {
    std::vector<WeakPtr<Node>> open;
    for (const Screen& screen : openScreens(m_game)) {
        if (std::ranges::count(m_knownScreens, screen.node.get(), &WeakPtr<Node>::get) == 0) {
            ++m_tally.screens[screen.kind->name];
        }
        open.emplace_back(screen.node);
    }
    m_knownScreens = open;
}

Vec2 Monkey::anyPoint() {
    constexpr float kHalf = 0.5f;
    // A half plus or minus up to a half gives a fraction from 0 to 1 in each direction, which
    // covers the whole visible area.
    return visibleSize().at({kHalf + m_dice.within(kHalf), kHalf + m_dice.within(kHalf)});
}

Vec2 Monkey::someWidget() {
    constexpr int kFrontPercent = 85;
    const std::vector<Screen> screens = openScreens(m_game);
    if (screens.empty()) {
        return anyPoint();
    }
    // The other 15 percent draw from all open screens, the front one included. With two open, the
    // front one is therefore taken about 92 times in 100.
    const Screen screen = m_dice.percent(kFrontPercent) ? screens.back() : pick(screens);
    std::vector<Widget*> widgets;
    collectTouchable(*screen.node, widgets);
    if (widgets.empty()) {
        return anyPoint();
    }
    // Widgets of one name on one kind of screen share a count, even across separate openings of
    // that screen.
    const auto keyOf = [&screen](const Widget* widget) {
        return std::string(screen.kind->name) + "/" + widget->name();
    };
    // Both draws may hit the same widget, and a tie goes to the first. A widget not met before
    // counts as 0, so it wins over one already touched.
    const Widget* chosen =
        std::ranges::min({pick(widgets), pick(widgets)}, {}, [&](const Widget* one) { return m_touches[keyOf(one)]; });
    ++m_touches[keyOf(chosen)];
    ++m_tally.widgets[keyOf(chosen)];
    if (m_run.traces) {
        std::cout << "    " << keyOf(chosen) << std::endl;
    }
    return centreOnScreen(*chosen);
}

void Monkey::tapWidget() {
    m_game.tapAt(someWidget());
}

void Monkey::tapWidgetTwice() {
    // Chosen once, so that the second tap lands on the same spot even if the first has moved or
    // closed the widget.
    const Vec2 point = someWidget();
    for (int tap = 0; tap < 2; ++tap) {
        m_game.press(point);
        m_game.release(point);
        m_game.step(pick(kPauses));
    }
}

void Monkey::tapTwoWidgetsAtOnce() {
    // Both slots must be free, or a finger that is already down would be pressed again.
    liftFingers();
    for (int finger = 0; finger < kSpareFingers; ++finger) {
        // The stored place is the very point pressed, which the release needs later. Fingers are
        // numbered from 1 here because 0 belongs to the taps.
        m_game.press(m_fingers[finger].emplace(someWidget()), finger + 1);
    }
    m_game.step();
    liftFingers();
}

void Monkey::drag() {
    const Vec2 from = m_dice.percent(25) ? someWidget() : anyPoint();
    const Vec2 to = anyPoint();
    m_game.drag(from, to, 1 + m_dice.below(kLongestDrag));
}

// A finger that is up goes down; one that is down moves a quarter of the time and otherwise lifts.
// It stays down through other moves until it is drawn again, the fingers are lifted, or the game
// restarts or goes to the background.
void Monkey::useSpareFinger() {
    const int finger = m_dice.below(kSpareFingers);
    std::optional<Vec2>& place = m_fingers[finger];
    if (!place) {
        m_game.press(place.emplace(m_dice.percent(60) ? someWidget() : anyPoint()), finger + 1);
    } else if (m_dice.percent(25)) {
        m_game.moveTo(place.emplace(anyPoint()), finger + 1);
    } else {
        m_game.release(*std::exchange(place, std::nullopt), finger + 1);
    }
}

void Monkey::liftFingers() {
    for (int finger = 0; finger < kSpareFingers; ++finger) {
        if (const std::optional<Vec2> place = std::exchange(m_fingers[finger], std::nullopt)) {
            m_game.release(*place, finger + 1);
        }
    }
}

void Monkey::turnWheel() {
    constexpr float kMostNotches = 30;
    const Vec2 point = anyPoint();
    m_game.turnWheel(point, m_dice.within(kMostNotches));
}

void Monkey::visitBackground() {
    m_game.enterBackground();
    // Forgotten with no release sent, so the next use of a slot begins with a press.
    m_fingers = {};
    if (m_dice.percent(30)) {
        jumpClock();
    }
    // On a phone a video plays, and closes, while the game is in the background.
    closeVideo();
    m_game.enterForeground();
}

void Monkey::closeVideo() {
    // Now and then the host reports a video twice, or has none to show.
    ScriptedHost& host = m_game.host();
    // The exchange stores the host's count and compares the old one with it: 2 before and 3 now
    // means a video has been shown since. Several new ones still lead to a single close.
    if (std::exchange(m_videosClosed, host.videos) < host.videos || m_dice.percent(10)) {
        m_game.closeVideo();
    }
    host.videoReady = m_dice.percent(85);
}

void Monkey::jumpClock() {
    if (!m_watch) {
        const std::chrono::seconds jump = pick(kClockJumps);
        // Without a watch the sign decides: 7h passes as time, while -20min sets back the wall
        // clock alone.
        return jump.count() < 0 ? moveClock(jump) : passTime(jump);
    }
    // Forward twice as often as back.
    const std::chrono::seconds jump = anySpan();
    moveClock(m_dice.percent(33) ? -jump : jump);
}

// Moves of the wall clock alone must go through here. One made elsewhere would be missing from the
// lead, so setClockRight() would miss its mark and the watch would not know of it.
void Monkey::moveClock(std::chrono::seconds jump) {
    Clock::get().move(jump);
    m_wallLead += jump;
    if (m_watch) {
        m_watch->noteJump(jump);
    }
}

// The lead stays as it is, because the wall clock and the time that really passes go forward
// together.
void Monkey::passTime(std::chrono::seconds span) {
    Clock::get().advance(span);
    if (m_watch) {
        m_watch->notePassing(span);
    }
}

/// From a second to ten days, as often at each scale.
std::chrono::seconds Monkey::anySpan() {
    constexpr double kLongest = 10 * 24 * 3600;
    // The exponent runs from 0 to 1, so the draw is even in the logarithm. An exponent of 0 gives
    // 1 second, a half gives about 930 seconds, and 1 gives the full 864000.
    const double scale = std::pow(kLongest, (1 + m_dice.within(1)) / 2);
    return std::chrono::seconds(std::lround(scale));
}

/// To a few seconds before the next local midnight.
void Monkey::jumpToMidnight() {
    constexpr int kDay = 24 * 3600;
    const std::tm local = BubbleDataMgr::localTime(BubbleDataMgr::getCalendarTime());
    const int sinceMidnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    // Leaves 1 to 20 seconds of the day. At 22:00:00 there are 7200 left, so the jump is 7180 to
    // 7199 seconds. In the day's last seconds it can be negative, which still ends before the same
    // midnight.
    moveClock(std::chrono::seconds(kDay - sinceMidnight - 1 - m_dice.below(20)));
}

/// To a few seconds or minutes before the zone's next change of offset, if it has one within a year.
void Monkey::jumpToZoneChange() {
    constexpr TimeStamp kHour = 3600;
    constexpr TimeStamp kYear = 366 * 24 * kHour;
    const TimeStamp now = BubbleDataMgr::getCalendarTime();
    const auto offsetAt = [](TimeStamp time) { return BubbleDataMgr::localTime(time).tm_gmtoff; };
    const long offset = offsetAt(now);
    TimeStamp after = now + kHour;
    while (after < now + kYear && offsetAt(after) == offset) {
        after += kHour;
    }
    if (after >= now + kYear) {
        return jumpToMidnight();
    }
    // The change lies within the last hour: find its second.
    TimeStamp before = after - kHour;
    // The offset at before is still the present one and at after it is not, and each halving keeps
    // it so. When they are a second apart, after is the first second of the new offset. An hour
    // takes about 12 halvings.
    while (after - before > 1) {
        const TimeStamp middle = before + (after - before) / 2;
        (offsetAt(middle) == offset ? before : after) = middle;
    }
    ++m_tally.clocks.zoneChanges;
    // Ends 1 to 120 seconds before the change, so that the following moves can run across it.
    moveClock(std::chrono::seconds(after - now - 1 - m_dice.below(120)));
}

/// Opens the login gift on one day and takes it on the next.
void Monkey::takeGiftAtMidnight() {
    // Away from the map this move is spent on getting nearer to a level instead.
    if (!frontScreen(m_game).as<SelectLevel>()) {
        return headForALevel();
    }
    jumpToMidnight();
    if (m_game.tryTap("Button_Login")) {
        m_game.step(pick(kPauses));
        // More than the 20 seconds that jumpToMidnight() leaves at most, so midnight falls between
        // opening the gift and confirming it.
        passTime(30s);
        m_game.tryTap("Button_sign_confirm");
    }
}

void Monkey::brew() {
    constexpr std::array kButtons{"red_button", "yellow_button", "blue_button"};
    if (frontScreen(m_game).as<SelectLevel>() && m_game.tryTap("magic_school")) {
        m_game.wait(0.5f);
        m_game.tryTap(pick(kButtons));
    }
}

/// This countdown runs in game time, which a jump of the clock does not reach.
void Monkey::shortenOnlineWait() {
    // The smaller value wins, so the wait is never made longer: with 100 left and 3 drawn it
    // becomes 3, with 1.5 left it stays 1.5.
    playerData().setItemTime(std::min(playerData().getItemTime(), static_cast<float>(m_dice.below(4))));
    if (m_watch) {
        m_watch->noteOnlineCheat();
    }
}

void Monkey::restart() {
    m_fingers = {};
    if (m_watch) {
        // Has to come before the restart, since the watch reads the game that is about to end.
        m_watch->noteRestart(m_game);
    }
    m_game.restart(StartAt::Launch);
}

// No frame is stepped between the clock change and the restart, so it is the new game that meets
// the new time.
void Monkey::restartWithClockMoved() {
    if (m_dice.percent(40)) {
        setClockRight();
    } else {
        jumpClock();
    }
    restart();
}

void Monkey::shootAnywhere() {
    m_game.tapAt(m_game.aimPoint(m_dice.within(kWidestAngle)));
}

/// Well or badly, so that levels are won and lost. It also shows that the level still goes on, on a sound board.
void Monkey::shootForAWhile() {
    liftFingers();
    const auto player = autoplay::makeSkilledPlayer(m_game, m_run.seed);
    // Settled once for the whole spell, so a spell is either all aimed or all wild.
    const bool aims = m_dice.percent(65);
    // Ends early when no further turn comes. An audit is counted for each turn that does come,
    // before the shot is made.
    for (int shots = 1 + m_dice.below(kLongestShootingSpell); shots > 0 && awaitTurn(m_game); --shots) {
        ++m_tally.audits;
        if (aims) {
            takeTurn(m_game, *player);
        } else {
            shootAnywhere();
        }
    }
}

// Takes one step per call, so reaching a level may need several draws of this move. On the map a
// closed gate goes before the level button; elsewhere the star button is tried, and failing that a
// step back is taken. With no screen in front, no widget is looked up.
void Monkey::headForALevel() {
    const Screen front = frontScreen(m_game);
    const std::optional<int> gate = closedGateBefore(playerData().getLvLock());
    if (front.as<SelectLevel>() && gate) {
        m_game.tryTap(gateButton(m_game, *gate));
    } else if (front.as<SelectLevel>()) {
        m_game.tryTap(levelButton(m_game, playerData().getShowMapLv()));
    } else if (!front.node || !m_game.tryTap(front.widget("star_button"))) {
        stepBack(m_game);
    }
}

void Monkey::findTheWayOut() {
    liftFingers();
    returnToMap(m_game);
    checkBareMap(m_game);
    // The map may look bare under something unseen that swallows every touch.
    m_game.tap("addGold_Button");
    // The dialog appearing is the proof that the tap got through, which the look of the map alone
    // cannot give.
    if (!m_game.find<BuyJinbi>()) {
        throw DriverError("the map does not answer a touch");
    }
    stepBack(m_game);
    // Reached only if the map was bare and answered, so this counts successes.
    ++m_tally.waysOut;
}

} // namespace

// The tally is added to, so one tally can gather several runs. A failed run throws from here and
// leaves its frames uncounted.
void runMonkey(const MonkeyRun& run, Tally& tally) {
    Monkey(run, tally).play();
}

} // namespace hexpot::soak
