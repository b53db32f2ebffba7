#include "desktop/Ending.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "driver/Desktop.h"
#include "driver/Driver.h"
#include "driver/TempFolder.h"
#include "engine/Engine.h"
#include "engine/backend/Window.h"
#include "engine/scene/Node.h"

namespace hexpot {
namespace {

using namespace std::chrono_literals;

/// Asks the program to end by a signal in the first step, and then fails in that step, while the end that the signal
/// begins waits for the game.
class Tripwire : public engine::Node {
public:
    void update(float /*dt*/) override {
        kill(getpid(), SIGTERM);
        // Time for the signals' thread to reach the game, which this thread holds.
        std::this_thread::sleep_for(1s);
        throw std::runtime_error("a step failed");
    }
};

class TrippingGame : public engine::Application {
public:
    bool launch() override {
        engine::Engine::get().setOverlay(engine::make<Tripwire>());
        return true;
    }
};

/// What the desktop's main does, in a process of its own, forked from the test's: it leaves the game by the exception,
/// and the end that the signal began then ends the program.
[[noreturn]] void playUntilTripped(const std::string& save) {
    // Ends the process if the two threads wait for each other.
    alarm(20);
    Ending ending;
    engine::Engine engine({bakedContentFolder(), save, {}});
    engine::Window window("Hexpot", {});
    try {
        const Ending::Armed armed = ending.arm(window);
        engine.launch(std::make_unique<TrippingGame>());
        window.run();
    } catch (const std::runtime_error&) {
        std::_Exit(EXIT_FAILURE);
    }
    std::_Exit(EXIT_FAILURE);
}

TEST(EndingTest, ASignalThatComesAsTheMainThreadFailsStillEndsTheGameInOrder) {
    const VirtualDesktop desktop;
    const TempFolder save;
    EXPECT_EXIT(playUntilTripped(save.path()), testing::ExitedWithCode(EXIT_SUCCESS), "");
    EXPECT_TRUE(std::filesystem::exists(save / "save.db"));
    EXPECT_FALSE(std::filesystem::exists(save / "save.db-wal")) << "not closed in order";
}

} // namespace
} // namespace hexpot
