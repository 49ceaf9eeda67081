/*
 * Keeps recent lines in a mutex-guarded queue and echoes them to stderr while that is on; readers
 * get a copy.
 */
#include "platform/debug_log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace gv {
namespace {
std::deque<std::string>& lines() {
    static std::deque<std::string> kept;
    return kept;
}
// Lines come from the main thread and from the sound device's opener.
std::mutex& guard() {
    static std::mutex kept;
    return kept;
}

std::atomic<bool> echo = true;
}  // namespace

void debugLog(std::string_view line) {
    std::lock_guard lock(guard());
    std::deque<std::string>& kept = lines();
    // With 4096 lines kept, the oldest goes before the append, so the size never passes 4096.
    if (kept.size() >= kDebugLogKeptLines) kept.pop_front();
    kept.emplace_back(line);
    // A string_view need not end in a null, so the precision bounds the read.
    if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::deque<std::string> debugLogLines() {
    std::lock_guard lock(guard());
    return lines();
}

void setDebugLogEcho(bool on) { echo = on; }

}  // namespace gv
