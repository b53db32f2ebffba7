/*
 * Turns an armature's JSON into bones, joints, a draw order and movements that refer to each other
 * by index. Bones are read first, then parents are linked by name, then copies are expanded into
 * joints, as each step needs the one before. Movements come last because their tracks, shown and
 * hidden bones are looked up among the finished bones. A name without a bone draws a complaint and
 * yields kNone, and reading goes on.
 */
#include "engine/animation/ArmatureData.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/Picture.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

using Bone = ArmatureData::Bone;

constexpr int kNone = ArmatureData::kNone;
// Copies multiply down the tree: five nested bones of 10 copies each would ask for 100000 joints
// at the last level alone.
constexpr std::size_t kMostJoints = 1024;

Bone readBone(const Json& json) {
    Bone bone;
    bone.name = json["name"].text();
    // The pair only supplies defaults: a scale of (2, 2) with a scaleX of 3 gives (3, 2).
    const Vec2 scale = json["scale"].pair({1, 1});
    bone.rest = {.position = {json["x"].number(), json["y"].number()},
                 .rotation = json["rotation"].number(),
                 .scale = {json["scaleX"].number(scale.x), json["scaleY"].number(scale.y)},
                 .opacity = json["opacity"].number(1),
                 .color = json["color"].color()};
    bone.blend = json["additive"].flag(false) ? Blend::Additive : Blend::Normal;
    for (const Json& picture : json["picture"] ? std::vector{json["picture"]} : json["pictures"].items()) {
        bone.pictures.push_back(Pictures::get().find(picture.text()));
    }
    return bone;
}

int findBone(const ArmatureData& data, const std::string& name, const Json& place) {
    const int index = data.boneIndex(name);
    if (index == kNone) {
        place.complain("no bone \"" + name + '"');
    }
    return index;
}

// A bone counts as its own descendant, and kNone descends from nothing. The walk ends only because
// linkParents never lets a cycle form.
bool descendsFrom(const ArmatureData& data, int bone, int ancestor) {
    for (; bone != kNone; bone = data.bones[bone].parent) {
        if (bone == ancestor) {
            return true;
        }
    }
    return false;
}

// Runs once all bones are read, so a parent may stand later in the file than its child.
void linkParents(ArmatureData& data, const std::vector<Json>& bones) {
    for (int i = 0; i < std::ssize(bones); ++i) {
        const Json name = bones[i]["parent"];
        const int parent = name ? findBone(data, name.text(), name) : kNone;
        // Checked before the link is made. If A already hangs from B and B now names A, the walk
        // from A reaches B, so B stays a root.
        if (descendsFrom(data, parent, i)) {
            name.complain("a bone cannot descend from itself");
        } else {
            data.bones[i].parent = parent;
        }
    }
}

/// Between -1 and 1, without a pattern that the eye picks up, and the same on every run.
float scatter(std::size_t index, float irrational) {
    return std::fmod(static_cast<float>(index + 1) * irrational, 1.0f) * 2 - 1;
}

// Goes depth first and repeats the child bones for each copy of their parent: 3 copies of a bone
// whose child has 2 make 3 + 6 = 9 joints. A joint is stored before its children, so a parent's
// index is the lower one.
void addJoints(ArmatureData& data, const std::vector<Json>& bones, int parentBone, int parentJoint) {
    for (int bone = 0; bone < std::ssize(bones); ++bone) {
        if (data.bones[bone].parent != parentBone) {
            continue;
        }
        const Json copies = bones[bone]["copies"];
        const int count = std::max(copies["count"].integer(1), 1);
        // Without a step the copies fill a circle, so 4 of them stand 90 degrees apart; with a
        // step they are not turned unless the file says so.
        const float turn = copies["turn"].number(copies["step"] ? 0 : 360 / static_cast<float>(count));
        const float vary = copies["vary"].number();
        const float inheritedDelay = parentJoint == kNone ? 0 : data.joints[parentJoint].delay;
        for (int copy = 0; copy < count; ++copy) {
            const std::size_t joint = data.joints.size();
            if (joint == kMostJoints) {
                copies.complain("too many copies");
                return;
            }
            const auto nth = static_cast<float>(copy);
            // With a turn of 90 and a vary of 0.1, the second copy lands between 81 and 99
            // degrees.
            const float angle = turn * (nth + vary * scatter(joint, std::numbers::sqrt2_v<float>));
            const float size = 1 + vary * scatter(joint, std::numbers::phi_v<float>);
            data.joints.push_back({bone, parentJoint,
                                   Transform::place(copies["step"].pair() * nth, angle, {size, size}),
                                   inheritedDelay + copies["delay"].number() * nth});
            addJoints(data, bones, bone, static_cast<int>(joint));
        }
    }
}

void markSubtrees(const ArmatureData& data, const Json& names, bool shown, std::vector<bool>& marks) {
    for (const Json& name : names.items()) {
        const int root = findBone(data, name.text(), name);
        // An unknown name gives a root of kNone, which no bone matches, so nothing is marked.
        for (int bone = 0; bone < std::ssize(marks); ++bone) {
            if (descendsFrom(data, bone, root)) {
                marks[bone] = shown;
            }
        }
    }
}

ArmatureData::BoneMovement readBoneMovement(const ArmatureData& data, const Json& json) {
    // A "show" list makes every other bone start hidden; without one, all start shown.
    ArmatureData::BoneMovement movement{readMovement(json, json["name"].text()), std::vector(data.bones.size(), kNone),
                                        std::vector(data.bones.size(), !json["show"])};
    for (int track = 0; track < std::ssize(movement.tracks); ++track) {
        if (const int bone = findBone(data, movement.tracks[track].target, json); bone != kNone) {
            movement.trackOfBone[bone] = track;
        }
    }
    markSubtrees(data, json["show"], true, movement.shown);
    // Hiding comes second so that it wins: an arm can be shown and the hand below it hidden.
    markSubtrees(data, json["hide"], false, movement.shown);
    return movement;
}

} // namespace

int ArmatureData::boneIndex(const std::string& boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    return found != bones.end() ? static_cast<int>(found - bones.begin()) : kNone;
}

ArmatureData readArmature(const Json& json) {
    ArmatureData data;
    data.name = json["name"].text();
    data.size = json["size"].size();
    data.origin = json["origin"].pair(data.origin);

    std::vector<Json> bones = json["bones"].items();
    if (bones.size() > kMostJoints) {
        json.complain("too many bones");
        bones.clear();
    }
    std::ranges::transform(bones, std::back_inserter(data.bones), readBone);
    linkParents(data, bones);
    addJoints(data, bones, kNone, kNone);
    data.drawOrder.resize(data.joints.size());
    std::iota(data.drawOrder.begin(), data.drawOrder.end(), 0);
    // Bones later in the file are drawn in front, whatever their place in the tree. The stable
    // sort keeps copies of one bone in joint order.
    std::ranges::stable_sort(data.drawOrder, {}, [&data](int joint) { return data.joints[joint].bone; });

    for (const Json& movement : json["movements"].items()) {
        data.movements.push_back(readBoneMovement(data, movement));
    }
    return data;
}

} // namespace engine
