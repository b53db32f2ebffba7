/*
 * Loads what all screens share, in steps, while the title shows its progress bar. deley_init reads
 * the tables; loading then registers the frame animations in one go and starts one armature file,
 * whose callback, loadedCallBack, moves the bar and asks for the next step, until deley swaps the
 * bar for the start button. The shared sheets, level headers and sound switches load on a timer
 * beside this chain. m_load_cursor counts steps started and m_effect_loaded files finished, so one
 * armature file at a time is under way.
 */
#include <algorithm>
#include <array>

#include "data/BubbleDataMgr.h"
#include "data/LvlHeaders.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/scene/Picture.h"
#include "screens/map/SelectLevel.h"
#include "screens/title/WyxStartLayer.h"
#include "services/MusicManager.h"
#include "services/OnlineRewards.h"
#include "services/ScreenTextures.h"

namespace hexpot {
namespace {

namespace AnimationColumn {
// Positions in a record, so their order has to match the columns of animation.csv.
enum : std::size_t { FramePrefix, Sheet, Name, SecondsPerFrame, FrameCount };
}

namespace EffectColumn {
enum : std::size_t { File, Sheet, Texture };
}

constexpr float kSharedResourcesDelay = 0.1f;
constexpr float kSoundLoadInterval = 0.02f;
constexpr int kFilesBeforeMapSetUp = 25;

/// Each is NAME.plist with NAME.png.
constexpr std::array kSharedSheets{
    "SJDBXX/SJDBXX1",         "JJXJL/JJXJL1",           "UI_CGCG/UI_CGCG1",       "MFQ_Effect/MFQ_Effect1",
    "MFQ_Effect/MFQ_Effect2", "MFQ_Effect/MFQ_Effect3", "MFQ_Effect/MFQ_Effect4", "Particle/Win/UI_xingji_Effect1",
    "combword/combwords",     "Bubble/GameBubble",      "Bubble/Witch",           "Bubble/SeaHorse",
    "Bubble/Cages",           "Bubble/Shields",         "Bubble/Bolts",
};

} // namespace

void WyxStartLayer::deley_init() {
    playerData().ReadButtonList();
    playerData().ReadArmatureList();
    m_anim_rows = CSVReader::getInstance()->parserCsvFile("animation.csv");
    m_effect_rows = CCSVReader::getInstance()->parserCsvFile("gameEffect.csv");
    m_effect_total = static_cast<int>(m_effect_rows.size());
    lodibg_delay();
}

void WyxStartLayer::lodibg_delay() {
    deley_loading();
    // The handle is kept so that deley can bring this load forward.
    m_sharedResourcesLoad = run(sequence(delay(kSharedResourcesDelay), call(lodibg_otherthing)));
}

// Only their frames: their pixels come with the screens that draw them.
void WyxStartLayer::lodibg_otherthing() {
    // Spelled out as std::string, since the list holds plain character pointers, which + cannot
    // join to a suffix.
    for (const std::string sheet : kSharedSheets) {
        Pictures::get().readSheet(sheet + ".plist", sheet + ".png");
    }
    LvlHeaders::getInstance()->readJson();
    MusicManager::GetInstance()->init();
}

void WyxStartLayer::deley_loading() {
    run(call([this] { loading(); }));
}

void WyxStartLayer::loading() {
    // The cursor stays past the animations after the first call, so later calls go straight to the
    // armatures.
    for (; m_load_cursor < m_anim_rows.size(); ++m_load_cursor) {
        create_animation(m_anim_rows[m_load_cursor]);
    }
    if (m_effect_rows.empty()) {
        deley();
        return;
    }
    // With 40 animations the first armature step has the cursor at 40 and takes record 0, leaving
    // the cursor at 41.
    const CsvRecord& effect = m_effect_rows[m_load_cursor++ - m_anim_rows.size()];
    Armatures::get().loadAsync(textAt(effect, EffectColumn::Texture), textAt(effect, EffectColumn::Sheet),
                               textAt(effect, EffectColumn::File), [title = WeakPtr(this)] {
                                   // The title can be gone when the file arrives; the chain of
                                   // steps then ends here.
                                   if (title) {
                                       title->loadedCallBack();
                                   }
                               });
}

void WyxStartLayer::create_animation(const CsvRecord& record) {
    Pictures& pictures = Pictures::get();
    pictures.readSheet(textAt(record, AnimationColumn::Sheet));

    FrameAnimation animation{{}, floatAt(record, AnimationColumn::SecondsPerFrame)};
    const std::string prefix = textAt(record, AnimationColumn::FramePrefix);
    for (int i = 0; i < intAt(record, AnimationColumn::FrameCount); ++i) {
        const Picture* frame = pictures.find(prefix + std::to_string(i) + ".png");
        if (!frame) {
            // Frames are numbered from 0 without gaps: a count of 8 with number 5 missing gives an
            // animation of five frames, 0 to 4.
            break;
        }
        animation.frames.push_back(frame);
    }
    FrameAnimations::get().add(textAt(record, AnimationColumn::Name), std::move(animation));
}

void WyxStartLayer::loadedCallBack() {
    logInfo("loading %d", static_cast<int>(m_load_cursor));
    MusicManager::GetInstance()->initSound();
    ++m_effect_loaded;
    m_loading_bar->setPercent(100.0f * static_cast<float>(m_effect_loaded) / static_cast<float>(m_effect_total));
    // Tested for equality, so that the map is set up only once.
    if (m_effect_loaded == kFilesBeforeMapSetUp) {
        // The map's set-up does the daily check, starts the music, and loads what the first real visit will need.
        auto* map = SelectLevel::create();
        addChild(map);
        m_giftNamedNear = onlineAutoOpenIsWithin(kGiftLeadSeconds);
        loadTitleTextures(map->backgroundsInView(), {.isNear = *m_giftNamedNear});
        map->removeFromParent();
    }
    if (m_effect_loaded < m_effect_total) {
        deley_loading();
    } else {
        // Waits a frame as well, so that the full bar can be drawn before it is hidden.
        run(call([this] { deley(); }));
    }
}

void WyxStartLayer::deley() {
    // A short list of armatures is done before the shared resources are due, and no screen can do without those.
    if (m_sharedResourcesLoad.isActive()) {
        // Stopped first, or the timer would load everything a second time.
        m_sharedResourcesLoad.stop();
        lodibg_otherthing();
    }
    showLoading(false);
    // There are more sounds than armatures, and one that is decoded at its first use holds up a frame of play.
    run(repeat(std::max(kSoundCount - m_effect_loaded, 0),
               sequence(delay(kSoundLoadInterval), call([] { MusicManager::GetInstance()->initSound(); }))));
}

} // namespace hexpot
