#pragma once

#include "driver/game/MapSteps.h"
#include "engine/core/Clock.h"
#include "engine/scene/Picture.h"
#include "support/LevelTest.h"

namespace hexpot {

using namespace std::chrono_literals;

/// A test of the map and of the dialogs that open over it or over a level.
class ScreenTest : public LevelTest {
protected:
    using LevelTest::LevelTest;

    /// Long enough for a dialog to pop in, and for every screen's tick to come round.
    static constexpr float kTicks = 0.45f;

    void tap(std::string_view widget) {
        driver.tap(widget);
        driver.wait(kTicks);
    }

    /// Lets time pass while the game takes only a moment.
    void skip(std::chrono::seconds time) {
        Clock::get().advance(time);
        driver.wait(kTicks);
    }

    /// Sets the wall clock on or back, as its owner or a network time correction does, under the running game.
    void moveClock(std::chrono::seconds span) {
        Clock::get().move(span);
        driver.wait(kTicks);
    }

    /// Waits for a screen or a dialog, and then for its entrance to be over.
    template <class T>
    T* await(std::string_view what) {
        driver.waitToSee<T>(what);
        driver.wait(0.6f);
        return driver.find<T>();
    }

    std::string text(std::string_view label) const { return driver.widget<Label>(label)->text(); }
    std::string picture(std::string_view image) const { return driver.widget<Image>(image)->picture()->name; }

    template <class T>
    std::size_t count() const {
        return driver.findAll<T>().size();
    }
};

} // namespace hexpot
