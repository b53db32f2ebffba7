#pragma once

#include <string>
#include <vector>

#include "Cost.h"
#include "StraightSdl.h"
#include "driver/game/LevelDriver.h"
#include "engine/backend/Canvas.h"
#include "engine/backend/Renderer.h"

namespace hexpot::bench {

/// What one turn of a window's loop has cost.
struct Frame {
    /// Input, the step and the draw list, with the sounds, files and saving that they bring about.
    Cost update;
    /// The same, with fetching textures and handing the triangles to SDL: all but the filling of pixels.
    Cost ownWork;
    /// The same, until the pixels are there.
    Cost whole;
    int drawCalls = 0;
    int texturesFetched = 0;
    /// The files of those, as the content folder names them.
    std::vector<std::string> waitedFor;
    /// It is the first frame of a scene.
    bool opensScene = false;
    bool isInLevel = false;
};

/// The game from its title on, with all that a window would do: every frame is drawn and timed, textures and sounds
/// are really decoded, and the save is on disk. It runs flat out, except while the loader thread is at work.
class TimedGame : public LevelDriver {
public:
    /// Launched on the save in the folder, if one is named.
    explicit TimedGame(engine::Canvas::Method method = engine::Canvas::Method::Best,
                       const std::string& saveFolder = {});
    ~TimedGame() override;

    /// Until this is called it is drawn small, which saves most of the time and changes none of its own work.
    void drawFullSize() { setScale(1); }

    /// Those since the last call.
    std::vector<Frame> takeFrames() { return std::exchange(m_frames, {}); }
    /// Takes a step, and then draws its frame again in the other way. Returns what that has cost.
    Cost stepAgainst(StraightSdl& straight);
    /// Of the textures held now.
    std::size_t textureBytes() const { return m_canvas.renderer().textureBytes(); }
    SDL_Renderer* sdl() const { return m_canvas.renderer().sdl(); }

private:
    void setScale(float scale);
    /// Waits until all that was sent to SDL has been drawn.
    void finishDrawing() const;
    void stepEngine() override;
    void deliver(const std::function<void(Input&)>& event) override;

    Canvas m_canvas;
    SDL_Rect m_area{};
    DrawList m_list;
    Cost m_inputCost;
    std::vector<Frame> m_frames;
};

} // namespace hexpot::bench
