#pragma once

#include "screens/shop/Brewing.h"
#include "services/Dialog.h"

namespace hexpot {

/// The recipe of one potion, with a button that brews it, speeds its brew up or uses it. Add it to the map.
class MagicExplain : public Dialog {
public:
    static MagicExplain* CreateExplain(Potion potion) { return make<MagicExplain>(potion); }
    explicit MagicExplain(Potion potion);

    Potion potion() const { return m_type; }

private:
    enum class Offer { Produce, SpeedUp, Use };

    void updateMagic();
    void showOffer();

    void touchBtnProduction();
    void produce();
    void addSpeed();
    /// False when gold is short.
    bool buyMagic();
    void GoLevel();

    Potion m_type;
    Layout* m_layout;
    Button* m_button;
    /// What the button says. A tap does this and nothing else, even when the brew has ended since the last tick.
    Offer m_offer = Offer::Produce;
    /// The button that started the brew now sells its end, which the second of two quick taps must not buy.
    bool m_justStarted = false;
    bool m_closePending = false;
};

} // namespace hexpot
