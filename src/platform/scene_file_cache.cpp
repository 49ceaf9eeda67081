#include "platform/scene_file_cache.h"

#include "platform/whole_file.h"

namespace gv {

YAML::Node SceneFileCache::load(const std::string& path) {
    std::string text;
    if (!readWholeFile(path, text)) throw YAML::BadFile(path);
    {
        std::lock_guard lock(lock_);
        auto it = parsed_.find(path);
        if (it != parsed_.end() && it->second.text == text) return it->second.document;
    }
    // Parsed outside the lock, so the game's thread never waits for a parse it does not need.
    // A tree is read, never changed, once it is parsed; both threads may hold the same one.
    YAML::Node document = YAML::Load(text);
    std::lock_guard lock(lock_);
    parsed_.insert_or_assign(path, Parsed{std::move(text), document});
    return document;
}

}  // namespace gv
