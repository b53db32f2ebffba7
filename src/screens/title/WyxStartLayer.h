#pragma once

#include <optional>

#include "data/CsvReader.h"
#include "data/Prelude.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace hexpot {

/// The title screen. On the first visit of a run it loads what all screens share, behind a progress bar.
class WyxStartLayer : public Layer {
public:
    static Scene* scene();
    static WyxStartLayer* create() { return makeAndInit<WyxStartLayer>(); }
    bool init();

    /// Adds the frame animation that a record of "animation.csv" describes.
    static void create_animation(const CsvRecord& record);

private:
    // The screen: WyxStartLayer.cpp

    bool showStartupPicture();
    /// Hides the startup picture.
    static void delay_logo(Node* picture) { picture->setVisible(false); }
    void init_loding();
    void addScenery();
    void bindButtons();
    void showLoading(bool loading);
    void startBreathing();
    void touchBtnStart(TouchEventType type);
    void touchBtnAbout();
    /// It only clicks.
    static void touchBtnMoreGame(Widget* button, TouchEventType type);
    void Close_cloud();
    static void onKeyReleased(Key key);
    void startOnlineCountdown();
    void updateOnLine(float dt);

    Layout* m_layout = nullptr;
    Button* m_start_button = nullptr;
    LoadingBar* m_loading_bar = nullptr;
    Widget* m_bar_bg = nullptr;
    TaskHandle m_onlineTimer;
    /// Whether the online gift was near as the title last named what the map draws; none until the loading has.
    std::optional<bool> m_giftNamedNear;

    // The loading: Loading.cpp

    void deley_init();
    /// Starts the loading steps in the next frame, and the shared resources a little later.
    void lodibg_delay();
    static void lodibg_otherthing();
    /// Takes the next loading step in the next frame, so that the bar is drawn in between.
    void deley_loading();
    void loading();
    void loadedCallBack();
    void deley();

    CsvRecordList m_anim_rows;
    CsvRecordList m_effect_rows;
    /// Steps started: the frame animations first, then the armature files.
    std::size_t m_load_cursor = 0;
    int m_effect_total = 0;
    int m_effect_loaded = 0;
    TaskHandle m_sharedResourcesLoad;
};

} // namespace hexpot
