#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include <yaml-cpp/yaml.h>

#include "platform/whole_file.h"

namespace gv {

// The most nodes a YAML text may stand for once every alias in it is expanded. An alias names a
// node written once, so a small file of aliases of aliases stands for a tree too large to walk;
// ours use no aliases at all.
constexpr std::size_t kLargestExpandedYamlNodes = 100000;

// Parses one YAML text. Refuses one whose aliases expand past the budget, with a
// YAML::ParserException at the alias that went past it.
YAML::Node parseYaml(const std::string& text);

// A file that is not one the game may read, and why (see checkReadableFile).
struct UnreadableFile : std::runtime_error {
    UnreadableFile(const std::string& path, const std::string& reason) : std::runtime_error(path + ": " + reason), why(reason) {}
    std::string why;
};

// Reads a file of `kind` and parses it as above. Throws UnreadableFile or YAML::ParserException.
std::string readYamlText(const std::string& path, FileKind kind);
YAML::Node readYamlFile(const std::string& path, FileKind kind);

}  // namespace gv
