#pragma once

// A file's bytes, whole, for tests that damage, copy or compare save files.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace gv::testing {

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace gv::testing
