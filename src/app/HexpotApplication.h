#pragma once

#include <memory>

#include "data/Prelude.h"
#include "engine/Application.h"

namespace hexpot {

constexpr const char* kGameName = "Hexpot";

/// The game as the engine starts, pauses and ends it.
class HexpotApplication : public Application {
public:
    static constexpr GlAttributes kGlAttributes{.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};

    ~HexpotApplication() override;

    GlAttributes glAttributes() const override { return kGlAttributes; }
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    /// Keeps the economy's time and the online countdown in the save, on every screen alike.
    void update(float seconds) override;

private:
    void keepTime();

    float m_sinceTimeKept = 0;
};

/// The start-up hook: every host makes the application with this, and hands it to its engine.
std::unique_ptr<Application> createApplication();

} // namespace hexpot
