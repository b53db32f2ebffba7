// The list of the baked files, and how the engine holds a content folder to it.

#include <gmock/gmock.h>

#include <filesystem>

#include "contentlist/ContentList.h"
#include "driver/LogRecorder.h"
#include "driver/TempFolder.h"
#include "engine/storage/Files.h"

namespace hexpot {
namespace {

using contentlist::ContentList;
using contentlist::hashOf;
using contentlist::Listing;
using engine::Files;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(ContentList, TheHashTellsEveryChangedByteAndEveryLength) {
    std::string bytes;
    for (int size = 0; size < 80; ++size) {
        const std::uint64_t hash = hashOf(bytes);
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            std::string changed = bytes;
            changed[at] = static_cast<char>(changed[at] ^ 1);
            EXPECT_NE(hashOf(changed), hash) << "byte " << at << " of " << size;
        }
        // A hash that filled up the end with zeros and left out the length would give the same
        // value here. The byte then becomes a letter, so that the next size ends in something
        // other than zero.
        bytes += '\0';
        EXPECT_NE(hashOf(bytes), hash) << "a zero after " << size << " bytes";
        bytes.back() = static_cast<char>('a' + size % 26);
    }
}

TEST(ContentList, TheHashOfAFileReadInPiecesIsThatOfItsWholeBytes) {
    std::string bytes;
    for (int size = 0; size < 100; ++size) {
        // The odd factor keeps the 100 bytes distinct after they wrap at 256: size 7 gives 270,
        // stored as 14.
        bytes += static_cast<char>(size * 37 + 11);
    }
    for (const std::size_t length : {0, 7, 31, 32, 33, 64, 95, 100}) {
        const std::string_view whole = std::string_view(bytes).substr(0, length);
        for (std::size_t first = 0; first <= length; ++first) {
            for (const std::size_t second : {std::size_t{0}, std::size_t{1}, std::size_t{33}}) {
                // Cuts the middle piece to what is left: with 32 bytes, a first piece of 10 and a
                // second of 33, it gets 22 and the third piece is empty. Empty pieces must leave
                // the hash as it is.
                const std::size_t middle = std::min(second, length - first);
                contentlist::Hasher hasher;
                hasher.add(whole.substr(0, first)).add(whole.substr(first, middle)).add(whole.substr(first + middle));
                EXPECT_EQ(hasher.finish(), hashOf(whole)) << length << " bytes cut at " << first << " and " << middle;
                EXPECT_EQ(hasher.size(), length);
            }
        }
    }
}

TEST(ContentList, ItsTextReadsBackAndAFaultIsNamedWithItsLine) {
    ContentList list;
    // A name with a space and a hash with its top bit set, both of which careless parsing would
    // spoil.
    list.files["UI_Layout/Game Win.json"] = {12, 0xfedcba9876543210, false};
    list.files["music/tune.mp3"] = {7, 1, true};
    const ContentList read = ContentList::parse(list.text());
    ASSERT_EQ(read.files.size(), 2);
    const Listing& layout = read.files.at("UI_Layout/Game Win.json");
    EXPECT_EQ(layout.size, 12);
    EXPECT_EQ(layout.hash, 0xfedcba9876543210);
    EXPECT_FALSE(layout.canDoWithout);
    EXPECT_TRUE(read.files.at("music/tune.mp3").canDoWithout);

    for (const std::string text :
         {"# heading\n0123 12 needed\n", "# heading\nxyz 12 needed a\n", "# heading\n0123 -1 needed a\n",
          "# heading\n0123 12 wanted a\n", "# heading\n0123 12 needed a", "# heading\n0123 12 needed ../a\n",
          "# heading\n0123 12 needed /etc/passwd\n", "# heading\n0123 12 needed a//b\n",
          // Whole lines, but not the last, or a last line that counts other files.
          "# heading\n0123 12 needed a\n", "# heading\n# The end of the list: 1 files.\n"}) {
        EXPECT_THAT([&] { ContentList::parse(text); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 2")))
            << text;
    }
}

/// A small content folder with its list, as the bake leaves one.
class ListedContent : public testing::Test {
protected:
    ListedContent() {
        const std::pair<std::string, std::string> files[] = {{"LevelData/Level_001.csv", "level file\n1,2,3\n"},
                                                             {"UI_Layout/GameWin_1.json", R"({"type": "panel"})"},
                                                             {"Sheets/map.png", "not really a picture"},
                                                             {"music/tune.mp3", "not really a tune"}};
        ContentList list;
        for (const auto& [name, bytes] : files) {
            content.write(name, bytes);
            // Size and hash come from the same bytes as are written, so the folder starts out
            // whole. Only the mp3 is marked as one to do without.
            list.files[name] = {bytes.size(), hashOf(bytes), name.ends_with(".mp3")};
        }
        content.write(ContentList::kFileName, list.text());
    }

    // Halves the file, rounding down: 17 bytes become 8.
    void cut(const std::string& name) const {
        std::filesystem::resize_file(content / name, std::filesystem::file_size(content / name) / 2);
    }
    /// The same length, other bytes.
    void spoil(const std::string& name) const {
        std::string bytes = read(name);
        // No file above holds a tilde, so the byte surely changes, and with the size kept only the
        // hash can tell.
        bytes[bytes.size() / 2] = '~';
        content.write(name, bytes);
    }
    std::string read(const std::string& name) const {
        std::ifstream file(content / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Gives the message with which Files refuses the folder, or an empty string when it starts.
    // The object is gone again on return, so each call checks the folder anew.
    std::string startFailure() const {
        try {
            const Files files(content.path(), "");
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    }

    TempFolder content;
    LogRecorder log;
};

TEST_F(ListedContent, ANeededFileThatIsCutMissingOrOfOtherBytesIsNamedInOneLineAndTheStartRefused) {
    cut("LevelData/Level_001.csv");
    std::filesystem::remove(content / "UI_Layout/GameWin_1.json");
    // Two files are at fault, yet the message names the first and counts the other.
    const std::string failure = startFailure();
    EXPECT_THAT(failure, AllOf(HasSubstr(content.path() + " is damaged: LevelData/Level_001.csv: it has 8 bytes where "
                                                          "17 were baked (and 1 more)"),
                               testing::Not(HasSubstr("\n"))));
    std::filesystem::resize_file(content / "LevelData/Level_001.csv", 0);
    content.write("LevelData/Level_001.csv", "level file\n1,2,3\n");
    // The level file is whole again, so the missing one is now the one named.
    EXPECT_THAT(startFailure(), HasSubstr("UI_Layout/GameWin_1.json: it is missing"));
    content.write("UI_Layout/GameWin_1.json", R"({"type": "panel"})");

    // The same length, other bytes: every needed file but a picture is hashed at the start.
    for (const std::string name : {"LevelData/Level_001.csv", "UI_Layout/GameWin_1.json"}) {
        const std::string before = read(name);
        spoil(name);
        EXPECT_THAT(startFailure(), HasSubstr("is damaged: " + name + ": other bytes than were baked;"));
        // Restored, so that the next round has a single fault and the start below succeeds.
        content.write(name, before);
    }
    EXPECT_EQ(startFailure(), "");

    // A list that cannot be parsed refuses the start as well, and is named with its own line.
    content.write(ContentList::kFileName, "# heading\nthis is no list\n");
    EXPECT_THAT(startFailure(), HasSubstr("is damaged: content-list.txt, line 2"));
}

TEST_F(ListedContent, AFileThatTheGameCanDoWithoutIsNamedAndLeftOut) {
    cut("music/tune.mp3");
    const Files files(content.path(), "");
    EXPECT_THAT(log.lines(), ElementsAre("music/tune.mp3: it has 8 bytes where 17 were baked; the game plays on "
                                         "without it"));
    EXPECT_EQ(files.fullPath("music/tune.mp3"), "");
    EXPECT_EQ(files.checkedPath("music/tune.mp3"), "");
    EXPECT_TRUE(files.isDamaged("music/tune.mp3")) << "so that no reader calls it missing as well";
    // The loss is told as a plain log line, not as bad content.
    EXPECT_THAT(log.takeBadContent(), IsEmpty());
}

TEST_F(ListedContent, APictureOrASoundOfOtherBytesIsNamedWhenFirstReadAndNotFoundThen) {
    spoil("Sheets/map.png");
    spoil("music/tune.mp3");
    const Files files(content.path(), "");
    EXPECT_THAT(log.lines(), IsEmpty()) << "their hashes are checked as they are decoded";
    EXPECT_NE(files.fullPath("Sheets/map.png"), "");

    // The first read finds the wrong hash; the second must fail too without telling of the picture
    // again, as the list of exactly one entry below shows.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(files.read("Sheets/map.png"), std::nullopt);
        EXPECT_EQ(files.checkedPath("music/tune.mp3"), "");
    }
    EXPECT_THAT(log.takeBadContent(),
                ElementsAre("Sheets/map.png: other bytes than were baked, so it is not the file that was baked"));
    // The picture is needed and so counts as bad content; the tune is not, and gets a log line.
    EXPECT_THAT(log.lines(), testing::Contains("music/tune.mp3: other bytes than were baked; the game plays on "
                                               "without it"));
    EXPECT_TRUE(files.isDamaged("Sheets/map.png"));
    EXPECT_EQ(files.fullPath("Sheets/map.png"), "");
    EXPECT_EQ(files.read("LevelData/Level_001.csv"), "level file\n1,2,3\n");
}

TEST_F(ListedContent, OnlyListedFilesAreFoundInTheContentAndAnyInAFolderOfTheirOwn) {
    content.write("stray.json", "{}");
    const TempFolder overrides;
    overrides.write("stray.json", "{}");
    overrides.write("UI_Layout/GameWin_1.json", "mine");
    Files files(content.path(), "");
    // In the content folder the list decides, not the disk: the file exists but is not found.
    EXPECT_EQ(files.fullPath("stray.json"), "");
    EXPECT_EQ(files.read("UI_Layout/GameWin_1.json"), R"({"type": "panel"})");

    // An added folder is searched first and is not held to the list, so the file there passes with
    // a size and hash that differ from the listed ones.
    files.prependSearchPath(overrides.path());
    EXPECT_EQ(files.fullPath("stray.json"), overrides / "stray.json");
    EXPECT_EQ(files.read("UI_Layout/GameWin_1.json"), "mine");
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(ListedContent, AFolderWithoutAListIsTakenAsItIs) {
    std::filesystem::remove(content / ContentList::kFileName);
    cut("UI_Layout/GameWin_1.json");
    const Files files(content.path(), "");
    // Eight of the 17 bytes come back without complaint, since no list says how long the file was.
    EXPECT_EQ(files.read("UI_Layout/GameWin_1.json"), R"({"type":)");
}

} // namespace
} // namespace hexpot
