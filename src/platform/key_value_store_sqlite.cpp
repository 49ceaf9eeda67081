#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/debug_log.h"
#include "platform/key_value_store.h"
#include "platform/key_value_store_fallback.h"
#include "platform/save_file_aside.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// How long a write waits for another program that holds the save file's write lock. Short, so a
// stuck second copy of the game costs a hitch, not a hang.
constexpr int kBusyTimeoutMs = 250;

std::string describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    int sys = db ? sqlite3_system_errno(db) : 0;
    if (sys != 0 && rc != SQLITE_OK) text += std::string(" (") + std::strerror(sys) + ")";
    return text;
}

// Prepared once and kept: a save runs the same write 41 times.
struct Statement {
    sqlite3_stmt* handle = nullptr;
};

// Resets a statement whatever way the step went, so it never holds a read snapshot open.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// Why an open attempt failed decides what happens to the file.
enum class OpenProblem {
    None,
    BadFile,      // SQLite read it and it is not a database, damaged, or the wrong shape: move it aside
    Unavailable,  // busy, no room, an I/O error, cannot open: the file may be sound, so leave it alone
};

struct OpenAttempt {
    sqlite3* db = nullptr;
    OpenProblem problem = OpenProblem::None;
    std::string reason;
    NoSaveReason why = NoSaveReason::None;  // for a file that could not be opened for writing
};

// How a file is opened: to keep saves, or only to read the one it holds. Immutable reads the
// bytes as they are, without the locks and the shared-memory file a reader of a write-ahead log
// otherwise needs (which a full disk or a folder that cannot be written refuses to make).
enum class OpenMode { ReadWrite, ReadOnly, Immutable };

// What the player can be told about a failure to open or write the file.
NoSaveReason reasonOf(int rc, int sys) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_FULL || rc == SQLITE_IOERR_SHMSIZE || sys == ENOSPC || sys == EDQUOT) return NoSaveReason::StorageFull;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return NoSaveReason::AnotherCopy;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN || rc == SQLITE_IOERR_SHMOPEN || sys == EACCES ||
        sys == EPERM || sys == EROFS)
        return NoSaveReason::CannotWrite;
    return NoSaveReason::Unknown;
}

