#include "platform/debug_log.h"

#include <cstdio>

namespace gv {
namespace {
std::deque<std::string>& lines() {
    static std::deque<std::string> kept;
    return kept;
}
bool echo = true;
}  // namespace

void debugLog(std::string_view line) {
    std::deque<std::string>& kept = lines();
    if (kept.size() >= kDebugLogKeptLines) kept.pop_front();
    kept.emplace_back(line);
    if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

const std::deque<std::string>& debugLogLines() { return lines(); }

void setDebugLogEcho(bool on) { echo = on; }

}  // namespace gv
