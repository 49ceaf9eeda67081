#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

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
};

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

OpenAttempt failAttempt(OpenAttempt attempt, OpenProblem problem, std::string reason) {
    // A file found unusable is not written on the way out: closing would otherwise fold its
    // log into it and delete the log, changing what is kept aside or left for the next run.
    if (attempt.db) sqlite3_db_config(attempt.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(attempt.db);
    attempt.db = nullptr;
    attempt.problem = problem;
    attempt.reason = std::move(reason);
    return attempt;
}

// Opens the file and checks it is a sound save file. A file that is readable but cannot be
// written (read-only, full disk) still opens, so its values can be read.
OpenAttempt tryOpen(const std::string& path) {
    OpenAttempt attempt;
    // A folder or a device where the save file should be is not ours to move, and SQLite would
    // put its journal beside whatever a link points at (a link to /dev/full would write in /dev).
    std::error_code ec;
    const fs::file_status target = fs::status(path, ec);
    if (fs::exists(target) && !fs::is_regular_file(target)) {
        return failAttempt(std::move(attempt), OpenProblem::Unavailable, "it is not a regular file");
    }

    int rc = sqlite3_open_v2(path.c_str(), &attempt.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        return failAttempt(std::move(attempt), OpenProblem::Unavailable, describe(attempt.db, rc));
    }
    sqlite3* db = attempt.db;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // The first read of the file: tells a database from garbage, and a sound one from a damaged one.
    std::optional<std::string> check = queryText(db, "PRAGMA quick_check", rc);
    if (!check) {
        std::string why = describe(db, rc);
        return failAttempt(std::move(attempt), isBadFileCode(rc) ? OpenProblem::BadFile : OpenProblem::Unavailable,
                           why);
    }
    if (*check != "ok") return failAttempt(std::move(attempt), OpenProblem::BadFile, "integrity check: " + *check);

    TableShape shape = inspectSlotsTable(db, rc);
    if (rc != SQLITE_OK) {
        std::string why = describe(db, rc);
        return failAttempt(std::move(attempt), isBadFileCode(rc) ? OpenProblem::BadFile : OpenProblem::Unavailable,
                           why);
    }
    if (shape == TableShape::Wrong) {
        return failAttempt(std::move(attempt), OpenProblem::BadFile, "the slots table has the wrong columns");
    }

    // A write-ahead log lets a save commit with a single sync and keeps readers off the writer's
    // back. If it cannot be switched on (read-only file, odd file system) the rollback journal is
    // just as safe, only slower; carry on with what we have.
    std::optional<std::string> mode = queryText(db, "PRAGMA journal_mode=WAL", rc);
    if (!mode || *mode != "wal") {
        debugLog("save: " + path + " stays in journal mode '" + mode.value_or("?") +
                 "': " + (mode ? std::string("write-ahead log not available") : describe(db, rc)));
    }
    // Every commit reaches the disk before it returns: a save survives a crash or power loss.
    queryText(db, "PRAGMA synchronous=FULL", rc);

    if (shape == TableShape::Missing) {
        rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS slots(key TEXT PRIMARY KEY, value INTEGER)", nullptr,
                          nullptr, nullptr);
        if (rc != SQLITE_OK) {
            std::string why = describe(db, rc);
            return failAttempt(std::move(attempt), OpenProblem::Unavailable, "cannot create the slots table: " + why);
        }
    }
    return attempt;
}

class SqliteStore final : public KeyValueStore {
public:
    SqliteStore(sqlite3* db, std::string keptAsideAs)
        : db_(db), persists_(sqlite3_db_readonly(db, "main") == 0), keptAsideAs_(std::move(keptAsideAs)) {}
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
            {&upsert_, "INSERT INTO slots(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
            {&begin_, "BEGIN IMMEDIATE"},
            {&commit_, "COMMIT"},
            {&rollback_, "ROLLBACK"},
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
        runWrites(writes);
        inTransaction_ = false;

        if (!failed_ && step(commit_.handle)) {
            error_.clear();
            return true;
        }
        if (!failed_) error_ = "cannot commit the save: " + describe(db_, lastCode_);
        // SQLite may already have rolled back on its own after an I/O error.
        if (!sqlite3_get_autocommit(db_)) step(rollback_.handle);
        unflushedFailure_ = true;
        return false;
    }

