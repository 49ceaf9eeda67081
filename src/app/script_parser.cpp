/*
 * Turns script text into numbered lists of words, reads numbers out of those words within limits,
 * and makes arbitrary bytes fit to show on a terminal. Text passes through comment removal and
 * then word splitting, and lines left with no words are dropped while still being counted. Reading
 * problems come back as false with a filled error, whereas a bad number throws ScriptError.
 * Nothing is kept between calls.
 */
#include "app/script_parser.h"

#include "platform/whole_file.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace gv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A '#' starts a comment only at the beginning of the line or after whitespace: "a#1" stays whole,
// while "a #1" becomes "a ".
std::string stripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return std::string(line.substr(0, i));
    return std::string(line);
}

// There is no quoting, so a word can't contain whitespace. The '\r' of a CRLF line ending counts
// as whitespace and never reaches a word.
std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Whole limits print in full, 5000000 rather than the 5e+06 that %g gives. The 1e15 bound also
// keeps the cast within long long.
std::string formatLimit(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The length of the UTF-8 sequence at `at` and the character it encodes; 0 when it is not one.
size_t decodeUtf8(std::string_view text, size_t at, char32_t& character) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        character = lead;
        return 1;
    }
    size_t length = 0;
    char32_t smallest = 0;
    // `smallest` is the lowest character that needs this length. Leads C0 and C1 could only encode
    // values below 0x80, and leads above F4 only values past 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, smallest = 0x80, character = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, smallest = 0x800, character = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, smallest = 0x10000, character = lead & 0x07;
    else return 0;
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        character = (character << 6) | (byte(at + i) & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // E0 80 80 decodes to 0, below 0x800, so this overlong form is refused.
    if (character < smallest || character > 0x10FFFF || surrogate) return 0;
    return length;
}

// Characters that move the cursor, ring, or reorder what follows them on the terminal.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C;
}

}  // namespace

// Appends to `lines` without clearing it; on failure, the lines before the bad one remain there.
bool parseScript(std::string_view text, std::vector<ScriptLine>& lines, ScriptReadError& error) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        // Measured before the comment is stripped, so a long comment counts too.
        if (raw.size() > kLongestScriptLine) {
            error = {number, "the line is longer than " + std::to_string(kLongestScriptLine) + " bytes"};
            return false;
        }
        ScriptLine line;
        line.number = number;
        line.text = stripComment(raw);
        line.words = splitWords(line.text);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return true;
}

bool readScriptFile(const std::string& path, std::vector<ScriptLine>& lines, ScriptReadError& error) {
    std::string text, why;
    if (!readWholeFile(path, FileKind::Script, text, why)) {
        // Real lines count from 1, so 0 marks a failure of the file as a whole.
        error = {0, why};
        return false;
    }
    return parseScript(text, lines, error);
}

double numberIn(const std::string& word, std::string_view what, double lowest, double highest) {
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const double v = std::strtod(word.c_str(), &end);
    // Out of range either way (past the largest double, or below the smallest) is no number to use.
    const bool parsed = !word.empty() && end == word.c_str() + word.size() && errno != ERANGE && std::isfinite(v);
    if (!parsed) throw ScriptError{std::string(what) + " must be a number, found '" + word + "'"};
    if (v < lowest || v > highest)
        throw ScriptError{std::string(what) + " must be from " + formatLimit(lowest) + " to " + formatLimit(highest) + ", found '" + word +
                          "'"};
    return v;
}

// Going through double means "1e3" is accepted as 1000, while "2.5" throws.
long long wholeNumberIn(const std::string& word, std::string_view what, long long lowest, long long highest) {
    const double v = numberIn(word, what, static_cast<double>(lowest), static_cast<double>(highest));
    if (v != std::floor(v))
        throw ScriptError{std::string(what) + " must be a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest) +
                          ", found '" + word + "'"};
    // Limits near the ends of long long round outwards as doubles; the cast must stay defined.
    if (std::fabs(v) >= std::ldexp(1.0, 63)) throw ScriptError{std::string(what) + " is too large, found '" + word + "'"};
    return static_cast<long long>(v);
}

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    char escape[16];
    for (size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const size_t length = decodeUtf8(text, at, c);
        if (length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[at]));
            shown += escape;
            // Only one byte is skipped, so a valid sequence right after a broken one is still
            // decoded.
            ++at;
            continue;
        }
        if (isControl(c)) {
            if (c < 0x80) std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
            else std::snprintf(escape, sizeof escape, "\\u{%04X}", static_cast<unsigned>(c));
            shown += escape;
        } else {
            shown.append(text.substr(at, length));
        }
        at += length;
    }
    return shown;
}

}  // namespace gv
