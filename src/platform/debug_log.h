#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gv {

// The one debug log: every line goes to stderr and is kept for the script driver's `expect log`.
void debugLog(std::string_view line);

// Lines logged so far in this run of the program.
const std::vector<std::string>& debugLogLines();

// Silence stderr echo (the lines are still kept); used by tests that expect errors.
void setDebugLogEcho(bool on);

}  // namespace gv
