#include "platform/threads.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

namespace gv {

bool threadsAvailable() { return true; }

unsigned usableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    const unsigned all = std::thread::hardware_concurrency();
    return all > 0 ? all : 1;
}

void yieldToTheGame() {
#ifdef __linux__
    // On Linux a nice value belongs to the thread (its id), not the whole process.
    constexpr int kHeadStartNice = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kHeadStartNice);
#endif
}

}  // namespace gv
