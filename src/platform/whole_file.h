#pragma once

#include <string>

namespace gv {

// Reads a whole file as bytes; false when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& contents);

}  // namespace gv
