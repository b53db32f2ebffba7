#include "engine/storage/Store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>

#include "driver/LogRecorder.h"
#include "driver/TempFolder.h"
#include "support/SaveFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using hexpot::contentsOf;
using hexpot::ReadOnly;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it lives, no file can be written to.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit none{0, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class StoreTest : public testing::Test {
protected:
    /// Runs SQL on the save as another program would, and returns all the fields that it yields.
    std::vector<std::string> sql(const char* statements) const {
        sqlite3* connection = nullptr;
        sqlite3_open(save.c_str(), &connection);
        std::vector<std::string> fields;
        const auto keep = [](void* list, int count, char** row, char**) {
            std::copy_n(row, count, std::back_inserter(*static_cast<std::vector<std::string>*>(list)));
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection, statements, keep, &fields, nullptr), SQLITE_OK)
            << sqlite3_errmsg(connection);
        sqlite3_close(connection);
        return fields;
    }

    void saveGold(int gold) const { Store(folder.path()).setInt("gold", gold); }
    int savedGold() const { return Store(folder.path()).getInt("gold", -1); }

    [[noreturn]] void flushGoldAndDie(int gold) const {
        Store store(folder.path());
        store.setInt("gold", gold);
        store.flush();
        store.setInt("gold", 0);
        raise(SIGKILL);
        std::abort();
    }

    [[noreturn]] void countUpForEver(std::atomic_int& flushed) const {
        Store store(folder.path());
        for (int gold = store.getInt("gold", 0) + 1;; ++gold) {
            store.setInt("gold", gold);
            store.setString("receipt", std::to_string(gold));
            store.flush();
            flushed = gold;
        }
    }

    hexpot::TempFolder folder;
    const std::string save = folder / "save.db";
    hexpot::LogRecorder log;
};

