#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "data/BubbleDataMgr.h"
#include "driver/TempFolder.h"
#include "driver/game/LevelDriver.h"
#include "driver/game/MapSteps.h"
#include "engine/scene/Bitmap.h"
#include "engine/scene/Texture.h"
#include "screens/play_ui/WyxGameWin.h"

namespace hexpot {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string firstHalf(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

/// The same length, with a run of bytes in the middle changed, as a bad sector or a flipped bit leaves a file.
std::string spoilt(std::string bytes) {
    for (std::size_t at = bytes.size() / 2; at < bytes.size() / 2 + 8 && at < bytes.size(); ++at) {
        bytes[at] = static_cast<char>(~bytes[at]);
    }
    return bytes;
}

/// The baked content, each file a link to the build's own, but for those that a test damages.
class DamagedContentTest : public testing::Test {
protected:
    DamagedContentTest() { content.linkTo(bakedContentFolder()); }

    void damage(const std::string& name, const std::function<std::string(const std::string&)>& change) const {
        content.replace(name, change);
    }

    DriverOptions options() const { return {.contentFolder = content.path()}; }

    TempFolder content;
};

TEST_F(DamagedContentTest, ANeededFileThatIsCutShortOrMissingIsNamedInOneLineAndTheGameDoesNotStart) {
    const std::pair<std::string, std::string> cases[] = {
        {"LevelData/Level_005.csv", "it has"},
        {"bg_xiaochujiemian_01.jpg", "it has"},
        {"UI_Layout/GameWin_1.json", "it has"},
        {"Sheets/dialogs.png", "it is missing"},
    };
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        std::string before;
        damage(name, [&](const std::string& bytes) {
            before = bytes;
            return firstHalf(bytes);
        });
        if (fault == "it is missing") {
            fs::remove(content / name);
        }
        EXPECT_THAT(
            [this] { const GameDriver game(StartAt::Title, options()); },
            testing::ThrowsMessage<std::runtime_error>(AllOf(
                HasSubstr(content.path() + " is damaged: " + name + ": " + fault), testing::Not(HasSubstr("\n")))));
        damage(name, [&](const std::string&) { return before; });
    }
    const GameDriver mended(StartAt::Title, options());
}

TEST_F(DamagedContentTest, ASoundThatIsCutShortIsNamedAndTheGamePlaysOnWithoutIt) {
    damage("sfx_click_generic.mp3", firstHalf);
    GameDriver game(StartAt::Title, options());
    EXPECT_THAT(game.logLines(),
                Contains(AllOf(HasSubstr("sfx_click_generic.mp3: it has"), HasSubstr("plays on without it"))).Times(1));
    game.tap("Button_start");
    game.waitToSee<SelectLevel>("the map");
    EXPECT_THAT(game.takeBadContent(), IsEmpty());
}

TEST_F(DamagedContentTest, ALevelOfOtherBytesIsNamedWhenItIsReadAndNotPlayedAsAnother) {
    damage("LevelData/Level_005.csv", spoilt);
    GameDriver game(StartAt::EmptyScene, options());
    EXPECT_THAT(game.logLines(), testing::Not(Contains(HasSubstr("Level_005")))) << "the sizes match";
    playerData().Readm_propslist(5);
    EXPECT_THAT(playerData().getm_propslist(), IsEmpty());
    EXPECT_THAT(game.takeBadContent(),
                ElementsAre("LevelData/Level_005.csv: other bytes than were baked, so it is not the file that was "
                            "baked"));
}

TEST_F(DamagedContentTest, APictureOfOtherBytesIsNamedAndDrawnAsNothing) {
    damage("bg_xiaochujiemian_01.jpg", spoilt);
    GameDriver game(StartAt::EmptyScene, options());
    const engine::Texture* texture = engine::Textures::get().find("bg_xiaochujiemian_01.jpg");
    ASSERT_NE(texture, nullptr);
    const engine::Bitmap pixels = engine::decodeTexture(*texture);
    EXPECT_EQ(pixels.width, 1);
    EXPECT_THAT(game.takeBadContent(),
                ElementsAre(AllOf(HasSubstr("bg_xiaochujiemian_01.jpg: other bytes than were baked"),
                                  HasSubstr("not the picture that was baked"))));
}

TEST_F(DamagedContentTest, AWonLevelsLayoutOfOtherBytesIsNamedWhenTheLevelIsWon) {
    damage("UI_Layout/GameWin_1.json", spoilt);
    LevelDriver game(StartAt::EmptyScene, options());
    game.startLevel("level 20: colours 5, goal 2, shots 8\n X X X X X X X R R X G");
    game.loadLauncher(BallType::Red);
    game.fireAndLand(game.angleInto(6, 1));
    game.waitFor(
        "the won popup", [&] { return game.find<WyxGameWin>() != nullptr; }, 30);
    game.wait(1);
    EXPECT_THAT(game.takeBadContent(), Contains(HasSubstr("UI_Layout/GameWin_1.json: other bytes than were baked")));
}

} // namespace
} // namespace hexpot
