#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace engine {

/// The least number of bits that each buffer of a GL context is to have.
struct GlAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// The game as the engine sees it: the hooks through which it is started, put aside and, by its destructor, ended.
class Application {
public:
    virtual ~Application() = default;

    virtual GlAttributes glAttributes() const { return {}; }
    /// Sets the game up and hands the director its first scene; false when it cannot start.
    virtual bool launch() = 0;
    virtual void enterBackground() {}
    virtual void enterForeground() {}
    /// Each step in the foreground, whichever screen runs, before the scene's own; `seconds` is the step's length.
    virtual void update(float /*seconds*/) {}
};

/// The surface that the game is shown on. Either the host or the application makes it; a Window follows its settings.
class View : public Service<View> {
public:
    bool exists() const { return m_title.has_value(); }
    void create(std::string title) { m_title = std::move(title); }
    std::string title() const { return m_title.value_or(""); }

    /// The frame is shown at this size times the zoom factor. Until it is set, it is as large as fits the desktop.
    std::optional<Size> frameSize() const { return m_frameSize; }
    void setFrameSize(Size size) { m_frameSize = size; }
    float zoomFactor() const { return m_zoomFactor; }
    void setZoomFactor(float factor) { m_zoomFactor = factor; }
    /// Whether the frame rate and the numbers of draw calls and vertices are shown, beside the title.
    bool showsStatistics() const { return m_showsStatistics; }
    void setShowsStatistics(bool shown) { m_showsStatistics = shown; }

private:
    std::optional<std::string> m_title;
    std::optional<Size> m_frameSize;
    float m_zoomFactor = 1;
    bool m_showsStatistics = false;
};

} // namespace engine
