/*
 * Gives the process one temporary root, named by its process id so that runs at the same time stay
 * apart.
 */
#include "scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace gv::bench {

std::string scratchFolder(const std::string& name) {
    namespace fs = std::filesystem;
    static const fs::path root = fs::temp_directory_path() / ("gloamvale-bench-" + std::to_string(::getpid()));
    static const bool cleaned = [] {
        // Registered after root is built, so at exit it runs before root is destroyed.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(root, ec);
        });
        return true;
    }();
    (void)cleaned;
    const fs::path folder = root / name;
    fs::create_directories(folder);
    return folder.string();
}

}  // namespace gv::bench
