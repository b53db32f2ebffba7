/*
 * Fills the popup from its layout file and has the exit button close it.
 */
#include "screens/title/WyxAboutLayer.h"

#include "services/Widgets.h"

namespace hexpot {

WyxAboutLayer::WyxAboutLayer() {
    Layout* layout = addLayout(this, "UI_Layout/Brisquel_1.json");
    bindButton(layout->widget("Button_exit"), [this] { touchBtnExit(); });
}

} // namespace hexpot
