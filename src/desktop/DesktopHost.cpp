#include "desktop/DesktopHost.h"

#include <cstdlib>

#include "app/host/AdAdapter.h"
#include "app/host/GameHelper.h"
#include "data/BubbleDataMgr.h"
#include "desktop/IntermissionCard.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"

namespace hexpot {
namespace {

using Arguments = std::vector<int>;

/// When the last card began, in the economy's time, written as the game writes its time stamps.
constexpr const char* kLastVideoKey = "desktop_video_time";

std::int64_t lastVideoTime() {
    return std::atoll(Store::get().getString(kLastVideoKey).c_str());
}

/// Saves the economy's time with it: the player data's own stamps are not the only ones that the next run must not
/// start before.
void setLastVideoTime(std::int64_t time) {
    Store::get().setString(kLastVideoKey, formatted("%ld", static_cast<long>(time)));
    playerData().saveTimeSeen();
}

/// The pause counts the economy's time, which no setting of the wall clock moves. A card later than now, which only
/// a damaged save can hold, is read as no card at all, as unreadable text is: counted from now, it would hold every
/// video back for as long as the damage reaches into the future.
bool isVideoReady(std::chrono::seconds pause) {
    if (Engine::get().overlay()) {
        return false;
    }
    const std::int64_t now = BubbleDataMgr::getCurrentTime();
    const std::int64_t last = lastVideoTime();
    return last > now || now - last >= pause.count();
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
        setLastVideoTime(BubbleDataMgr::getCurrentTime());
        Engine::get().setOverlay(make<IntermissionCard>(closeIntermission));
        return 0;
    });
}

} // namespace hexpot
