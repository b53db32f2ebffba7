#pragma once

#include <optional>

#include "data/Prelude.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"
#include "services/SaveNotice.h"

namespace hexpot {

/// The settings gear and its drawer, with the two sound switches and a way out. It serves the map and the play layer.
class QvGameSet : public Layer {
public:
    static QvGameSet* create() { return make<QvGameSet>(); }
    QvGameSet();

    /// Despite its name, true lets the panel react; false makes it ignore touches in silence.
    void setCannotouch(bool allowed) { m_touchAllowed = allowed; }
    /// Opens the drawer, or closes it when it is open.
    void open() { setOpen(!m_isOpen); }
    void close();
    bool isOpen() const { return m_isOpen; }

    /// Set by the play layer: the exit button pauses the level in place of leaving for the title.
    bool m_inGame = false;

protected:
    void onExit() override;

private:
    void bind(Widget* widget, void (QvGameSet::*action)());
    void setOpen(bool isOpen);
    void refreshButtons();

    /// The gear.
    void touchOtherOpen() { open(); }
    /// Anywhere beside the open drawer.
    void touchOtherClose() { close(); }
    /// The music switch.
    void touchBtnVoice();
    void touchButtonEffect();
    void touchBtnExit();

    Layout* m_layout;
    Widget* m_musicButton;
    Widget* m_soundButton;
    bool m_touchAllowed = true;
    bool m_isOpen = false;
    /// While the drawer is out.
    std::optional<SaveNotice::Covered> m_covers;
};

} // namespace hexpot
