#pragma once

#include <string>

namespace gv::bench {

// A folder of this name below the program's own temporary folder, made when missing; the whole
// temporary folder is removed with its contents when the program ends.
std::string scratchFolder(const std::string& name);

}  // namespace gv::bench
