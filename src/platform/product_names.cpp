/*
 * Checks that a word can serve as a game's id and builds the game's outside names from it;
 * productNames() does not check again, so productIdProblem() has to have returned an empty string
 * for the id first.
 */
#include "platform/product_names.h"

namespace gv {
namespace {

constexpr std::size_t kLongestId = 64;

bool isLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string productIdProblem(std::string_view id) {
    bool plain = !id.empty() && id.size() <= kLongestId && isLowerLetter(id.front()) && id.back() != '-';
    for (std::size_t i = 0; plain && i < id.size(); ++i) {
        const char c = id[i];
        // The first character is a letter by now, so id[i - 1] is not read at i = 0.
        plain = isLowerLetter(c) || isDigit(c) || (c == '-' && id[i - 1] != '-');
    }
    if (plain) return {};
    return "the game's id must be a word of lower-case letters and digits (single hyphens between), "
           "starting with a letter, at most " +
           std::to_string(kLongestId) + " long, not '" + std::string(id) + "'";
}

ProductNames productNames(std::string_view id) {
    ProductNames names;
    names.programName = id;
    names.saveFolder = id;
    // With the underscore added after the loop, my-game2 gives MY_GAME2_.
    for (const char c : id) names.environmentPrefix += c == '-' ? '_' : isLowerLetter(c) ? static_cast<char>(c - 'a' + 'A') : c;
    names.environmentPrefix += '_';
    names.pageSaveKey = std::string(id) + ".save";
    names.pageSaveFormat = std::string(id) + "-save 1";
    return names;
}

}  // namespace gv