// Only SQLite's own verdict on bytes it did read condemns a file. An I/O error says nothing
// about the file: a full disk fails the first read of a sound save in write-ahead-log mode,
// because the shared-memory file beside it cannot be made.
bool isBadFileCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs a statement that returns at most one text value (a pragma) and hands it back.
std::optional<std::string> queryText(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return std::nullopt;
    std::optional<std::string> result;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        result = "";
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK ? result : std::nullopt;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

enum class TableShape { Missing, Right, Wrong };

// The table must be exactly `slots(key TEXT PRIMARY KEY, value INTEGER)`.
TableShape inspectSlotsTable(sqlite3* db, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA table_info(slots)", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return TableShape::Wrong;
    int columns = 0;
    bool right = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto text = [&](int col) {
            const unsigned char* t = sqlite3_column_text(stmt, col);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        std::string name = text(1);
        std::string type = text(2);
        int pk = sqlite3_column_int(stmt, 5);
        if (columns == 0) right = right && name == "key" && equalsIgnoringCase(type, "TEXT") && pk == 1;
        if (columns == 1) right = right && name == "value" && equalsIgnoringCase(type, "INTEGER") && pk == 0;
        ++columns;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return TableShape::Wrong;
    rc = SQLITE_OK;
    if (columns == 0) return TableShape::Missing;
    return right && columns == 2 ? TableShape::Right : TableShape::Wrong;
}

OpenAttempt failAttempt(OpenAttempt attempt, OpenProblem problem, std::string reason, int rc = SQLITE_OK) {
    const int sys = attempt.db ? sqlite3_system_errno(attempt.db) : 0;
    attempt.why = reasonOf(rc, sys);
    // A file found unusable is not written on the way out: closing would otherwise fold its
    // log into it and delete the log, changing what is kept aside or left for the next run.
    if (attempt.db) sqlite3_db_config(attempt.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(attempt.db);
    attempt.db = nullptr;
    attempt.problem = problem;
    attempt.reason = std::move(reason);
    return attempt;
}

// A path as an SQLite URI: every byte but the plainest percent-escaped, so no name can smuggle
// in a query parameter of its own.
std::string fileUri(const std::string& path, const char* query) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char byte : path) {
        const auto c = static_cast<unsigned char>(byte);  // isalnum and the hex digits want 0..255
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += byte;
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?" + query;
}

// Opens the file and checks it is a sound save file: the whole of it, indexes against their
// table (a damaged index would otherwise take saves that never reach their slots). Opened to
// write, a file that is readable but cannot be written (read-only) still opens, so its values
// can be read. Opened to read, a file without the slots table holds no save worth reading.
OpenAttempt tryOpen(const std::string& path, OpenMode mode = OpenMode::ReadWrite) {
    OpenAttempt attempt;
    // A folder or a device where the save file should be is not ours to move, and SQLite would
    // put its journal beside whatever a link points at (a link to /dev/full would write in /dev).
    std::error_code ec;
    const fs::file_status target = fs::status(path, ec);
    if (fs::exists(target) && !fs::is_regular_file(target)) {
        return failAttempt(std::move(attempt), OpenProblem::Unavailable, "it is not a regular file");
    }
    const bool writing = mode == OpenMode::ReadWrite;
    if (!writing && !fs::exists(target)) {
        return failAttempt(std::move(attempt), OpenProblem::Unavailable, "there is no save file to read");
    }

    const std::string name = mode == OpenMode::Immutable ? fileUri(path, "immutable=1") : path;
    const int flags =
        writing ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | (mode == OpenMode::Immutable ? SQLITE_OPEN_URI : 0);
    int rc = sqlite3_open_v2(name.c_str(), &attempt.db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string why = describe(attempt.db, rc);
        return failAttempt(std::move(attempt), OpenProblem::Unavailable, why, rc);
    }
    sqlite3* db = attempt.db;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // The first read of the file: tells a database from garbage, and a sound one from a damaged one.
    std::optional<std::string> check = queryText(db, "PRAGMA integrity_check", rc);
    if (!check) {
        std::string why = describe(db, rc);
        return failAttempt(std::move(attempt), isBadFileCode(rc) ? OpenProblem::BadFile : OpenProblem::Unavailable, why, rc);
    }
    if (*check != "ok") return failAttempt(std::move(attempt), OpenProblem::BadFile, "integrity check: " + *check);

    TableShape shape = inspectSlotsTable(db, rc);
    if (rc != SQLITE_OK) {
        std::string why = describe(db, rc);
        return failAttempt(std::move(attempt), isBadFileCode(rc) ? OpenProblem::BadFile : OpenProblem::Unavailable, why, rc);
    }
    if (shape == TableShape::Wrong) {
        return failAttempt(std::move(attempt), OpenProblem::BadFile, "the slots table has the wrong columns");
    }
    if (!writing) {
        if (shape == TableShape::Missing) return failAttempt(std::move(attempt), OpenProblem::Unavailable, "the file holds no save yet");
        return attempt;
    }

    // A write-ahead log lets a save commit with a single sync and keeps readers off the writer's
    // back. If it cannot be switched on (read-only file, odd file system) the rollback journal is
    // just as safe, only slower; carry on with what we have.
    std::optional<std::string> journal = queryText(db, "PRAGMA journal_mode=WAL", rc);
    if (!journal || *journal != "wal") {
        debugLog("save: " + path + " stays in journal mode '" + journal.value_or("?") +
                 "': " + (journal ? std::string("write-ahead log not available") : describe(db, rc)));
    }
    // Every commit reaches the disk before it returns: a save survives a crash or power loss.
    queryText(db, "PRAGMA synchronous=FULL", rc);

    if (shape == TableShape::Missing) {
        rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS slots(key TEXT PRIMARY KEY, value INTEGER)", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            std::string why = describe(db, rc);
            return failAttempt(std::move(attempt), OpenProblem::Unavailable, "cannot create the slots table: " + why, rc);
        }
    }
    return attempt;
}

// One copy of the game at a time on one save: an advisory lock on a file of its own beside the
// save, held as long as the store lives and let go by the system when the process ends however
// it ends. A file of its own, because moving a damaged save aside must not move the lock.
class CopyLock {
public:
    enum class State { Held, HeldElsewhere, CannotMake };

    explicit CopyLock(const std::string& savePath) {
        fd_ = ::open((savePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd_ < 0) {
            why_ = errno == ENOSPC || errno == EDQUOT                    ? NoSaveReason::StorageFull
                   : errno == EACCES || errno == EPERM || errno == EROFS ? NoSaveReason::CannotWrite
                                                                         : NoSaveReason::Unknown;
            error_ = std::string("cannot make its lock file: ") + std::strerror(errno);
            state_ = State::CannotMake;
            return;
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            state_ = State::Held;
            return;
        }
        const int err = errno;
        ::close(fd_);
        fd_ = -1;
        state_ = err == EWOULDBLOCK ? State::HeldElsewhere : State::CannotMake;
        why_ = err == EWOULDBLOCK ? NoSaveReason::AnotherCopy : NoSaveReason::Unknown;
        error_ = err == EWOULDBLOCK ? "another copy of the game has it open" : std::string("cannot lock it: ") + std::strerror(err);
    }
    ~CopyLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    CopyLock(const CopyLock&) = delete;
    CopyLock& operator=(const CopyLock&) = delete;

    State state() const { return state_; }
    NoSaveReason why() const { return why_; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::CannotMake;
    NoSaveReason why_ = NoSaveReason::None;
    std::string error_;
};

// What the table held instead of the value a save wrote for `key` (`rows`: null when nothing).
std::string notReadBack(const std::string& key, const std::vector<sqlite3_int64>* rows, int written) {
    const std::string held =
        rows == nullptr ? "nothing" : std::to_string(rows->size()) + " rows, the first " + std::to_string(rows->front());
    return "the save did not read back as written: '" + key + "' holds " + held + ", not " + std::to_string(written) +
           " (the file is damaged)";
}

// Why a store that can only read does not take saves, for the log and lastError().
struct ReadOnlyBecause {
    NoSaveReason why = NoSaveReason::CannotWrite;
    std::string text = "the save file can only be read";
};

class SqliteStore final : public KeyValueStore {
public:
    SqliteStore(sqlite3* db, std::string keptAsideAs, std::unique_ptr<CopyLock> lock, const ReadOnlyBecause& readOnly)
        : db_(db),
          persists_(sqlite3_db_readonly(db, "main") == 0),
          keptAsideAs_(std::move(keptAsideAs)),
          lock_(std::move(lock)),
          why_(persists_ ? NoSaveReason::None : readOnly.why),
          readOnlyError_(readOnly.text + "; saves will not persist this run") {}
    ~SqliteStore() override {
        finalizeAll();
        sqlite3_close_v2(db_);
    }
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool prepare(std::string& why) {
        struct {
            Statement* target;
            const char* sql;
        } const all[] = {
            {&select_, "SELECT value FROM slots WHERE key = ?1"},
            {&upsert_,
             "INSERT INTO slots(key, value) VALUES(?1, ?2) "
             "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
            {&begin_, "BEGIN IMMEDIATE"},
            {&commit_, "COMMIT"},
            {&rollback_, "ROLLBACK"},
            // Straight from the table, past its index: what a later read would really find.
            {&readBack_, "SELECT key, value FROM slots NOT INDEXED"},
        };
        for (const auto& s : all) {
            int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, &s.target->handle, nullptr);
            if (rc != SQLITE_OK) {
                why = describe(db_, rc);
                return false;
            }
        }
        return true;
    }

    int getInt(std::string_view key, int fallback) override {
        sqlite3_stmt* stmt = select_.handle;
        ResetOnExit reset{stmt};
        if (!bindKey(stmt, key)) return fallback;
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) return fallback;
        if (rc != SQLITE_ROW) {
            error_ = "cannot read '" + std::string(key) + "': " + describe(db_, rc);
            return fallback;
        }
        sqlite3_int64 value = sqlite3_column_int64(stmt, 0);
        if (sqlite3_column_type(stmt, 0) != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
            error_ = "'" + std::string(key) + "' does not hold a whole number in range";
            return fallback;
        }
        return static_cast<int>(value);
    }

    bool setInt(std::string_view key, int value) override {
        if (inTransaction_ && failed_) return false;  // the transaction is doomed; skip the work
        if (!write(key, value)) {
            unflushedFailure_ = true;
            if (inTransaction_) failed_ = true;
            return false;
        }
        if (inTransaction_) written_.insert_or_assign(std::string(key), value);
        if (!inTransaction_) error_.clear();
        return true;
    }

    bool flush() override {
        if (inTransaction_) {
            error_ = "flush inside a transaction: its writes land when it commits";
            return false;
        }
        // Each commit already synced itself; what is left to report is a write since the last
        // flush that never landed.
        if (unflushedFailure_) {
            unflushedFailure_ = false;
            if (error_.empty()) error_ = "an earlier write failed";
            return false;
        }
        // Fold the log back into the database while we are at it, so it stays short.
        int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) {
            error_ = "checkpoint failed: " + describe(db_, rc);
            return false;
        }
        error_.clear();
        return true;
    }

    bool transaction(const std::function<void(KeyValueStore&)>& writes) override {
        // A nested call joins the transaction already open: its writes land with the outer
        // ones, and a failure inside it fails the whole thing.
        if (inTransaction_) return runWrites(writes);

        if (!step(begin_.handle)) {
            error_ = "cannot start a save: " + describe(db_, lastCode_);
            unflushedFailure_ = true;
            return false;
        }
        inTransaction_ = true;
        failed_ = false;
        written_.clear();
        runWrites(writes);
        inTransaction_ = false;

        if (!failed_ && step(commit_.handle)) {
            // SQLite says it landed; believe it once the table says so too.
            if (readsBackAsWritten()) {
                error_.clear();
                return true;
            }
            debugLog("save: " + error_);
            unflushedFailure_ = true;
            return false;
        }
        if (!failed_) error_ = "cannot commit the save: " + describe(db_, lastCode_);
        // SQLite may already have rolled back on its own after an I/O error.
        if (!sqlite3_get_autocommit(db_)) step(rollback_.handle);
        unflushedFailure_ = true;
        return false;
    }

    // A store on a file that can only be read always has something to say about saving.
    const std::string& lastError() const override { return error_.empty() && !persists_ ? readOnlyError_ : error_; }
    // A file SQLite could open only for reading keeps its values readable but takes no save.
    bool persists() const override { return persists_; }
    NoSaveReason whyNotPersisting() const override { return why_; }
    const std::string& keptAsideAs() const override { return keptAsideAs_; }

private:
    bool bindKey(sqlite3_stmt* stmt, std::string_view key) {
        int rc = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (rc != SQLITE_OK) error_ = "cannot use key '" + std::string(key) + "': " + describe(db_, rc);
        return rc == SQLITE_OK;
    }

    bool write(std::string_view key, int value) {
        sqlite3_stmt* stmt = upsert_.handle;
        ResetOnExit reset{stmt};
        if (!bindKey(stmt, key)) return false;
        sqlite3_bind_int64(stmt, 2, value);
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) return true;
        error_ = "cannot write '" + std::string(key) + "': " + describe(db_, rc);
        return false;
    }

    bool step(sqlite3_stmt* stmt) {
        ResetOnExit reset{stmt};
        lastCode_ = sqlite3_step(stmt);
        return lastCode_ == SQLITE_DONE;
    }

    bool runWrites(const std::function<void(KeyValueStore&)>& writes) {
        try {
            writes(*this);
            return !failed_;
        } catch (const std::exception& e) {
            error_ = std::string("save transaction threw: ") + e.what();
        } catch (...) {
            error_ = "save transaction threw an unknown exception";
        }
        failed_ = true;
        debugLog("save: " + error_ + "; nothing was written");
        return false;
    }

    // Every key the transaction wrote, found once in the table with the value written.
    bool readsBackAsWritten() {
        sqlite3_stmt* stmt = readBack_.handle;
        ResetOnExit reset{stmt};
        std::map<std::string, std::vector<sqlite3_int64>, std::less<>> found;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const unsigned char* key = sqlite3_column_text(stmt, 0);
            if (key == nullptr) continue;
            std::string name(reinterpret_cast<const char*>(key));
            if (written_.count(name) != 0) found[name].push_back(sqlite3_column_int64(stmt, 1));
        }
        if (rc != SQLITE_DONE) {
            error_ = "cannot read the save back: " + describe(db_, rc);
            return false;
        }
        for (const auto& [key, value] : written_) {
            auto it = found.find(key);
            if (it == found.end() || it->second.size() != 1 || it->second[0] != value) {
                error_ = notReadBack(key, it == found.end() ? nullptr : &it->second, value);
                return false;
            }
        }
        return true;
    }

    void finalizeAll() {
        for (Statement* s : {&select_, &upsert_, &begin_, &commit_, &rollback_, &readBack_}) {
            sqlite3_finalize(s->handle);
            s->handle = nullptr;
        }
    }

    sqlite3* db_;
    const bool persists_;
    const std::string keptAsideAs_;
    const std::unique_ptr<CopyLock> lock_;  // null for a store that only reads
    const NoSaveReason why_;
    const std::string readOnlyError_;
    Statement select_, upsert_, begin_, commit_, rollback_, readBack_;
    std::map<std::string, int, std::less<>> written_;  // by the transaction under way or just committed
    std::string error_;
    int lastCode_ = SQLITE_OK;
    bool inTransaction_ = false;
    bool failed_ = false;
    bool unflushedFailure_ = false;
};

