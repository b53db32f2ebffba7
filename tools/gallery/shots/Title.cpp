#include "Shot.h"
#include "app/host/AdAdapter.h"
#include "desktop/DesktopHost.h"
#include "engine/ui/Image.h"

namespace hexpot {
namespace {

/// The loading is quick enough to be over when the startup picture goes, so this looks behind the picture.
void showLoading(GameDriver& game) {
    game.step();
    game.waitFor("the loading bar", [&] { return game.widget<LoadingBar>("ProgressBar_8")->percent() >= 60; });
    game.scene()->findNamed("qidognLogo")->setVisible(false);
}

void showIntermission(GameDriver& game) {
    connectDesktopHost();
    AdAdapter::showAwardVideo(VideoType::Gold);
    game.wait(1.2f);
}

const Shots kShots{
    {"title-startup", [](GameDriver&) {}, StartAt::Launch},
    {"title-loading", showLoading, StartAt::Launch},
    {"title-ready", [](GameDriver& game) { game.wait(1); }, StartAt::Title},
    {"title-about", [](GameDriver& game) { game.tap("Button_brisquel_about"); }, StartAt::Title},
    {"title-intermission", showIntermission, StartAt::Title},
};

} // namespace
} // namespace hexpot
