#pragma once

namespace gv {

// Pictures come and go as megabyte buffers (rasters, texture uploads). Asks the C library to map
// every large buffer on its own and give it back to the system when freed, instead of keeping it
// in a heap that then only grows: memory stays flat over a long session. Once per process;
// a no-op where the C library has no such setting.
void returnLargeBuffersWhenFreed();

// Rasterising and scene changes free thousands of small blocks (a picture's parsed drawing, the
// old scene's nodes, the parsed scene files) spread over the heaps of every thread that made
// them; the C library keeps those pages mapped unless asked. Hands every wholly free page back to
// the system; takes a few milliseconds, so it belongs off the thread that draws. A no-op where
// there is no such call.
void returnFreedPages();

}  // namespace gv
