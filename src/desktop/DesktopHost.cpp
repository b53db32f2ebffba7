#include "desktop/DesktopHost.h"

#include <algorithm>
#include <cstdlib>

#include "app/host/AdAdapter.h"
#include "app/host/GameHelper.h"
#include "desktop/IntermissionCard.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"

namespace hexpot {
namespace {

using Arguments = std::vector<int>;

/// When the last card began, in whole seconds of the wall clock, written as the game writes its time stamps.
constexpr const char* kLastVideoKey = "desktop_video_time";

std::int64_t lastVideoTime() {
    return std::atoll(Store::get().getString(kLastVideoKey).c_str());
}

void setLastVideoTime(std::int64_t time) {
    Store::get().setString(kLastVideoKey, formatted("%ld", static_cast<long>(time)));
    Store::get().flush();
}

/// A clock set back pulls the last video back with it, so that the pause is never longer than it should be, and
/// never shorter.
bool isVideoReady(std::chrono::seconds pause) {
    if (Engine::get().overlay()) {
        return false;
    }
    const std::int64_t now = Clock::get().seconds();
    const std::int64_t last = lastVideoTime();
    if (last > now) {
        setLastVideoTime(now);
    }
    return now - std::min(last, now) >= pause.count();
}

void closeIntermission() {
    Engine::get().setOverlay(nullptr);
    onCloseVideoAd();
}

} // namespace

void connectDesktopHost(std::chrono::seconds videoPause) {
    Host::get().define(kHasVideoMethod, [videoPause](const Arguments&) { return isVideoReady(videoPause) ? 1 : 0; });
    Host::get().define(kPlayVideoMethod, [videoPause](const Arguments&) {
        if (!isVideoReady(videoPause)) {
            logInfo("no video is ready yet");
            return 0;
        }
        setLastVideoTime(Clock::get().seconds());
        Engine::get().setOverlay(make<IntermissionCard>(closeIntermission));
        return 0;
    });
}

} // namespace hexpot
