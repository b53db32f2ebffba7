#pragma once

#include "engine/actions/Scheduler.h"
#include "services/Dialog.h"

namespace hexpot {

/// Freezes everything but itself and the sound when it enters the scene. Resuming thaws exactly what it froze;
/// quitting leaves the level frozen under the failed popup.
class WyxPauseLayer : public Dialog {
public:
    static WyxPauseLayer* create() { return make<WyxPauseLayer>(); }
    WyxPauseLayer();

protected:
    void onEnter() override;

private:
    /// Starts the buttons' pulses.
    void Ddley_custim();
    void resume_game();
    void quit_game();

    PausedTasks m_pausedTargets;
    Widget* m_resumeButton;
    Widget* m_exitButton;
    /// The owl sits on it.
    Widget* m_panel;
};

} // namespace hexpot
