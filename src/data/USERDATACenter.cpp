/*
 * Passes a few settings straight to the shared Store under fixed keys, holding no copy here, so
 * the Store must exist before the first call.
 */
#include "data/USERDATACenter.h"

#include "engine/storage/Store.h"

namespace hexpot {
namespace {

constexpr const char* kGameCountKey = "user_data_game_count";
constexpr const char* kVideoTypeKey = "user_data_video_type";

} // namespace

void USERDATACenter::setCanShowPingJia(bool allowed) {
    Store::get().setBool("user_data_game_CANPINGJIA", allowed);
}

void USERDATACenter::setInGame(bool inGame) {
    Store::get().setBool("user_data_game_ingame", inGame);
}

int USERDATACenter::getGameCount() {
    return Store::get().getInt(kGameCountKey, 0);
}

void USERDATACenter::setGameCount(int count) {
    Store::get().setInt(kGameCountKey, count);
}

// Saved as a number, so the enumerators must keep their values: 3 comes back as RainbowBall, and a
// missing entry as None.
VideoType USERDATACenter::getVideoType() {
    return static_cast<VideoType>(Store::get().getInt(kVideoTypeKey, 0));
}

void USERDATACenter::setVideoType(VideoType kind) {
    Store::get().setInt(kVideoTypeKey, static_cast<int>(kind));
}

} // namespace hexpot
