#pragma once

#include "engine/animation/Movement.h"
#include "engine/scene/DrawList.h"

namespace engine {

/// What an armature file holds, shared by every armature made from it.
struct ArmatureData {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;
        Pose rest;
        std::vector<const Picture*> pictures;
        Blend blend = Blend::Normal;
    };

    /// One appearance of a bone. A bone with copies has several, and so have its descendants.
    struct Joint {
        int bone = 0;
        /// The parent joint, which always comes earlier in the list.
        int parent = kNone;
        /// Sets this copy apart from the first, in the parent's space.
        Transform spread;
        /// Seconds by which it lags behind the movement.
        float delay = 0;
    };

    struct BoneMovement : Movement {
        /// By bone index: the index of its track, or kNone.
        std::vector<int> trackOfBone;
        /// By bone index.
        std::vector<bool> shown;
    };

    std::string name;
    Size size;
    /// Where the bones' origin lies, as fractions of the size.
    Vec2 origin{0.5f, 0.5f};
    std::vector<Bone> bones;
    std::vector<Joint> joints;
    /// Joint indices, back to front.
    std::vector<int> drawOrder;
    std::vector<BoneMovement> movements;

    /// kNone when there is no such bone.
    int boneIndex(const std::string& boneName) const;
};

ArmatureData readArmature(const Json& json);

} // namespace engine