std::unique_ptr<KeyValueStore> makeStore(OpenAttempt& attempt, const std::string& path, const std::string& keptAsideAs,
                                         std::unique_ptr<CopyLock> lock, const ReadOnlyBecause& readOnly, std::string& why) {
    auto store = std::make_unique<SqliteStore>(attempt.db, keptAsideAs, std::move(lock), readOnly);
    attempt.db = nullptr;  // the store owns it now
    if (!store->prepare(why)) return nullptr;
    if (!store->persists()) debugLog("save: " + path + ": " + store->lastError());
    return store;
}

std::unique_ptr<KeyValueStore> fallBackToMemory(const std::string& path, const std::string& why, const std::string& keptAsideAs = {},
                                                NoSaveReason reason = NoSaveReason::Unknown) {
    std::string line = "cannot use a save file at " + path + " (" + why + "); saves will not persist this run";
    debugLog("save: " + line);
    return createFallbackMemoryStore(line, keptAsideAs, reason);
}

// The save cannot be written this run: read it as it is, so it can still be continued. Only
// read, never moved aside, whatever is found: a run that cannot write has no business judging
// the file, and the next run that can will. A plain reader first, which sees another copy's
// latest save through its write-ahead log; immutable when a reader cannot start either.
std::unique_ptr<KeyValueStore> openForReading(const std::string& path, ReadOnlyBecause because, const std::string& keptAsideAs = {}) {
    std::string why;
    for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::Immutable}) {
        OpenAttempt attempt = tryOpen(path, mode);
        if (attempt.problem == OpenProblem::None) {
            // Immutable reads the file alone: saves a killed run left in its log are not seen
            // this run (they are not lost: the next run that can write takes them in).
            std::error_code ec;
            if (mode == OpenMode::Immutable && fs::file_size(path + "-wal", ec) > 0 && !ec)
                because.text += " (the latest saves, still in its log, are not seen this run)";
            if (auto store = makeStore(attempt, path, keptAsideAs, nullptr, because, why)) return store;
        } else {
            why = attempt.reason;
        }
        if (!fs::exists(path)) break;
    }
    return fallBackToMemory(path, because.text + "; nor can it be read: " + why, keptAsideAs, because.why);
}

