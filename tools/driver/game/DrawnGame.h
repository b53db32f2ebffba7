#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "driver/game/LevelDriver.h"
#include "engine/scene/DrawList.h"

namespace engine {
class Canvas;
} // namespace engine

namespace hexpot {

/// The real game, each frame of which is drawn as a window draws it, though tiny. Its renderer holds textures within
/// the budget as a window's does, and what a screen names ahead is decoded before the next step, as by a decoder
/// that is never late. So a frame waits only for a picture that no screen named ahead of it.
class DrawnGame : public LevelDriver {
public:
    explicit DrawnGame(StartAt startAt = StartAt::Title, const DriverOptions& options = {});
    ~DrawnGame() override;

    /// The pictures that frames have had to wait for since the last call, by file, each once.
    std::vector<std::string> takeWaits();
    /// Those held since the last call that the screen had not named and that the frame before did not draw.
    std::vector<std::string> takeStrays();
    /// The files whose pixels are held, sorted.
    std::vector<std::string> held() const;
    /// What the last frame drew, sorted.
    std::vector<std::string> drawn() const;
    /// What the screen last named, sorted.
    std::vector<std::string> named() const;
    double heldMegabytes() const;

protected:
    void stepEngine() override;

private:
    void note(std::vector<std::string>& list, const engine::Texture& texture) const;

    std::unique_ptr<engine::Canvas> m_canvas;
    engine::DrawList m_list;
    std::unordered_set<const engine::Texture*> m_drawn;
    std::vector<std::string> m_waits;
    std::vector<std::string> m_strays;
};

} // namespace hexpot
