#include "platform/threads.h"

namespace gv {

bool threadsAvailable() { return true; }

}  // namespace gv
