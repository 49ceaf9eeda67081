#pragma once

namespace gv {

// Whether this build can start threads of its own. A browser build has none, and there
// std::async(std::launch::async) does not fail cleanly: its future waits for ever.
bool threadsAvailable();

}  // namespace gv
