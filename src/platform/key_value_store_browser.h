#pragma once

#include <memory>
#include <string>

#include "platform/key_value_store.h"

namespace gv {

// The browser build's save: every slot under one key of the page's localStorage, rewritten whole
// by each write or transaction. localStorage writes are synchronous and land as one, so a save
// has reached the browser's storage when this returns true, and a refused one (storage full or
// switched off) leaves the previous save whole. A value that cannot be read is kept aside under
// `key`.corrupt-TIME and a fresh save begun; with no localStorage at all the store works in
// memory and does not persist. The stored text begins with `formatLine`, the game's own: text that
// does not is a save that cannot be read.
std::unique_ptr<KeyValueStore> openBrowserStore(const std::string& key, const std::string& formatLine);

}  // namespace gv
