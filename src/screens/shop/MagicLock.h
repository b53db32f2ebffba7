#pragma once

#include "services/Dialog.h"

namespace hexpot {

/// Tells the player that the workshop is not open yet.
class MagicLock : public Dialog {
public:
    static MagicLock* create() { return make<MagicLock>(); }
    MagicLock();
};

} // namespace hexpot
