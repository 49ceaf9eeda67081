#include "platform/debug_log.h"

#include <cstdio>

namespace gv {
namespace {
std::vector<std::string>& lines() {
    static std::vector<std::string> kept;
    return kept;
}
bool echo = true;
}  // namespace

void debugLog(std::string_view line) {
    lines().emplace_back(line);
    if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

const std::vector<std::string>& debugLogLines() { return lines(); }

void setDebugLogEcho(bool on) { echo = on; }

}  // namespace gv
