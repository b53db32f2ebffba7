/*
 * Plays a game frame by frame on a clock that it moves itself, so game time does not depend on how
 * long a frame takes to compute. Touches, keys and the wheel go through deliver, and frames
 * through step; a tap or a drag is a mixture of the two. Engine and canvas live together in a
 * State that restartEngine replaces, while the log recorder and the frame count stay outside it
 * and carry on. What was heard is read back from the recording audio, which must be the audio in
 * use.
 */
#include "driver/Driver.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "driver/LogRecorder.h"
#include "driver/RecordingAudio.h"
#include "engine/backend/Canvas.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/DrawList.h"

namespace hexpot {

using namespace engine;

namespace {

constexpr int kTapFinger = 0;

// Relies on the children being in ascending order of z. With children at -1, 0 and 2, the first
// goes in before the node itself and the other two after it, so a later place in the list means
// nearer the front.
void collect(Node& node, std::vector<Node*>& nodes) {
    const auto& children = node.children();
    const auto front = std::ranges::find_if(children, [](const Node* child) { return child->z() >= 0; });
    std::for_each(children.begin(), front, [&](Node* child) { collect(*child, nodes); });
    nodes.push_back(&node);
    std::for_each(front, children.end(), [&](Node* child) { collect(*child, nodes); });
}

// Rounds to the nearest frame. At 60 frames a second, 0.5 s is 30 frames, and 0.005 s is none at
// all.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Director::get().animationInterval()));
}

/// Why the widget would not take a tap even with nothing above it; empty when it would.
std::string obstacleTo(const Widget* target) {
    // The null check has to come first, as the others use the widget.
    if (!target) {
        return "there is no such widget";
    }
    if (!target->isShown()) {
        return "it is hidden";
    }
    if (!target->isEnabled() || !target->isTouchEnabled()) {
        return "it takes no touches";
    }
    // Only the centre counts, since that is where the tap lands: a widget that is partly in view
    // is refused when its centre is not.
    if (!Rect{{}, visibleSize()}.contains(centreOnScreen(*target))) {
        return "it is off the screen";
    }
    return target->takesTouchAt(centreOnScreen(*target)) ? "" : "it is clipped away or has no size";
}

std::unique_ptr<Audio> makeRecorder() {
    return std::make_unique<RecordingAudio>();
}

/// Throws std::bad_cast when the options have put other audio in its place.
RecordingAudio& recorder() {
    return dynamic_cast<RecordingAudio&>(Audio::get());
}

void throwIfRefused(std::string_view name, const std::string& reason) {
    if (!reason.empty()) {
        throw DriverError("cannot tap \"" + std::string(name) + "\": " + reason);
    }
}

} // namespace

std::string bakedContentFolder() {
    return HEXPOT_CONTENT_DIR;
}

Vec2 centreOnScreen(const Node& node) {
    return node.toScreen().apply(node.contentSize().centre());
}

struct Driver::State {
    explicit State(const DriverOptions& options)
        : engine({options.contentFolder, options.saveFolder, options.makeAudio ? options.makeAudio : makeRecorder}) {
        Clock::get().set(options.clock);
        if (options.makesView) {
            View::get().create("Driver");
        }
    }

    // Declared first, so it is built before the constructor's body sets the clock and makes the
    // view, and it outlives the canvas.
    Engine engine;
    /// Made for the first picture: most runs draw nothing.
    std::optional<Canvas> canvas;
};

// The log recorder is made before the engine and destroyed after it, so it also catches what is
// logged while the engine starts and ends.
Driver::Driver(const DriverOptions& options)
    : m_options(options), m_log(std::make_unique<LogRecorder>()), m_state(std::make_unique<State>(options)) {}

// Defaulted here because the header only declares State and LogRecorder, and unique_ptr needs the
// whole type to delete it.
Driver::~Driver() = default;

void Driver::restartEngine() {
    const std::chrono::microseconds now = Clock::get().now();
    // The old engine must be gone before the next is made; assigning the new one directly would
    // have both alive for a while.
    m_state.reset();
    m_state = std::make_unique<State>(m_options);
    // State's constructor has just put the clock back to the options' start, so the time from
    // before is restored. No application is launched here: that is left to the caller.
    Clock::get().set(now);
}

void Driver::launch(std::unique_ptr<Application> application) {
    if (!m_state->engine.launch(std::move(application))) {
        throw DriverError("the application did not launch");
    }
    step();
}

Scene* Driver::showEmptyScene() {
    Director::get().replaceScene(Scene::create());
    step();
    return scene();
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        const std::chrono::duration<double> interval(Director::get().animationInterval());
        // The clock moves before the engine steps, so the frame sees its own time. The interval is
        // read anew for each frame and rounded to whole microseconds: a sixtieth of a second
        // becomes 16667, and 60 frames make 1,000,020.
        Clock::get().advance(std::chrono::round<std::chrono::microseconds>(interval));
        stepEngine();
        ++m_frameCount;
    }
}

void Driver::stepEngine() {
    m_state->engine.step();
}

void Driver::deliver(const std::function<void(Input&)>& event) {
    if (Input* input = m_state->engine.input()) {
        event(*input);
    }
}

void Driver::wait(float seconds) {
    step(framesIn(seconds));
}

bool Driver::stepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first step and again after the last. With time for two
    // frames that is up to three checks and two steps; with none, it is one check and no step.
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        step();
    }
    return true;
}

void Driver::waitFor(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (!stepUntil(condition, seconds)) {
        throw DriverError(formatted("waited %g s in vain for ", seconds).append(what));
    }
}

std::vector<Node*> Driver::nodes() const {
    std::vector<Node*> found;
    if (scene()) {
        collect(*scene(), found);
    }
    return found;
}

