/*
 * Reads keyframed movements from JSON and plays them on top of a rest pose. Reading goes from
 * movement to track to curve, and each curve keeps its keys in order of time and holds at least
 * one. Sampling depends on both: Track::apply asks each of its curves for a value at the given
 * time and works it into the pose by the curve's channel.
 */
#include "engine/animation/Movement.h"

#include <algorithm>
#include <array>

#include "engine/storage/Json.h"

namespace engine {
namespace {

// Only channels that take a single value stand here; "color" is handled apart because it becomes
// three curves.
constexpr std::array<std::pair<std::string_view, Channel>, 8> kNumberChannels{{{"x", Channel::X},
                                                                               {"y", Channel::Y},
                                                                               {"rotation", Channel::Rotation},
                                                                               {"scale", Channel::Scale},
                                                                               {"scaleX", Channel::ScaleX},
                                                                               {"scaleY", Channel::ScaleY},
                                                                               {"opacity", Channel::Opacity},
                                                                               {"picture", Channel::Picture}}};

// A missing easing falls back silently, an unknown name falls back with a complaint.
Easing readEasing(const Json& json, Easing fallback) {
    if (!json) {
        return fallback;
    }
    const std::optional<Easing> easing = easingNamed(json.text());
    if (!easing) {
        json.complain("unknown easing");
    }
    return easing.value_or(fallback);
}

// For a colour channel the JSON holds a whole colour, of which one component is taken.
float readValue(const Json& json, Channel channel) {
    switch (channel) {
    case Channel::Red:
        return json.color().r;
    case Channel::Green:
        return json.color().g;
    case Channel::Blue:
        return json.color().b;
    default:
        return json.number();
    }
}

// A key that is itself a list gives time, value and optionally easing; a plain value gets its time
// from its place among the keys. A lone value that is no list becomes a single key at time 0.
void readCurve(const Json& json, Channel channel, float duration, Easing easing, Track& track) {
    const std::vector<Json> keys = json.isList() ? json.items() : std::vector{json};
    Curve curve{channel, {}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Keyframe key;
        if (keys[i].isList()) {
            std::vector<Json> parts = keys[i].items();
            // Makes all three parts safe to index when the file gives only time and value.
            parts.resize(3);
            key = {parts[0].number(), readValue(parts[1], channel), readEasing(parts[2], easing)};
        } else {
            // Pictures share the time out between them; other values stand at both of its ends.
            const std::size_t spans =
                channel == Channel::Picture ? keys.size() : std::max<std::size_t>(keys.size() - 1, 1);
            // Over 2 seconds, three numbers stand at 0, 1 and 2, but three pictures at 0, 0.67 and
            // 1.33, which leaves the last one time to be seen.
            key = {duration * static_cast<float>(i) / static_cast<float>(spans), readValue(keys[i], channel), easing};
        }
        // Blending from picture 1 to picture 3 would pass through 2, so the file's easing is
        // overruled.
        if (channel == Channel::Picture) {
            key.easing = Easing::Step;
        }
        // The search in valueAt needs sorted keys. Equal times are allowed and make a jump: with
        // values 5 and 9 both at time 1, the curve leads up to 5 and is 9 from time 1 on.
        if (!curve.keys.empty() && key.time < curve.keys.back().time) {
            keys[i].complain("keys must be in order of time");
            continue;
        }
        curve.keys.push_back(key);
    }
    // An empty list adds no curve, because valueAt reads a key without checking that there is one.
    if (!curve.keys.empty()) {
        track.curves.push_back(std::move(curve));
    }
}

Track readTrack(const std::string& target, const Json& json, float duration, Easing easing) {
    Track track{target, {}};
    for (const auto& [name, keys] : json.members()) {
        const auto* channel = std::ranges::find(kNumberChannels, name, &std::pair<std::string_view, Channel>::first);
        if (channel != kNumberChannels.end()) {
            readCurve(keys, channel->second, duration, easing, track);
        } else if (name == "color") {
            for (const Channel part : {Channel::Red, Channel::Green, Channel::Blue}) {
                readCurve(keys, part, duration, easing, track);
            }
        } else {
            keys.complain("unknown track");
        }
    }
    return track;
}

} // namespace

// Holds the first value before the first key and the last value after the last. In between,
// last.time <= time < next->time, so the division is never by zero. Linear keys of 10 at 0 and 20
// at 2 give 12.5 at 0.5.
float Curve::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) {
        return last.value;
    }
    return std::lerp(last.value, next->value, ease(next->easing, (time - last.time) / (next->time - last.time)));
}

// Position and rotation add to the rest pose and scale multiplies it, while opacity, colour and
// picture replace it. A rest x of 10 with a value of 5 gives 15, but a rest opacity of 0.5 with a
// value of 1 gives 1.
Pose Track::apply(Pose rest, float time) const {
    Pose pose = rest;
    for (const Curve& curve : curves) {
        const float value = curve.valueAt(time);
        switch (curve.channel) {
        case Channel::X:
            pose.position.x += value;
            break;
        case Channel::Y:
            pose.position.y += value;
            break;
        case Channel::Rotation:
            pose.rotation += value;
            break;
        case Channel::Scale:
            pose.scale = pose.scale * value;
            break;
        case Channel::ScaleX:
            pose.scale.x *= value;
            break;
        case Channel::ScaleY:
            pose.scale.y *= value;
            break;
        case Channel::Opacity:
            pose.opacity = std::clamp(value, 0.0f, 1.0f);
            break;
        case Channel::Red:
            pose.color.r = toChannel(value);
            break;
        case Channel::Green:
            pose.color.g = toChannel(value);
            break;
        case Channel::Blue:
            pose.color.b = toChannel(value);
            break;
        case Channel::Picture:
            pose.picture = static_cast<int>(value);
            break;
        }
    }
    return pose;
}

Movement readMovement(const Json& json, std::string name) {
    Movement movement{std::move(name), json["duration"].number(), json["loop"].flag(false), {}};
    // Keys without a time of their own are spread over the duration, so at 0 they would all fall
    // together.
    if (movement.duration <= 0) {
        json.complain("a movement needs a duration");
        movement.duration = 1;
    }
    const Easing easing = readEasing(json["ease"], Easing::SineInOut);
    for (const auto& [target, track] : json["tracks"].members()) {
        movement.tracks.push_back(readTrack(target, track, movement.duration, easing));
    }
    return movement;
}

} // namespace engine
