#include "services/ScreenTextures.h"

#include <array>

#include "engine/scene/Texture.h"

namespace hexpot {
namespace {

/// The witch and the cat are those of the level, on a small sheet of their own.
constexpr std::array kUsedOnTitle{"Sheets/title.png", "newres/kaishijiemian_xunhuan.png", "Bubble/Witch.png",
                                  "Sheets/dialogs.png"};
/// Besides the backgrounds, of which it draws two or three at a time.
constexpr std::array kDrawnOnMap{"Sheets/map.png", "Sheets/dialogs.png", "Particle/xiaomaonv/xiaomaonv0.png"};
/// What its dialogs draw besides: that of a level, the gates' and the brewing clock's.
constexpr std::array kOpenedOnMap{"Sheets/start.png"};
/// Of what a level draws: the title has made it, and the workshop's witch is drawn from it. The rest of the board's
/// pictures are got ready while a level's dialog stands.
constexpr std::array kKeptOnMap{"Bubble/Witch.png"};

/// By LevelMode.
constexpr std::array kOpeningSheets{"SJDBXX/SJDBXX1.png", "ZJXDW/ZJXDW1.png", "JJXJL/JJXJL1.png", "xmjl/xmjl1.png"};
/// Besides the level's own sheets of the board. The owl sits in the largest cage as well as in the pause popup.
constexpr std::array kUsedAtOnce{"bg_xiaochujiemian_01.jpg", "Sheets/cutscenes.png",
                                 "UI_maotouying/UI_maotouying0.png"};
/// The banner of a potion, which shows only before the first shot.
constexpr auto kUsedWithAPotion = "UI_mfys_hong/UI_mfys_hong.png";
/// Besides the level's own tip, a file of its own: as one sheet, the tips would all be held for any one of them.
constexpr std::array kUsedToTeach{"daojujiesuo/daojujiesuo.png", "Sheets/tutorial.png"};

/// What can come up while the level opens: the pause, the online gift, which opens by itself once its time has come,
/// the boosters brought along, and the sparks of the magic ball, which the first shot may already be.
constexpr std::array kUsedFromTheOpening{
    "Sheets/dialogs.png",         "Sheets/shop.png",
    "Sheets/rewards.png",         "XJL_FX_Effect/XJL_FX_Effect0.png",
    "MFQ_Effect/MFQ_Effect1.png", "MFQ_Effect/MFQ_Effect2.png",
    "MFQ_Effect/MFQ_Effect3.png", "MFQ_Effect/MFQ_Effect4.png",
};
/// In the order in which they can come up once play has begun. The map is not among them: it is named once the level
/// is over, and then has the room of what play no longer needs.
constexpr std::array kUsedInPlay{
    "combword/combwords.png", "kbms_2_1_01/kbms_2_1_01.png",        "UI_CGCG/UI_CGCG1.png",
    "UI_CGSB/UI_CGSB1.png",   "Particle/Win/UI_xingji_Effect1.png", "newres/bg_fuhuo.png",
};
/// The cutscenes of the end and the popups after them, with the stars of the won one; the timed gift may still open
/// over them.
constexpr std::array kUsedAtTheEnd{"Sheets/dialogs.png", "UI_CGCG/UI_CGCG1.png", "UI_CGSB/UI_CGSB1.png",
                                   "Particle/Win/UI_xingji_Effect1.png", "Sheets/rewards.png"};
// What only a player's tap opens, the gold shop and the offer of an item, is fetched as it opens, as on the map: its
// first frame comes once it is decoded, while the one before stays on screen.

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
    files.insert(files.end(), kUsedAtOnce.begin(), kUsedAtOnce.end());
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
    if (levelIsNext()) {
        const std::vector<std::string> level = usedAtOnce();
        files.insert(files.end(), level.begin(), level.end());
    }
    engine::Textures::get().expect(files);
}

} // namespace

void loadTitleTextures(const std::vector<std::string>& inView) {
    mapBackgrounds() = inView;
    std::vector<std::string> files(kUsedOnTitle.begin(), kUsedOnTitle.end());
    const std::vector<std::string> map = drawnOnMap();
    files.insert(files.end(), map.begin(), map.end());
    engine::Textures::get().expect(files);
}

void loadMapTextures(const std::vector<std::string>& inView, const std::vector<std::string>& near) {
    mapBackgrounds() = inView;
    nearMapBackgrounds() = near;
    nameMapTextures();
}

void loadLevelDialogTextures(bool isOpen, const std::vector<std::string>& sheets) {
    levelIsNext() = isOpen;
    levelSheets() = sheets;
    nameMapTextures();
}

namespace {

/// The tip is empty for a level that teaches nothing.
void addTip(std::vector<std::string>& files, const std::string& tip) {
    if (!tip.empty()) {
        files.insert(files.end(), kUsedToTeach.begin(), kUsedToTeach.end());
        files.push_back(tip);
    }
}

} // namespace

void loadLevelTextures(LevelMode mode, const std::vector<std::string>& sheets, const std::string& tip, bool hasPotion) {
    levelIsNext() = false;
    levelSheets() = sheets;
    const char* opening = kOpeningSheets.at(static_cast<std::size_t>(mode));
    // What is there already is named too, so that it stays.
    std::vector<std::string> files = usedAtOnce();
    for (const std::string& file : files) {
        loadNow(file);
    }
    loadNow(opening);

    files.emplace_back(opening);
    if (hasPotion) {
        files.emplace_back(kUsedWithAPotion);
    }
    addTip(files, tip);
    files.insert(files.end(), kUsedFromTheOpening.begin(), kUsedFromTheOpening.end());
    engine::Textures::get().expect(files);
}

void loadPlayTextures(const std::string& tip) {
    std::vector<std::string> files = usedAtOnce();
    addTip(files, tip);
    files.insert(files.end(), kUsedFromTheOpening.begin(), kUsedFromTheOpening.end());
    files.insert(files.end(), kUsedInPlay.begin(), kUsedInPlay.end());
    engine::Textures::get().expect(files);
}

void loadLevelEndTextures() {
    // The board stays under the popup that ends the level; the map it leads to comes next.
    std::vector<std::string> files = usedAtOnce();
    files.insert(files.end(), kUsedAtTheEnd.begin(), kUsedAtTheEnd.end());
    const std::vector<std::string> map = drawnOnMap();
    files.insert(files.end(), map.begin(), map.end());
    engine::Textures::get().expect(files);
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

} // namespace hexpot
