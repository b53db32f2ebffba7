/*
 * Passes the game's advert and purchase requests to static methods of the host, each looked up
 * anew. One shared time stamp spaces the interstitials.
 */
#include "app/host/AdAdapter.h"

#include <vector>

#include "app/host/GameHelper.h"
#include "data/USERDATACenter.h"
#include "engine/core/Log.h"

namespace hexpot {
namespace {

constexpr TimeStamp kInterstitialGapSeconds = 30;

/// 0 when the host lacks the method.
int callHost(const HostMethodId& id, const std::vector<int>& arguments = {}) {
    const HostMethod method = Host::get().findStaticMethod(id);
    return method ? method(arguments) : 0;
}

} // namespace

void AdAdapter::showInters() {
    const TimeStamp now = GameHelper::getCurrentTime();
    logInfo("adtime-->%ld", static_cast<long>(now - m_currentTime));
    // With the last request at 100, one at 130 is dropped and one at 131 goes through. The stamp
    // moves even if the host lacks the method.
    if (now - m_currentTime > kInterstitialGapSeconds) {
        callHost(kShowInterstitialMethod);
        m_currentTime = now;
    }
}

bool AdAdapter::hasAwardVideo() {
    return callHost(kHasVideoMethod) != 0;
}

void AdAdapter::showAwardVideo() {
    callHost(kPlayVideoMethod);
}

void AdAdapter::showAwardVideo(VideoType reward) {
    // Stored before the request, because the closing report carries no reward and reads it from
    // here.
    USERDATACenter::setVideoType(reward);
    showAwardVideo();
}

void AdAdapter::buyItemByIndex(int index) {
    callHost(kBuyMethod, {index});
}

} // namespace hexpot
