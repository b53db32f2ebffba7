/*
 * Runs the store against real folders and real SQLite files. A test writes through a `Store`, then
 * kills, locks, damages, fills or moves what lies beneath it, and reads the outcome back through a
 * new `Store` or by plain SQL that bypasses it. Values set on a store are served from it at once,
 * but reach the disk at a flush, at the end of a batch that had a flush in it, or when the store
 * is destroyed. Many tests lean on that last way, so the scopes around the stores matter as much
 * as the calls.
 */
#include "engine/storage/Store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>

#include "driver/LogRecorder.h"
#include "driver/TempFolder.h"
#include "support/SaveFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using hexpot::contentsOf;
using hexpot::FullDisk;
using hexpot::ReadOnly;
using hexpot::sqlOn;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoreTest : public testing::Test {
protected:
    /// Changes the save as another program would, while no store holds it.
    std::vector<std::string> sql(const char* statements) const { return hexpot::sqlOn(save, statements); }
    /// Reads the save as it is on disk, whether a store holds it or not.
    std::vector<std::string> saved(const char* query) const { return hexpot::savedRows(folder.path(), query); }

    // The temporary store dies at the end of the statement, and that is what writes the value, as
    // no flush is asked for. `savedGold` opens another one, so it sees what reached the disk; its
    // -1 stands for a missing key.
    void saveGold(int gold) const { Store(folder.path()).setInt("gold", gold); }
    int savedGold() const { return Store(folder.path()).getInt("gold", -1); }

    // Runs in the child process of a death test. The 0 is set after the flush and SIGKILL lets no
    // destructor run, so a later reader must find `gold` and not 0. The `abort` is there for
    // `[[noreturn]]`, since `raise` may return as far as the language knows.
    [[noreturn]] void flushGoldAndDie(int gold) const {
        Store store(folder.path());
        store.setInt("gold", gold);
        store.flush();
        store.setInt("gold", 0);
        raise(SIGKILL);
        std::abort();
    }

    // Body of the forked writer. Both keys carry the same number, so a flush kept by halves shows
    // as a mismatch. `flushed` is stored after `flush` returns, which makes it a lower bound for
    // what is on disk. Counting goes on from the saved value, so the numbers grow from one writer
    // to the next.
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
    // Must stay below `folder`, since members are initialised in the order of their declaration
    // and this one is built from it.
    const std::string save = folder / "save.db";
    hexpot::LogRecorder log;
};

