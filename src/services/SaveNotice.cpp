/*
 * Each update picks one of three outcomes: the warning about failing writes comes first, then the
 * rescue message for as long as its time lasts, and otherwise the plate is hidden. The constructor
 * composes the rescue message once, from what the store reports at that moment. The first message
 * to be shown builds the layout, so both pointers stay null until then.
 */
#include "services/SaveNotice.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

/// Design pixels between the mark and the plate's right rim.
constexpr float kTextWidth = 540;

} // namespace

SaveNotice::SaveNotice() {
    if (const std::optional<SaveRescue> rescue = Store::get().rescue()) {
        m_rescueLeft = kRescueSeconds;
        if (rescue->keysRescued == 0) {
            m_rescueTitle = "Your save was damaged beyond reading";
            m_rescueDetail = "A new game begins; the damaged file is kept";
        } else {
            m_rescueTitle = "Your save was damaged, and has been mended";
            // The total is uncertain here, so the text gives the rescued count without a number to
            // compare it with.
            if (!rescue->foundAll) {
                m_rescueDetail = formatted("%zu values were rescued, some may be lost; the damaged file is kept",
                                           rescue->keysRescued);
            } else if (rescue->keysRescued >= rescue->keysFound) {
                m_rescueDetail = "All your progress was rescued; the damaged file is kept";
            } else {
                m_rescueDetail = formatted("%zu of its %zu values were rescued; the damaged file is kept",
                                           rescue->keysRescued, rescue->keysFound);
            }
        }
    }
    // Takes no time off, but puts the right message up before the first step.
    update(0);
}

void SaveNotice::update(float dt) {
    // The rescue's time runs on even while the failure warning stands in its place.
    m_rescueLeft = std::max(m_rescueLeft - dt, 0.0f);
    if (Store::get().isFailing()) {
        show("Your progress cannot be saved just now", "Play on: it is saved as soon as that works again");
    } else if (m_rescueLeft > 0) {
        show(m_rescueTitle, m_rescueDetail);
    } else if (m_plate) {
        m_plate->setVisible(false);
    }
}

std::string SaveNotice::text() const {
    if (!m_plate || !m_plate->isVisible()) {
        return {};
    }
    return m_layout->widget<Label>("Label_save_title")->text() + "\n" +
           m_layout->widget<Label>("Label_save_detail")->text();
}

void SaveNotice::show(const std::string& title, const std::string& detail) {
    // Only now, since its pictures would slow every start down.
    if (!m_layout) {
        m_layout = addLayout(this, "Host/SaveNotice.json");
        m_plate = m_layout->widget("Image_save_notice");
        // Read once, before any shrinking: read again later, a shrunken scale would pass for the
        // layout's own.
        for (const char* name : {"Label_save_title", "Label_save_detail"}) {
            m_scales[name] = m_layout->widget(name)->scaleX();
        }
    }
    m_plate->setVisible(true);
    // Set on every call, as a dialog may come or go while the text stays the same.
    m_plate->setPosition({m_plate->position().x, s_covers > 0 ? kOverTheTopBars : kOverTheLauncher});
    for (const auto& [name, text] : {std::pair{"Label_save_title", &title}, {"Label_save_detail", &detail}}) {
        auto* label = m_layout->widget<Label>(name);
        if (label->text() == *text) {
            continue;
        }
        // Any text fits between the mark and the rim, at its layout's size or smaller.
        label->setText(*text);
        // With a layout scale of 0.8, a width of 1080 gives 540 / 1080 = 0.5, while a width of 400
        // keeps 0.8. The floor of 1 keeps a label without width from dividing by zero.
        label->setScale(std::min(m_scales.at(name), kTextWidth / std::max(label->contentSize().width, 1.0f)));
    }
}

} // namespace hexpot
