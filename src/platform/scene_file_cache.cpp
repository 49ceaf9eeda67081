#include "platform/scene_file_cache.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/yaml_text.h"

namespace gv {

YAML::Node SceneFileCache::prepare(const std::string& path) {
    std::string text = readYamlText(path, FileKind::Scene);
    // Parsed outside the lock, so the game's thread never waits for a parse it does not need.
    // A tree is never changed once it is parsed; both threads may hold the same one (one reads it).
    YAML::Node document = parseYaml(text);
    std::lock_guard lock(lock_);
    // Made anew, never assigned over: assigning a YAML::Node would make an earlier parse of the
    // path, which its preparer may still be reading, this one.
    prepared_.erase(path);
    prepared_.emplace(path, Parsed{std::move(text), document});
    return document;
}

YAML::Node SceneFileCache::load(const std::string& path) {
    std::string text = readYamlText(path, FileKind::Scene);
    {
        std::lock_guard lock(lock_);
        auto it = prepared_.find(path);
        if (it != prepared_.end()) {
            Parsed parsed = std::move(it->second);
            prepared_.erase(it);
            if (parsed.text == text) return parsed.document;
        }
    }
    return parseYaml(text);
}

void SceneFileCache::shareWith(SceneFileCache& other) const {
    // Entries are made anew, never assigned over: assigning a YAML::Node would merge two trees.
    std::vector<std::pair<std::string, Parsed>> shared;
    {
        std::lock_guard lock(lock_);
        for (const auto& [path, parsed] : prepared_) shared.emplace_back(path, parsed);
    }
    std::lock_guard lock(other.lock_);
    for (auto& [path, parsed] : shared) {
        other.prepared_.erase(path);
        other.prepared_.emplace(path, std::move(parsed));
    }
}

void SceneFileCache::dropAll() {
    StringMap<Parsed> dropped;
    {
        std::lock_guard lock(lock_);
        dropped.swap(prepared_);
    }
}

size_t SceneFileCache::held() const {
    std::lock_guard lock(lock_);
    return prepared_.size();
}

void SceneFileCache::retire(YAML::Node document) {
    std::lock_guard lock(lock_);
    retired_.push_back(std::move(document));
}

bool SceneFileCache::freeOneRetired() {
    // Freed outside the lock. (Assigning a YAML::Node would merge the two trees, so it is copied.)
    std::optional<YAML::Node> freed;
    {
        std::lock_guard lock(lock_);
        if (retired_.empty()) return false;
        freed.emplace(retired_.back());
        retired_.pop_back();
    }
    return true;
}

size_t SceneFileCache::retired() const {
    std::lock_guard lock(lock_);
    return retired_.size();
}

}  // namespace gv
