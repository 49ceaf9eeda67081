/*
 * Turns the query of the page's URL into named values: current() copies window.location.search out
 * of JavaScript, and parameter() scans that copy pair by pair on each call, decoding as it goes.
 */
#include "web/driver/page_address.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace gv {
namespace {

// The buffer comes from malloc on the wasm heap, so the caller frees it; size counts UTF-8 bytes
// plus the terminator.
EM_JS(char*, page_query, (), {
    var query = String(window.location.search);
    var size = lengthBytesUTF8(query) + 1;
    var copy = _malloc(size);
    stringToUTF8(query, copy, size);
    return copy;
});

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string decoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            // Also a '%' without two hex digits after it: "5%" stays "5%", while "%41" became "A"
            // above.
            out += text[i];
        }
    }
    return out;
}

}  // namespace

PageAddress PageAddress::current() {
    std::unique_ptr<char, decltype(&std::free)> query(page_query(), &std::free);
    return PageAddress(query ? query.get() : "");
}

std::string PageAddress::parameter(std::string_view name) const {
    std::string_view rest(query_);
    if (!rest.empty() && rest.front() == '?') rest.remove_prefix(1);
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        const size_t eq = pair.find('=');
        // Pairs are split before decoding, so %26 or %3D inside a value cuts nothing; the first
        // matching name wins.
        if (decoded(pair.substr(0, eq)) == name) return eq == std::string_view::npos ? "" : decoded(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return "";
}

}  // namespace gv
