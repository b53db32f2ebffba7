/*
 * Damages single files of a linked copy of the baked content and checks how the game answers. A
 * damaged file that the game needs, or a damaged list, stops the start with one line that names
 * it, while a spoilt sound or picture is reported and the game goes on. Tests with several cases
 * put each file back before the next, then start the game once more to show that the damage alone
 * had stopped it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "contentlist/ContentList.h"
#include "driver/TempFolder.h"
#include "driver/game/LevelDriver.h"
#include "driver/game/MapSteps.h"
#include "engine/scene/Bitmap.h"
#include "engine/scene/Texture.h"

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
    // Of 100 bytes, those at 50 to 57 are inverted. The second bound matters for files under 16
    // bytes, where the run would pass the end; an empty file stays empty.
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

TEST_F(DamagedContentTest, ANeededFileThatIsCutShortMissingOrOfOtherBytesIsNamedInOneLineAndTheGameDoesNotStart) {
    struct Case {
        std::string name;
        std::string (*change)(std::string);
        std::string fault;
    };
    // Takes its text by value, as spoilt does, so that both fit the one function pointer type in
    // Case.
    const auto cutShort = [](std::string bytes) { return firstHalf(bytes); };
    const Case cases[] = {
        {"LevelData/Level_005.csv", cutShort, "it has"},
        {"bg_xiaochujiemian_01.jpg", cutShort, "it has"},
        {"UI_Layout/GameWin_1.json", cutShort, "it has"},
        {"Sheets/dialogs.png", cutShort, "it is missing"},
        // Of the right size: a level played as another, a won level without its popup.
        {"LevelData/Level_005.csv", spoilt, "other bytes than were baked"},
        {"UI_Layout/GameWin_1.json", spoilt, "other bytes than were baked"},
        {"Cat/Cat.ExportJson", spoilt, "other bytes than were baked"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name + ": " + test.fault);
        std::string before;
        // The change also keeps the whole text, which is the only way back once the file is
        // overwritten.
        damage(test.name, [&](const std::string& bytes) {
            before = bytes;
            return test.change(bytes);
        });
        // A missing file has no change of its own: it is first cut short like the others, which
        // fills before, and then removed.
        if (test.fault == "it is missing") {
            fs::remove(content / test.name);
        }
        // The driver's constructor is what must throw. The fault is matched as the start of the
        // reason, so "it has" leaves the sizes that may follow open.
        EXPECT_THAT([this] { const GameDriver game(StartAt::Title, options()); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr(content.path() + " is damaged: " + test.name + ": " + test.fault),
                              testing::Not(HasSubstr("\n")))));
        // All cases share one folder, so a file left damaged could be the one named in the next
        // case.
        damage(test.name, [&](const std::string&) { return before; });
    }
    const GameDriver mended(StartAt::Title, options());
}

// Cut short at the end of a line, the list is as well formed as a whole one, and would have the game start without
// every file that it no longer names.
TEST_F(DamagedContentTest, AListOfTheContentCutShortAtTheEndOfALineKeepsTheGameFromStarting) {
    const std::string name = contentlist::ContentList::kFileName;
    // The first change keeps everything up to and including the first line end at or after the
    // middle: with 100 bytes and a line end at 59, the first 60 remain. Without a line end there,
    // npos + 1 would wrap to 0 and leave an empty list, which is the second case.
    const std::pair<std::string (*)(std::string), const char*> cases[] = {
        {[](std::string bytes) { return bytes.substr(0, bytes.find('\n', bytes.size() / 2) + 1); }, "it is cut short"},
        {[](std::string) { return std::string(); }, "it is empty"},
    };
    for (const auto& [change, fault] : cases) {
        SCOPED_TRACE(fault);
        std::string before;
        damage(name, [&](const std::string& bytes) {
            before = bytes;
            return change(bytes);
        });
        EXPECT_THAT(
            [this] { const GameDriver game(StartAt::Title, options()); },
            testing::ThrowsMessage<std::runtime_error>(AllOf(
                HasSubstr(content.path() + " is damaged: " + name + ", " + fault), testing::Not(HasSubstr("\n")))));
        damage(name, [&](const std::string&) { return before; });
    }
    const GameDriver mended(StartAt::Title, options());
}

TEST_F(DamagedContentTest, ASoundThatIsCutShortIsNamedAndTheGamePlaysOnWithoutIt) {
    damage("sfx_click_generic.mp3", firstHalf);
    GameDriver game(StartAt::Title, options());
    // Times(1) makes a second report of the same sound a failure too.
    EXPECT_THAT(game.logLines(),
                Contains(AllOf(HasSubstr("sfx_click_generic.mp3: it has"), HasSubstr("plays on without it"))).Times(1));
    game.tap("Button_start");
    game.waitToSee<SelectLevel>("the map");
    EXPECT_THAT(game.takeBadContent(), IsEmpty());
}

TEST_F(DamagedContentTest, APictureOfOtherBytesIsNamedAndDrawnAsNothing) {
    // The length stays right, so a check of sizes alone would not notice; the same picture cut
    // short does stop the start.
    damage("bg_xiaochujiemian_01.jpg", spoilt);
    GameDriver game(StartAt::EmptyScene, options());
    const engine::Texture* texture = engine::Textures::get().find("bg_xiaochujiemian_01.jpg");
    ASSERT_NE(texture, nullptr);
    const engine::Bitmap pixels = engine::decodeTexture(*texture);
    // A picture of one pixel's width stands in for the spoilt one, so drawing still has something
    // to work with.
    EXPECT_EQ(pixels.width, 1);
    EXPECT_THAT(game.takeBadContent(),
                ElementsAre(AllOf(HasSubstr("bg_xiaochujiemian_01.jpg: other bytes than were baked"),
                                  HasSubstr("not the picture that was baked"))));
}

} // namespace
} // namespace hexpot
