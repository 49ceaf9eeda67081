// Feeds arbitrary bytes to the script parser: splitting into lines and words, every number
// check, and the escaping of what is shown. Nothing may crash, and what is shown must be
// printable UTF-8 with no control characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/script_parser.h"

namespace {

// Whether text is valid UTF-8 without C0/C1 controls: what printable() promises.
bool isShowable(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F) return false;
        size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        if (length == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) return false;  // C1
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<gv::ScriptLine> lines;
    gv::ScriptReadError error;
    if (!gv::parseScript(text, lines, error) && error.line <= 0) std::abort();
    for (const gv::ScriptLine& line : lines) {
        if (line.words.empty() || line.text.size() > gv::kLongestScriptLine) std::abort();
        for (const std::string& word : line.words) {
            try {
                (void)gv::numberIn(word, "n", -3.4e38, 3.4e38);
                (void)gv::wholeNumberIn(word, "n", INT32_MIN, INT32_MAX);
                (void)gv::wholeNumberIn(word, "n", 0, 1000000);
            } catch (const gv::ScriptError& e) {
                if (!isShowable(gv::printable(e.message))) std::abort();
            }
        }
        if (!isShowable(gv::printable(line.text))) std::abort();
    }
    if (!isShowable(gv::printable(text))) std::abort();
    return 0;
}
