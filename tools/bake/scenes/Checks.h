#pragma once

#include "bake/core/Context.h"
#include "bake/json/Json.h"
#include "bake/pictures/PictureSet.h"

// Each check refuses a source that names something which does not exist, since the game could only warn of it.

namespace bake {

void checkArmature(const Json& armature, const PictureSet& pictures);

/// Fonts must have been published before.
void checkLayout(const Json& layout, const PictureSet& pictures, const Context& context);

void checkEmitter(const Json& emitter, const PictureSet& pictures);

/// The strings with which a bone names its pictures.
Json::List picturesOfBone(const Json& bone);

} // namespace bake
