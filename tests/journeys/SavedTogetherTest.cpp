#include <gmock/gmock.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "data/BubbleDataMgr.h"
#include "driver/TempFolder.h"
#include "driver/game/LevelDriver.h"
#include "driver/game/MapSteps.h"
#include "screens/play_ui/WyxGameWin.h"
#include "support/SaveFiles.h"

namespace hexpot {
namespace {

constexpr int kLevel = 20;
/// What starting and winning the level change.
constexpr std::array<const char*, 8> kWatched{
    "INT_INT_HEART_NUM",  "INT_INT_ITEM_TENBALL_NUM", "INT_INT_GOLD_NUM",     "SCORE20", "STAR20",
    "INT_INT_UNLOCK_NUM", "INT_INT_SHOW_LEVEL",       "INT_INT_ITEM_LAVA_NUM"};
using Watched = std::array<std::string, kWatched.size()>;

constexpr std::size_t kWalHeader = 32;
constexpr std::size_t kFrameHeader = 24;

std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8U | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

/// The save as a game killed straight after each of its commits would leave it, from the one after `since` on:
/// the file with its write-ahead log cut after that commit's last frame.
class Commits {
public:
    explicit Commits(const std::string& folder)
        : m_file(contentsOf(folder + "/save.db")), m_log(contentsOf(folder + "/save.db-wal")) {
        if (m_log.size() < kWalHeader) {
            return;
        }
        const std::size_t frame = kFrameHeader + bigEndianAt(m_log, 8);
        // Frames of a log begun afresh carry its salt; the rest are left over from before.
        for (std::size_t at = kWalHeader; at + frame <= m_log.size(); at += frame) {
            if (m_log.compare(at + 8, 8, m_log, 16, 8) != 0) {
                break;
            }
            if (bigEndianAt(m_log, at + 4) != 0) {
                m_ends.push_back(at + frame);
            }
        }
    }

    std::size_t count() const { return m_ends.size(); }

    Watched stateAfter(std::size_t commit) const {
        const TempFolder copy;
        copy.write("save.db", m_file);
        copy.write("save.db-wal", m_log.substr(0, m_ends.at(commit)));
        sqlite3* connection = nullptr;
        sqlite3_open((copy / "save.db").c_str(), &connection);
        Watched watched;
        for (std::size_t key = 0; key < kWatched.size(); ++key) {
            sqlite3_stmt* row = nullptr;
            sqlite3_prepare_v2(connection, "SELECT value FROM kv WHERE key = ?", -1, &row, nullptr);
            sqlite3_bind_text(row, 1, kWatched[key], -1, nullptr);
            watched[key] =
                sqlite3_step(row) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(row, 0)) : "absent";
            sqlite3_finalize(row);
        }
        sqlite3_close(connection);
        return watched;
    }

private:
    std::string m_file;
    std::string m_log;
    std::vector<std::size_t> m_ends;
};

// Whenever the game were killed, it would come back in a state that it had between two events, and never in
// half of one.
TEST(SavedTogetherTest, AKillAtAnyCommitOfALevelStartedAndWonLeavesAStateTheGameHad) {
    const TempFolder save;
    LevelDriver driver(StartAt::EmptyScene, {.saveFolder = save.path()});
    driver.writeLevel("level 20: colours 5, goal 2, shots 8\n X X X X X X X R R X G");
    standAt(kLevel);
    giveBoosters(2, 0, 0);
    playerData().setGold(2500);
    const std::size_t before = Commits(save.path()).count();

    visitMap(driver);
    openLevel(driver, kLevel);
    // Buys the lava booster, and starts with the extra balls as well.
    driver.tap("Layer_No_FIRE");
    driver.tap("star_button");
    driver.waitForPlay();
    driver.loadLauncher(BallType::Red);
    driver.fireAndLand(driver.angleInto(6, 1));
    driver.waitToSee<WyxGameWin>("the won popup");
    driver.wait(1);

    const Commits commits(save.path());
    ASSERT_GT(commits.count(), before);
    std::vector<Watched> states{commits.stateAfter(before - 1)};
    for (std::size_t commit = before; commit < commits.count(); ++commit) {
        if (const Watched state = commits.stateAfter(commit); state != states.back()) {
            states.push_back(state);
        }
    }
    const auto asText = [](const Watched& state) { return testing::PrintToString(state); };
    std::vector<std::string> seen;
    std::ranges::transform(states, std::back_inserter(seen), asText);
    EXPECT_THAT(seen, testing::ElementsAre(asText({"absent", "2", "2500", "absent", "absent", "20", "20", "0"}),
                                           // The lava booster bought, with a tap of its own.
                                           asText({"absent", "2", "500", "absent", "absent", "20", "20", "0"}),
                                           asText({"9", "1", "500", "absent", "absent", "20", "20", "0"}), testing::_));
    EXPECT_EQ(states.back()[0], "10") << "the life is refunded";
    EXPECT_EQ(states.back()[5], "21");
    EXPECT_NE(states.back()[4], "absent");
}

} // namespace
} // namespace hexpot
