/*
 * Translates SDL's events into calls on the engine and its input. `pump` drains the queue through
 * `handle`, which sends window events to `handleWindow` and the rest to `handleInput`, provided
 * there is an input to receive them. Positions pass through `toDesign`, which undoes the centring
 * and scaling of `fitFrame`. The mouse is touch 0, while fingers get rising numbers that
 * `m_touchOfFinger` remembers until they lift.
 */
#include "engine/backend/Events.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Fingers count from 1.
constexpr int kMouseTouch = 0;

// A press on the bars begins no touch. Moves and releases are passed on without this check, so a
// drag may leave the frame.
void beginTouchInFrame(Input& input, int id, Vec2 location) {
    if (Rect{{}, visibleSize()}.contains(location)) {
        input.touchBegan(id, location);
    }
}

Key keyOf(SDL_Keycode code) {
    return code == SDLK_ESCAPE || code == SDLK_AC_BACK ? Key::Back : Key::Other;
}

Vec2 mousePosition() {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    return {x, y};
}

} // namespace

SDL_Rect fitFrame(Size design, int width, int height) {
    const Vec2 area(width, height);
    // The tighter side decides: a 640 by 960 design in 1920 by 1080 gets min(3, 1.125), which
    // makes a frame of 720 by 1080 at x = 600. The minimum of 1 pixel below keeps `toDesign` from
    // dividing by zero in a tiny window.
    const float scale = std::min(area.x / design.width, area.y / design.height);
    const int frameWidth = std::max(static_cast<int>(std::lround(design.width * scale)), 1);
    const int frameHeight = std::max(static_cast<int>(std::lround(design.height * scale)), 1);
    return {(width - frameWidth) / 2, (height - frameHeight) / 2, frameWidth, frameHeight};
}

bool Events::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (!handle(event)) {
            // Events behind the close stay in SDL's queue.
            return false;
        }
    }
    return true;
}

std::optional<SDL_Event> Events::waitUntil(std::optional<SteadyClock::time_point> until) {
    // To SDL, -1 means to wait without limit. A time already past becomes 0 below, which only
    // checks the queue.
    int timeout = -1;
    if (until) {
        // Rounded up, or the loop would wake just before its time and wait again for nothing.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - SteadyClock::now());
        timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout) == 0) {
        return std::nullopt;
    }
    return event;
}

bool Events::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        return false;
    }
    if (event.type == SDL_WINDOWEVENT) {
        handleWindow(event.window);
    } else if (Input* input = Engine::get().input()) {
        handleInput(event, *input);
    }
    return true;
}

bool Events::closeWaiting() {
    // `SDL_HasEvent` sees only what is already queued, so new events are gathered first. The close
    // is not removed, and a later `pump` still meets it.
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

void Events::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        Engine::get().enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        Engine::get().enterForeground();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release would go to another window.
        Input::get().cancelTouches();
        break;
    default:
        break;
    }
}

void Events::handleInput(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            beginTouchInFrame(input, kMouseTouch, toDesign({event.button.x, event.button.y}));
        }
        break;
    case SDL_MOUSEMOTION:
        input.touchMoved(kMouseTouch, toDesign({event.motion.x, event.motion.y}));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.touchEnded(kMouseTouch, toDesign({event.button.x, event.button.y}));
        }
        break;
    case SDL_MOUSEWHEEL:
        // The place is asked of the mouse, and `preciseY` keeps the fractions of a notch that
        // smooth wheels report.
        input.wheelTurned(toDesign(mousePosition()), event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger, input);
        break;
    case SDL_KEYUP:
        input.keyReleased(keyOf(event.key.keysym.sym));
        break;
    default:
        break;
    }
}

void Events::handleFinger(const SDL_TouchFingerEvent& event, Input& input) {
    // A touchpad's fingers stand for no place on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // SDL gives a finger's place as fractions of the window, so it is brought to window
    // coordinates first.
    const Vec2 location = toDesign(windowSize().at({event.x, event.y}));
    if (event.type == SDL_FINGERDOWN) {
        // Each press gets a new number, even if SDL reuses the finger's id. Counting up before use
        // makes the first one 1, clear of the mouse's 0.
        m_touchOfFinger[event.fingerId] = ++m_lastTouch;
        beginTouchInFrame(input, m_lastTouch, location);
        return;
    }
    const auto touch = m_touchOfFinger.find(event.fingerId);
    // A finger whose press was not recorded here has no touch to move or end.
    if (touch == m_touchOfFinger.end()) {
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        input.touchMoved(touch->second, location);
    } else {
        input.touchEnded(touch->second, location);
        m_touchOfFinger.erase(touch);
    }
}

Size Events::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&m_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Events::toDesign(Vec2 point) const {
    const Size window = windowSize();
    const SDL_Rect frame = fitFrame(visibleSize(), static_cast<int>(window.width), static_cast<int>(window.height));
    const Vec2 inFrame = point - Vec2(frame.x, frame.y);
    // SDL measures y downwards and the design upwards, hence the subtraction from 1. With the
    // frame 720 by 1080 at x = 600, the point (960, 270) gives the fractions 0.5 and 0.75. A point
    // on the bars gives one below 0 or above 1, which falls outside the design.
    return visibleSize().at({inFrame.x / static_cast<float>(frame.w), 1 - inFrame.y / static_cast<float>(frame.h)});
}

} // namespace engine
