#pragma once

#include <optional>
#include <string>

#include "engine/ui/Layout.h"
#include "services/SaveNotice.h"
#include "services/TheMaskLayer.h"

namespace hexpot {

/// How a dialog differs from the usual frame.
struct DialogStyle {
    /// 0 to 255; 0 leaves the dimmer out.
    int dimmerOpacity = 65;
    /// Keeps touches from whatever lies beneath.
    bool masked = true;
    bool popsIn = true;
    /// Holds the popup-open flag while it shows, so that popups which open by themselves wait.
    bool holdsPopupFlag = true;
};

/// The frame that dialogs share: a dimmer, then a mask that carries the content.
class Dialog : public ColorLayer {
public:
    explicit Dialog(DialogStyle style = {});

    /// The parent as a PlayHost or a MapHost; null when it is not one.
    template <class Host>
    Host* host() const {
        return dynamic_cast<Host*>(parent());
    }

protected:
    /// What the dialog's widgets are added to: the mask, or the dialog itself when it has none.
    Node* content() const { return m_content; }
    Layout* loadLayout(const std::string& file);
    /// For a dialog on the map whose price cannot be paid: opens the gold shop above it.
    void show_windows_buy_Gold();

    // An override calls these too.
    void onEnter() override;
    void onExit() override;

private:
    void closeBuriedTwin();

    /// Dialogs can lie on top of each other; the flag stays set until the last has gone.
    static inline int s_flagHolders = 0;

    DialogStyle m_style;
    Node* m_content = this;
    std::optional<SaveNotice::Covered> m_covers;
};

} // namespace hexpot
