/*
 * Loads a tree of widgets and its animations from one JSON file, and plays those animations by
 * name. Layout::load reads the widgets first, then stores a LayoutAnimation for each entry. At the
 * first play every animation looks up its target widgets and records their rest poses; from then
 * on a tween calls showAt, which computes each track's pose from its rest pose and sets the driven
 * channels on the widget. Each animation keeps a handle, through which a new play or stopAnimation
 * ends its current run.
 */
#include "engine/ui/Layout.h"

#include <ranges>

#include "engine/actions/Actions.h"
#include "engine/animation/Movement.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/ui/WidgetReader.h"

namespace engine {

struct LayoutAnimation {
    struct Target {
        WeakPtr<Node> widget;
        Pose rest;
    };

    Movement movement;
    /// One for each track, found when the layout first plays an animation.
    std::vector<Target> targets;
    TaskHandle playing;

    void findTargets(Layout& layout);
    void showAt(float time) const;
};

namespace {

Pose poseOf(const Node& node) {
    return {node.position(),
            node.rotation(),
            {node.scaleX(), node.scaleY()},
            static_cast<float>(node.opacity()) / kOpaque,
            node.color()};
}

/// Sets only what the curve drives, leaving the rest of the widget to the game.
void setChannel(Node& node, Channel channel, const Pose& pose) {
    switch (channel) {
    case Channel::X:
        node.setPositionX(pose.position.x);
        break;
    case Channel::Y:
        node.setPositionY(pose.position.y);
        break;
    case Channel::Rotation:
        node.setRotation(pose.rotation);
        break;
    case Channel::Scale:
    case Channel::ScaleX:
    case Channel::ScaleY:
        // Both axes are written whichever one the curve drives, so the other is overwritten with
        // the pose's value.
        node.setScale(pose.scale.x, pose.scale.y);
        break;
    case Channel::Opacity:
        node.setOpacity(toChannel(pose.opacity * kOpaque));
        break;
    case Channel::Red:
    case Channel::Green:
    case Channel::Blue:
        node.setColor(pose.color);
        break;
    case Channel::Picture:
        break;
    }
}

} // namespace

void LayoutAnimation::findTargets(Layout& layout) {
    if (!targets.empty()) {
        return;
    }
    for (const Track& track : movement.tracks) {
        Widget* target = layout.widget(track.target);
        targets.push_back({target, poseOf(*target)});
    }
}

void LayoutAnimation::showAt(float time) const {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A widget destroyed since the lookup reads as null here, and its track is skipped.
        if (Node* widget = targets[i].widget) {
            const Pose pose = movement.tracks[i].apply(targets[i].rest, time);
            for (const Curve& curve : movement.tracks[i].curves) {
                setChannel(*widget, curve.channel, pose);
            }
        }
    }
}

Layout* Layout::load(const std::string& file) {
    auto* layout = make<Layout>();
    layout->m_file = file;
    const Json json = Json::load(file);
    readWidgets(json, *layout);
    for (const auto& [name, entry] : json["animations"].members()) {
        const auto animation = std::make_shared<LayoutAnimation>();
        animation->movement = readMovement(entry, name);
        layout->m_animations[name] = animation;
    }
    return layout;
}

Widget* Layout::adoptStandIn(Widget* standIn, std::string_view name) {
    logBadContent("%s: no widget \"%s\" of the expected type", m_file.c_str(), std::string(name).c_str());
    // Under a hidden holder, so that it stays unseen whatever the caller does to it.
    Node* holder = Node::create();
    holder->setVisible(false);
    holder->addChild(standIn);
    addChild(holder);
    return standIn;
}

// With an unknown name `finished` is dropped without being called.
void Layout::playAnimation(const std::string& name, std::function<void()> finished) {
    const auto found = m_animations.find(name);
    if (found == m_animations.end()) {
        logBadContent("%s: no animation \"%s\"", m_file.c_str(), name.c_str());
        return;
    }
    LayoutAnimation& animation = *found->second;
    const Movement& movement = animation.movement;
    // All rest poses are taken together, so that one animation can undo another.
    for (const auto& each : m_animations | std::views::values) {
        each->findTargets(*this);
    }
    // Only this animation's own run is ended; others go on, even on the same widgets.
    animation.playing.stop();
    animation.showAt(0);

    // t is the fraction of the duration: with a duration of 2, a t of 0.25 shows the poses for
    // time 0.5. The captured reference stays valid because m_animations holds the animation and
    // only load() fills that map.
    Action action =
        tween(movement.duration, [&animation](float t) { animation.showAt(t * animation.movement.duration); });
    if (movement.loops) {
        action = forever(std::move(action));
    } else if (finished) {
        action = sequence(std::move(action), call(std::move(finished)));
    }
    animation.playing = run(std::move(action));
}

void Layout::stopAnimation(const std::string& name) {
    if (const auto found = m_animations.find(name); found != m_animations.end()) {
        // No pose is put back, so the widgets stay as the animation left them; playing it again
        // starts from time 0.
        found->second->playing.stop();
    }
}

// The names come out sorted, since they are the keys of a std::map.
std::vector<std::string> Layout::animationNames() const {
    std::vector<std::string> names;
    for (const auto& [name, animation] : m_animations) {
        names.push_back(name);
    }
    return names;
}

} // namespace engine
