#pragma once

#include <map>
#include <string>

#include "data/Prelude.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace hexpot {

/// The word to the player about the save, above every screen: while values cannot be written, and for a while
/// after a damaged save was mended at the start. It takes no touches, and stands under the top bars.
class SaveNotice : public Layer {
public:
    static constexpr float kRescueSeconds = 12;

    SaveNotice();

    void update(float dt) override;

    /// The two lines that it shows; empty when it is hidden.
    std::string text() const;

private:
    void show(const std::string& title, const std::string& detail);

    /// Made when it is first shown.
    Layout* m_layout = nullptr;
    Widget* m_plate = nullptr;
    /// Of the labels, as the layout gives them.
    std::map<std::string, float> m_scales;
    float m_rescueLeft = 0;
    std::string m_rescueTitle;
    std::string m_rescueDetail;
};

} // namespace hexpot
