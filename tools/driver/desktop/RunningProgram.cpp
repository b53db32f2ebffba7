/*
 * Starts the real program, reads its window through the X server and compares the pictures with
 * blurred ones taken from the windowless game. A constructor launches the program, whose outcome
 * arrives in a future, and then polls until the window is found. Only waitUntil refreshes the
 * stored picture, so later checks and clicks refer to its last poll. The outcome can be taken
 * once, by close, endWithin or a failing waitUntil; the destructor closes the window if none of
 * them has taken it.
 */
#include "driver/desktop/RunningProgram.h"

#include <signal.h>

#include <cmath>
#include <cstdio>

#include "driver/desktop/XWindow.h"
#include "engine/core/Log.h"

namespace hexpot {
namespace {

using namespace std::chrono_literals;

constexpr int kGridSquares = 6;
constexpr int kChannels = 3;
/// Lets a button pulse and sparks fly. Another screen in the same place differs several times as much.
constexpr float kTolerance = 10;
constexpr auto kBetweenLooks = 30ms;

Bitmap bitmapOf(const WindowPixels& window) {
    Bitmap bitmap(window.width, window.height);
    for (std::size_t i = 0; const unsigned long rgb : window.colours) {
        bitmap.pixels[i++] = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                              static_cast<std::uint8_t>(rgb)};
    }
    return bitmap;
}

} // namespace

Outcome runShell(const std::string& command) {
    const std::string line =
        "export HEXPOT=\"${HEXPOT:-" HEXPOT_PROGRAM "}\" SDL_AUDIODRIVER=dummy; exec 2>&1; " + command;
    FILE* pipe = popen(line.c_str(), "r");
    Outcome outcome;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        outcome.output += static_cast<char>(c);
    }
    // Comes after the pipe is read to its end, since waiting first could block for good on a
    // program that had filled the pipe.
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

// blur reads m_designSize and m_area, so both must stay declared before m_blurred.
Look::Look(Driver& game, Rect area) : m_area(area), m_blurred(blur(game.screenshot())) {}

Look lookAndTap(Driver& game, Widget* button) {
    Look look(game, *button);
    game.tap(button);
    game.wait(1);
    return look;
}

Look::Look(Driver& game, const Node& node) : Look(game, node.toScreen().bounds({{}, node.contentSize()})) {}

std::vector<float> Look::blur(const Bitmap& screen) const {
    constexpr int kSamples = kGridSquares * 12;
    // A square gets 12 by 12 samples, so one sample weighs 36 / 5184 = 1/144 and a mean stays
    // within 0 to 255.
    constexpr float kWeight = float{kGridSquares * kGridSquares} / (kSamples * kSamples);
    const float scale = static_cast<float>(screen.height) / m_designSize.height;
    std::vector<float> means(kGridSquares * kGridSquares * kChannels);
    for (int y = 0; y < kSamples; ++y) {
        for (int x = 0; x < kSamples; ++x) {
            const Color colour = screen.under((m_area.origin + m_area.size.at(Vec2{x, y} * (1.0f / kSamples))) * scale);
            // The first division rounds down to a whole row before the row is multiplied: y = 30,
            // x = 50 gives row 2 and column 4, so square 2 * 6 + 4 = 16.
            const int square = y * kGridSquares / kSamples * kGridSquares + x * kGridSquares / kSamples;
            for (int index = square * kChannels; const float channel : {colour.r, colour.g, colour.b}) {
                means[index++] += channel * kWeight;
            }
        }
    }
    return means;
}

// Averages over 6 * 6 * 3 = 108 means, so a single square that is off by 90 in each channel adds
// just 270 / 108 = 2.5.
float Look::differenceFrom(const Bitmap& screen) const {
    float sum = 0;
    for (std::size_t i = 0; const float mean : blur(screen)) {
        sum += std::abs(mean - m_blurred[i++]);
    }
    return sum / static_cast<float>(m_blurred.size());
}

Vec2 Look::centreOn(const Bitmap& screen) const {
    return m_area.centre() * (static_cast<float>(screen.height) / m_designSize.height);
}

RunningProgram::RunningProgram(const std::string& command)
    : m_outcome(std::async(std::launch::async, runShell, "timeout -s KILL 400 " + command)) {
    findWindow();
    // A shell and timeout stand between this process and the program, so its number is asked of
    // the window.
    m_pid = std::stoi(runShell(formatted("xdotool getwindowpid %lu", m_window)).output);
}

// start fills in m_pid while m_outcome is initialised; were m_pid declared later, its own
// initialiser would reset it to 0.
RunningProgram::RunningProgram(const Launch& launch) : m_outcome(start(launch, m_pid)) {
    findWindow();
}

void RunningProgram::findWindow() {
    waitUntil("a window", [this] {
        const Outcome search = runShell("xdotool search --onlyvisible --name '^Hexpot$'");
        m_window = search.exitCode == 0 ? std::stoul(search.output) : 0;
        return m_window != 0;
    });
}

RunningProgram::~RunningProgram() {
    if (m_outcome.valid()) {
        close();
    }
}

void RunningProgram::waitUntil(const std::string& what, const std::function<bool()>& condition) {
    // The wait is also the pause between looks, and it returns at once when the program has ended.
    while (m_outcome.wait_for(kBetweenLooks) == std::future_status::timeout) {
        m_screen = m_window != 0 ? bitmapOf(readWindow(m_window)) : Bitmap();
        if (condition()) {
            return;
        }
    }
    throw DriverError("the program ended before it showed " + what + ":\n" + m_outcome.get().output);
}

bool RunningProgram::shows(const Look& look) const {
    // An empty picture, as before the window is found or when it cannot be read, matches nothing.
    return !m_screen.pixels.empty() && look.differenceFrom(m_screen) < kTolerance;
}

bool RunningProgram::showsRatherThan(const Look& look, const Look& other) const {
    return shows(look) && look.differenceFrom(m_screen) < other.differenceFrom(m_screen);
}

void RunningProgram::click(const Look& look) const {
    const Vec2 point = look.centreOn(m_screen);
    // Looks measure height from the bottom, xdotool from the top: in a window 800 high, y = 200 is
    // clicked at 600.
    runShell(formatted("xdotool mousemove --window %lu %.0f %.0f click 1", m_window, point.x,
                       static_cast<float>(m_screen.height) - point.y));
}

void RunningProgram::clickWhenShown(const std::string& what, const Look& look) {
    waitUntil(what, [&] { return shows(look); });
    click(look);
}

double RunningProgram::peakMegabytes() const {
    return statusMegabytes("VmHWM");
}

double RunningProgram::residentMegabytes() const {
    return statusMegabytes("VmRSS");
}

double RunningProgram::statusMegabytes(const char* field) const {
    constexpr double kKilobytesPerMegabyte = 1024;
    const Outcome value = runShell(formatted("awk '/^%s/ { print $2 }' /proc/%d/status", field, m_pid));
    return std::stod(value.output) / kKilobytesPerMegabyte;
}

Outcome RunningProgram::close() {
    requestClose();
    return m_outcome.get();
}

void RunningProgram::requestClose() const {
    closeWindow(m_window);
}

void RunningProgram::sendSignal(int signal) const {
    kill(m_pid, signal);
}

// A timeout leaves the future untouched, so this may be called again; a returned outcome uses it
// up.
std::optional<Outcome> RunningProgram::endWithin(std::chrono::milliseconds patience) {
    if (m_outcome.wait_for(patience) == std::future_status::timeout) {
        return std::nullopt;
    }
    return m_outcome.get();
}

} // namespace hexpot
