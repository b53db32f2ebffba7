#pragma once

#include <optional>
#include <vector>

#include "data/Prelude.h"
#include "driver/Driver.h"
#include "driver/TempFolder.h"

namespace hexpot {

/// Of game time: longer than the opening or the ending of any level.
constexpr float kLongestShowSeconds = 60;

/// How far a GameDriver takes the game after launching it.
enum class StartAt {
    /// The first frame of a cold start.
    Launch,
    /// The title, through its real loading, with the start button shown.
    Title,
    /// An empty scene, with the tables and sounds that the title would have loaded, and none of its other effects.
    /// Put a dialog in it with `show`, or go on with SceneFlow.
    EmptyScene,
};

/// A host that does nothing but count what it is asked for.
struct ScriptedHost {
    bool videoReady = true;
    int interstitials = 0;
    int videos = 0;
    std::vector<int> purchases;
};

/// Gives a driver that names no save folder a temporary one, which outlives its engine.
class DriverSaveFolder {
protected:
    DriverOptions withSaveFolder(DriverOptions options);

private:
    std::optional<TempFolder> m_temporary;
};

/// Drives the real application, on a save of its own unless the options name one.
class GameDriver : private DriverSaveFolder, public Driver {
public:
    explicit GameDriver(StartAt startAt = StartAt::EmptyScene, const DriverOptions& options = {});

    /// Quits as a closed window does, and launches again on the same save. The clock goes on.
    void restart(StartAt startAt = StartAt::EmptyScene);
    /// Steps until the startup picture has gone and the start button shows.
    void waitForTitle();
    /// Steps until a screen or a dialog of this class is there, and throws when none comes.
    template <class T>
    void waitToSee(std::string_view what) {
        waitFor(
            what, [this] { return find<T>() != nullptr; }, kLongestShowSeconds);
    }

    ScriptedHost& host() { return m_host; }
    /// Reports, as the host would, that the video has closed, and takes the step that pays for it.
    void closeVideo();

private:
    void start(StartAt startAt);
    void connectHost();

    ScriptedHost m_host;
};

} // namespace hexpot
