#pragma once

#include <map>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {

struct LayoutAnimation;

/// The root panel of a tree of widgets read from a layout file, with the file's named animations.
class Layout : public Panel {
public:
    /// A missing or malformed file is logged and gives an empty layout.
    static Layout* load(const std::string& file);

    /// The first widget of that name anywhere in the layout. One that is missing or of another type is logged, and
    /// a hidden stand-in is returned, so the result is never null.
    template <class T = Widget>
    T* widget(std::string_view name) {
        return widgetIn<T>(*this, name);
    }
    /// The same, searching only below a given widget.
    template <class T = Widget>
    T* widgetIn(Node& scope, std::string_view name) {
        T* found = dynamic_cast<T*>(scope.findNamed(name));
        return found ? found : static_cast<T*>(adoptStandIn(make<T>(), name));
    }

    /// Starts from the poses its widgets had when the layout first played any.
    /// `finished` is not called for one that loops.
    void playAnimation(const std::string& name, std::function<void()> finished = {});
    void stopAnimation(const std::string& name);
    std::vector<std::string> animationNames() const;

private:
    Widget* adoptStandIn(Widget* standIn, std::string_view name);

    std::string m_file;
    std::map<std::string, std::shared_ptr<LayoutAnimation>> m_animations;
};

} // namespace engine
