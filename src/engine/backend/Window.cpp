#include "engine/backend/Window.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/backend/Events.h"
#include "engine/backend/Renderer.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Picture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// Of the desktop's height, left for the title bar and the borders, which cannot be measured beforehand.
constexpr int kDecorationHeight = 48;
constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;
constexpr auto kBackgroundNap = 50ms;

// Atomics, for the handler may run on any of the program's threads.
std::atomic<bool> quitSignalled = false;
/// Until the window is made, which the display's libraries do in one go and which takes a second or more on a starved
/// processor, the game has not started: there is nothing to save, and the program can end at once.
std::atomic<bool> endAtOnce = true;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only use lock-free atomics");

/// Between steps too, since on a starved processor five of them can take a good part of a second.
bool endAsked() {
    return quitSignalled || Events::closeWaiting();
}

void onQuitSignal(int /*signal*/) {
    if (endAtOnce) {
        std::_Exit(EXIT_SUCCESS);
    }
    quitSignalled = true;
}

/// Left to itself, the allocator takes the first freed image as a sign to keep all later ones for reuse.
void returnLargeBlocksToSystem() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargeBlock = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

SdlSubsystem startVideo() {
    // Left to itself, SDL would end up on its offscreen driver and run the game unseen. SDL_VIDEODRIVER overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

void request(const GlAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

/// Where the window is to lie at first.
SDL_Rect firstBounds() {
    const View& view = View::get();
    SDL_Rect desktop{0, 0, kLeastWidth, kLeastHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    SDL_Rect bounds = fitFrame(visibleSize(), desktop.w, desktop.h - kDecorationHeight);
    if (const std::optional<Size> frame = view.frameSize()) {
        bounds.w = static_cast<int>(std::lround(frame->width * view.zoomFactor()));
        bounds.h = static_cast<int>(std::lround(frame->height * view.zoomFactor()));
    }
    return {desktop.x + (desktop.w - bounds.w) / 2, desktop.y + (desktop.h - bounds.h) / 2, bounds.w, bounds.h};
}

SdlPtr<SDL_Window> openWindow(const SdlSubsystem& video, const GlAttributes& attributes) {
    if (!video.started()) {
        throw std::runtime_error(formatted("there is no display to open a window on (%s)", SDL_GetError()));
    }
    const SDL_Rect bounds = firstBounds();
    const auto open = [&](Uint32 flags) {
        return SdlPtr<SDL_Window>(
            SDL_CreateWindow(View::get().title().c_str(), bounds.x, bounds.y, bounds.w, bounds.h,
                             flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    };
    request(attributes);
    SdlPtr<SDL_Window> window = open(SDL_WINDOW_OPENGL);
    if (!window) {
        SDL_GL_ResetAttributes();
        window = open(0);
    }
    if (!window) {
        throw std::runtime_error(formatted("cannot open a window: %s", SDL_GetError()));
    }
    return window;
}

Bitmap pixelsOf(const Picture& picture) {
    const Bitmap sheet = decodeTexture(picture.texture->path);
    const auto column = [&](Vec2 uv) { return static_cast<int>(std::lround(uv.x * static_cast<float>(sheet.width))); };
    const auto row = [&](Vec2 uv) { return static_cast<int>(std::lround(uv.y * static_cast<float>(sheet.height))); };
    const int left = std::max(column(picture.uvTopLeft), 0);
    const int top = std::max(row(picture.uvTopLeft), 0);
    Bitmap part(std::clamp(column(picture.uvBottomRight) - left, 0, std::max(sheet.width - left, 0)),
                std::clamp(row(picture.uvBottomRight) - top, 0, std::max(sheet.height - top, 0)));
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            part.at(x, y) = sheet.at(left + x, top + y);
        }
    }
    return part;
}

} // namespace

void catchQuitSignals() {
    // The handlers stay for good, so that a second signal cannot cut the shut-down short.
    static const bool caught = [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            std::signal(signal, onQuitSignal);
        }
        return true;
    }();
    (void)caught;
}

class Window::State {
public:
    explicit State(const GlAttributes& attributes)
        : m_window(openWindow(m_video, attributes)),
          m_renderer(*m_window, SDL_RENDERER_PRESENTVSYNC),
          m_events(*m_window) {
        SDL_SetWindowMinimumSize(m_window.get(), kLeastWidth, kLeastHeight);
        // Or an input method might take keys, and offer to compose text.
        SDL_StopTextInput();
        // On a starved processor a large image takes seconds to decode, and a request to end must not wait for it.
        m_renderer.setGiveUp(endAsked);
        Textures::get().setSink(&m_renderer);
    }
    ~State() { Textures::get().setSink(nullptr); }

    void setIcon(const Bitmap& icon) { SDL_SetWindowIcon(m_window.get(), surfaceOf(icon).get()); }
    void run();

private:
    bool show();
    /// False when it gave up drawing, since the game is to end.
    bool present();
    void countFrame();

    SdlSubsystem m_video = startVideo();
    SdlPtr<SDL_Window> m_window;
    Renderer m_renderer;
    Events m_events;
    DrawList m_list;
    SteadyClock::time_point m_countingSince = SteadyClock::now();
    int m_framesCounted = 0;
};

void Window::State::run() {
    Engine& engine = Engine::get();
    // A request that came while the game started is answered before anything is drawn.
    if (quitSignalled) {
        return;
    }
    engine.step();
    if (quitSignalled || !show()) {
        return;
    }

    FramePacer pacer;
    SteadyClock::time_point before = SteadyClock::now();
    while (!quitSignalled && m_events.pump()) {
        if (engine.isInBackground()) {
            std::this_thread::sleep_for(kBackgroundNap);
            before = SteadyClock::now();
            continue;
        }
        const FramePacer::Seconds interval(Director::get().animationInterval());
        const SteadyClock::time_point now = SteadyClock::now();
        const int steps = pacer.stepsDue(now - std::exchange(before, now), interval);
        bool ending = false;
        for (int i = 0; i < steps && !ending; ++i) {
            engine.step();
            ending = endAsked();
        }
        if (steps > 0 && !ending) {
            present();
        }
        std::this_thread::sleep_until(now + pacer.untilNextStep(interval));
    }
    // The player sees it close now, rather than once everything has been let go of.
    SDL_HideWindow(m_window.get());
}

/// By now the application has had its say on the view and on the design size. False when a request to end came
/// while the first picture was drawn, and the window stays hidden.
bool Window::State::show() {
    const SDL_Rect bounds = firstBounds();
    SDL_SetWindowTitle(m_window.get(), View::get().title().c_str());
    SDL_SetWindowSize(m_window.get(), bounds.w, bounds.h);
    SDL_SetWindowPosition(m_window.get(), bounds.x, bounds.y);
    // Drawn once unseen, so that the pictures of the first screen are ready: on a busy machine that takes seconds,
    // in which a window could not answer its close button.
    if (!present() || quitSignalled) {
        return false;
    }
    SDL_ShowWindow(m_window.get());
    present();
    return true;
}

bool Window::State::present() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer.sdl(), &width, &height);
    m_list.reset(visibleSize());
    Engine::get().draw(m_list);
    if (!m_renderer.draw(m_list, visibleSize(), fitFrame(visibleSize(), width, height), kBlack)) {
        return false;
    }
    SDL_RenderPresent(m_renderer.sdl());
    if (View::get().showsStatistics()) {
        countFrame();
    }
    return true;
}

