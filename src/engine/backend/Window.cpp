/*
 * Opens the desktop window, places and shows it, and draws the game's frames into it. State starts
 * SDL video, opens the window hidden, makes the renderer on it and then connects the decode pool
 * and the textures, which its destructor disconnects first. In each frame the engine fills m_list
 * while the game is held; the renderer then draws and presents it with the game let go. A frame
 * whose textures are not ready is not presented.
 */
#include "engine/backend/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/backend/WindowState.h"
#include "engine/core/Log.h"
#include "engine/scene/DecodePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Picture.h"

namespace engine {
namespace {

/// Of the desktop's height, left for the title bar and the borders, which cannot be measured beforehand.
constexpr int kDecorationHeight = 48;
constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;

SdlSubsystem startVideo() {
    // Left to itself, SDL would end up on its offscreen driver and run the game unseen. SDL_VIDEODRIVER overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    // Otherwise SDL would also report a touch as a mouse event, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // By default SDL asks the X11 window manager to suspend compositing for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // What a signal means is for the program to say.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The hints above must be set by now, since SDL reads the choice of driver as video starts.
    return SdlSubsystem(SDL_INIT_VIDEO);
}

// SDL reads these when it creates an OpenGL window or context, so they have to be set before that.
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
    // This size holds if SDL cannot tell the usable area.
    SDL_Rect desktop{0, 0, kLeastWidth, kLeastHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    SDL_Rect bounds = fitFrame(visibleSize(), desktop.w, desktop.h - kDecorationHeight);
    // A frame size set on the view replaces the fitted one, even if it is larger than the desktop:
    // 960 by 640 at zoom 0.5 gives 480 by 320, which on a desktop of 1920 by 1080 at 0, 0 lies at
    // 720, 380.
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
        // The requested format may be what failed, so the second try is a plain window, and the
        // attributes go back to SDL's defaults for whatever is created later.
        SDL_GL_ResetAttributes();
        window = open(0);
    }
    if (!window) {
        throw std::runtime_error(formatted("cannot open a window: %s", SDL_GetError()));
    }
    return window;
}

// Cuts the picture out of its decoded sheet: on a sheet 256 wide, u from 0.25 to 0.5 gives columns
// 64 to 127. The clamps keep the copy inside the sheet, and a picture wholly outside it yields an
// empty bitmap.
Bitmap pixelsOf(const Picture& picture) {
    const Bitmap sheet = decodeTexture(*picture.texture);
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

/// The event that a finished decode sends, to end the loop's wait.
Uint32 decodedEvent() {
    // Registered once, as each call to SDL takes another number from its limited range of user
    // events.
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

} // namespace

// The members are built in the order in which the class declares them, so video is up before the
// window, and the window exists before the renderer and the events that refer to it.
Window::State::State(const GlAttributes& attributes)
    : m_video(startVideo()),
      m_window(openWindow(m_video, attributes)),
      m_renderer(*m_window, SDL_RENDERER_PRESENTVSYNC),
      m_events(*m_window) {
    SDL_SetWindowMinimumSize(m_window.get(), kLeastWidth, kLeastHeight);
    // Or an input method might take keys, and offer to compose text.
    SDL_StopTextInput();
    // The event's type is captured here, so it is registered now and not at the first finished
    // decode. SDL_PushEvent may be called from any thread.
    DecodePool::get().setWake([type = decodedEvent()] {
        SDL_Event decoded{};
        decoded.type = type;
        SDL_PushEvent(&decoded);
    });
    Textures::get().setSink(&m_renderer);
}

Window::State::~State() {
    // The textures point to m_renderer, which is destroyed right after this body.
    Textures::get().setSink(nullptr);
    DecodePool::get().setWake(nullptr);
}

void Window::State::setIcon(const Bitmap& icon) {
    // SDL copies the pixels, so the temporary surface may go when the statement ends.
    SDL_SetWindowIcon(m_window.get(), surfaceOf(icon).get());
}

bool Window::State::show() {
    // Worked out again, because the view may have changed since the constructor opened the window.
    const SDL_Rect bounds = firstBounds();
    SDL_SetWindowTitle(m_window.get(), View::get().title().c_str());
    SDL_SetWindowSize(m_window.get(), bounds.w, bounds.h);
    SDL_SetWindowPosition(m_window.get(), bounds.x, bounds.y);
    // On a busy machine the first screen's pictures take seconds, in which a shown window could not be drawn.
    if (!presentWhenReady()) {
        return false;
    }
    SDL_ShowWindow(m_window.get());
    // What was presented while the window was hidden need not be on the screen.
    present();
    return true;
}

bool Window::State::present() {
    int width = 0;
    int height = 0;
    // Asked for each frame, as the window can be resized, and in pixels, which can outnumber the
    // window's own units on a high-DPI display.
    SDL_GetRendererOutputSize(m_renderer.sdl(), &width, &height);
    m_list.reset(visibleSize());
    Engine::get().draw(m_list);
    // The renderer reads the list and the textures, which the end does not touch.
    const bool drawn = released([&] {
        if (!m_renderer.draw(m_list, visibleSize(), fitFrame(visibleSize(), width, height), kBlack)) {
            return false;
        }
        // With vertical sync this may block until the display refreshes, and meanwhile another
        // thread can take the game.
        SDL_RenderPresent(m_renderer.sdl());
        return true;
    });
    if (!drawn) {
        return false;
    }
    if (View::get().showsStatistics()) {
        countFrame();
    }
    return true;
}

// Renews the title once at least a second has passed, with the mean over that span: 61 frames in
// 1.02 seconds show as 59.8 fps.
void Window::State::countFrame() {
    ++m_framesCounted;
    const std::chrono::duration<double> span = SteadyClock::now() - m_countingSince;
    if (span < std::chrono::seconds(1)) {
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
    // State reads the title and the sizes from the view, so the view must exist first. If it
    // already does, `title` is ignored.
    if (!View::get().exists()) {
        View::get().create(title);
    }
    m_state = std::make_unique<State>(attributes);
}

// Defined here because deleting m_state needs the complete State, which the header only declares.
Window::~Window() = default;

void Window::setIcon(const std::string& picture) {
    // An unknown name leaves the icon as it is.
    if (const Picture* icon = Pictures::get().find(picture)) {
        m_state->setIcon(pixelsOf(*icon));
    }
}

void Window::askToEnd() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

} // namespace engine
