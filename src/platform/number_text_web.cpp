#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// As to_chars: the fewest significant digits that read back exactly, written plainly unless the
// exponent form is strictly shorter (720, not 7.2e+02; 1e+20, not the 24 digits of its value).
std::string shortestText(float value) {
    char text[48];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    const std::string exponentForm = text;
    // Lay the same digits out plainly: "-d.ddde+XX" -> sign, digits, exponent.
    const size_t e = exponentForm.find('e');
    const bool negative = exponentForm[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (exponentForm[i] != '.') digits += exponentForm[i];
    const int exponent = std::atoi(exponentForm.c_str() + e + 1);
    std::string plain;
    if (exponent >= 0 && digits.size() <= static_cast<size_t>(exponent) + 1) {
        // A whole number is written with all of its digits, as the value holds them exactly.
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return std::strlen(text) <= exponentForm.size() ? std::string(text) : exponentForm;
    }
    if (exponent >= 0) {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        plain = digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
        plain = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    if (negative) plain = "-" + plain;
    return plain.size() <= exponentForm.size() ? plain : exponentForm;
}

}  // namespace gv
