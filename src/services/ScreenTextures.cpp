#include "services/ScreenTextures.h"

#include <algorithm>
#include <array>

#include "engine/scene/Texture.h"

namespace hexpot {
namespace {

/// The witch and the cat are those of the level, on a small sheet of their own.
constexpr std::array kUsedOnTitle{"Sheets/title.png", "newres/kaishijiemian_xunhuan.png", "Bubble/Witch.png",
                                  "Sheets/dialogs.png"};
/// Besides the backgrounds, of which it draws two or three at a time.
constexpr std::array kDrawnOnMap{"Sheets/map.png", "Sheets/dialogs.png", "Sheets/controls.png",
                                 "Particle/xiaomaonv/xiaomaonv0.png"};
/// What its dialogs draw besides: that of a level, the gates' and the brewing clock's.
constexpr std::array kOpenedOnMap{"Sheets/start.png"};
/// Of what a level draws: the title has made it, and the workshop's witch is drawn from it. The rest of the board's
/// pictures are got ready while a level's dialog stands.
constexpr std::array kKeptOnMap{"Bubble/Witch.png"};

/// What a level draws from its first frame to its last, besides its own sheets of the board: the background, and the
/// controls beside it, the settings drawer and the item bar.
constexpr std::array kDrawnInLevel{"bg_xiaochujiemian_01.jpg", "Sheets/controls.png"};
/// The witch's cutscenes, at the opening, in the pause and at the end.
constexpr auto kCutscenes = "Sheets/cutscenes.png";
/// The owl of the pause popup; a level with cages has it among the sheets of its board.
constexpr auto kOwl = "UI_maotouying/UI_maotouying0.png";

/// Where the map last stood: a level returns to the map at the place from which it was entered.
std::vector<std::string>& mapBackgrounds() {
    static std::vector<std::string> backgrounds;
    return backgrounds;
}

/// Those near its view, in view or not.
std::vector<std::string>& nearMapBackgrounds() {
    static std::vector<std::string> backgrounds;
    return backgrounds;
}

/// Where the online gift last stood over the map.
GiftMoment& mapGift() {
    static GiftMoment gift;
    return gift;
}

/// The online gift leads on to the popup of what it gave. The same over the map as over a level.
void addGiftTextures(const GiftMoment& gift, std::vector<std::string>& files) {
    if (gift.isNear || gift.isOpen) {
        files.insert(files.end(), {"Sheets/dialogs.png", "Sheets/shop.png"});
    }
    if (gift.isOpen || gift.rewardIsUp) {
        files.insert(files.end(), {"Sheets/dialogs.png", "Sheets/rewards.png"});
    }
}

/// A level's dialog stands over the map.
bool& levelIsNext() {
    static bool isNext = false;
    return isNext;
}

/// The sheets of the board that the level next or in play draws.
std::vector<std::string>& levelSheets() {
    static std::vector<std::string> sheets;
    return sheets;
}

/// What a level draws from its first frame on.
std::vector<std::string> usedAtOnce() {
    std::vector<std::string> files = levelSheets();
    files.insert(files.end(), kDrawnInLevel.begin(), kDrawnInLevel.end());
    return files;
}

void loadNow(const std::string& file) {
    if (const engine::Texture* texture = engine::Textures::get().find(file)) {
        engine::Textures::get().preload(*texture);
    }
}

/// What the map's first frame draws.
std::vector<std::string> drawnOnMap() {
    std::vector<std::string> files = mapBackgrounds();
    files.insert(files.end(), kDrawnOnMap.begin(), kDrawnOnMap.end());
    return files;
}

void nameMapTextures() {
    std::vector<std::string> files = drawnOnMap();
    files.insert(files.end(), nearMapBackgrounds().begin(), nearMapBackgrounds().end());
    files.insert(files.end(), kOpenedOnMap.begin(), kOpenedOnMap.end());
    files.insert(files.end(), kKeptOnMap.begin(), kKeptOnMap.end());
    addGiftTextures(mapGift(), files);
    if (levelIsNext()) {
        const std::vector<std::string> level = usedAtOnce();
        files.insert(files.end(), level.begin(), level.end());
    }
    engine::Textures::get().expect(files);
}

} // namespace

void loadTitleTextures(const std::vector<std::string>& inView, const GiftMoment& gift) {
    mapBackgrounds() = inView;
    loadTitleTextures(gift);
}

void loadTitleTextures(const GiftMoment& gift) {
    mapGift() = gift;
    std::vector<std::string> files(kUsedOnTitle.begin(), kUsedOnTitle.end());
    const std::vector<std::string> map = drawnOnMap();
    files.insert(files.end(), map.begin(), map.end());
    addGiftTextures(gift, files);
    engine::Textures::get().expect(files);
}

void loadMapTextures(const std::vector<std::string>& inView, const std::vector<std::string>& near,
                     const GiftMoment& gift) {
    mapBackgrounds() = inView;
    nearMapBackgrounds() = near;
    mapGift() = gift;
    nameMapTextures();
}

void loadLevelDialogTextures(bool isOpen, const std::vector<std::string>& sheets) {
    levelIsNext() = isOpen;
    levelSheets() = sheets;
    nameMapTextures();
}

namespace {

/// By LevelMode.
constexpr std::array kOpeningSheets{"SJDBXX/SJDBXX1.png", "ZJXDW/ZJXDW1.png", "JJXJL/JJXJL1.png", "xmjl/xmjl1.png"};

/// What can come up in a level, with the moment from which it can come soon: it is named from then on, and is
/// ready by the time it comes. In order of urgency.
struct Arrival {
    bool (*isNear)(const LevelMoment& moment);
    std::vector<std::string> files;
};

const std::vector<Arrival>& levelArrivals() {
    static const std::vector<Arrival> arrivals{
        {[](const LevelMoment& moment) {
             return moment.isOpening || moment.pauseIsNear ||
                    ((moment.winIsNear || moment.lossIsNear) && !moment.resultIsUp);
         },
         {kCutscenes}},
        {[](const LevelMoment& moment) { return moment.pauseIsNear; }, {kOwl}},
        // The banner of a potion shows only before the first shot.
        {[](const LevelMoment& moment) { return moment.isOpening && moment.hasPotion; },
         {"UI_mfys_hong/UI_mfys_hong.png"}},
        {[](const LevelMoment& moment) { return moment.isOpening && moment.handsOverItem; },
         {"daojujiesuo/daojujiesuo.png"}},
        {[](const LevelMoment& moment) {
             return moment.isOpening && (moment.handsOverBooster || moment.bringsExtraBalls);
         },
         {"Sheets/rewards.png"}},
        {[](const LevelMoment& moment) { return !moment.tip.empty(); }, {"Sheets/tutorial.png"}},
        {[](const LevelMoment& moment) { return moment.bringsElf && !moment.isOver; },
         {"XJL_FX_Effect/XJL_FX_Effect0.png"}},
        // Its aura shows as soon as it is loaded, its sparks as it strikes.
        {[](const LevelMoment& moment) { return moment.magicBallIsNear && !moment.isOver; },
         {"MFQ_Effect/MFQ_Effect1.png", "MFQ_Effect/MFQ_Effect2.png", "MFQ_Effect/MFQ_Effect3.png",
          "MFQ_Effect/MFQ_Effect4.png"}},
        // Any shot may set off a combo or the frenzy.
        {[](const LevelMoment& moment) { return !moment.isOpening && !moment.isOver; },
         {"combword/combwords.png", "kbms_2_1_01/kbms_2_1_01.png"}},
        // Every popup draws its frame, buttons and fonts from the dialogs' sheet. The pause is a tap away once the
        // drawer is out.
        {[](const LevelMoment& moment) { return moment.pauseIsNear; }, {"Sheets/dialogs.png"}},
        // The won popup with its stars; the continue offer, and the failed popup after the loss's cutscene.
        {[](const LevelMoment& moment) { return moment.winIsNear; },
         {"UI_CGCG/UI_CGCG1.png", "Sheets/dialogs.png", "Particle/Win/UI_xingji_Effect1.png"}},
        {[](const LevelMoment& moment) { return moment.lossIsNear && !moment.isOver; },
         {"Sheets/dialogs.png", "newres/bg_fuhuo.png"}},
        {[](const LevelMoment& moment) { return moment.lossIsNear; }, {"UI_CGSB/UI_CGSB1.png", "Sheets/dialogs.png"}},
    };
    return arrivals;
}

/// The level's first frames: the board, and the cutscene with which it opens.
std::vector<std::string> drawnAtOnce(const LevelMoment& moment) {
    std::vector<std::string> files = usedAtOnce();
    files.emplace_back(kCutscenes);
    files.emplace_back(kOpeningSheets.at(static_cast<std::size_t>(moment.mode)));
    return files;
}

std::vector<std::string> levelTextures(const LevelMoment& moment) {
    std::vector<std::string> files = moment.isOpening ? drawnAtOnce(moment) : usedAtOnce();
    for (const Arrival& arrival : levelArrivals()) {
        if (arrival.isNear(moment)) {
            files.insert(files.end(), arrival.files.begin(), arrival.files.end());
        }
    }
    addGiftTextures(moment.gift, files);
    // Besides the sheet of the tips, the level's own, each in a file of its own: as one sheet, all would be held
    // for any one of them.
    if (!moment.tip.empty()) {
        files.push_back(moment.tip);
    }
    // Once the level is over, the map it returns to. The level's dialog that opens over it by itself waits for its
    // own pictures there, so that the popup over the board does not hold them beside both the board and the map.
    if (moment.isOver) {
        const std::vector<std::string> map = drawnOnMap();
        files.insert(files.end(), map.begin(), map.end());
    }
    std::vector<std::string> unique;
    for (std::string& file : files) {
        if (std::ranges::find(unique, file) == unique.end()) {
            unique.push_back(std::move(file));
        }
    }
    return unique;
}

} // namespace

void loadLevelTextures(const LevelMoment& moment, const std::vector<std::string>& sheets, bool isFirst) {
    if (isFirst) {
        levelSheets() = sheets;
        for (const std::string& file : drawnAtOnce(moment)) {
            loadNow(file);
        }
    }
    levelIsNext() = false;
    engine::Textures::get().expect(levelTextures(moment));
}

void whenMapIsReady(std::function<void()> then) {
    engine::Textures& textures = engine::Textures::get();
    // Those still waiting their turn behind the others begin now; loads finish in the order of asking.
    for (const std::string& file : mapBackgrounds()) {
        textures.preloadAsync(textures.find(file), nullptr);
    }
    for (const char* file : kDrawnOnMap) {
        textures.preloadAsync(textures.find(file), nullptr);
    }
    textures.preloadAsync(nullptr, std::move(then));
}

void whenLevelDialogIsReady(std::function<void()> then) {
    // The map may not have named what it draws yet, in its first steps after a level.
    nameMapTextures();
    engine::Textures& textures = engine::Textures::get();
    for (const char* file : kOpenedOnMap) {
        textures.preloadAsync(textures.find(file), nullptr);
    }
    textures.preloadAsync(nullptr, std::move(then));
}

} // namespace hexpot