// A fresh save file where a damaged one was just kept aside as `aside`.
std::unique_ptr<KeyValueStore> openFresh(const std::string& path, const std::string& aside, std::unique_ptr<CopyLock> lock) {
    std::string why;
    OpenAttempt fresh = tryOpen(path);
    if (fresh.problem != OpenProblem::None) return fallBackToMemory(path, fresh.reason, aside, fresh.why);
    if (auto store = makeStore(fresh, path, aside, std::move(lock), {}, why)) return store;
    return fallBackToMemory(path, why, aside);
}

std::unique_ptr<KeyValueStore> openOrFallBack(const std::string& path) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);  // a failure shows up as the open failing

    // Not a file at all: nothing here is ours to read or lock.
    const fs::file_status target = fs::status(path, ec);
    if (fs::exists(target) && !fs::is_regular_file(target)) return fallBackToMemory(path, "it is not a regular file");

    auto lock = std::make_unique<CopyLock>(path);
    if (lock->state() != CopyLock::State::Held) return openForReading(path, {lock->why(), lock->error()});

    std::string why;
    // A kill in the middle of keeping a damaged file aside left it under both names: finish that
    // move before anything opens the file, so nothing it writes reaches the kept copy.
    if (!interruptedAside(path).empty()) {
        const std::string aside = keepAside(path, why);
        if (aside.empty()) return fallBackToMemory(path, "a damaged file was half kept aside: " + why);
        debugLog("save: finished keeping a damaged " + path + " aside as " + aside + " and started a fresh save file");
        return openFresh(path, aside, std::move(lock));
    }

    OpenAttempt first = tryOpen(path);
    if (first.problem == OpenProblem::None) {
        if (auto store = makeStore(first, path, {}, std::move(lock), {}, why)) return store;
        return fallBackToMemory(path, why);
    }
    if (first.problem == OpenProblem::Unavailable) return openForReading(path, {first.why, first.reason});

    const std::string aside = keepAside(path, why);
    if (aside.empty()) return fallBackToMemory(path, first.reason + "; could not move it aside: " + why, {}, NoSaveReason::CannotWrite);
    debugLog("save: " + path + " was unusable (" + first.reason + "); kept it as " + aside + " and started a fresh save file");
    return openFresh(path, aside, std::move(lock));
}

}  // namespace

std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path) {
    try {
        return openOrFallBack(path);
    } catch (const std::exception& e) {
        return fallBackToMemory(path, e.what());
    } catch (...) {
        return fallBackToMemory(path, "unknown error");
    }
}

std::string defaultStorePath(std::string_view folder) {
    std::string inFolder = std::string(folder) + "/save.db";
    // Relative data homes are to be ignored, so a stray value cannot scatter saves around.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/" + inFolder;

    std::string home;
    if (const char* env = std::getenv("HOME"); env && env[0] != '\0') {
        home = env;
    } else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) {
        home = user->pw_dir;
    }
    if (home.empty()) return inFolder;
    return home + "/.local/share/" + inFolder;
}

}  // namespace gv
