/*
 * Plays named movements on a hierarchy of bones and keeps the loaded armature data. Armatures
 * reads each file once and shares its data with the figures that Armature::create makes. Playing
 * sets the movement and its clock; update moves the clock on and reports the ends of movements to
 * the handler. No pose is stored between frames: draw works it out anew from the clock, first for
 * the joints from parent to child, then for the pictures in drawing order.
 */
#include "engine/animation/Armature.h"

#include <algorithm>

#include "engine/animation/ArmatureData.h"
#include "engine/core/Log.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

constexpr int kNone = ArmatureData::kNone;

struct PosedJoint {
    Transform toScreen;
    Pose pose;
};

// Gives the rest pose when there is no movement or the movement has no track for the bone.
Pose poseAt(const ArmatureData& data, const ArmatureData::BoneMovement* movement, const ArmatureData::Joint& joint,
            float time) {
    const Pose& rest = data.bones[joint.bone].rest;
    const int track = movement ? movement->trackOfBone[joint.bone] : kNone;
    if (track == kNone) {
        return rest;
    }
    time -= joint.delay;
    if (movement->loops) {
        // Wraps negative times as well: with a length of 1 and a delay of 0.2, a clock at 0.1
        // gives -0.1, which becomes 0.9, so a delayed joint starts near the end of the round.
        time -= std::floor(time / movement->duration) * movement->duration;
    }
    return movement->tracks[track].apply(rest, time);
}

} // namespace

Armature* Armature::create(const std::string& name) {
    std::shared_ptr<const ArmatureData> data = Armatures::get().find(name);
    if (!data) {
        logBadContent("no armature \"%s\"", name.c_str());
        // An empty armature stands in, so callers get a node and need not test for null.
        const auto empty = std::make_shared<ArmatureData>();
        empty->name = name;
        data = empty;
    }
    return make<Armature>(std::move(data));
}

Armature::Armature(std::shared_ptr<const ArmatureData> data) : m_data(std::move(data)) {
    Node::setContentSize(m_data->size);
    setAnchor(m_data->origin);
}

void Armature::play(const std::string& movement) {
    const auto found = std::ranges::find(m_data->movements, movement, &Movement::name);
    begin(found != m_data->movements.end() ? static_cast<int>(found - m_data->movements.begin()) : kNone, movement);
}

void Armature::play(int index) {
    if (index >= 0 && index < std::ssize(m_data->movements)) {
        begin(index, m_data->movements[index].name);
    } else {
        begin(kNone, '#' + std::to_string(index));
    }
}

void Armature::begin(int index, std::string name) {
    // An unknown movement is carried on with: update finds none to wait for and reports Complete
    // in its next call, so a handler waiting for the end still hears of it.
    if (index == kNone) {
        logBadContent(R"(armature "%s" has no movement "%s")", m_data->name.c_str(), name.c_str());
    }
    m_movementIndex = index;
    m_movementName = std::move(name);
    m_time = 0;
    // A fresh update, so that a movement started during a pause runs.
    unscheduleUpdate();
    scheduleUpdate();
    m_playing = true;
    // Comes last, when all the state is set, because the handler may play something else at once.
    report(MovementEvent::Start);
}

void Armature::stop() {
    m_playing = false;
    unscheduleUpdate();
}

void Armature::setBoneDisplay(const std::string& bone, int index) {
    const int found = m_data->boneIndex(bone);
    // A negative index passes and hides the bone's picture. The choice stays through later
    // movements, since begin does not clear it.
    if (found == kNone || index >= std::ssize(m_data->bones[found].pictures)) {
        logBadContent(R"(armature "%s" has no picture %d on a bone "%s")", m_data->name.c_str(), index, bone.c_str());
        return;
    }
    m_boneDisplays[found] = index;
}

