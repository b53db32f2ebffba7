#pragma once

namespace hexpot {

/// Makes and ends the state that lasts for a whole run of the game.
class StartGame {
public:
    static void appStart();
    /// Leaves nothing behind, so that the same process can start the game again.
    static void appEnd();
};

} // namespace hexpot
