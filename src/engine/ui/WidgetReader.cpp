/*
 * Builds a tree of widgets from a parsed layout. The root gets its properties first, then each
 * entry of a children list becomes a widget that is given its properties, shifted to its parent's
 * origin, added to the parent and searched for children of its own. Type and alignment names that
 * the code does not know are reported on their JSON node and end in a default.
 */
#include "engine/ui/WidgetReader.h"

#include "engine/storage/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 32;

TextAlign readAlign(const Json& json) {
    const std::string name = json.text("center");
    if (name != "left" && name != "center" && name != "right") {
        json.complain("expected left, center or right");
    }
    return name == "left" ? TextAlign::Left : name == "right" ? TextAlign::Right : TextAlign::Centre;
}

Widget* makeWidget(const Json& json) {
    const std::string type = json["type"].text();
    const std::string picture = json["picture"].text();
    if (type == "image") {
        return Image::create(picture);
    }
    if (type == "button") {
        return Button::create(picture, json["pressed"].text(), json["disabled"].text());
    }
    if (type == "text") {
        Label* label = Label::create(json["text"].text(), json["font"].text());
        label->setAlign(readAlign(json["align"]));
        return label;
    }
    if (type == "atlasLabel") {
        return Label::createFromStrip(json["text"].text(), picture, json["cells"].integer(10),
                                      json["first"].text("0")[0]);
    }
    if (type == "loadingBar") {
        LoadingBar* bar = LoadingBar::create(picture);
        bar->setPercent(json["percent"].number());
        return bar;
    }
    if (type == "scrollView") {
        ScrollView* view = ScrollView::create();
        view->setInnerSize(json["innerSize"].size());
        return view;
    }
    // A known "panel" and an unknown type both end here, so that an unknown entry still has a
    // widget to carry its properties and children.
    if (type != "panel") {
        json.complain("unknown widget type \"" + type + '"');
    }
    return Panel::create();
}

void readProperties(const Json& json, Widget& widget) {
    widget.setName(json["name"].text());
    // The widget's own tag is the fallback, so what its creation chose can stand; the anchor and
    // the touch flag work the same way.
    widget.setTag(json["tag"].integer(widget.tag()));
    widget.setZ(json["z"].integer());
    widget.setPosition(json["at"].pair());
    widget.setAnchor(json["anchor"].pair(widget.anchor()));
    if (json["size"]) {
        widget.setContentSize(json["size"].size());
    }
    const Vec2 scale = json["scale"].pair({1, 1});
    widget.setScale(scale.x, scale.y);
    widget.setRotation(json["rotation"].number());
    // The layout gives opacity as a share, so 0.5 becomes half of kOpaque before it is turned into
    // a channel value.
    widget.setOpacity(toChannel(json["opacity"].number(1) * kOpaque));
    widget.setColor(json["color"].color());
    widget.setVisible(json["visible"].flag(true));
    widget.setTouchEnabled(json["touch"].flag(widget.isTouchEnabled()));
    if (auto* image = dynamic_cast<Image*>(&widget)) {
        image->setAdditive(json["additive"].flag(false));
    }
    if (auto* panel = dynamic_cast<Panel*>(&widget); panel && json["background"]) {
        panel->setBackground(json["background"].color());
    }
}

void readChildren(const Json& json, Widget& widget, int depth) {
    // The root is read at depth 0, so widgets exist down to 32 levels below it. This bound is what
    // ends the recursion on a very deep layout.
    if (depth == kDeepestNesting) {
        json.complain("nested too deeply");
        return;
    }
    auto* view = dynamic_cast<ScrollView*>(&widget);
    Widget& parent = view ? *view->inner() : widget;
    // Inside a plain widget, places count from its anchor point: with a size of 200 by 100 and an
    // anchor of (0.5, 0.5), a child at (10, 0) moves to (110, 50). In a panel they stay as given.
    const Vec2 origin = dynamic_cast<Panel*>(&parent) ? Vec2{} : parent.contentSize().at(parent.anchor());
    for (const Json& entry : json["children"].items()) {
        Widget* child = makeWidget(entry);
        readProperties(entry, *child);
        child->setPosition(child->position() + origin);
        parent.addChild(child);
        if (entry["margin"]) {
            child->setMargin(entry["margin"].insets());
        }
        readChildren(entry, *child, depth + 1);
    }
}

} // namespace

void readWidgets(const Json& json, Panel& root) {
    // Must come before the children, whose origin can depend on the size and anchor of their
    // parent.
    readProperties(json, root);
    readChildren(json, root, 0);
}

} // namespace engine
