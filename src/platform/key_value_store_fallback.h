#pragma once

#include <memory>
#include <string>

#include "platform/key_value_store.h"

namespace gv {

// A memory store that stands in for a save file that could not be opened or made. It works like
// any memory store, except that it does not persist, and its lastError() keeps saying why, so a
// notice can tell the player. `keptAsideAs` names a damaged file that was moved aside before a
// fresh one failed too.
std::unique_ptr<KeyValueStore> createFallbackMemoryStore(std::string reason, std::string keptAsideAs = {},
                                                         NoSaveReason why = NoSaveReason::Unknown);

}  // namespace gv
