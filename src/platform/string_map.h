#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace gv {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A map from names that can be searched with a string_view without building a string.
template <typename T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace gv
