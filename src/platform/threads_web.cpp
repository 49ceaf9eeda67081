#include "platform/threads.h"

namespace gv {

// Built without shared memory, so a page needs no cross-origin isolation to run it.
bool threadsAvailable() { return false; }

unsigned usableCores() { return 1; }

void yieldToTheGame() {}

}  // namespace gv
