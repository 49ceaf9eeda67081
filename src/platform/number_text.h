#pragma once

#include <string>
#include <string_view>

namespace gv {

// Numbers to and from text, the same on every build. The browser build's C++ library lacks the
// floating-point charconv functions, so each build has its own file behind these.

// A whole decimal number (no leading '+', no spaces); false when `text` is anything else.
bool parseDecimal(std::string_view text, double& out);

// The shortest text that reads back as exactly `value`: 108, 54.5.
std::string shortestText(float value);

}  // namespace gv
