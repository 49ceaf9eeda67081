#pragma once

#include <memory>
#include <string>

#include "platform/key_value_store.h"

namespace gv {

// A memory store that stands in for a save file that could not be opened or made. It works like
// any memory store, and its lastError() keeps saying why nothing will persist, so a notice can
// tell the player.
std::unique_ptr<KeyValueStore> createFallbackMemoryStore(std::string reason);

}  // namespace gv