TEST_F(StoreTest, KeepsNativeValuesInOneTable) {
    // The length of 20 is given because the text holds a null byte, at which a plain C string
    // would end after four characters. The quotes here and in the key `d'` would break a statement
    // put together as text.
    const std::string awkward("it's\0; DROP TABLE kv", 20);
    {
        Store store(folder.path());
        store.setBool("a", true);
        store.setInt("b", -7);
        store.setFloat("c", 0.1f);
        store.setString("d'", awkward);
        store.setString("e", "");
    }
    // The first row is the journal mode; the other five are the keys in order, with the bool kept
    // as an integer.
    EXPECT_THAT(saved("PRAGMA journal_mode; SELECT typeof(value) FROM kv ORDER BY key"),
                ElementsAre("wal", "integer", "integer", "real", "text", "text"));

    const Store store(folder.path());
    EXPECT_TRUE(store.getBool("a", false));
    EXPECT_EQ(store.getInt("b", 0), -7);
    EXPECT_EQ(store.getFloat("c", 0), 0.1f);
    EXPECT_EQ(store.getString("d'"), awkward);
    EXPECT_EQ(store.getString("e", "absent"), "");
    // The empty string under `e` is a value of its own, while the missing `f` gives the fallback.
    EXPECT_EQ(store.getString("f", "absent"), "absent");
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(StoreTest, MakesItsFolderWhateverItIsCalled) {
    // Neither level of this path exists yet. `%`, `?` and `#` have a meaning in SQLite's URI file
    // names, so the path must be taken literally for the file to land where the next check looks.
    const std::string odd = folder / "a b/50%?x=#1";
    Store(odd).setInt("gold", 3);
    EXPECT_TRUE(fs::exists(odd + "/save.db"));
    EXPECT_EQ(Store(odd).getInt("gold", 0), 3);
}

TEST_F(StoreTest, ValuesThatMakeNoSenseReadAsTheFallback) {
    saveGold(1);
    // The rows go in behind the store's back, into the table that `saveGold` has made. 1 << 40 is
    // 1099511627776, too large for an int, and 9e999 becomes infinity. The row with a NULL key
    // must not stop the others from being read.
    sql("INSERT INTO kv VALUES ('huge', 1 << 40), ('infinite', 9e999), ('word', '12 pots'), ('nan', 'nan'),"
        "('null', NULL), ('blob', x'00ff'), (NULL, 3), ('digits', '12'), ('fraction', 2.75)");
    const Store store(folder.path());
    for (const char* key : {"huge", "infinite", "word", "nan", "null", "blob"}) {
        EXPECT_EQ(store.getInt(key, 5), 5) << key;
    }
    EXPECT_EQ(store.getFloat("infinite", 5), 5);
    // Text counts as a number when the whole of it is one: `12` reads as 12, while `12 pots` gave
    // the fallback. A fraction loses its part after the point, so 2.75 reads as 2.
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
    // Memory shared across `fork`: the writer's stores to `flushed` must be seen here, whereas an
    // ordinary variable would be copied for the child and stay 0 in the parent.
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
            // With WNOHANG, 0 means that the writer still runs. Without this check a writer that
            // failed to start would leave the loop waiting for a flush that cannot come.
            ASSERT_EQ(waitpid(writer, nullptr, WNOHANG), 0) << "the writer has died by itself";
            usleep(100);
        }
        // Up to 40 ms, so that the kill falls at a different point of the writing from round to
        // round.
        usleep(random() % kLongestLifeMicroseconds);
        kill(writer, SIGKILL);
        // Waits until the writer is really gone; a store is refused while another process has the
        // folder open.
        waitpid(writer, nullptr, 0);

        const Store store(folder.path());
        const int gold = store.getInt("gold", 0);
        // Not an equality: the kill may fall after a flush has reached the disk and before
        // `flushed` is raised, so 58 may be saved while `flushed` says 57.
        ASSERT_GE(gold, flushed);
        // The fallback `0` matches the fallback of `gold`, for a writer killed before its first
        // flush.
        ASSERT_EQ(store.getString("receipt", "0"), std::to_string(gold)) << "half of a flush was kept";
    }
    munmap(shared, sizeof(std::atomic_int));
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(StoreTest, AFlushIsAllOrNothing) {
    saveGold(1);
    // FAIL ends the statement but, unlike ABORT or ROLLBACK, undoes none of the rows already
    // changed and leaves the transaction open. If the store did not roll back by itself, `gold`
    // could stay at 2.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN new.key = 'lives' BEGIN SELECT raise(FAIL, 'no'); END");
    Store store(folder.path());
    store.setInt("gold", 2);
    store.setInt("lives", 5);
    store.flush();
    EXPECT_THAT(saved("SELECT value FROM kv"), ElementsAre("1"));
}

TEST_F(StoreTest, EveryDamagedFileIsKeptAsideUnchanged) {
    saveGold(1);
    const std::string sound = contentsOf(save);
    constexpr std::size_t kPage = 4096;
    // No SQLite header at all; a file that ends 100 bytes into its second page; a good first page
    // with nothing but 0xff after it. The rounds share one folder, so the kept files pile up and
    // the suffix counts on. The last two cases need a sound file longer than one page.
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
        // The damaged file has been moved out of the way, so the same path must take a new save.
        saveGold(2);
        EXPECT_EQ(savedGold(), 2) << suffix;
    }
}

