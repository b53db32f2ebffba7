/*
 * Plays one game at the pace of a real screen with the speakers open. The driver sleeps before
 * each engine step, and playAloud takes it through title, map, level and popup, then returns true
 * for a win without faults.
 */
#include "autoplay/Aloud.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "engine/backend/Speakers.h"
#include "services/MusicManager.h"

namespace hexpot::autoplay {
namespace {

using std::chrono::steady_clock;

constexpr float kTitleSeconds = 6;
constexpr float kMapSeconds = 8;
constexpr float kPopupSeconds = 8;

/// Steps no faster than the frames would pass on a screen, so that the sound device hears them in time.
class RealTimeDriver : public LevelDriver {
public:
    RealTimeDriver() : LevelDriver(StartAt::Title, {.makeAudio = [] { return engine::openSpeakers(); }}) {}

    double secondsSinceStart() const { return std::chrono::duration<double>(steady_clock::now() - m_start).count(); }

protected:
    void stepEngine() override {
        // Each deadline follows from the one before, not from the present time, so small
        // oversleeps do not add up. After a slow step the sleeps return at once until the schedule
        // is caught up.
        m_next += std::chrono::duration_cast<steady_clock::duration>(
            std::chrono::duration<double>(Director::get().animationInterval()));
        std::this_thread::sleep_until(m_next);
        LevelDriver::stepEngine();
    }

private:
    // Set once the base class is built, so the launch does not count as lost time. It must stay
    // declared before m_next, which copies it.
    steady_clock::time_point m_start = steady_clock::now();
    steady_clock::time_point m_next = m_start;
};

} // namespace

bool playAloud(const Game& game, std::ostream& out) {
    RealTimeDriver driver;
    const double start = driver.secondsSinceStart();
    const auto mark = [&](const char* part) { out << part << " at " << driver.secondsSinceStart() - start << " s\n"; };
    mark("the title");
    MusicManager::GetInstance()->setMusicSwitch(true);
    driver.wait(kTitleSeconds);
    mark("the map");
    driver.tap("Button_start");
    driver.wait(kMapSeconds);
    mark("the level");
    const Outcome outcome = play(driver, game);
    mark("the popup");
    driver.wait(kPopupSeconds);
    mark("the end");
    return outcome.isSound && outcome.result == Result::Won;
}

} // namespace hexpot::autoplay
