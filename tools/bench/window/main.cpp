// hexpot-bare-window: a window that draws a picture through SDL's renderer and the same driver as the game, and
// nothing else, and that ends at once when it is closed or signalled. What its end costs is the floor under the
// game's.
//
// hexpot-bare-window --hold none|small|huge|file [FILE]: no window, but 100 MB of the process's own in 4 KB or 2 MB
// pages, or of the file, each touched. It writes a byte once they are held, and ends once it reads one.

#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

// About the game's window on the bench's desktop. The picture is small: what the window holds is the driver's own.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kPictureSide = 256;
constexpr Uint32 kFrameMilliseconds = 1000 / 60;

[[noreturn]] void fail(const char* what) {
    std::cerr << "hexpot-bare-window: " << what << ": " << SDL_GetError() << '\n';
    std::_Exit(EXIT_FAILURE);
}

constexpr std::size_t kHeldBytes = std::size_t{100} << 20;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
constexpr std::size_t kSmallPage = 4096;

/// Maps the pages and touches each, as a program does that uses them.
bool hold(const std::string& kind, const char* file) {
    if (kind == "small" || kind == "huge") {
        // The system gives huge pages only to whole aligned stretches of 2 MB.
        void* mapped =
            mmap(nullptr, kHeldBytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            return false;
        }
        auto* aligned =
            reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(mapped) + kHugePage - 1) & ~(kHugePage - 1));
        madvise(aligned, kHeldBytes, kind == "huge" ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
        for (std::size_t at = 0; at < kHeldBytes; at += kSmallPage) {
            aligned[at] = 1;
        }
        return true;
    }
    const int opened = file ? open(file, O_RDONLY | O_CLOEXEC) : -1;
    void* mapped =
        kind == "file" && opened >= 0 ? mmap(nullptr, kHeldBytes, PROT_READ, MAP_PRIVATE, opened, 0) : MAP_FAILED;
    if (mapped == MAP_FAILED) {
        return false;
    }
    const auto* pages = static_cast<const volatile char*>(mapped);
    for (std::size_t at = 0; at < kHeldBytes; at += kSmallPage) {
        static_cast<void>(pages[at]);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--hold") {
        char ready = 0;
        const bool held = std::string(argv[2]) == "none" || hold(argv[2], argc >= 4 ? argv[3] : nullptr);
        return held && write(STDOUT_FILENO, &ready, 1) == 1 && read(STDIN_FILENO, &ready, 1) == 1 ? EXIT_SUCCESS
                                                                                                  : EXIT_FAILURE;
    }
    // As the game's main does, and for the same reason.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    sigset_t quit;
    sigemptyset(&quit);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&quit, signal);
    }
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);
    // The process ends from this thread, so nothing ever joins it.
    std::thread([quit] {
        int signal = 0;
        while (sigwait(&quit, &signal) != 0) {
        }
        std::_Exit(EXIT_SUCCESS);
    }).detach();

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail("no display");
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Hexpot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
        fail("no window");
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        fail("no renderer");
    }
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kPictureSide, kPictureSide);
    if (!picture) {
        fail("no texture");
    }
    std::vector<std::uint32_t> pixels(std::size_t{kPictureSide} * kPictureSide);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = 0xff000000U | static_cast<std::uint32_t>(i * 2654435761U >> 8);
    }
    SDL_UpdateTexture(picture, nullptr, pixels.data(), kPictureSide * 4);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);

    // As the game's loop does: it waits until the next frame is due or an event comes, and then handles every event
    // that is waiting. The first frames are drawn unseen, as the game's first picture is: the driver builds its
    // shaders for them, which on a busy processor takes a while.
    constexpr int kUnseenFrames = 3;
    Uint32 due = SDL_GetTicks();
    int drawn = 0;
    while (true) {
        const Uint32 now = SDL_GetTicks();
        SDL_WaitEventTimeout(nullptr, static_cast<int>(due > now ? due - now : 0));
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) {
                std::_Exit(EXIT_SUCCESS);
            }
        }
        if (SDL_GetTicks() >= due) {
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, picture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            due = std::max(due + kFrameMilliseconds, SDL_GetTicks());
            if (++drawn == kUnseenFrames) {
                SDL_ShowWindow(window);
            }
        }
    }
}
