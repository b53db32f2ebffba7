#pragma once

#include <optional>

#include "screens/map/BoosterRow.h"
#include "services/Dialog.h"

namespace hexpot {

/// The body of both level-start dialogs: the level's number and best stars, the boosters, and the start button,
/// which takes a life and leaves the map for the level.
class StartDialog : public Dialog {
public:
    int level() const { return m_level; }
    /// The level's file has been read; until then the start button ignores every touch.
    bool isReady() const { return m_dataLoaded; }
    /// The level has been paid for, and takes over in the next frame.
    bool isStarting() const { return m_starting; }

protected:
    StartDialog(const std::string& name, const std::string& layoutFile, int level);

    Layout* layout() const { return m_layout; }
    /// Each form calls this once, after any random draws of its own.
    void offerBoosters(const char* countSuffix);
    /// Takes the chosen potion out of stock.
    virtual PotionNumber spendPotion() { return PotionNumber::None; }

    void onEnter() override;
    void onExit() override;

private:
    void showLevel();
    void Deley_dou();
    void init_data();
    void touchBtnExit();
    void touchBtnStart();
    void Close_cloud();
    void Enter_next_scene();

    int m_level;
    Layout* m_layout;
    Widget* m_startButton;
    std::optional<BoosterRow> m_boosters;
    bool m_dataLoaded = false;
    bool m_starting = false;
    // Kept for the change of scene, which comes a frame after the start.
    int m_sceneLevel = kFirstLevel;
    PotionNumber m_scenePotion = PotionNumber::None;
};

} // namespace hexpot