    // A store on a file that can only be read always has something to say about saving.
    const std::string& lastError() const override {
        static const std::string readOnly = "the save file can only be read; saves will not persist this run";
        return error_.empty() && !persists_ ? readOnly : error_;
    }
    // A file SQLite could open only for reading keeps its values readable but takes no save.
    bool persists() const override { return persists_; }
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

    void finalizeAll() {
        for (Statement* s : {&select_, &upsert_, &begin_, &commit_, &rollback_}) {
            sqlite3_finalize(s->handle);
            s->handle = nullptr;
        }
    }

    sqlite3* db_;
    const bool persists_;
    const std::string keptAsideAs_;
    Statement select_, upsert_, begin_, commit_, rollback_;
    std::string error_;
    int lastCode_ = SQLITE_OK;
    bool inTransaction_ = false;
    bool failed_ = false;
    bool unflushedFailure_ = false;
};

std::unique_ptr<KeyValueStore> makeStore(OpenAttempt& attempt, const std::string& path, const std::string& keptAsideAs,
                                         std::string& why) {
    auto store = std::make_unique<SqliteStore>(attempt.db, keptAsideAs);
    attempt.db = nullptr;  // the store owns it now
    if (!store->prepare(why)) return nullptr;
    if (!store->persists()) debugLog("save: " + path + ": " + store->lastError());
    return store;
}

std::unique_ptr<KeyValueStore> fallBackToMemory(const std::string& path, const std::string& why,
                                                const std::string& keptAsideAs = {}) {
    std::string line = "cannot use a save file at " + path + " (" + why + "); saves will not persist this run";
    debugLog("save: " + line);
    return createFallbackMemoryStore(line, keptAsideAs);
}

// A fresh save file where a damaged one was just kept aside as `aside`.
std::unique_ptr<KeyValueStore> openFresh(const std::string& path, const std::string& aside) {
    std::string why;
    OpenAttempt fresh = tryOpen(path);
    if (fresh.problem != OpenProblem::None) return fallBackToMemory(path, fresh.reason, aside);
    if (auto store = makeStore(fresh, path, aside, why)) return store;
    return fallBackToMemory(path, why, aside);
}

std::unique_ptr<KeyValueStore> openOrFallBack(const std::string& path) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);  // a failure shows up as the open failing

    std::string why;
    // A kill in the middle of keeping a damaged file aside left it under both names: finish that
    // move before anything opens the file, so nothing it writes reaches the kept copy.
    if (!interruptedAside(path).empty()) {
        const std::string aside = keepAside(path, why);
        if (aside.empty()) return fallBackToMemory(path, "a damaged file was half kept aside: " + why);
        debugLog("save: finished keeping a damaged " + path + " aside as " + aside + " and started a fresh save file");
        return openFresh(path, aside);
    }

    OpenAttempt first = tryOpen(path);
    if (first.problem == OpenProblem::None) {
        if (auto store = makeStore(first, path, {}, why)) return store;
        return fallBackToMemory(path, why);
    }
    if (first.problem == OpenProblem::Unavailable) return fallBackToMemory(path, first.reason);

    const std::string aside = keepAside(path, why);
    if (aside.empty()) return fallBackToMemory(path, first.reason + "; could not move it aside: " + why);
    debugLog("save: " + path + " was unusable (" + first.reason + "); kept it as " + aside +
             " and started a fresh save file");
    return openFresh(path, aside);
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
    const std::string inFolder = std::string(folder) + "/save.db";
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
