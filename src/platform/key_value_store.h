#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace gv {

// Why what is written cannot outlive this run, in the terms a player can be told.
enum class NoSaveReason {
    None,         // it persists
    StorageFull,  // no room left on the device
    AnotherCopy,  // another copy of the game (or another program) holds the save
    CannotWrite,  // the save file or its folder cannot be written
    Unknown,      // anything else: a device error, no storage at all
};

// Persistent integers under text keys. A key that was never written reads as `fallback`.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int getInt(std::string_view key, int fallback = 0) = 0;
    // Returns false when the write failed (the store then holds the old value).
    virtual bool setInt(std::string_view key, int value) = 0;
    // Makes everything written so far durable. Returns false on failure.
    virtual bool flush() = 0;
    // Runs `writes` so that all of them land or none does. Returns false, with nothing changed,
    // when any write or the commit failed.
    virtual bool transaction(const std::function<void(KeyValueStore&)>& writes) = 0;

    // The last failure, for logs and notices; empty when all went well.
    virtual const std::string& lastError() const = 0;

    // False when what is written cannot outlive this run: the save file could not be used and
    // the store stands in with memory, or the file can only be read. A save must then not tell
    // the player it was kept.
    virtual bool persists() const = 0;
    // Why persists() is false; None while it is true.
    virtual NoSaveReason whyNotPersisting() const { return persists() ? NoSaveReason::None : NoSaveReason::Unknown; }

    // Whether the player has been told why this store cannot keep saves: once a run is enough.
    bool toldWhyNotPersisting = false;

    // The name a damaged save file was given when it was moved aside on opening this store;
    // empty when nothing was moved.
    virtual const std::string& keptAsideAs() const = 0;
};

// An SQLite file. A file SQLite reads as not a database, or as damaged (checked whole, indexes
// against their table), is moved aside (never deleted) and a fresh one is used; the move is
// logged with the new name. While the store lives it holds an exclusive lock on PATH.lock, so a
// second copy of the game on the same save opens it only for reading. Anything else that stops
// the file being written (no room, no permission, that lock, another program's lock) leaves it
// where it is and opens it for reading only, so the save can still be continued; only when it
// cannot even be read (an I/O error, not a regular file, no file) does the store work in memory.
// Either way it does not persist this run and says so in the log. A transaction is read back
// from the table after its commit, and one that does not read back as written has failed.
std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path);

// Lives as long as the object; for the script driver and tests. It is the whole store that was
// asked for, so it counts as persisting.
std::unique_ptr<KeyValueStore> createMemoryStore();

// $XDG_DATA_HOME/<folder>/save.db, or ~/.local/share/<folder>/save.db: `folder` is the game's
// own, so that two games never share a save.
std::string defaultStorePath(std::string_view folder);

}  // namespace gv
