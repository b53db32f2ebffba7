#include "app/StartGame.h"

#include "app/host/AdAdapter.h"
#include "data/BubbleDataMgr.h"
#include "data/BubbleSaveMgr.h"
#include "data/LvlHeaders.h"
#include "services/MusicManager.h"

namespace hexpot {

// The player data reads through the save store when it is made, and writes through it when it is deleted.

void StartGame::appStart() {
    BubbleSaveMgr::createInstance();
    BubbleDataMgr::createInstance();
    LvlHeaders::createInstance();
}

void StartGame::appEnd() {
    BubbleDataMgr::deleteInstance();
    BubbleSaveMgr::deleteInstance();
    LvlHeaders::deleteInstance();
    MusicManager::deleteInstance();
    AdAdapter::forgetLastInterstitial();
}

} // namespace hexpot
