#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace gv {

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

    // The name a damaged save file was given when it was moved aside on opening this store;
    // empty when nothing was moved.
    virtual const std::string& keptAsideAs() const = 0;
};

// An SQLite file. A file SQLite reads as not a database, or as damaged, is moved aside (never
// deleted) and a fresh one is used; the move is logged with the new name. Anything else that
// stops the file being used (no room, an I/O error, no permission, not a regular file) leaves
// it where it is: the store then works in memory for this run, does not persist, and says so
// in the log.
std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path);

// Lives as long as the object; for the script driver and tests. It is the whole store that was
// asked for, so it counts as persisting.
std::unique_ptr<KeyValueStore> createMemoryStore();

// $XDG_DATA_HOME/<folder>/save.db, or ~/.local/share/<folder>/save.db: `folder` is the game's
// own, so that two games never share a save.
std::string defaultStorePath(std::string_view folder);

}  // namespace gv
