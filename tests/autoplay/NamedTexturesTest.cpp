// Every level, played through, draws only textures that it named ahead, so that none of its frames waits for a picture
// to be decoded; and its dialog on the map names ahead all of the board's that the level will.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "autoplay/Game.h"
#include "board/AlgorithmFunc.h"
#include "board/LevelSheets.h"
#include "data/BubbleDataMgr.h"
#include "engine/Engine.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Texture.h"

namespace hexpot::autoplay {
namespace {

/// Pixels are there a step after they are asked for, as from a decoder that is never late, and held as the renderer
/// holds them: what the screen named last, and what was on screen as it named that, for as long as each frame goes on
/// drawing it.
class NamingSink : public engine::TextureSink {
public:
    bool keep(const engine::Texture& texture) override { return m_held.contains(&texture); }
    void fetch(const engine::Texture& texture) override { m_arriving.insert(&texture); }
    bool isFetching(const engine::Texture& texture) const override { return m_arriving.contains(&texture); }
    void keepOnly(const std::vector<const engine::Texture*>& wanted) override {
        m_named = {wanted.begin(), wanted.end()};
        std::erase_if(m_held, [&](const engine::Texture* texture) {
            return !m_named.contains(texture) && !m_drawn.contains(texture);
        });
    }
    bool hasRoomFor(const engine::Texture& /*texture*/) const override { return true; }

    /// What was asked for arrives; what goes out goes with the frame that no longer draws it.
    void draw(const std::set<const engine::Texture*>& frame) {
        std::erase_if(m_held, [&](const engine::Texture* texture) {
            return !m_named.contains(texture) && !frame.contains(texture);
        });
        arrive();
        m_drawn = frame;
    }
    void arrive() {
        m_held.insert(m_arriving.begin(), m_arriving.end());
        m_arriving.clear();
    }
    bool isHeld(const engine::Texture& texture) const { return m_held.contains(&texture); }

private:
    std::set<const engine::Texture*> m_named;
    std::set<const engine::Texture*> m_held;
    std::set<const engine::Texture*> m_arriving;
    std::set<const engine::Texture*> m_drawn;
};

/// Looks at the draw list of every frame of a level.
class WatchedLevel : public LevelDriver {
public:
    WatchedLevel() { engine::Textures::get().setSink(&m_sink); }
    ~WatchedLevel() override { engine::Textures::get().setSink(nullptr); }

    /// The textures drawn unnamed, with the first frame that drew each.
    const std::map<std::string, int>& unnamed() const { return m_unnamed; }

private:
    void stepEngine() override {
        const engine::Scene* before = scene();
        LevelDriver::stepEngine();
        if (!scene() || !scene()->childTagged(WyxGameScene::kTag)) {
            m_sink.draw({});
            return;
        }
        // The level's dialog names what its first frame draws while it stands.
        if (scene() != before) {
            m_sink.arrive();
        }
        engine::Engine::get().draw(m_list);
        std::set<const engine::Texture*> frame;
        for (const engine::Batch& batch : m_list.batches()) {
            if (batch.texture) {
                frame.insert(batch.texture);
            }
        }
        for (const engine::Texture* texture : frame) {
            if (!m_sink.isHeld(*texture)) {
                m_unnamed.emplace(texture->path, frameCount());
            }
        }
        m_sink.draw(frame);
    }

    NamingSink m_sink;
    engine::DrawList m_list;
    std::map<std::string, int> m_unnamed;
};

/// A skilled player sees each level to its goal and its bonus shots; a random one takes boosters and potions, fires
/// items, pauses and buys continues.
struct Part {
    int first;
    int last;
};

class NamedTexturesTest : public testing::TestWithParam<Part> {};

TEST_P(NamedTexturesTest, NoFrameOfALevelDrawsATextureThatItDidNotNameAhead) {
    for (int level = GetParam().first; level <= GetParam().last; ++level) {
        for (const PlayerKind player : {PlayerKind::Skilled, PlayerKind::Random}) {
            const Game game{.level = level, .player = player};
            SCOPED_TRACE(describe(game));
            WatchedLevel driver;
            EXPECT_TRUE(play(driver, game).isSound);
            for (const auto& [texture, frame] : driver.unnamed()) {
                ADD_FAILURE() << texture << " is drawn unnamed in frame " << frame;
            }
        }
    }
}

#ifdef HEXPOT_SANITIZED
/// The sanitizers get the sample of levels that the autoplayer plays under them.
const auto kParts = testing::Values(Part{1, 5}, Part{21, 25}, Part{28, 32}, Part{194, 196});
#else
const auto kParts = testing::Values(Part{1, 25}, Part{26, 50}, Part{51, 75}, Part{76, 100}, Part{101, 125},
                                    Part{126, 150}, Part{151, 175}, Part{176, 200});
#endif

INSTANTIATE_TEST_SUITE_P(Levels, NamedTexturesTest, kParts, [](const testing::TestParamInfo<Part>& part) {
    return "From" + std::to_string(part.param.first) + "To" + std::to_string(part.param.last);
});

/// The dialog reads the level as its file has it, before any colour is dealt, and the player may still take the elf.
TEST(LevelSheetsTest, ALevelsDialogNamesAllOfTheBoardsSheetsThatTheLevelCanDraw) {
    const LevelDriver driver;
    std::set<std::string> pieces;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        playerData().Readm_propslist(level);
        const std::vector<std::string> named = sheetsDrawnBy(AlgorithmFunc::GetWrittenData(), true);
        for (const bool elfComes : {false, true}) {
            for (const std::string& sheet : sheetsDrawnBy(AlgorithmFunc::GetGameData(level), elfComes)) {
                EXPECT_THAT(named, testing::Contains(sheet));
                pieces.insert(sheet);
            }
        }
    }
    // Each piece is drawn by some levels.
    EXPECT_THAT(pieces, testing::UnorderedElementsAre("Bubble/GameBubble.png", "Bubble/Witch.png", "Bubble/Cages.png",
                                                      "UI_maotouying/UI_maotouying0.png", "Bubble/SeaHorse.png",
                                                      "Bubble/Shields.png", "Bubble/Bolts.png"));
}

} // namespace
} // namespace hexpot::autoplay
