/*
 * Puts the widgets of loaded layouts in place and turns them into buttons. A new layout is
 * corrected once, before it joins its parent; the bind functions then enable touches and install a
 * handler. The pulsing handler wraps the plain one, so both click and act alike. No state is kept
 * here: the action is moved into the handler.
 */
#include "services/Widgets.h"

#include "data/BubbleDataMgr.h"
#include "engine/ui/Label.h"
#include "services/Effects.h"
#include "services/MusicManager.h"

namespace hexpot {

Widget::TouchHandler clickThenAct(std::function<void()> action) {
    return [action = std::move(action)](Widget*, TouchEventType type) {
        if (type == TouchEventType::Began) {
            playSound(SoundTag::Click);
        } else if (type == TouchEventType::Ended) {
            action();
        }
    };
}

Widget::TouchHandler clickActAndPulse(std::function<void()> action) {
    return [respond = clickThenAct(std::move(action))](Widget* sender, TouchEventType type) {
        if (type == TouchEventType::Ended || type == TouchEventType::Cancelled) {
            // Ends the running pulse and restores the size first, so that pulses neither pile up
            // nor start from a half-grown button.
            sender->stopAllActions();
            sender->setScale(1);
            BubbleDataMgr::customAnimationPlay4(sender);
        }
        // Comes last, so that the sender is not used here again after the action, which may remove
        // it.
        respond(sender, type);
    };
}

void adjustLayoutPostion(Node* node) {
    if (!dynamic_cast<Panel*>(node)) {
        return;
    }
    // A panel of 200 by 100 anchored at its middle moves its children by (100, 50).
    const Vec2 shift = node->contentSize().at(node->anchor());
    for (Node* child : node->children()) {
        child->setPosition(child->position() + shift);
        adjustLayoutPostion(child);
    }
}

Layout* addLayout(Node* parent, const std::string& file, int z) {
    Layout* layout = Layout::load(file);
    adjustLayoutPostion1(layout);
    parent->addChild(layout, z);
    return layout;
}

Vec2 widgetPoint(const Node* widget, const Node* space) {
    return space->toScreen().inverse().apply(widget->screenPosition());
}

void bindButton(Widget* button, std::function<void()> action) {
    button->setTouchEnabled(true);
    button->setTouchHandler(clickThenAct(std::move(action)));
}

void bindPulsingButton(Widget* button, std::function<void()> action) {
    BubbleDataMgr::customAnimationPlay4(button);
    bindButtonThatPulsesOnceTouched(button, std::move(action));
}

void bindButtonThatPulsesOnceTouched(Widget* button, std::function<void()> action) {
    button->setTouchEnabled(true);
    button->setTouchHandler(clickActAndPulse(std::move(action)));
}

void showLevelNumber(Layout* layout, int level) {
    constexpr float kIndent = 35;
    auto* number = layout->widget<Label>("level_num");
    number->setNumber(level);
    number->setAnchor({0, 0.5f});
    number->setPositionX(number->position().x + kIndent);

    // The word and the number are centred together, however many digits there are.
    Node* word = layout->widget("level_word");
    // With the word starting at 100 and the number ending at 300, the middle is 200; a title 500
    // wide then moves both by 50.
    const float middle = (word->boundingBox().left() + number->boundingBox().right()) / 2;
    const float shift = layout->widget("title")->contentSize().width / 2 - middle;
    for (Node* part : std::initializer_list<Node*>{word, number}) {
        part->setPositionX(part->position().x + shift);
    }
}

void turnSlowly(Node* light) {
    constexpr float kSecondsPerTurn = 14;
    spin(light, kSecondsPerTurn);
}

} // namespace hexpot
