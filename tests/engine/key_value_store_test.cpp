/*
 * Checks the stores behind KeyValueStore: first what the SQLite, memory and kept-memory stores
 * share, then a store that hands its saves to a callback, then the SQLite save file under refused
 * writes, damage, a second copy, missing permissions and a killed process. Many tests save with
 * saveGeneration, which puts one number in all the numbered keys, and check with holdsGeneration,
 * so a save that landed in part shows as mixed numbers. TempFolder gives a test its own folder,
 * and stores are closed and reopened to see what reached the file. Failures are brought on from
 * outside the store, through FaultyDisk, a raw connection, resource limits, permissions or signals
 * to a forked child.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "faulty_disk.h"
#include "file_bytes.h"
#include "platform/debug_log.h"
#include "platform/key_value_store.h"
#include "platform/key_value_store_kept.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// A save writes this many keys, "saved0" .. "saved40", all in one transaction.
constexpr int kSaveKeys = 41;

// One place for the key names, so that the writer, the checker and the raw SQL of slotsFileBytes
// agree on them.
std::string savedKey(int i) { return "saved" + std::to_string(i); }

// Returns whether the transaction was committed. The results of the single setInt calls are
// dropped, so a refused write has to come out through the result of transaction().
bool saveGeneration(KeyValueStore& store, int generation) {
    return store.transaction([&](KeyValueStore& s) {
        for (int i = 0; i < kSaveKeys; ++i) s.setInt(savedKey(i), generation);
    });
}

// Passes when every save key holds `generation`; otherwise lists what the keys hold.
::testing::AssertionResult holdsGeneration(KeyValueStore& store, int generation) {
    std::string found;
    bool whole = true;
    for (int i = 0; i < kSaveKeys; ++i) {
        // No test saves generation -1, so a missing key cannot pass for a saved one.
        int value = store.getInt(savedKey(i), -1);
        whole = whole && value == generation;
        // All the values are gathered even after a mismatch, so the failure shows where a save
        // stopped: twenty 2s followed by 1s means the writes ended at saved19.
        found += " " + std::to_string(value);
    }
    if (whole) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected every key to hold " << generation << ", found:" << found;
}

using testing::readBytes;
using testing::writeBytes;

// Lists the damaged files a store has moved aside in this folder. Their side files are left out,
// so one damaged save counts once even when its log moved with it.
std::vector<fs::path> asideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        bool side = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.find(".corrupt-") != std::string::npos && !side) found.push_back(entry.path());
    }
    // directory_iterator gives entries in no fixed order; sorting keeps the result the same from
    // run to run.
    std::sort(found.begin(), found.end());
    return found;
}

// Log lines written since the marker was taken.
struct LogMarker {
    // Set when the marker is made, so make it before the call whose log lines are wanted. With 3
    // lines in the log then and 5 now, lines() returns the last two.
    size_t start = debugLogLines().size();
    std::vector<std::string> lines() const {
        const auto& all = debugLogLines();
        return {all.begin() + static_cast<long>(start), all.end()};
    }
};

// Both strings must stand in the same line: a path in one line and a reason in another would not
// tell the player which file is meant.
bool anyLineHas(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(a) != std::string::npos && l.find(b) != std::string::npos; });
}

// Runs a statement on a connection of our own, beside the store's.
void execRaw(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT_* leaves only this function; the failure is recorded and the caller runs on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free releases the text. The result is asserted only after the close,
    // so a failed statement does not leave a connection open on the save file.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << message;
}

// Gives the first column of the first row as text. A failed open, bad SQL, no row and NULL all
// come back as an empty string, so compare the result with a text that is not empty.
std::string queryRaw(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            // The text belongs to the statement and is gone after sqlite3_finalize, so it is
            // copied here.
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            result = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(stmt);
    }
    // Closed even when the open failed, since sqlite3_open usually hands back a handle in that
    // case too.
    sqlite3_close(db);
    return result;
}

// Gives each test its own new folder and a save path in it, and stops the echo of the log while
// the test runs, since many of these tests bring on log lines on purpose.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gv-store-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so afterwards `pattern` holds the name of the
        // folder it made.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        path_ = root_ / "save.db";
        setDebugLogEcho(false);
    }
    void TearDown() override {
        setDebugLogEcho(true);
        std::error_code ec;
        // A test may have changed the rights on the folder; the owner's are put back so that
        // remove_all can work. Errors go into `ec`, so the tidying up does not throw.
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }

    fs::path root_;
    // Only a name at first: SetUp makes no file there, so a test starts without a save unless it
    // writes one.
    fs::path path_;
};

// ---------------------------------------------------------------------------------------------
// What every store does, on disk or in memory.

struct StoreKind {
    // Becomes the last part of the test's name, where gtest allows only letters, digits and
    // underscores.
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const fs::path& path)> open;
};
// gtest finds this through the argument's namespace and prints the name in its messages instead of
// the struct's raw bytes.
void PrintTo(const StoreKind& c, std::ostream* os) { *os << c.name; }

class EveryStore : public TempFolder, public ::testing::WithParamInterface<StoreKind> {
protected:
    // Makes a new store on each call. Only the SQLite kind uses the path; for the other two a
    // second call starts empty.
    std::unique_ptr<KeyValueStore> open() { return GetParam().open(path_); }
};

TEST_P(EveryStore, ReadsBackWhatWasWrittenAndFallbackForTheRest) {
    struct Case {
        std::string key;
        int value;
    } const cases[] = {
        {"coins", 7},
        {"negative", -42},
        {"largest", INT_MAX},
        {"smallest", INT_MIN},
        {"zero", 0},
        {"", 3},
        {"quote'; DROP TABLE slots; --", 5},
        {"ключ/鍵 with spaces", 9},
    };
    auto store = open();
    // All keys are written before one is read back. The eight values differ, so a key that
    // overwrote or stood in for another would show as a wrong number.
    for (const auto& c : cases) ASSERT_TRUE(store->setInt(c.key, c.value)) << c.key << ": " << store->lastError();
    for (const auto& c : cases) EXPECT_EQ(store->getInt(c.key), c.value) << c.key;

    // A missing key is not an error: the fallback comes back, 0 unless another is given, and
    // lastError() stays empty.
    EXPECT_EQ(store->getInt("never written"), 0);
    EXPECT_EQ(store->getInt("never written", -1), -1);
    EXPECT_EQ(store->getInt("coin"), 0) << "a prefix of a key is another key";
    EXPECT_TRUE(store->lastError().empty()) << store->lastError();
}

TEST_P(EveryStore, OverwriteKeepsTheLatestValue) {
    auto store = open();
    ASSERT_TRUE(store->setInt("door", 1));
    ASSERT_TRUE(store->setInt("door", -5));
    ASSERT_TRUE(store->setInt("other", 2));
    // Read once before the flush and once after it, so neither a waiting write nor the flush
    // itself may bring back the first value.
    EXPECT_EQ(store->getInt("door"), -5);
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(store->getInt("door"), -5);
}

TEST_P(EveryStore, TransactionWritesAreVisibleInsideAndLandTogether) {
    auto store = open();
    ASSERT_TRUE(saveGeneration(*store, 1));
    bool sawOwnWrite = false;
    ASSERT_TRUE(store->transaction([&](KeyValueStore& s) {
        s.setInt("saved0", 2);
        // Read inside the transaction, before the commit. A store that holds its writes back until
        // the end has to answer from those waiting writes.
        sawOwnWrite = s.getInt("saved0") == 2;
        for (int i = 1; i < kSaveKeys; ++i) s.setInt(savedKey(i), 2);
    }));
    EXPECT_TRUE(sawOwnWrite);
    EXPECT_TRUE(holdsGeneration(*store, 2));
}

TEST_P(EveryStore, TransactionThatThrowsChangesNothingAndTheNextOneWorks) {
    auto store = open();
    ASSERT_TRUE(saveGeneration(*store, 1));
    LogMarker log;
    bool ok = store->transaction([&](KeyValueStore& s) {
        // Twenty of the 41 keys are changed before the throw, so a missing rollback would leave
        // twenty 2s beside twenty-one 1s.
        for (int i = 0; i < 20; ++i) s.setInt(savedKey(i), 2);
        throw std::runtime_error("ghost in the machine");
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(holdsGeneration(*store, 1));
    EXPECT_NE(store->lastError().find("ghost in the machine"), std::string::npos) << store->lastError();
    // One line for the failed save as a whole, not one for each write given up.
    ASSERT_EQ(log.lines().size(), 1u);

    ASSERT_TRUE(saveGeneration(*store, 3)) << store->lastError();
    EXPECT_TRUE(holdsGeneration(*store, 3));
    // A save that succeeds also clears the error text the failed one left.
    EXPECT_TRUE(store->lastError().empty()) << store->lastError();
}

TEST_P(EveryStore, FailedNestedTransactionFailsTheWholeSave) {
    auto store = open();
    ASSERT_TRUE(saveGeneration(*store, 1));
    bool innerOk = true;
    bool outerOk = store->transaction([&](KeyValueStore& s) {
        for (int i = 0; i < 20; ++i) s.setInt(savedKey(i), 2);
        // The inner exception does not come out here; it turns into a false result, and this body
        // goes on to write the remaining keys and returns normally. The outer save must fail all
        // the same, or a caller that ignores the inner result would take a partial save for a
        // whole one.
        innerOk = s.transaction([](KeyValueStore&) { throw std::runtime_error("nested"); });
        for (int i = 20; i < kSaveKeys; ++i) s.setInt(savedKey(i), 2);
    });
    EXPECT_FALSE(innerOk);
    EXPECT_FALSE(outerOk);
    EXPECT_TRUE(holdsGeneration(*store, 1));
}

// Runs the tests above once for each of the three kinds, with names such as
// Store/EveryStore.OverwriteKeepsTheLatestValue/Sqlite.
INSTANTIATE_TEST_SUITE_P(Store, EveryStore,
                         ::testing::Values(StoreKind{"Sqlite", [](const fs::path& p) { return openSqliteStore(p); }},
                                           StoreKind{"Memory", [](const fs::path&) { return createMemoryStore(); }},
                                           StoreKind{"Kept",
                                                     [](const fs::path&) {
                                                         // Starts with no slots and accepts every save;
                                                         // refusals by the storage have their own tests
                                                         // below.
                                                         return createKeptMemoryStore(
                                                             {}, [](const StoredSlots&, std::string&) { return true; });
                                                     }}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------------------------
// A store kept whole elsewhere (the browser's localStorage): a refusal there is a failed save.

struct KeptElsewhere {
    StoredSlots kept;  // what the lasting storage holds
    bool refuse = false;
    // Starts a store from whatever `kept` holds now, which stands for closing the game and
    // starting it again.
    std::unique_ptr<KeyValueStore> open() {
        // The callback captures `this`, so the KeptElsewhere must outlive the stores it opened. A
        // refusal sets `error`, returns false and leaves `kept` as it was.
        return createKeptMemoryStore(kept, [this](const StoredSlots& all, std::string& error) {
            if (refuse) {
                error = "storage full";
                return false;
            }
            // Replaces the whole map instead of merging, so a slot the store failed to hand over
            // would vanish from `kept`.
            kept = all;
            return true;
        });
    }
};

TEST(KeptMemoryStore, EverySaveHandsOverAllSlotsAndAReopenedStoreReadsThem) {
    KeptElsewhere storage;
    auto store = storage.open();
    // Saved on its own first. The next save writes only saved0 to saved40, so finding "music"
    // afterwards shows that untouched slots are handed over again.
    ASSERT_TRUE(store->setInt("music", 1));
    ASSERT_TRUE(saveGeneration(*store, 2));
    EXPECT_EQ(storage.kept.at("music"), 1) << "a save hands over every slot, not only those it wrote";
    EXPECT_TRUE(holdsGeneration(*storage.open(), 2));
}

TEST(KeptMemoryStore, RefusedSaveSaysWhyAndLeavesThePreviousSaveWhole) {
    KeptElsewhere storage;
    auto store = storage.open();
    ASSERT_TRUE(saveGeneration(*store, 1));
    storage.refuse = true;
    // Both ways of writing are refused, a whole transaction and then a single setInt outside one,
    // and neither may change what the store reads back.
    EXPECT_FALSE(saveGeneration(*store, 2));
    EXPECT_FALSE(store->setInt(savedKey(0), 3));
    EXPECT_NE(store->lastError().find("storage full"), std::string::npos) << store->lastError();
    EXPECT_TRUE(holdsGeneration(*store, 1)) << "the game must hold what the storage holds";
    EXPECT_TRUE(holdsGeneration(*storage.open(), 1));
    EXPECT_FALSE(store->flush()) << "a refused write is reported by the next flush";
    EXPECT_TRUE(store->flush()) << "and only once";

    storage.refuse = false;
    ASSERT_TRUE(saveGeneration(*store, 4)) << store->lastError();
    EXPECT_TRUE(store->lastError().empty()) << store->lastError();
    EXPECT_TRUE(holdsGeneration(*storage.open(), 4));
}

// A storage another copy of the game holds (a page that did not get the save's lock): nothing is
// handed over while it is held, whenever the answer came, and the store says why.
TEST(KeptMemoryStore, WhileAnotherCopyHoldsTheStorageNothingIsHandedOver) {
    // The store asks for this through its last callback, so a change here alters the answer of a
    // store that is already open.
    NoSaveReason holder = NoSaveReason::None;
    int handedOver = 0;
    // The save callback counts its calls and accepts each one, as ++handedOver is above 0 from the
    // first call on. A refusal seen in this test therefore comes from the store and not from the
    // storage.
    auto store = createKeptMemoryStore(
        {}, [&](const StoredSlots&, std::string&) { return ++handedOver > 0; }, {}, [&] { return holder; });
    ASSERT_TRUE(saveGeneration(*store, 1));
    EXPECT_TRUE(store->persists());
    holder = NoSaveReason::AnotherCopy;  // the answer comes after the store opened
    EXPECT_FALSE(store->persists());
    EXPECT_EQ(store->whyNotPersisting(), NoSaveReason::AnotherCopy);
    setDebugLogEcho(false);
    EXPECT_FALSE(saveGeneration(*store, 2));
    EXPECT_FALSE(store->setInt("saved0", 9));
    setDebugLogEcho(true);
    // Still the one call of the first save: the two later writes were turned down before reaching
    // the callback.
    EXPECT_EQ(handedOver, 1) << "the other copy's save is never overwritten";
    EXPECT_TRUE(holdsGeneration(*store, 1));
}

// ---------------------------------------------------------------------------------------------
// The save file.

using SqliteStore = TempFolder;

TEST_F(SqliteStore, ValuesSurviveCloseAndReopenInADurableFile) {
    // None of the three folders exists yet, so the store has to make the whole chain before it can
    // open the file.
    path_ = root_ / "not" / "there" / "yet" / "save.db";
    {
        auto store = openSqliteStore(path_);
        ASSERT_TRUE(store->setInt("lantern", INT_MIN));
        ASSERT_TRUE(saveGeneration(*store, 12));
        // Written again after another save, so the reopened file must give the last value, -3, and
        // not INT_MIN.
        ASSERT_TRUE(store->setInt("lantern", -3));
        ASSERT_TRUE(store->flush());
    }
    ASSERT_TRUE(fs::is_regular_file(path_)) << "the missing folders are made";
    auto store = openSqliteStore(path_);
    EXPECT_EQ(store->getInt("lantern"), -3);
    EXPECT_TRUE(holdsGeneration(*store, 12));
    // Asked on a separate connection. SQLite records write-ahead-log mode in the file itself, so
    // the answer shows how the file was set up and not a setting of this connection.
    EXPECT_EQ(queryRaw(path_, "PRAGMA journal_mode"), "wal");
    EXPECT_TRUE(asideFiles(path_.parent_path()).empty());
}

TEST_F(SqliteStore, EmptyFileIsAFreshSaveNotADamagedOne) {
    // To SQLite a file of zero bytes is an empty database, so it must be used as it stands and not
    // moved aside.
    writeBytes(path_, "");
    auto store = openSqliteStore(path_);
    EXPECT_EQ(store->getInt("saved0", -1), -1);
    EXPECT_TRUE(saveGeneration(*store, 1));
    EXPECT_TRUE(asideFiles(root_).empty());
}

TEST_F(SqliteStore, ValuesTheGameNeverWritesReadAsFallback) {
    { auto store = openSqliteStore(path_); }
    // The rows go in through raw SQL, since setInt takes only an int. 1099511627776 is 2 to the
    // power 40, and its low 32 bits are all 0: cut down to an int it would read as 0, not as the
    // fallback -1.
    execRaw(path_, "INSERT INTO slots VALUES('huge', 1099511627776), ('word', 'abc'), ('nothing', NULL)");
    auto store = openSqliteStore(path_);
    EXPECT_EQ(store->getInt("huge", -1), -1) << "must not wrap to a wrong value";
    EXPECT_EQ(store->getInt("word", -1), -1);
    EXPECT_EQ(store->getInt("nothing", -1), -1);
}

TEST_F(SqliteStore, WriteFailingPartwayRollsBackTheWholeSave) {
    auto store = openSqliteStore(path_);
    ASSERT_TRUE(saveGeneration(*store, 1));
    // Another connection makes the 21st key unwritable, as a failing disk sector would.
    execRaw(path_,
            "CREATE TRIGGER refuse_insert BEFORE INSERT ON slots WHEN NEW.key = 'saved20' "
            "BEGIN SELECT RAISE(ABORT, 'sector gone'); END;"
            "CREATE TRIGGER refuse_update BEFORE UPDATE ON slots WHEN NEW.key = 'saved20' "
            "BEGIN SELECT RAISE(ABORT, 'sector gone'); END;");

    int attempted = 0;
    bool ok = store->transaction([&](KeyValueStore& s) {
        // Counts the writes that were accepted. saved0 to saved19 make 20; the refused saved20 and
        // every key after it must return false, or the count would be higher.
        for (int i = 0; i < kSaveKeys; ++i) attempted += s.setInt(savedKey(i), 2) ? 1 : 0;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(attempted, 20) << "the writes before the failure went through, inside the transaction";
    EXPECT_NE(store->lastError().find("sector gone"), std::string::npos) << store->lastError();
    EXPECT_TRUE(holdsGeneration(*store, 1));
    // Closed and opened again so that the next check reads the file and not what the running store
    // remembers.
    store.reset();

    store = openSqliteStore(path_);
    EXPECT_TRUE(holdsGeneration(*store, 1)) << "nothing of the failed save reached the file";
    // Dropped on another connection while the store is open, so the save that follows also has to
    // cope with a schema changed under it.
    execRaw(path_, "DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;");
    EXPECT_TRUE(saveGeneration(*store, 3)) << store->lastError();
    EXPECT_TRUE(holdsGeneration(*store, 3));
}

// Stops the save file taking writes while it lives.
struct WriteBlocker {
    // Blockers are held and destroyed through this base, and it is the derived destructor that
    // lifts the block, so this one must be virtual.
    virtual ~WriteBlocker() = default;
};

// Another program holding the write lock.
struct LockedByAnotherConnection : WriteBlocker {
    sqlite3* db = nullptr;
    explicit LockedByAnotherConnection(const fs::path& path) {
        sqlite3_open(path.c_str(), &db);
        // BEGIN EXCLUSIVE takes the write lock at once, where a plain BEGIN would wait for its
        // first statement. In write-ahead-log mode readers are not shut out, so the test can still
        // read the old values. A constructor cannot use ASSERT_*, hence ADD_FAILURE.
        if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "could not take the lock: " << sqlite3_errmsg(db);
        }
    }
    ~LockedByAnotherConnection() override {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

// No room left: every write to a file fails, as on a full disk. Works as root, unlike chmod.
struct DiskFull : WriteBlocker {
    rlimit old{};
    struct sigaction oldAction {};
    DiskFull() {
        struct sigaction ignore {};
        // A write past the size limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write returns an error instead, and SQLite can report it.
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &oldAction);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tiny = old;
        // Only the soft limit is lowered: a process without special rights may raise it again as
        // far as the hard limit. It counts for every file this process writes, so keep the block
        // short.
        tiny.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~DiskFull() override {
        // The limit goes back before the signal's action; the other way round, a write in between
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &old);
        sigaction(SIGXFSZ, &oldAction, nullptr);
    }
};

// The faulty disk failing as told while this lives.
struct DiskFault : WriteBlocker {
    testing::FaultyDisk& disk;
    // Keeps a reference, so the FaultyDisk must outlive this blocker; in RefusedWrites it is a
    // member of the fixture.
    DiskFault(testing::FaultyDisk& d, const testing::DiskFaults& faults) : disk(d) { disk.fail(faults); }
    ~DiskFault() override {
        // The count runs over the disk's whole life. Each test has a FaultyDisk of its own with no
        // earlier fault set, so a count above 0 comes from this block.
        EXPECT_GT(disk.faultsHit(), 0) << "the fault was never reached";
        disk.heal();
    }
};

struct RefusalCase {
    const char* name;
    // Returns the block already in force; destroying it lifts it. A case takes only what it needs:
    // the path for a lock, the disk for a fault, neither for the size limit.
    std::function<std::unique_ptr<WriteBlocker>(const fs::path& path, testing::FaultyDisk& disk)> block;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedWrites : public TempFolder, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // SQLite's default VFS from its construction on, so the raw connections of the test go through
    // it too.
    testing::FaultyDisk disk_;  // before the store: its files go through the disk
};

TEST_P(RefusedWrites, ReportFailureAndKeepThePreviousSaveWhole) {
    auto store = openSqliteStore(path_);
    ASSERT_TRUE(saveGeneration(*store, 1));
    ASSERT_TRUE(store->setInt("candles", 4));
    EXPECT_TRUE(store->persists());
    {
        // In force until the end of this scope; the checks after the closing brace run with writes
        // working again.
        auto blocker = GetParam().block(path_, disk_);
        // Both a single write and a whole transaction are tried, since each must report the
        // failure by itself.
        EXPECT_FALSE(store->setInt("candles", 5));
        EXPECT_FALSE(store->lastError().empty());
        EXPECT_FALSE(saveGeneration(*store, 2));
        EXPECT_FALSE(store->lastError().empty());
        EXPECT_FALSE(store->flush()) << "the writes above did not land";

        EXPECT_EQ(store->getInt("candles"), 4);
        EXPECT_TRUE(holdsGeneration(*store, 1));
    }
    // The same store must recover without being reopened once the block is gone.
    ASSERT_TRUE(saveGeneration(*store, 3)) << store->lastError();
    EXPECT_TRUE(store->flush()) << store->lastError();
    EXPECT_TRUE(store->lastError().empty()) << store->lastError();
    store.reset();

    store = openSqliteStore(path_);
    EXPECT_TRUE(holdsGeneration(*store, 3));
    // The refused 5 must not have waited somewhere and slipped in with the later save.
    EXPECT_EQ(store->getInt("candles"), 4);
    EXPECT_TRUE(asideFiles(root_).empty());
}

// FileSizeLimit fails in the operating system, below SQLite's real VFS. The two disk faults fail
// above it, and DiskFull also refuses to map the -shm file where WritesFailWithAnIoError does not.
INSTANTIATE_TEST_SUITE_P(
    SqliteStore, RefusedWrites,
    ::testing::Values(
        RefusalCase{"LockedByAnotherProgram",
                    [](const fs::path& p, testing::FaultyDisk&) { return std::make_unique<LockedByAnotherConnection>(p); }},
        RefusalCase{"FileSizeLimit", [](const fs::path&, testing::FaultyDisk&) { return std::make_unique<DiskFull>(); }},
        RefusalCase{"DiskFull", [](const fs::path&,
                                   testing::FaultyDisk& disk) { return std::make_unique<DiskFault>(disk, testing::DiskFaults::full()); }},
        RefusalCase{"WritesFailWithAnIoError",
                    [](const fs::path&, testing::FaultyDisk& disk) {
                        // Filled in by position: writes, reads, sharedMemory, opens. Only the
                        // writes fail here.
                        return std::make_unique<DiskFault>(disk, testing::DiskFaults{SQLITE_IOERR_WRITE, SQLITE_OK, SQLITE_OK, SQLITE_OK});
                    }}),
    [](const auto& test) { return std::string(test.param.name); });

// A disk that fails when the game starts says nothing about the save file on it: it stays where
// it is, the store does not persist this run, and the next run with a working disk finds the
// save again. Where the file can still be read (no room, no side files), its save is offered
// all the same, with a reason the player can be told.
struct FaultAtOpenCase {
    const char* name;
    testing::DiskFaults faults;
    // False where the fault also stops reads or opens; the old values are checked only where this
    // is true.
    bool stillReadable;
    // The answer expected from whyNotPersisting() while the fault lasts.
    NoSaveReason why;
};
void PrintTo(const FaultAtOpenCase& c, std::ostream* os) { *os << c.name; }

class FaultAtOpen : public TempFolder, public ::testing::WithParamInterface<FaultAtOpenCase> {
protected:
    testing::FaultyDisk disk_;
};

TEST_P(FaultAtOpen, LeavesTheSaveWhereItIsAndTheNextRunFindsIt) {
    {
        auto store = openSqliteStore(path_);
        ASSERT_TRUE(saveGeneration(*store, 5));
    }
    // The next open then needs the -shm file. Without that, the cases that fail only on shared
    // memory would never reach their fault.
    ASSERT_EQ(queryRaw(path_, "PRAGMA journal_mode"), "wal") << "the save is left in write-ahead-log mode";
    // Read with a plain file stream, which does not go through SQLite's VFS, so no fault set on
    // the disk can touch this copy.
    const std::string before = readBytes(path_);

    // Set only after the first store has closed, so that opening the second one meets the fault.
    disk_.fail(GetParam().faults);
    {
        LogMarker log;
        auto store = openSqliteStore(path_);
        EXPECT_GT(disk_.faultsHit(), 0) << "the fault was never reached";
        EXPECT_FALSE(store->persists());
        // A failing disk is no proof of a damaged file, so the store must not claim to have moved
        // anything.
        EXPECT_EQ(store->keptAsideAs(), "");
        EXPECT_NE(store->lastError().find("will not persist"), std::string::npos) << store->lastError();
        EXPECT_TRUE(anyLineHas(log.lines(), path_.string(), "will not persist"));
        EXPECT_EQ(store->whyNotPersisting(), GetParam().why);
        if (GetParam().stillReadable) {
            EXPECT_TRUE(holdsGeneration(*store, 5)) << "the save is read though it cannot be written";
            EXPECT_FALSE(saveGeneration(*store, 6));
        }
    }
    disk_.heal();
    EXPECT_TRUE(asideFiles(root_).empty()) << "a sound save was taken for a damaged one";
    // Compared with == inside EXPECT_TRUE, so a failure does not print the whole binary file.
    EXPECT_TRUE(readBytes(path_) == before) << "the save file was changed";

    auto store = openSqliteStore(path_);
    EXPECT_TRUE(store->persists());
    EXPECT_TRUE(holdsGeneration(*store, 5)) << "the save is back once the disk works";
}

INSTANTIATE_TEST_SUITE_P(
    SqliteStore, FaultAtOpen,
    ::testing::Values(FaultAtOpenCase{"DiskFull", testing::DiskFaults::full(), true, NoSaveReason::StorageFull},
                      FaultAtOpenCase{"SharedMemoryFileCannotBeMade", testing::DiskFaults::noSharedMemory(), true,
                                      NoSaveReason::CannotWrite},
                      FaultAtOpenCase{"EveryReadAndWriteFails", testing::DiskFaults::failing(), false, NoSaveReason::Unknown},
                      FaultAtOpenCase{"CannotOpen", testing::DiskFaults::unopenable(), false, NoSaveReason::CannotWrite}),
    [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------------------------
// Damaged save files.

// A valid save file of several pages, in a single file.
std::string validDatabaseBytes(const fs::path& scratch) {
    // A key is "room", six digits, a dash and 60 x's: 71 bytes. 2000 of them make 142,000 bytes,
    // dozens of 4096-byte pages, so that halving the file or overwriting its fourth page hits real
    // content.
    execRaw(scratch,
            "CREATE TABLE slots(key TEXT PRIMARY KEY, value INTEGER);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO slots SELECT printf('room%06d-%.60c', i, 'x'), i FROM n;");
    // execRaw has closed its connection by now, so the one file holds everything.
    std::string bytes = readBytes(scratch);
    fs::remove(scratch);
    return bytes;
}

// A save file of the slots "saved0".."saved40", taken in the given order, in a single file.
std::string slotsFileBytes(const fs::path& scratch, bool reversed) {
    std::string sql = "CREATE TABLE slots(key TEXT PRIMARY KEY, value INTEGER);";
    for (int n = 0; n < kSaveKeys; ++n) {
        // Reversed, n = 0 inserts saved40 and n = 40 inserts saved0. A key keeps its own value
        // either way; what changes is the row number: saved0 is row 1 in one file and row 41 in
        // the other.
        const int i = reversed ? kSaveKeys - 1 - n : n;
        sql += "INSERT INTO slots VALUES('" + savedKey(i) + "', " + std::to_string(i) + ");";
    }
    execRaw(scratch, sql);
    // Makes sure that page 3 is the root of the key index, the page withIndexOutOfStep copies. The
    // 41 short keys fit on that one page, so it is the whole index.
    EXPECT_EQ(queryRaw(scratch, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_slots_1'"), "3");
    std::string bytes = readBytes(scratch);
    // The path must be free again: withIndexOutOfStep's callers build two files at the same
    // scratch path, and CREATE TABLE would fail on a leftover one.
    fs::remove(scratch);
    return bytes;
}

// The key index of a file that took its rows in the opposite order, laid over `bytes`: every
// page is well formed, so a quick check passes, but each key leads to another key's row.
std::string withIndexOutOfStep(std::string bytes, const fs::path& scratch) {
    constexpr size_t kPage = 4096, kIndexPage = 3;
    const std::string other = slotsFileBytes(scratch, true);
    // Pages count from 1, so page 3 covers bytes 8192 to 12287. In the result the index leads
    // saved0 to row 41, where the table holds saved40.
    std::copy_n(other.begin() + (kIndexPage - 1) * kPage, kPage, bytes.begin() + (kIndexPage - 1) * kPage);
    return bytes;
}

struct DamageCase {
    const char* name;
    // Makes the bad file at `path`; `scratch` is a free path to build from.
    std::function<void(const fs::path& path, const fs::path& scratch)> make;
};
// Without this, gtest would print the bytes of the struct, std::function included, as the
// parameter's value.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedFile : public TempFolder, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, IsKeptAsideWithItsBytesAndAFreshSaveWorks) {
    GetParam().make(path_, root_ / "scratch.db");
    // Taken before the store opens, since opening moves the file away from this path.
    const std::string original = readBytes(path_);

    LogMarker log;
    auto store = openSqliteStore(path_);
    // Nothing is carried over from the bad file, not even where it has a row for saved0, as in the
    // case with the index out of step.
    EXPECT_EQ(store->getInt("saved0", -1), -1);
    EXPECT_EQ(store->getInt("room000001-x", -1), -1);

    std::vector<fs::path> aside = asideFiles(root_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), original) << "the bad file is kept byte for byte";
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u) << "one line explains the move";
    EXPECT_NE(lines[0].find(path_.string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << lines[0];
    EXPECT_EQ(store->keptAsideAs(), aside[0].string()) << "the title is told what was kept";
    EXPECT_TRUE(store->persists()) << "the fresh file takes saves";

    ASSERT_TRUE(saveGeneration(*store, 7)) << store->lastError();
    // Closed first, so the next open judges the fresh file as a new run of the game would.
    store.reset();
    store = openSqliteStore(path_);
    EXPECT_TRUE(holdsGeneration(*store, 7));
    EXPECT_EQ(asideFiles(root_).size(), 1u) << "the fresh file is sound";
    EXPECT_EQ(store->keptAsideAs(), "") << "nothing was moved this time";
}

// Begins with bytes that are no database at all and ends with two files that are well formed,
// where only the link between index and table or the table's columns are wrong.
INSTANTIATE_TEST_SUITE_P(
    SqliteStore, DamagedFile,
    ::testing::Values(DamageCase{"GarbageBytes",
                                 [](const fs::path& p, const fs::path&) {
                                     std::string junk(5000, '\0');
                                     // A fixed seed, so the junk is the same on every run.
                                     std::mt19937 rng(7);
                                     for (char& c : junk) c = static_cast<char>(rng());
                                     writeBytes(p, junk);
                                 }},
                      DamageCase{"TextFile", [](const fs::path& p, const fs::path&) { writeBytes(p, "saved0=3\nsaved1=3\n"); }},
                      DamageCase{"TruncatedToHalf",
                                 [](const fs::path& p, const fs::path& scratch) {
                                     std::string bytes = validDatabaseBytes(scratch);
                                     // The first page is whole, but it describes a database with
                                     // more pages than the file now has.
                                     writeBytes(p, bytes.substr(0, bytes.size() / 2));
                                 }},
                      DamageCase{"HeaderOnly", [](const fs::path& p,
                                                  const fs::path& scratch) { writeBytes(p, validDatabaseBytes(scratch).substr(0, 100)); }},
                      DamageCase{"PageOverwritten",
                                 [](const fs::path& p, const fs::path& scratch) {
                                     std::string bytes = validDatabaseBytes(scratch);
                                     // Bytes 12288 to 16383, the fourth page. The first page, with
                                     // the header and the schema, stays good, so the damage does
                                     // not show until more of the file is read.
                                     std::fill(bytes.begin() + 4096 * 3, bytes.begin() + 4096 * 4, '\x5a');
                                     writeBytes(p, bytes);
                                 }},
                      DamageCase{"IndexOutOfStepWithItsTable",
                                 [](const fs::path& p, const fs::path& scratch) {
                                     writeBytes(p, withIndexOutOfStep(slotsFileBytes(scratch, false), scratch));
                                     // quick_check does not compare an index with its table, which
                                     // is what makes it pass here. This guards the test's own
                                     // setup: a file that failed it would no longer stand for this
                                     // kind of damage.
                                     ASSERT_EQ(queryRaw(p, "PRAGMA quick_check"), "ok") << "a damage only a full check finds";
                                 }},
                      DamageCase{"SlotsTableOfAnotherShape",
                                 [](const fs::path& p, const fs::path&) {
                                     // A sound SQLite file whose `slots` table has no `key`
                                     // column, so a store that looked only for the table's name
                                     // would accept it.
                                     execRaw(p,
                                             "CREATE TABLE slots(name TEXT PRIMARY KEY, value TEXT, note TEXT);"
                                             "INSERT INTO slots VALUES('saved0', 'three', '');");
                                 }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SqliteStore, SideFilesMoveWithTheBadFileByteForByte) {
    // What lies beside a damaged file belongs to it: a log left beside the fresh file would be
    // thrown away by SQLite when it opens that file, and with it whatever the player might have
    // recovered from the pair.
    const std::string badFile(8192, '\x5a');
    // Not a real log; only its bytes matter here. It differs from the main file's filler, so the
    // two cannot be mistaken for each other.
    const std::string badLog(4096, '\x17');
    writeBytes(path_, badFile);
    writeBytes(path_.string() + "-wal", badLog);

    auto store = openSqliteStore(path_);
    std::vector<fs::path> aside = asideFiles(root_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readBytes(aside[0]) == badFile);
    // SQLite looks for a log under the database's name plus "-wal", so the moved log must take the
    // moved file's new name for the two to stay a pair.
    EXPECT_TRUE(readBytes(aside[0].string() + "-wal") == badLog) << "the log is kept as it was";
    EXPECT_EQ(store->getInt("saved0", -1), -1);
    EXPECT_TRUE(saveGeneration(*store, 1));
}

TEST_F(SqliteStore, EachBadFileGetsItsOwnPlaceAside) {
    for (const char* junk : {"first bad file", "second bad file", "third bad file"}) {
        // From the second turn on this overwrites the fresh save the previous store left, which
        // closed at the end of its turn.
        writeBytes(path_, junk);
        auto store = openSqliteStore(path_);
        EXPECT_EQ(store->getInt("saved0", -1), -1);
    }
    std::vector<std::string> kept;
    for (const auto& p : asideFiles(root_)) kept.push_back(readBytes(p));
    // Sorted by content, since the names given aside need not sort in the order the files were
    // moved.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first bad file", "second bad file", "third bad file"}));
}

// A file damaged under a running game: SQLite commits the save without complaint, but what was
// written is not what the table holds, so the save must not be reported as kept.
TEST_F(SqliteStore, ASaveThatDoesNotReadBackAsWrittenHasFailed) {
    // Starts from a sound file with the index on page 3, so the store opens it normally and the
    // damage can be done afterwards.
    writeBytes(path_, slotsFileBytes(root_ / "scratch.db", false));
    auto store = openSqliteStore(path_);
    ASSERT_TRUE(store->persists());
    // Rewrites the file in place, so the store's open handle sees the change. Only the index page
    // differs from what was there.
    writeBytes(path_, withIndexOutOfStep(readBytes(path_), root_ / "scratch.db"));
    execRaw(path_, "PRAGMA user_version = 1");  // another connection's commit: the store reads the file afresh

    setDebugLogEcho(false);
    const bool saved = store->transaction([](KeyValueStore& s) {
        // Each key gets its own number, 100 to 140, so a value that landed in another key's row
        // reads back wrong. With one number for all keys, as saveGeneration writes, such a swap
        // would not show.
        for (int i = 0; i < kSaveKeys; ++i) s.setInt(savedKey(i), 100 + i);
    });
    EXPECT_FALSE(saved) << "SQLite's word alone is not enough";
    EXPECT_NE(store->lastError().find("read back"), std::string::npos) << store->lastError();
}

// Two copies of the game on one save: the first keeps saving; the second reads the first's
// saves, takes none of its own and says why; once the first is gone the save is free again.
TEST_F(SqliteStore, ASecondCopyReadsTheSaveButNeverWritesIt) {
    auto first = openSqliteStore(path_);
    ASSERT_TRUE(saveGeneration(*first, 1));
    {
        LogMarker log;
        // Both copies live in this one process, so the lock must also tell apart two stores of the
        // same process.
        auto second = openSqliteStore(path_);
        EXPECT_FALSE(second->persists());
        EXPECT_EQ(second->whyNotPersisting(), NoSaveReason::AnotherCopy);
        EXPECT_TRUE(anyLineHas(log.lines(), path_.string(), "another copy"));
        EXPECT_TRUE(holdsGeneration(*second, 1));
        ASSERT_TRUE(saveGeneration(*first, 2)) << first->lastError();
        // The second copy has to look at the file again on each read; values remembered from its
        // opening would still be 1.
        EXPECT_TRUE(holdsGeneration(*second, 2)) << "the first copy's later saves are seen";
        EXPECT_FALSE(saveGeneration(*second, 9));
        EXPECT_TRUE(holdsGeneration(*first, 2));
    }
    // Closing the second copy must not take away the lock the first one holds.
    EXPECT_TRUE(first->persists());
    ASSERT_TRUE(saveGeneration(*first, 3));
    first.reset();
    auto next = openSqliteStore(path_);
    EXPECT_TRUE(next->persists()) << "the lock goes with the copy that held it";
    EXPECT_TRUE(holdsGeneration(*next, 3));
}

// ---------------------------------------------------------------------------------------------
// Files and folders the player may not write. Permissions do not stop root, so under root these
// run in a child process as an unprivileged user; under anyone else, in a child as they are.

constexpr uid_t kNobody = 65534;

// The group is changed first, because after setuid the process would no longer have the right to
// do it. A process that is not root has nothing to give up and passes.
bool dropRoot() { return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0); }

// Runs `body` in a child without root. Returns its complaint, "" when all held, or nothing when
// root could not be given up.
std::optional<std::string> runUnprivileged(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "pipe failed";
    // The child gets a copy of the whole process, with the test's paths and captured values.
    // Nothing it changes in memory comes back; only the text sent through the pipe does.
    pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        // The marker cannot be mistaken for a complaint, since Complaints ends each of its own
        // with a newline.
        std::string report = dropRoot() ? body() : "<no-switch>";
        // _exit runs no destructors and no exit handlers, so the child does not take part in
        // gtest's reporting or remove the folder the parent still uses.
        if (write(pipeEnds[1], report.data(), report.size()) < 0) _exit(2);
        _exit(0);
    }
    // With the parent's own write end open, read() would never see the end of the pipe, even after
    // the child had gone.
    close(pipeEnds[1]);
    // A child that hangs (forked while another thread held a lock) must not hang the run.
    std::string report;
    char buffer[512];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool timedOut = false;
    for (;;) {
        pollfd waiting{pipeEnds[0], POLLIN, 0};
        // Waits at most 100 ms, so the deadline is looked at about ten times a second. When the
        // child closes its end poll wakes up as well, and read() then returns 0 and ends the loop.
        if (poll(&waiting, 1, 100) > 0) {
            ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0) break;
            report.append(buffer, static_cast<size_t>(got));
        } else if (std::chrono::steady_clock::now() > deadline) {
            timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    // Needed after a kill too, or the dead child would stay behind as a zombie.
    waitpid(pid, &status, 0);
    // Tested before the status: a child killed at the deadline would otherwise be reported as one
    // that died by itself.
    if (timedOut) return "the child did not finish within 10 s";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child died: status " + std::to_string(status);
    if (report == "<no-switch>") return std::nullopt;
    return report;
}

// Collects complaints inside the child, where gtest assertions cannot reach the parent.
struct Complaints {
    std::string text;
    void check(bool ok, const std::string& what) {
        if (!ok) text += what + "\n";
    }
};

class Unprivileged : public TempFolder {
protected:
    void SetUp() override {
        // Must come first, since root_ has no folder behind it until the base has run. mkdtemp
        // gives that folder to its owner alone.
        TempFolder::SetUp();
        // The unprivileged user must be able to reach the folders the test makes.
        fs::permissions(
            root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec | fs::perms::group_read | fs::perms::others_read);
    }
    void expectHeld(const std::function<std::string()>& body) {
        std::optional<std::string> report = runUnprivileged(body);
        // Being unable to switch users skips the test instead of failing it. The macro returns
        // from this function only, so lines after a call of expectHeld still run.
        if (!report) GTEST_SKIP() << "could not switch to an unprivileged user";
        EXPECT_EQ(*report, "");
    }
};

TEST_F(Unprivileged, ReadOnlyFileKeepsItsValuesReadableAndRefusesWrites) {
    {
        auto store = openSqliteStore(path_);
        ASSERT_TRUE(saveGeneration(*store, 5));
    }
    fs::permissions(root_, fs::perms::all);  // the side files may be made; the save file may not change
    // Set after the first store has closed, with read rights for all, so that the child can open
    // the file under another user.
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = readBytes(path_);

    expectHeld([&] {
        Complaints c;
        LogMarker log;
        auto store = openSqliteStore(path_);
        c.check(holdsGeneration(*store, 5), "values readable after open");
        c.check(!store->persists(), "a file that can only be read does not persist");
        c.check(anyLineHas(log.lines(), path_.string(), "will not persist"), "the log says so");
        c.check(!store->setInt("saved0", 6), "setInt refused");
        // "readonly" is part of SQLite's own message for such a write, so the player's reason
        // comes from SQLite and is not a general one.
        c.check(store->lastError().find("readonly") != std::string::npos, "reason given: " + store->lastError());
        c.check(!saveGeneration(*store, 6), "save refused");
        c.check(!store->flush(), "flush reports the lost writes");
        c.check(holdsGeneration(*store, 5), "values whole after refused writes");
        return c.text;
    });
    // Checked in the parent, after the child has ended, so it covers whatever the child did up to
    // its exit.
    EXPECT_EQ(readBytes(path_), before);
    EXPECT_TRUE(asideFiles(root_).empty()) << "a read-only save is not a damaged one";
}

// A folder that cannot be written, with a save in it: neither the lock nor the side files can be
// made, but the save can be read and continued.
TEST_F(Unprivileged, ReadOnlyFolderStillOffersItsSave) {
    const fs::path folder = root_ / "locked";
    fs::create_directory(folder);
    const fs::path path = folder / "save.db";
    {
        auto store = openSqliteStore(path);
        ASSERT_TRUE(saveGeneration(*store, 5));
    }
    // Others may list and enter the folder but make nothing in it. The rights are taken only after
    // the save was written and closed.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const std::string before = readBytes(path);

    expectHeld([&] {
        Complaints c;
        auto store = openSqliteStore(path);
        c.check(holdsGeneration(*store, 5), "values readable");
        c.check(!store->persists(), "does not persist");
        // CannotWrite and not AnotherCopy: a lock file that cannot be made must not look like one
        // that somebody holds.
        c.check(store->whyNotPersisting() == NoSaveReason::CannotWrite, "the reason is the folder");
        c.check(!saveGeneration(*store, 6), "save refused");
        return c.text;
    });
    EXPECT_EQ(readBytes(path), before);
}

struct UnusablePathCase {
    const char* name;
    // Prepares the folder with full rights; returns the save path the game will try.
    std::function<fs::path(const fs::path& root)> prepare;
    // Permissions are what makes the path unusable: open it without root.
    bool withoutRoot;
};
void PrintTo(const UnusablePathCase& c, std::ostream* os) { *os << c.name; }

class UnusablePath : public Unprivileged, public ::testing::WithParamInterface<UnusablePathCase> {};

TEST_P(UnusablePath, LeavesWhatIsThereAndSaysSavesWillNotPersist) {
    const fs::path path = GetParam().prepare(root_);
    const fs::path folder = path.parent_path();
    // The path may now lead to a file, a folder, a link or nothing. What is there is noted before
    // the store opens and compared afterwards.
    const bool hadFile = fs::is_regular_file(path);
    const std::string before = hadFile ? readBytes(path) : "";
    // symlink_status looks at the link itself and does not follow it, so it would also notice a
    // link that had been replaced or removed.
    const bool wasThere = fs::exists(fs::symlink_status(path));
    // SQLite puts its journal beside the file a link points at.
    std::vector<std::string> newBesideTarget;
    if (fs::is_symlink(path)) {
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            const std::string side = fs::read_symlink(path).string() + suffix;
            // Only names that are free now are watched, so a file that was already beside the
            // target is not put down to the store.
            if (!fs::exists(side)) newBesideTarget.push_back(side);
        }
    }

    // Runs either in a child or right here, so it returns its complaints as text instead of using
    // gtest's checks.
    auto body = [&] {
        Complaints c;
        LogMarker log;
        auto store = openSqliteStore(path);
        c.check(!store->persists(), "the store does not claim to persist");
        c.check(store->keptAsideAs().empty(), "nothing was moved aside: " + store->keptAsideAs());
        c.check(store->lastError().find("will not persist") != std::string::npos, "lastError: " + store->lastError());
        c.check(anyLineHas(log.lines(), path.string(), "will not persist"), "a log line names the file and says saves will not persist");
        return c.text;
    };
    if (GetParam().withoutRoot) {
        expectHeld(body);
    } else {
        EXPECT_EQ(body(), "");
    }
    EXPECT_EQ(fs::exists(fs::symlink_status(path)), wasThere);
    if (hadFile) {
        EXPECT_TRUE(readBytes(path) == before) << "the file it could not use is left alone";
    }
    // Where a plain file stands in the place of a folder there is nothing to list, and asideFiles
    // would throw.
    if (fs::is_directory(folder)) {
        EXPECT_TRUE(asideFiles(folder).empty());
    }
    for (const auto& side : newBesideTarget) EXPECT_FALSE(fs::exists(side)) << side << " was made";
}

fs::path lockedFolder(const fs::path& root) {
    fs::create_directory(root / "locked");
    return root / "locked";
}
// Call it last in a prepare step, once the folder holds what the case needs. Others keep the right
// to list and enter.
void lock(const fs::path& folder) { fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec); }

INSTANTIATE_TEST_SUITE_P(SqliteStore, UnusablePath,
                         ::testing::Values(UnusablePathCase{"ReadOnlyFolder",
                                                            [](const fs::path& root) {
                                                                const fs::path folder = lockedFolder(root);
                                                                lock(folder);
                                                                return folder / "save.db";
                                                            },
                                                            true},
                                           UnusablePathCase{"DamagedFileInReadOnlyFolder",
                                                            [](const fs::path& root) {
                                                                const fs::path folder = lockedFolder(root);
                                                                // In a writable folder this file would be moved
                                                                // aside; here it cannot be, so it has to stay and
                                                                // the store has to say that saves will not persist.
                                                                writeBytes(folder / "save.db", "not a database");
                                                                lock(folder);
                                                                return folder / "save.db";
                                                            },
                                                            true},
                                           UnusablePathCase{"FolderCannotBeMade",
                                                            [](const fs::path& root) {
                                                                writeBytes(root / "plain-file", "a file where a folder should be");
                                                                // The missing folders would have to be made below a
                                                                // regular file, which the file system refuses.
                                                                return root / "plain-file" / "gloamvale" / "save.db";
                                                            },
                                                            true},
                                           // Not a file SQLite could read, so not a damaged one: it stays where it is.
                                           UnusablePathCase{"FolderInTheWay",
                                                            [](const fs::path& root) {
                                                                fs::create_directory(root / "save.db");
                                                                writeBytes(root / "save.db" / "keepsake.txt", "not ours to move");
                                                                return root / "save.db";
                                                            },
                                                            false},
                                           // Every write to /dev/full fails with "no space"; its journal must not land in /dev.
                                           UnusablePathCase{"LinkToDevFull",
                                                            [](const fs::path& root) {
                                                                fs::create_symlink("/dev/full", root / "save.db");
                                                                return root / "save.db";
                                                            },
                                                            false}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------------------------
// A save killed at a random moment leaves the old save or the new one, never a mix of the two,
// and never loses a save that had already reported success.

TEST_F(SqliteStore, KilledMidSaveLeavesOldOrNewNeverAMix) {
    unsigned seed = 0x6a1e;
    // Base 0 lets strtoul take the seed in decimal or with 0x in front, as it is written above.
    if (const char* env = std::getenv("GV_CRASH_SEED")) seed = static_cast<unsigned>(std::strtoul(env, nullptr, 0));
    SCOPED_TRACE("crash test seed " + std::to_string(seed) + " (set GV_CRASH_SEED to repeat another)");
    std::mt19937 rng(seed);
    // The kill comes 0 to 12 ms after the child has the store open, so over the rounds it falls at
    // different points of a save.
    std::uniform_int_distribution<int> delayUs(0, 12000);

    constexpr int kRounds = 200;
    constexpr int kOpened = -1;  // the child's first word on the pipe: it has the store open
    int seen = 0;                // the generation found after the last round
    int roundsThatSaved = 0;
    {
        // A whole first save, so a child killed before it saves anything still leaves one to check.
        auto store = openSqliteStore(path_);
        ASSERT_TRUE(saveGeneration(*store, 0));
    }

    for (int round = 0; round < kRounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        // Drawn in the parent, so the delays follow from the seed; a draw in the child would
        // advance only the child's copy of the generator.
        const int delay = delayUs(rng);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipeEnds[0]);
            auto store = openSqliteStore(path_);
            // Open and about to save: the kill is timed from here, however slow the start was.
            const int opened = kOpened;
            if (write(pipeEnds[1], &opened, sizeof opened) != sizeof opened) _exit(4);
            // Goes on from the generation the last round left and counts up by one per save. The
            // loop ends only by the kill or by one of the _exit calls.
            for (int g = store->getInt("saved0") + 1;; ++g) {
                // Codes 3 and 4 tell a refused save from a broken pipe. Either one makes the
                // SIGKILL check in the parent fail, and the status is printed there.
                if (!saveGeneration(*store, g)) _exit(3);
                // Only now is the save promised to the player.
                if (write(pipeEnds[1], &g, sizeof g) != sizeof g) _exit(4);
            }
        }
        close(pipeEnds[1]);
        int first = 0;
        // Blocks until the child has its store open, so a slow start does not use up the delay.
        ASSERT_EQ(read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first)) << "the saving child never opened the store";
        ASSERT_EQ(first, kOpened);
        usleep(static_cast<useconds_t>(delay));
        kill(pid, SIGKILL);
        int status = 0;
        // After this the child is gone for certain: the pipe will get no more numbers, and the
        // save is free for the parent to open.
        waitpid(pid, &status, 0);
        int reported = 0;
        bool anyReported = false;
        int g;
        // The last number read is the latest save the child had reported. Writes this small go
        // into a pipe whole, so no half number can be left by the kill.
        while (read(pipeEnds[0], &g, sizeof g) == sizeof g) {
            reported = g;
            anyReported = true;
        }
        close(pipeEnds[0]);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(delay) + " us");
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child stopped on its own, status " << status;

        auto store = openSqliteStore(path_);
        const int found = store->getInt("saved0");
        ASSERT_TRUE(holdsGeneration(*store, found));
        // A child killed before its first report promised nothing new, so what the round before
        // found must still be there.
        const int promised = anyReported ? reported : seen;
        ASSERT_GE(found, promised) << "a save that reported success was lost";
        // The kill may fall between a commit and its report, so one save more than promised is
        // allowed. With 7 reported, 7 or 8 may be found: 6 would be a lost save, and 9 cannot have
        // begun before 8 was reported.
        ASSERT_LE(found, promised + 1) << "more saves landed than were attempted";
        roundsThatSaved += found > seen ? 1 : 0;
        seen = found;
    }
    RecordProperty("generations", seen);
    // More than 20 of the 200 rounds must have moved the generation on, or the test would pass
    // without having interrupted any real saving.
    EXPECT_GT(roundsThatSaved, kRounds / 10) << "the child was mostly killed before it saved anything";
    EXPECT_TRUE(asideFiles(root_).empty()) << "a killed save must not look like a damaged file";
}

// ---------------------------------------------------------------------------------------------

class DefaultStorePath : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // The optional keeps an unset variable apart from an empty one, so TearDown can put
            // back exactly what was there. The value is copied because getenv's pointer may not
            // outlast the next setenv.
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            set(name, value ? value->c_str() : nullptr);
        }
    }
    static void set(const char* name, const char* value) {
        // setenv has no way to say "unset", so nullptr stands for taking the variable away.
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(DefaultStorePath, FollowsTheDataHomeThenTheHomeFolder) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    } const cases[] = {
        {"/srv/data", "/home/ada", "/srv/data/a-game/save.db"},
        {nullptr, "/home/ada", "/home/ada/.local/share/a-game/save.db"},
        {"", "/home/ada", "/home/ada/.local/share/a-game/save.db"},
        {"relative/data", "/home/ada", "/home/ada/.local/share/a-game/save.db"},
    };
    // XDG_DATA_HOME counts only as an absolute path. Unset, empty and "relative/data" all lead to
    // .local/share under HOME, so "/home/ada" gives /home/ada/.local/share/a-game/save.db.
    for (const auto& c : cases) {
        set("XDG_DATA_HOME", c.dataHome);
        set("HOME", c.home);
        EXPECT_EQ(defaultStorePath("a-game"), c.expected) << "XDG_DATA_HOME=" << (c.dataHome ? c.dataHome : "(unset)");
    }
}

}  // namespace
}  // namespace gv
