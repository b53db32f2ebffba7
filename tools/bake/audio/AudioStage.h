#pragma once

#include "bake/core/Context.h"

namespace bake {

/// Publishes an MP3 file for every effect and tune under "audio".
void bakeAudio(Context& context);

} // namespace bake
