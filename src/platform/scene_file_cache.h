#pragma once

#include <yaml-cpp/yaml.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/string_map.h"

namespace gv {

// Scene files parsed ahead of a load, held only until that load takes them. A parsed tree is many
// times the size of its file (the game scene's 0.3 MB of YAML is about 10 MB of tree), so none is
// kept past the frames just after the load that built a scene from it: a later load of the same
// scene parses again, or is prepared again. A file is read again at the load and its parse used only while its bytes are exactly the
// same, so an edited file is never served stale. Safe to use from the thread that prepares a scene
// and from the game's thread at once.
class SceneFileCache {
public:
    // Parses the document in `path` and holds it for the next load() of the same path; returns
    // it too, for the caller to read. Throws what load() throws.
    YAML::Node prepare(const std::string& path);
    // The document in `path`: the one prepared for it while the file is unchanged (and no longer
    // held from then on), else a fresh parse. Throws UnreadableFile when the file is not a
    // scene file the game may read, YAML::ParserException (with the line) when it is not YAML.
    YAML::Node load(const std::string& path);
    // Holds every prepared document not yet taken in `other` too, the same trees (no copy), so that
    // a second build can be made from one parse. The two builds must never read them at the same
    // time: reading a parsed tree is not safe from two threads at once (a map caches its size).
    void shareWith(SceneFileCache& other) const;
    // Lets go of every prepared document not taken: what a load did not use, it will not use.
    void dropAll();
    // How many prepared documents are held, not yet taken by a load.
    size_t held() const;

    // A document a load has built its scene from, kept to be let go later, a document at a time:
    // letting go of a parsed tree frees every one of its nodes, and freeing the game scene's
    // files at the end of its load cost as much as the rest of building the scene.
    void retire(YAML::Node document);
    // Lets go of one retired document; false when none was left.
    bool freeOneRetired();
    size_t retired() const;

private:
    // Never assigned: a YAML::Node's assignment merges the two trees (and may throw).
    struct Parsed {
        std::string text;
        YAML::Node document;
        Parsed(std::string parsedText, const YAML::Node& parsedDocument) : text(std::move(parsedText)), document(parsedDocument) {}
        Parsed(const Parsed&) = default;
        Parsed(Parsed&&) = default;
        Parsed& operator=(const Parsed&) = delete;
        Parsed& operator=(Parsed&&) = delete;
    };

    mutable std::mutex lock_;
    StringMap<Parsed> prepared_;
    std::vector<YAML::Node> retired_;
};

}  // namespace gv
