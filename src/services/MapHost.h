#pragma once

namespace hexpot {

// The node names by which a dialog finds a level-start dialog beneath it.
constexpr const char* kStartLevelName = "StartLevel";
constexpr const char* kLockLevelName = "LockLevel";

/// What the dialogs on the level map may ask of it. They find it by a type test on their parent.
class MapHost {
public:
    /// Opens the gold shop.
    virtual void showWindowBuyGold() = 0;
    virtual void Show_StartLevelByLevel(int level) = 0;
    /// Opens the start dialog of the current level.
    virtual void showBaoLevel() = 0;

    /// Tells the map's counter of lives that a dialog has added.
    virtual void setCurrLife(int lives) = 0;
    virtual void Show_heart_fly() = 0;
    virtual void Show_GoldFly(int amount) = 0;

    /// Hides the badge of the login reward.
    virtual void setHieLogin() = 0;
    /// A chapter gate has opened: the avatar walks on.
    virtual void updateButton() = 0;
    /// Shows the second popup of the last online reward, once the first has gone.
    virtual void online_geprops() = 0;

protected:
    virtual ~MapHost() = default;
};

} // namespace hexpot
