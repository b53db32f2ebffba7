/*
 * Shows a notice from a layout, with a confirming and a closing button that share one handler,
 * which removes the dialog.
 */
#include "screens/shop/MagicLock.h"

#include "services/Widgets.h"

namespace hexpot {

MagicLock::MagicLock() : Dialog({.dimmerOpacity = 100}) {
    Layout* layout = loadLayout("UI_Layout/LockMagic_1.json");
    const auto close = [this] { removeFromParent(); };
    bindPulsingButton(layout->widget("Button_lock_magic_yes"), close);
    bindButton(layout->widget("lock_magic_Close"), close);
}

} // namespace hexpot
