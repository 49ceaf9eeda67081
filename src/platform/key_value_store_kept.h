#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/key_value_store.h"

namespace gv {

using StoredSlots = std::map<std::string, int, std::less<>>;
// Keeps every slot somewhere lasting; false, with why in `error`, when it could not.
using KeepSlots = std::function<bool(const StoredSlots& all, std::string& error)>;

// Why the storage will take no save now (another copy of the game holds it, say); None when it
// will. Asked afresh each time, so the answer may come after the store is made.
using SavesBlocked = std::function<NoSaveReason()>;

// A memory store whose writes are kept elsewhere before they count: each write outside a
// transaction, and each transaction as one, hands every slot to `keep`, and lands only when
// `keep` returns true; otherwise nothing changes and `keep`'s error is lastError(). For a
// storage that takes the whole save at once (a browser's localStorage). While `blocked` says
// why not, the store does not persist and refuses every write without handing it over.
std::unique_ptr<KeyValueStore> createKeptMemoryStore(StoredSlots initial, KeepSlots keep, std::string keptAsideAs = {},
                                                     SavesBlocked blocked = {});

}  // namespace gv