Widget* Driver::findWidget(std::string_view name) const {
    Widget* best = nullptr;
    for (Node* node : nodes()) {
        auto* candidate = node->name() == name ? dynamic_cast<Widget*>(node) : nullptr;
        // A later match is nearer the front and wins, unless it is hidden and the best so far is
        // shown. Of a shown one followed by a hidden one, the shown one stays; of two hidden ones,
        // the later is taken.
        if (candidate && (!best || candidate->isShown() || !best->isShown())) {
            best = candidate;
        }
    }
    return best;
}

bool Driver::isShown(std::string_view widgetName) const {
    const Widget* found = findWidget(widgetName);
    return found && found->isShown();
}

void Driver::press(Vec2 point, int finger) {
    deliver([&](Input& input) { input.touchBegan(finger, point); });
}

void Driver::moveTo(Vec2 point, int finger) {
    deliver([&](Input& input) { input.touchMoved(finger, point); });
}

void Driver::release(Vec2 point, int finger) {
    deliver([&](Input& input) { input.touchEnded(finger, point); });
}

void Driver::tapAt(Vec2 point) {
    // With no frames the loop in drag is skipped, and so is its division by the number of frames.
    drag(point, point, 0);
}

void Driver::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    step();
    for (int i = 1; i <= frames; ++i) {
        // Each point is worked out from the start, so no rounding error builds up. With 10 frames
        // the first move covers a tenth of the way and the last ends at the target; press and
        // release add a step each, 12 in all.
        moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        step();
    }
    release(to);
    step();
}

void Driver::tap(std::string_view widgetName) {
    throwIfRefused(widgetName, attemptTap(findWidget(widgetName)));
}

void Driver::tap(Widget* target) {
    const std::string name = target ? target->name() : "";
    throwIfRefused(name, attemptTap(target));
}

bool Driver::tryTap(std::string_view widgetName) {
    return tryTap(findWidget(widgetName));
}

bool Driver::tryTap(Widget* target) {
    return attemptTap(target).empty();
}

std::string Driver::attemptTap(Widget* target) {
    if (std::string obstacle = obstacleTo(target); !obstacle.empty()) {
        return obstacle;
    }
    // Asked for here because deliver drops events silently while input is held, and the tap would
    // seem to have gone through.
    Input* input = m_state->engine.input();
    if (!input) {
        return "input is held";
    }
    // Only the listeners above know whether they swallow a touch, so the way to find out is to try.
    const RefPtr<Widget> kept = target;
    // Taken before the press, which may remove the widget from the scene; the release then falls
    // back on this point.
    const Vec2 point = centreOnScreen(*target);
    press(point, kTapFinger);
    // A widget that is no longer running after the press is not called covered, as the press
    // itself may have removed it. Otherwise the touch is cancelled, so that whatever did take it
    // gets no release.
    if (target->isRunning() && !input->isFollowedBy(kTapFinger, *target)) {
        input->cancelTouches();
        return "it is covered";
    }
    step();
    // The finger goes with a widget that is on the move.
    release(target->isRunning() ? centreOnScreen(*target) : point, kTapFinger);
    step();
    return {};
}

void Driver::pressBack() {
    deliver([](Input& input) { input.keyReleased(Key::Back); });
    step();
}

void Driver::turnWheel(Vec2 point, float notches) {
    deliver([&](Input& input) { input.wheelTurned(point, notches); });
    step();
}

void Driver::enterBackground() {
    m_state->engine.enterBackground();
}

void Driver::enterForeground() {
    m_state->engine.enterForeground();
}

const std::vector<std::string>& Driver::sounds() const {
    return recorder().effects;
}

int Driver::timesPlayed(std::string_view file) const {
    return static_cast<int>(std::ranges::count(sounds(), file));
}

void Driver::forgetSounds() {
    recorder().effects.clear();
}

std::vector<std::string> Driver::loopingSounds() const {
    std::vector<std::string> files;
    for (const auto& [id, file] : recorder().loops) {
        files.push_back(file);
    }
    return files;
}

std::string Driver::music() const {
    return recorder().isMusicPlaying() ? musicStarted().back() : "";
}

const std::vector<std::string>& Driver::musicStarted() const {
    return recorder().tunes;
}

void Driver::journalSounds(std::ostream* journal) {
    // A game that plays through the speakers, as the benchmarks' do, has no journal to end.
    if (auto* recording = dynamic_cast<RecordingAudio*>(&Audio::get())) {
        // Only the pointer is kept, so the stream must outlive its use or be taken away with null
        // first.
        recording->journal = journal;
    } else if (journal) {
        throw DriverError("only a game that records its sounds keeps a journal of them");
    }
}

std::vector<std::string> Driver::takeBadContent() {
    return m_log->takeBadContent();
}

std::vector<std::string> Driver::logLines() const {
    return m_log->lines();
}

void Driver::forgetHistory() {
    m_log->forgetLines();
    // A new vector gives the memory back, where clear would keep it. Bad-content lines are not
    // dropped here; they wait for takeBadContent.
    recorder().effects = std::vector<std::string>();
}

Bitmap Driver::screenshot() {
    // Takes no step, so neither the clock nor the frame count moves.
    DrawList list;
    list.reset(visibleSize());
    m_state->engine.draw(list);
    return render(list, visibleSize());
}

Bitmap Driver::render(const DrawList& list, Size size, Color background) {
    // Made once and then reused until restartEngine drops it along with the State.
    Canvas& canvas = m_state->canvas ? *m_state->canvas : m_state->canvas.emplace();
    return canvas.render(list, size, background);
}

void Driver::savePng(const std::string& path) {
    // The namespace is needed: the member of the same name would hide the engine's function.
    if (!engine::savePng(screenshot(), path)) {
        throw DriverError("cannot write " + path);
    }
}

} // namespace hexpot
