/*
 * Copies a file's bytes through a string stream into the caller's string.
 */
#include "platform/whole_file.h"

#include <fstream>
#include <sstream>

namespace gv {

bool readWholeFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    // A file that does not open leaves `contents` untouched.
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = std::move(buffer).str();
    return !in.bad();
}

}  // namespace gv
