#pragma once

#include <ctime>

namespace gv::bench {

// CPU time of the calling thread: the game's own work, without a GL driver's helper threads.
inline double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace gv::bench