void Armature::update(float dt) {
    const Movement* movement = m_movementIndex != kNone ? &m_data->movements[m_movementIndex] : nullptr;
    m_time += dt;
    if (movement && !hasReached(m_time, movement->duration)) {
        return;
    }
    if (movement && movement->loops) {
        // Time beyond the end is carried into the next round: 1.02 in a movement of 1 second
        // leaves 0.02. The clamp is needed because hasReached lets a round end slightly early,
        // which would leave a negative time.
        m_time = std::max(m_time - movement->duration, 0.0);
        report(MovementEvent::LoopComplete);
    } else {
        // Stops before it reports, so that a movement the handler starts is not stopped again. The
        // clock stays where it is, and the last pose remains on show.
        stop();
        report(MovementEvent::Complete);
    }
}

void Armature::report(MovementEvent event) {
    // Copies, since the handler may replace itself or play something else.
    if (const MovementHandler handler = m_handler) {
        handler(*this, event, std::string(m_movementName));
    }
}

void Armature::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    const ArmatureData& data = *m_data;
    // Until something plays, it stands as its first movement begins.
    const auto* movement = data.movements.empty() ? nullptr : &data.movements[std::max(m_movementIndex, 0)];
    const PosedJoint root{toScreen * Transform::place(data.size.at(data.origin), 0, {1, 1}), {}};

    std::vector<PosedJoint> posed;
    posed.reserve(data.joints.size());
    for (const ArmatureData::Joint& joint : data.joints) {
        // Relies on each parent standing before its children in the list, for posed holds only the
        // joints already done.
        const PosedJoint& parent = joint.parent == kNone ? root : posed[joint.parent];
        Pose pose = poseAt(data, movement, joint, static_cast<float>(m_time));
        // Opacity is handed down: a joint at 0.5 under a parent at 0.5 is drawn at 0.25.
        pose.opacity *= parent.pose.opacity;
        posed.push_back(
            {parent.toScreen * joint.spread * Transform::place(pose.position, pose.rotation, pose.scale), pose});
    }

    // A pass of its own, since the order of drawing need not follow the hierarchy.
    for (const int index : data.drawOrder) {
        const int boneIndex = data.joints[index].bone;
        const ArmatureData::Bone& bone = data.bones[boneIndex];
        const auto& [jointToScreen, pose] = posed[index];
        const auto chosen = m_boneDisplays.find(boneIndex);
        // A picture chosen by setBoneDisplay wins over the one in the pose, but a bone that the
        // movement does not show stays hidden all the same.
        const int display = chosen != m_boneDisplays.end() ? chosen->second : pose.picture;
        if (display < 0 || display >= std::ssize(bone.pictures) || (movement && !movement->shown[boneIndex])) {
            continue;
        }
        if (const Picture* picture = bone.pictures[display]) {
            // The rectangle begins at minus the pivot, which puts the pivot on the joint, so the
            // picture turns and scales about that point.
            list.addPicture(*picture, {-picture->pivot, picture->size},
                            {jointToScreen, modulate(pose.color, tint).faded(pose.opacity), bone.blend});
        }
    }
}

void Armatures::load(const std::string& file) {
    // The name is noted before the file is read, so a file that failed to load is not tried again.
    if (!m_files.insert(file).second) {
        return;
    }
    if (const Json json = Json::load(file)) {
        const auto data = std::make_shared<const ArmatureData>(readArmature(json));
        // Data of the same name is replaced for later finds, while armatures already made keep the
        // data they share.
        m_armatures[data->name] = data;
    }
}

void Armatures::load(const std::string& texture, const std::string& sheet, const std::string& file) {
    Pictures::get().addSheet(sheet, texture);
    load(file);
}

void Armatures::loadAsync(const std::string& texture, const std::string& sheet, const std::string& file,
                          std::function<void()> done) {
    Pictures::get().readSheet(sheet, texture);
    // Runs before this returns, so the armature can be found without waiting for `done`.
    load(file);
    Textures::get().preloadAsync(nullptr, std::move(done));
}

std::shared_ptr<const ArmatureData> Armatures::find(const std::string& name) const {
    const auto found = m_armatures.find(name);
    return found != m_armatures.end() ? found->second : nullptr;
}

} // namespace engine