TEST_F(StoreTest, KeepsNativeValuesInOneTable) {
    const std::string awkward("it's\0; DROP TABLE kv", 20);
    {
        Store store(folder.path());
        store.setBool("a", true);
        store.setInt("b", -7);
        store.setFloat("c", 0.1f);
        store.setString("d'", awkward);
        store.setString("e", "");
    }
    EXPECT_THAT(sql("PRAGMA journal_mode; SELECT typeof(value) FROM kv ORDER BY key"),
                ElementsAre("wal", "integer", "integer", "real", "text", "text"));

    const Store store(folder.path());
    EXPECT_TRUE(store.getBool("a", false));
    EXPECT_EQ(store.getInt("b", 0), -7);
    EXPECT_EQ(store.getFloat("c", 0), 0.1f);
    EXPECT_EQ(store.getString("d'"), awkward);
    EXPECT_EQ(store.getString("e", "absent"), "");
    EXPECT_EQ(store.getString("f", "absent"), "absent");
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(StoreTest, MakesItsFolderWhateverItIsCalled) {
    const std::string odd = folder / "a b/50%?x=#1";
    Store(odd).setInt("gold", 3);
    EXPECT_TRUE(fs::exists(odd + "/save.db"));
    EXPECT_EQ(Store(odd).getInt("gold", 0), 3);
}

TEST_F(StoreTest, ValuesThatMakeNoSenseReadAsTheFallback) {
    saveGold(1);
    sql("INSERT INTO kv VALUES ('huge', 1 << 40), ('infinite', 9e999), ('word', '12 pots'), ('nan', 'nan'),"
        "('null', NULL), ('blob', x'00ff'), (NULL, 3), ('digits', '12'), ('fraction', 2.75)");
    const Store store(folder.path());
    for (const char* key : {"huge", "infinite", "word", "nan", "null", "blob"}) {
        EXPECT_EQ(store.getInt(key, 5), 5) << key;
    }
    EXPECT_EQ(store.getFloat("infinite", 5), 5);
    EXPECT_EQ(store.getInt("digits", 5), 12);
    EXPECT_EQ(store.getInt("fraction", 5), 2);
    EXPECT_EQ(store.getString("huge"), "1099511627776");
}

TEST_F(StoreTest, AFlushSurvivesSigkill) {
    EXPECT_EXIT(flushGoldAndDie(70), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(savedGold(), 70);
    EXPECT_THAT(log.lines(), IsEmpty());
}

// `--gtest_repeat=10` makes it 200 kills.
TEST_F(StoreTest, KillsInTheMidstOfWritingLoseNothingThatWasFlushed) {
    constexpr int kKills = 20;
    constexpr int kLongestLifeMicroseconds = 40'000;
    void* shared = mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& flushed = *new (shared) std::atomic_int(0);
    std::minstd_rand random(std::random_device{}());
    for (int kills = 0; kills < kKills; ++kills) {
        const int before = flushed;
        const pid_t writer = fork();
        if (writer == 0) {
            countUpForEver(flushed);
        }
        // Every other kill may fall while the file is still being opened.
        while (kills % 2 == 1 && flushed == before) {
            ASSERT_EQ(waitpid(writer, nullptr, WNOHANG), 0) << "the writer has died by itself";
            usleep(100);
        }
        usleep(random() % kLongestLifeMicroseconds);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Store store(folder.path());
        const int gold = store.getInt("gold", 0);
        ASSERT_GE(gold, flushed);
        ASSERT_EQ(store.getString("receipt", "0"), std::to_string(gold)) << "half of a flush was kept";
    }
    munmap(shared, sizeof(std::atomic_int));
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(StoreTest, AFlushIsAllOrNothing) {
    saveGold(1);
    sql("CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN new.key = 'lives' BEGIN SELECT raise(FAIL, 'no'); END");
    Store store(folder.path());
    store.setInt("gold", 2);
    store.setInt("lives", 5);
    store.flush();
    EXPECT_THAT(sql("SELECT value FROM kv"), ElementsAre("1"));
}

TEST_F(StoreTest, EveryDamagedFileIsKeptAsideUnchanged) {
    saveGold(1);
    const std::string sound = contentsOf(save);
    constexpr std::size_t kPage = 4096;
    const std::pair<const char*, std::string> cases[] = {
        {".damaged", std::string(kPage, 'x')},
        {".damaged-2", sound.substr(0, kPage + 100)},
        {".damaged-3", sound.substr(0, kPage) + std::string(sound.size() - kPage, '\xff')},
    };
    for (const auto& [suffix, damaged] : cases) {
        folder.write("save.db", damaged);
        EXPECT_EQ(savedGold(), -1) << suffix;
        EXPECT_TRUE(contentsOf(save + suffix) == damaged) << suffix;
        EXPECT_THAT(log.lines().back(), HasSubstr(save + suffix));
        saveGold(2);
        EXPECT_EQ(savedGold(), 2) << suffix;
    }
}

TEST_F(StoreTest, AReadOnlyFolderIsReadReportedOnceAndWrittenLater) {
    saveGold(10);
    std::optional<ReadOnly> readOnly(folder.path());
    Store store(folder.path());
    EXPECT_EQ(store.getInt("gold", 0), 10);
    for (const int gold : {11, 12}) {
        store.setInt("gold", gold);
        store.flush();
    }
    readOnly.reset();
    EXPECT_THAT(sql("SELECT value FROM kv"), ElementsAre("10"));

    store.flush();
    EXPECT_THAT(sql("SELECT value FROM kv"), ElementsAre("12"));
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("cannot write")));
}

TEST_F(StoreTest, ADiskThatFillsIsReportedOnceAndWrittenLater) {
    Store store(folder.path());
    {
        const FullDisk full;
        for (const char* key : {"gold", "lives"}) {
            store.setInt(key, 5);
            store.flush();
        }
    }
    EXPECT_EQ(store.getInt("gold", 0), 5);
    store.flush();
    EXPECT_THAT(sql("SELECT key FROM kv ORDER BY key"), ElementsAre("gold", "lives"));
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("cannot write")));
}

TEST_F(StoreTest, TheLogOfAKilledGameIsReadEvenWhenNothingCanBeWritten) {
    saveGold(10);
    EXPECT_EXIT(flushGoldAndDie(70), testing::KilledBySignal(SIGKILL), "");
    const int readOnly = (ReadOnly(folder.path()), savedGold());
    const int onFullDisk = (FullDisk(), savedGold());
    EXPECT_EQ(readOnly, 70);
    EXPECT_EQ(onFullDisk, 70);
    EXPECT_EQ(savedGold(), 70);
}

TEST_F(StoreTest, ASecondProcessIsTurnedAway) {
    const Store first(folder.path());
    const auto startSecond = [this] {
        try {
            const Store second(folder.path());
        } catch (const std::runtime_error& error) {
            std::cerr << error.what();
            _exit(1);
        }
    };
    EXPECT_EXIT(startSecond(), testing::ExitedWithCode(1), "already running");
}

} // namespace
} // namespace engine