TEST_F(StoreTest, AFolderThatCannotBeWrittenIsRefusedAtTheStartAndLeftAsItWas) {
    saveGold(10);
    const std::string before = contentsOf(save);
    const auto refusal = [](const std::string& place) {
        try {
            const Store store(place);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("none");
    };
    {
        // Lasts to the end of the block; the folder has to be writable again for the plain file
        // made next.
        const ReadOnly readOnly(folder.path());
        EXPECT_EQ(refusal(folder.path()), "cannot save progress in " + folder.path() + ": Permission denied");
    }
    folder.write("plain", "");
    EXPECT_EQ(refusal(folder / "plain"),
              "cannot save progress in " + folder / "plain" + ": it is a file, not a folder");
    // Here the plain file is a parent of the wanted folder, so it is the system's own error that
    // is passed on.
    EXPECT_THAT(refusal(folder / "plain/save"), HasSubstr("Not a directory"));
    EXPECT_TRUE(contentsOf(save) == before);
    EXPECT_EQ(savedGold(), 10);
}

TEST_F(StoreTest, ASaveThatAnotherProgramHoldsLockedIsReadAndWrittenOnceItIsLetGo) {
    saveGold(10);
    sqlite3* holder = nullptr;
    sqlite3_open(save.c_str(), &holder);
    // Holds the lock until the connection is closed, which also rolls the open transaction back.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    Store store(folder.path());
    EXPECT_EQ(store.getInt("gold", 0), 10);
    store.setInt("gold", 11);
    store.flush();
    EXPECT_TRUE(store.isFailing());
    sqlite3_close(holder);
    // Nothing has been set since the failed flush, so 11 arrives only if the store kept it as
    // still to be written.
    store.flush();
    EXPECT_FALSE(store.isFailing());
    EXPECT_THAT(saved("SELECT value FROM kv"), ElementsAre("11"));
    // A locked file must not be taken for a damaged one and moved aside.
    EXPECT_FALSE(std::filesystem::exists(save + ".damaged"));
}

TEST_F(StoreTest, ADiskThatFillsIsReportedEachTimeAndWrittenLater) {
    Store store(folder.path());
    for (const int gold : {5, 6}) {
        {
            const FullDisk full;
            // Two flushes fail in each round, yet the log gets one `cannot write` for the round: a
            // report is due when the trouble begins and again when it ends, which makes four lines
            // for the two rounds.
            for (const char* key : {"gold", "lives"}) {
                store.setInt(key, gold);
                store.flush();
            }
            EXPECT_TRUE(store.isFailing());
        }
        // Still on the full disk's account: the value comes from the store and not from the file.
        // The flush after it writes both keys, though neither has been set again.
        EXPECT_EQ(store.getInt("gold", 0), gold);
        store.flush();
        EXPECT_FALSE(store.isFailing());
        EXPECT_THAT(saved("SELECT key, value FROM kv ORDER BY key"),
                    ElementsAre("gold", std::to_string(gold), "lives", std::to_string(gold)));
    }
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("cannot write"), HasSubstr("written again"),
                                         HasSubstr("cannot write"), HasSubstr("written again")));
}

TEST_F(StoreTest, TheLogOfAKilledGameIsReadEvenWhenNothingCanBeWritten) {
    saveGold(10);
    EXPECT_EXIT(flushGoldAndDie(70), testing::KilledBySignal(SIGKILL), "");
    // The temporary `FullDisk` lives to the end of the whole expression, so `savedGold` runs while
    // it is in force. An answer of 10 would mean that the log left by the killed process was
    // passed over.
    const int onFullDisk = (FullDisk(), savedGold());
    EXPECT_EQ(onFullDisk, 70);
    EXPECT_EQ(savedGold(), 70);
}

