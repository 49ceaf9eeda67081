#pragma once

namespace gv {

// Pictures come and go as megabyte buffers (rasters, texture uploads). Asks the C library to map
// every large buffer on its own and give it back to the system when freed, instead of keeping it
// in a heap that then only grows: memory stays flat over a long session. Once per process;
// a no-op where the C library has no such setting.
void returnLargeBuffersWhenFreed();

}  // namespace gv
