#include "platform/pixel_memory.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gv {

void returnLargeBuffersWhenFreed() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        // A fixed threshold also stops glibc from raising it after the first large free, which
        // is what lets freed rasters pile up in the heap.
        constexpr int kLargeBuffer = 128 * 1024;
        mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
        mallopt(M_TRIM_THRESHOLD, 2 * kLargeBuffer);
    });
#endif
}

void returnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace gv
