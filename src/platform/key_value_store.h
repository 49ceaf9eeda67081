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
};

// An SQLite file. A file that cannot be opened or is corrupt is moved aside (never deleted) and
// a fresh one is used; the move is logged. When not even a fresh file can be made, the store
// works in memory for this run and says so in the log.
std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path);

// Lives as long as the object; for the script driver and tests.
std::unique_ptr<KeyValueStore> createMemoryStore();

// $XDG_DATA_HOME/gloamvale/save.db, or ~/.local/share/gloamvale/save.db.
std::string defaultStorePath();

}  // namespace gv
