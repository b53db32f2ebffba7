#pragma once

#include "engine/ui/Label.h"
#include "services/Dialog.h"

namespace hexpot {

/// The popup of a closed chapter gate. It counts the wait down, sells the rest of it for gold, and closes once the
/// gate is open, whoever opened it.
class AndroidLockLvl : public Dialog {
public:
    static AndroidLockLvl* CreateJar(int gate) { return make<AndroidLockLvl>(gate); }
    explicit AndroidLockLvl(int gate);

    void update(float dt) override;

private:
    void updateTime();
    void touchButtonShare();
    /// Whether the gate is open; if so the popup has gone and the avatar walks on.
    bool closeIfOpened();

    int m_gate;
    Label* m_hourLabel;
    Label* m_minuteLabel;
    Label* m_secondLabel;
};

} // namespace hexpot
