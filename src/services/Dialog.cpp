#include "services/Dialog.h"

#include <algorithm>
#include <typeinfo>

#include "data/BubbleDataMgr.h"
#include "engine/input/Input.h"
#include "services/MapHost.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

/// Large enough to cover the screen while the dialog is still small in its pop-in.
constexpr float kDimmerScale = 4;
constexpr int kLayoutZ = 1;

} // namespace

Dialog::Dialog(DialogStyle style) : m_style(style) {
    if (style.dimmerOpacity > 0) {
        ColorLayer* dimmer = ColorLayer::create(kBlack, style.dimmerOpacity);
        dimmer->setScale(kDimmerScale);
        addChild(dimmer);
    }
    if (style.masked) {
        m_content = TheMaskLayer::create();
        addChild(m_content);
    }
}

Layout* Dialog::loadLayout(const std::string& file) {
    return addLayout(m_content, file, kLayoutZ);
}

void Dialog::show_windows_buy_Gold() {
    if (auto* map = host<MapHost>()) {
        map->showWindowBuyGold();
    }
}

/// A popup that opens by itself can bury a dialog, and then lead to the same one again.
void Dialog::closeBuriedTwin() {
    const auto isTwin = [this](const Node* sibling) { return sibling != this && typeid(*sibling) == typeid(*this); };
    const auto& siblings = parent()->children();
    if (const auto twin = std::ranges::find_if(siblings, isTwin); twin != siblings.end()) {
        (*twin)->removeFromParent();
    }
}

void Dialog::onEnter() {
    m_covers.emplace();
    closeBuriedTwin();
    // A finger that is still down would otherwise act through the mask when it lifts.
    if (m_style.masked) {
        Input::get().cancelTouches();
    }
    if (m_style.popsIn) {
        BubbleDataMgr::customAnimationLayer(this);
    }
    if (m_style.holdsPopupFlag) {
        ++s_flagHolders;
        playerData().setShow_WinLayer(true);
    }
}

void Dialog::onExit() {
    m_covers.reset();
    if (m_style.holdsPopupFlag) {
        playerData().setShow_WinLayer(--s_flagHolders > 0);
    }
}

} // namespace hexpot
