/*
 * Runs the game with a real canvas behind it and records what every engine step costs. Input is
 * timed as it is delivered and charged to the next step, which updates the game, builds the draw
 * list, draws it and waits for the pixels. The list stays in m_list, from which stepAgainst draws
 * the same frame again through StraightSdl.
 */
#include "TimedGame.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include "engine/backend/Speakers.h"

namespace hexpot::bench {
namespace {

constexpr float kSmallScale = 0.05f;

} // namespace

TimedGame::TimedGame(Canvas::Method method, const std::string& saveFolder)
    : LevelDriver(StartAt::Launch, {.saveFolder = saveFolder, .makeAudio = openSpeakers}), m_canvas(method) {
    // The area and the sink must be set before waitForTitle, whose steps already draw. The frames
    // up to the title are then thrown away.
    setScale(kSmallScale);
    Textures::get().setSink(&m_canvas.renderer());
    waitForTitle();
    m_frames.clear();
}

TimedGame::~TimedGame() {
    // The sink points into m_canvas, which is destroyed right after this body.
    Textures::get().setSink(nullptr);
}

void TimedGame::setScale(float scale) {
    const Bitmap target = m_canvas.render(m_list, {visibleSize().width * scale, visibleSize().height * scale});
    m_area = {0, 0, target.width, target.height};
}

Cost TimedGame::stepAgainst(StraightSdl& straight) {
    step();
    // Left out of the returned cost, as the vertices are meant to lie ready.
    straight.prepare(m_list, visibleSize());
    return costOf([&] {
        straight.send();
        finishDrawing();
    });
}

void TimedGame::finishDrawing() const {
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    SDL_RenderReadPixels(sdl(), &corner, kBitmapFormat, &pixel, sizeof(pixel));
}

void TimedGame::stepEngine() {
    const WeakPtr<Scene> sceneBefore = scene();
    Frame frame;
    // Takes the input cost and resets it, so that no input is counted in two frames.
    frame.update = std::exchange(m_inputCost, {});
    frame.update += costOf([this] {
        LevelDriver::stepEngine();
        Engine::get().draw(m_list);
    });
    // Asked before drawing, which fetches the missing textures and would leave none to find.
    const std::vector<const Texture*> held = m_canvas.renderer().heldTextures();
    for (const Batch& batch : m_list.batches()) {
        if (batch.texture && std::ranges::find(held, batch.texture) == held.end()) {
            const std::string file =
                std::filesystem::path(batch.texture->path).lexically_relative(bakedContentFolder()).string();
            if (std::ranges::find(frame.waitedFor, file) == frame.waitedFor.end()) {
                frame.waitedFor.push_back(file);
            }
        }
    }
    // The costs nest: 0.6 ms of update, 0.3 of drawing and 0.5 of waiting give 0.6, 0.9 and 1.4.
    frame.ownWork = frame.update;
    frame.ownWork += costOf([this] { m_canvas.renderer().drawWhenReady(m_list, visibleSize(), m_area, kBlack); });
    frame.whole = frame.ownWork;
    frame.whole += costOf([this] { finishDrawing(); });
    frame.drawCalls = m_canvas.renderer().drawCalls();
    frame.texturesFetched = m_canvas.renderer().texturesFetched();
    frame.opensScene = scene() != sceneBefore.get();
    frame.isInLevel = scene()->childTagged(WyxGameScene::kTag) != nullptr;
    m_frames.push_back(frame);

    if (Textures::get().isLoading()) {
        // Sleeps for the rest of the frame's interval: at 1/60 s, a frame of 4 ms leaves about
        // 12.7 ms. A negative rest returns at once.
        std::this_thread::sleep_for(std::chrono::duration<double>(Director::get().animationInterval()) -
                                    std::chrono::duration<double, std::milli>(frame.whole.wall));
    }
}

void TimedGame::deliver(const std::function<void(Input&)>& event) {
    m_inputCost += costOf([&] { LevelDriver::deliver(event); });
}

} // namespace hexpot::bench
