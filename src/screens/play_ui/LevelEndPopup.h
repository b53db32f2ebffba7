#pragma once

#include "data/GameTypes.h"
#include "services/Dialog.h"

namespace hexpot {

/// What the won and the failed popup share: the level's number, the bubbles that fell into the pots, and two
/// buttons that lead back to the map.
class LevelEndPopup : public Dialog {
protected:
    /// `tuneSeconds` is how long the tune of the level's end may play before the map's takes over.
    LevelEndPopup(const std::string& layoutFile, BubbleNum counts, float tuneSeconds);

    Layout* layout() const { return m_layout; }
    /// The main button: leaves for the map, which then opens the current level's start dialog.
    virtual void touchBtnStart();

private:
    void showCounts();
    static void deley_music();
    void touchBtnExit() { Close_cloud(); }
    void Close_cloud();

    Layout* m_layout;
    Widget* m_startButton;
    BubbleNum m_bubbleNum;
};

} // namespace hexpot
