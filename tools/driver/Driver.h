#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Bitmap.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

namespace hexpot {

class LogRecorder;

/// Thrown when the driver cannot do as it is asked. It fails a test, or ends a tool, with its reason.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the build has baked the game's content.
std::string bakedContentFolder();

engine::Vec2 centreOnScreen(const engine::Node& node);

struct DriverOptions {
    std::string contentFolder = bakedContentFolder();
    /// With none, saved values live in memory only.
    std::string saveFolder{};
    /// Where the clock starts, since the epoch: noon UTC on 15 June 2025.
    std::chrono::seconds clock{1'749'988'800};
    /// Whether a view is there before launch, as it is on a phone and on the desktop.
    bool makesView = true;
    /// Takes the place of the silent recorder, so the driver can no longer say what was heard.
    std::function<std::unique_ptr<engine::Audio>()> makeAudio{};
};

/// Runs an engine with no window and no sound device, and plays the player's part. The same calls give the same game.
class Driver {
public:
    explicit Driver(const DriverOptions& options = {});
    virtual ~Driver();

    /// Launches the application, and steps once so that its first scene runs.
    void launch(std::unique_ptr<engine::Application> application);
    /// Runs a new, empty scene.
    engine::Scene* showEmptyScene();
    /// Puts a node into the running scene, which is made if there is none.
    template <class T>
    T* show(T* node) {
        const engine::RefPtr<T> kept = node;
        (scene() ? scene() : showEmptyScene())->addChild(node);
        return node;
    }
    engine::Scene* scene() const { return engine::Director::get().runningScene(); }

    // Time. Every step moves the clock on by the animation interval; engine::Clock moves it without steps.

    void step(int frames = 1);
    void wait(float seconds);
    /// Steps until the condition holds; false when it still does not after that much game time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, float seconds = 10);
    /// The same, but throws, saying what it was waiting for.
    void waitFor(std::string_view what, const std::function<bool()>& condition, float seconds = 10);
    int frameCount() const { return m_frameCount; }

    // Finding nodes

    /// Every node of the running scene, in the order of drawing.
    std::vector<engine::Node*> nodes() const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (engine::Node* node : nodes()) {
            if (T* match = dynamic_cast<T*>(node)) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// The topmost node of a type, shown or not; null when there is none.
    template <class T>
    T* find() const {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    /// The topmost widget of that name and type, a shown one before a hidden one. Throws when there is none.
    template <class T = engine::Widget>
    T* widget(std::string_view name) const {
        T* found = dynamic_cast<T*>(findWidget(name));
        if (!found) {
            throw DriverError("there is no widget \"" + std::string(name) + "\" of the type asked for");
        }
        return found;
    }
    bool isShown(std::string_view widgetName) const;

    // Input, through the real dispatcher. Points are design pixels. The first three take no step.

    void press(engine::Vec2 point, int finger = 0);
    void moveTo(engine::Vec2 point, int finger = 0);
    void release(engine::Vec2 point, int finger = 0);
    /// Press, step, release, step.
    void tapAt(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    /// Taps a widget's centre. Throws when it is missing, hidden, disabled, off the screen or covered.
    void tap(std::string_view widgetName);
    void tap(engine::Widget* target);
    /// The same, but answers false in place of throwing.
    bool tryTap(std::string_view widgetName);
    bool tryTap(engine::Widget* target);
    void pressBack();
    void turnWheel(engine::Vec2 point, float notches);
    void enterBackground();
    void enterForeground();

    // What was heard, by file name, oldest first

    const std::vector<std::string>& sounds() const;
    int timesPlayed(std::string_view file) const;
    void forgetSounds();
    /// The looping effects that have not been stopped.
    std::vector<std::string> loopingSounds() const;
    /// The tune that is playing; empty for none.
    std::string music() const;
    const std::vector<std::string>& musicStarted() const;
    /// Writes every request for a sound, with its time, to `journal` from now on; null stops it.
    void journalSounds(std::ostream* journal);

    // What was logged

    /// The bad-content lines since the last call.
    std::vector<std::string> takeBadContent();
    /// Every line, of all levels.
    std::vector<std::string> logLines() const;
    /// Drops those lines and the list of sounds, which would grow without end in a long run.
    void forgetHistory();

    // What is seen

    /// Draws the screen at its design size.
    engine::Bitmap screenshot();
    engine::Bitmap render(const engine::DrawList& list, engine::Size size, engine::Color background = engine::kBlack);
    engine::Color pixelAt(engine::Vec2 point) { return screenshot().under(point); }
    void savePng(const std::string& path);

protected:
    /// Ends the engine and makes another on the same folders. The clock and the log go on.
    void restartEngine();

    // All that a window's loop would ask of the engine goes through these two.

    virtual void stepEngine();
    /// Drops the event while input is held.
    virtual void deliver(const std::function<void(engine::Input&)>& event);

private:
    struct State;

    engine::Widget* findWidget(std::string_view name) const;
    /// Empty when the tap went through.
    std::string attemptTap(engine::Widget* target);

    DriverOptions m_options;
    std::unique_ptr<LogRecorder> m_log;
    std::unique_ptr<State> m_state;
    int m_frameCount = 0;
};

} // namespace hexpot
