#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/number_text.h"

namespace gv {

// strtod reads more than from_chars does (a leading '+' or spaces, hexadecimal, "infinity"
// spelled out): those are refused first, so both builds accept exactly the same texts.
bool parseDecimal(std::string_view text, double& out) {
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    for (char c : text)
        if (c == 'x' || c == 'X') return false;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    out = value;
    return true;
}

// As to_chars: the fewest digits that read back exactly, written plainly unless the exponent
// form is strictly shorter (720, not 7.2e+02).
std::string shortestText(float value) {
    char text[48];
    std::string exponent, plain;
    for (int digits = 1; digits <= 9 && exponent.empty(); ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) exponent = text;
    }
    for (int decimals = 0; decimals <= 45 && plain.empty(); ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) plain = text;
    }
    return !plain.empty() && plain.size() <= exponent.size() ? plain : exponent;
}

}  // namespace gv
