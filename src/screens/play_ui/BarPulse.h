#pragma once

#include "data/Prelude.h"
#include "engine/actions/Actions.h"

namespace hexpot {

/// Swells a widget of the top bar or the item bar and lets it back. It rests at the x scale `panelScale`.
inline Action barPulse(float panelScale, float swell, float secondsEachWay) {
    return sequence(scaleTo(secondsEachWay, swell * panelScale, swell), scaleTo(secondsEachWay, panelScale, 1));
}

} // namespace hexpot
