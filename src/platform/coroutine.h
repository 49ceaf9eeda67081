#pragma once

// The one place that names the coroutine header, so a toolchain with its own can swap it here.
#include <coroutine>

namespace gv::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace gv::co