TEST_F(StoreTest, TheFlushesOfABatchAreOneTransactionAtItsEnd) {
    Store store(folder.path());
    {
        const Store::Batch event;
        store.setInt("gold", 5);
        store.flush();
        {
            const Store::Batch inner;
            store.setInt("lives", 3);
            store.flush();
        }
        // The inner batch has ended, but the outer one is still open, so neither key may be in the
        // file yet.
        EXPECT_THAT(saved("SELECT count(*) FROM kv"), ElementsAre("0"));
    }
    EXPECT_THAT(saved("SELECT key, value FROM kv ORDER BY key"), ElementsAre("gold", "5", "lives", "3"));
    {
        // With no flush asked for, nothing is written.
        const Store::Batch event;
        store.setInt("gold", 6);
    }
    EXPECT_THAT(saved("SELECT value FROM kv WHERE key = 'gold'"), ElementsAre("5"));
}

TEST_F(StoreTest, TheKeysOfASlightlyDamagedFileAreRescued) {
    constexpr int kKeys = 170;
    constexpr std::size_t kPage = 4096;
    constexpr std::size_t kSector = 512;
    {
        Store store(folder.path());
        for (int key = 0; key < kKeys; ++key) {
            store.setInt("key" + std::to_string(key), key);
        }
    }
    // Moves what is in the log into the main file, so that the bytes read next are the whole save.
    sql("PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string sound = contentsOf(save);
    ASSERT_GE(sound.size(), 3 * kPage);
    std::string flipped = sound;
    // Turns over bytes 8092 to 8155, near the end of the second page, which spans 4096 to 8191.
    // The demand for three pages above means that this page is not the last.
    for (std::size_t byte = 0; byte < 64; ++byte) {
        flipped[2 * kPage - 100 + byte] = static_cast<char>(~flipped[2 * kPage - 100 + byte]);
    }
    // The flipped bytes fall among the rows at the end of a page of the table. A file cut short at the end of a page,
    // as a copy or a disk leaves it, holds fewer pages than its first page says.
    // A bad first sector takes the header and the list of tables with it.
    const std::string firstSectorLost = std::string(kSector, '\x5a') + sound.substr(kSector);
    for (const std::string& damaged :
         {sound.substr(0, sound.size() - 1), flipped, sound.substr(0, sound.size() - kPage), firstSectorLost}) {
        folder.write("save.db", damaged);
        const Store store(folder.path());
        const std::optional<SaveRescue> rescue = store.rescue();
        ASSERT_TRUE(rescue);
        // Three quarters of 170 is 127 in whole numbers, so at least 128 keys must be rescued.
        EXPECT_GT(rescue->keysRescued, kKeys * 3 / 4);
        EXPECT_LE(rescue->keysRescued, rescue->keysFound);
        EXPECT_TRUE(contentsOf(rescue->keptAs) == damaged);
        int kept = 0;
        for (int key = 0; key < kKeys; ++key) {
            const int value = store.getInt("key" + std::to_string(key), -1);
            // Compares the value and not just the presence of the key, so a row rescued with a
            // wrong number does not count.
            kept += value == key ? 1 : 0;
        }
        EXPECT_GE(kept, kKeys * 3 / 4);
        std::filesystem::remove(rescue->keptAs);
    }
    // What was rescued is in the new file, which is sound.
    EXPECT_FALSE(Store(folder.path()).rescue());
}

// A file of the folder mapped into the process would fault it on the next write to it once the folder has turned
// immutable or read-only, so none is: neither for a new save nor for one that a game killed while the shared index
// of its log was in use has left.
TEST_F(StoreTest, NoFileOfTheFolderIsMappedIntoTheProcessThatWritesIt) {
    // A mapped file is listed in `/proc/self/maps` by its path, so a line that holds the folder's
    // path means that one of its files is mapped.
    const auto mapped = [this] {
        std::vector<std::string> lines;
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            if (line.find(folder.path()) != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    };
    // Uses a bare SQLite connection, which makes the shared index as a store should not, and dies
    // with the connection open so that the log and the index stay behind.
    const auto killedWhileSharing = [this] {
        sqlOn(save, "PRAGMA journal_mode = WAL; CREATE TABLE kv(key TEXT PRIMARY KEY, value);");
        sqlite3* connection = nullptr;
        sqlite3_open(save.c_str(), &connection);
        sqlite3_exec(connection, "INSERT INTO kv VALUES ('gold', 70)", nullptr, nullptr, nullptr);
        raise(SIGKILL);
    };
    for (const bool leftBehind : {false, true}) {
        if (leftBehind) {
            // The first round has left a save with a table in it, and the child is about to create
            // that table itself.
            fs::remove(save);
            EXPECT_EXIT(killedWhileSharing(), testing::KilledBySignal(SIGKILL), "");
            ASSERT_TRUE(fs::exists(save + "-shm"));
        }
        Store store(folder.path());
        EXPECT_EQ(store.getInt("gold", -1), leftBehind ? 70 : -1);
        store.setInt("gold", 71);
        store.flush();
        EXPECT_FALSE(store.isFailing());
        // Has to be asked while the store is open, as closing the files would take their mappings
        // away.
        EXPECT_THAT(mapped(), IsEmpty()) << (leftBehind ? "left behind" : "new");
        EXPECT_THAT(saved("SELECT value FROM kv"), ElementsAre("71"));
    }
}

// The file that a store has open is no longer the save once it has been removed or replaced, and what it holds would
// be lost with it: the save at the path is written again, whole, and one that was moved away is left as it was.
TEST_F(StoreTest, ASaveRemovedOrReplacedUnderTheStoreIsWrittenAnewWhole) {
    const std::string game = folder / "game";
    const std::string movedAway = folder / "moved";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the file removed",
         [&] {
             fs::remove(game + "/save.db");
             fs::remove(game + "/save.db-wal");
         }},
        {"the folder removed", [&] { fs::remove_all(game); }},
        {"the folder moved away, and another save put in its place",
         [&] {
             // An open file follows a rename, so the store's own file is now in the moved folder,
             // while the path leads to a stranger's save with `gold` at 1.
             fs::rename(game, movedAway);
             fs::create_directory(game);
             sqlOn(game + "/save.db",
                   "CREATE TABLE kv(key TEXT PRIMARY KEY, value); INSERT INTO kv VALUES ('gold', 1)");
         }},
    };
    for (const auto& [name, takeAway] : cases) {
        {
            Store store(game);
            // Set once, before the file is taken away. Finding it afterwards shows that the whole
            // content was written anew and not just the key changed last.
            store.setInt("lives", 3);
            store.setInt("gold", 10);
            store.flush();
            takeAway();
            store.setInt("gold", 11);
            store.flush();
            EXPECT_FALSE(store.isFailing()) << name;
            EXPECT_THAT(hexpot::savedRows(game, "SELECT key, value FROM kv ORDER BY key"),
                        ElementsAre("gold", "11", "lives", "3"))
                << name;
        }
        // True for the last case alone. The store has been destroyed by now, so its closing must
        // not have written 11 into the moved save either.
        if (fs::exists(movedAway)) {
            EXPECT_THAT(hexpot::savedRows(movedAway, "SELECT value FROM kv WHERE key = 'gold'"), ElementsAre("10"))
                << name;
        }
        fs::remove_all(game);
    }
    const auto moved = HasSubstr("no longer where it was");
    EXPECT_THAT(log.lines(), ElementsAre(moved, moved, moved));
}

TEST_F(StoreTest, ASecondProcessIsTurnedAway) {
    const Store first(folder.path());
    // Runs in a forked child while `first` is still open. The message goes to stderr, where the
    // death test looks for it, and `_exit` skips the exit handlers inherited from the parent. Were
    // the second store let in, the function would return and the test fail.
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
