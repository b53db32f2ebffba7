/*
 * Builds the shared scale animations as action sequences and starts them on the caller's node. The
 * looping ones keep running until something stops the node's actions.
 */
#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace hexpot {
namespace {

Action wobbleAndRest(float restSeconds) {
    return sequence(eased(Easing::ElasticIn, scaleTo(1, 0.8f, 1.2f)), eased(Easing::ElasticOut, scaleTo(1, 1)),
                    delay(restSeconds));
}

} // namespace

void BubbleDataMgr::customAnimationLayer(Node* node) {
    node->setScale(0.4f, 0.6f);
    node->run(sequence(scaleTo(0.099f, 1.1f, 1.15f), scaleTo(0.0462f, 1.15f, 1), scaleTo(0.0462f, 1.15f, 1.06f),
                       scaleTo(0.066f, 1)));
}

void BubbleDataMgr::customAnimationPlay4(Node* node) {
    constexpr float kBeat = 0.12f;
    if (node) {
        node->run(forever(sequence(delay(1), scaleTo(kBeat, 1.08f, 0.92f), scaleTo(kBeat, 1),
                                   scaleTo(kBeat, 1.05f, 0.95f), scaleTo(kBeat, 1), delay(2))));
    }
}

// The squashed size follows scaleX alone: a scaleX of 1 gives 0.94. The four steps last 14 frames,
// about 0.31 seconds.
void BubbleDataMgr::customAnimationPlay6(Node* node, float scaleX, float scaleY) {
    constexpr float kFrame = 0.022f;
    const float squashed = scaleX - 0.06f;
    // A looping pulse left running would compete for the same scale. It does not resume after the
    // bounce by itself.
    node->stopAllActions();
    node->run(sequence(scaleTo(2 * kFrame, squashed), scaleTo(4 * kFrame, scaleX, scaleY),
                       scaleTo(4 * kFrame, squashed), scaleTo(4 * kFrame, scaleX, scaleY)));
}

void BubbleDataMgr::customAnimationIcon(Node* node) {
    node->run(forever(sequence(wobbleAndRest(1.6f), wobbleAndRest(2), wobbleAndRest(3), delay(3.5f))));
}

} // namespace hexpot
