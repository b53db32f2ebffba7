/*
 * Answers true to each touch that begins, which claims it.
 */
#include "services/TheMaskLayer.h"

namespace hexpot {

TheMaskLayer::TheMaskLayer() {
    listenToTouches().began = [](const Touch&) { return true; };
}

} // namespace hexpot
