#include "desktop/DesktopHost.h"

#include "app/host/AdAdapter.h"
#include "app/host/GameHelper.h"
#include "desktop/IntermissionCard.h"
#include "engine/Engine.h"

namespace hexpot {
namespace {

using Arguments = std::vector<int>;

void closeIntermission() {
    Engine::get().setOverlay(nullptr);
    onCloseVideoAd();
}

int playIntermission(const Arguments&) {
    if (!Engine::get().overlay()) {
        Engine::get().setOverlay(make<IntermissionCard>(closeIntermission));
    }
    return 0;
}

} // namespace

void connectDesktopHost() {
    Host::get().define(kHasVideoMethod, [](const Arguments&) { return 1; });
    Host::get().define(kPlayVideoMethod, playIntermission);
}

} // namespace hexpot
