/*
 * Converts numbers to and from text through charconv, whatever the locale.
 */
#include "platform/number_text.h"

#include <charconv>

namespace gv {

bool parseDecimal(std::string_view text, double& out) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses a tail, as in "12x"; out stays untouched on failure.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

std::string shortestText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminator, so ptr marks the end.
    return std::string(text, result.ptr);
}

}  // namespace gv
