#pragma once

#include <yaml-cpp/yaml.h>

#include <mutex>
#include <string>

#include "platform/string_map.h"

namespace gv {

// Parsed scene files, kept across loads for the life of the process: parsing is most of what
// reading a scene costs, and a scene is loaded again and again (every start of a scripted run,
// every return to the title). A file is read again on every use and its parse reused only while
// its bytes are exactly the same, so an edited file is never served stale. Safe to use from the
// thread that prepares a scene and from the game's thread at once.
class SceneFileCache {
public:
    // The document in `path`. Throws what YAML::LoadFile throws: YAML::BadFile when the file
    // cannot be read, YAML::ParserException (with the line) when it is not YAML.
    YAML::Node load(const std::string& path);

private:
    struct Parsed {
        std::string text;
        YAML::Node document;
    };

    std::mutex lock_;
    StringMap<Parsed> parsed_;
};

}  // namespace gv