void Window::State::countFrame() {
    ++m_framesCounted;
    const FramePacer::Seconds span = SteadyClock::now() - m_countingSince;
    if (span < 1s) {
        return;
    }
    const std::string title =
        formatted("%s - %.1f fps, %d draw calls, %zu vertices", View::get().title().c_str(),
                  m_framesCounted / span.count(), m_renderer.drawCalls(), m_list.vertices().size());
    SDL_SetWindowTitle(m_window.get(), title.c_str());
    m_countingSince = SteadyClock::now();
    m_framesCounted = 0;
}

Window::Window(const std::string& title, const GlAttributes& attributes) {
    catchQuitSignals();
    returnLargeBlocksToSystem();
    if (!View::get().exists()) {
        View::get().create(title);
    }
    // Also when the window cannot be made, for the program may go on, as a test does.
    struct Armed {
        Armed() = default;
        Armed(const Armed&) = delete;
        Armed& operator=(const Armed&) = delete;
        ~Armed() { endAtOnce = false; }
    } armed;
    m_state = std::make_unique<State>(attributes);
}

Window::~Window() = default;

void Window::setIcon(const std::string& picture) {
    if (const Picture* icon = Pictures::get().find(picture)) {
        m_state->setIcon(pixelsOf(*icon));
    }
}

void Window::run() {
    m_state->run();
    // Answered: a later window runs until its own request, and not a second one sent to this.
    quitSignalled = false;
    SDL_FlushEvent(SDL_QUIT);
}

} // namespace engine
