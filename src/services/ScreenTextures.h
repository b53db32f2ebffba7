#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/GameTypes.h"

// Which textures each screen loads ahead.
namespace hexpot {

/// Of the online gift's countdown: time for its sheets to be decoded behind the others, on a busy machine too.
constexpr float kGiftLeadSeconds = 5;

/// Where the online gift stands over the screen that counts it down and opens it by itself, the map or a level.
struct GiftMoment {
    /// It opens by itself within `kGiftLeadSeconds`; for the title, as soon as the map shows.
    bool isNear = false;
    bool isOpen = false;
    /// The popup of what it gave is up, or about to come; in a level, also that of what a booster gave.
    bool rewardIsUp = false;

    bool operator==(const GiftMoment&) const = default;
};

/// Keeps what the title draws, and gets ready in the background what the map's first frame draws, with the sheets of
/// the backgrounds in its view, and the gift's once it is near: the title leads only to the map, which loads the rest
/// itself.
void loadTitleTextures(const std::vector<std::string>& inView, const GiftMoment& gift);
/// The same, with the backgrounds named last, as the gift draws near.
void loadTitleTextures(const GiftMoment& gift);

/// Keeps what the map draws, with the backgrounds near its view, and gets ready what its dialogs draw, and the gift's
/// once it is near. The end of a level gets the backgrounds in view ready again for the map that follows it.
void loadMapTextures(const std::vector<std::string>& inView, const std::vector<std::string>& near,
                     const GiftMoment& gift);

/// While a level's dialog stands, gets ready as well what the first frame of the level will draw, with the `sheets` of
/// the board that it can draw, for the dialog leads to it; once the dialog has closed without starting it, lets that
/// go again.
void loadLevelDialogTextures(bool isOpen, const std::vector<std::string>& sheets);

/// Where a level stands, as far as what it may come to draw soon goes. The level tells it every step.
struct LevelMoment {
    LevelMode mode = LevelMode::Classic;
    /// Until the first shot may be aimed.
    bool isOpening = true;
    /// Once its end's cutscene has begun, or the player has quit: the map follows.
    bool isOver = false;
    /// The picture of the tip that is up or yet to come; empty for none.
    std::string tip;
    /// The level hands over an item, or a booster, while it opens.
    bool handsOverItem = false;
    bool handsOverBooster = false;
    bool hasPotion = false;
    /// The boosters brought along: the extra balls show their picture as the level opens, the elf flies.
    bool bringsExtraBalls = false;
    bool bringsElf = false;
    /// A magic ball is in the queue, or a tap on the item bar can load one.
    bool magicBallIsNear = false;
    /// The settings drawer is out, and the pause a tap away; or the pause is up.
    bool pauseIsNear = false;
    GiftMoment gift;
    /// The goal is reached: the bonus shots, the cutscene of the win and its popup follow. Or the last ball has left
    /// the launcher short of it: the continue offer, and then the cutscene of the loss and its popup.
    bool winIsNear = false;
    bool lossIsNear = false;
    /// The popup of the level's result is up, over the board, and nothing else comes but the map.
    bool resultIsUp = false;

    bool operator==(const LevelMoment&) const = default;
};

/// Names what the level draws and what can come up over it soon from where it stands, and lets the rest go; the level
/// calls it as it opens and whenever its moment changes. What only a tap opens, the gold shop or the offer of an item,
/// is fetched as it opens. The first call of a level gets what its first frames draw ready at once; `sheets` are
/// those of the board that the level can draw, the same throughout the level.
void loadLevelTextures(const LevelMoment& moment, const std::vector<std::string>& sheets, bool isFirst);

/// Calls back, in a later step, once the pictures that the map draws first are there.
void whenMapIsReady(std::function<void()> then);

/// Calls back, in a later step, once the pictures of the dialogs that open over the map are there: that of a level,
/// the gates' and the brewing clock's.
void whenLevelDialogIsReady(std::function<void()> then);

} // namespace hexpot
