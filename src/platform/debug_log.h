#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace gv {

// The one debug log: every line goes to stderr and the most recent ones are kept for the script
// driver's `expect log`. Only the last kDebugLogKeptLines stay, so a long session does not grow
// without end; a whole walkthrough logs far fewer than that.
constexpr std::size_t kDebugLogKeptLines = 4096;

void debugLog(std::string_view line);

// A copy of the kept lines, oldest first. Any thread may log.
std::deque<std::string> debugLogLines();

// Silence stderr echo (the lines are still kept); used by tests that expect errors.
void setDebugLogEcho(bool on);

}  // namespace gv
