#include "platform/scene_preparation.h"

#include <set>

#include "platform/renderer.h"
#include "platform/scene_file_cache.h"

namespace gv {

bool isSafeIncludePath(std::string_view relative) {
    return !relative.empty() && relative[0] != '/' && relative.find("..") == std::string_view::npos;
}

namespace {

// Walks what a scene file holds only as far as finding its includes and its art; the loader
// reads everything else.
class Preparer {
public:
    Preparer(const std::string& sceneDir, SceneFileCache& files, ArtLibrary& art) : sceneDir_(sceneDir), files_(files), art_(art) {}

    void file(const std::string& path) {
        if (!visited_.insert(path).second) return;
        YAML::Node document;
        try {
            document = files_.load(path);
        } catch (const std::exception&) {
            return;
        }
        if (document.IsMap()) nodes(document["nodes"]);
        else nodes(document);
    }

private:
    void nodes(const YAML::Node& list) {
        // A key that is not there reads as an invalid node, which must not be asked its type.
        if (!list || !list.IsSequence()) return;
        for (const YAML::Node& entry : list) {
            if (!entry.IsMap()) continue;
            if (const YAML::Node include = entry["include"]; include && include.IsScalar()) {
                if (isSafeIncludePath(include.Scalar())) file(sceneDir_ + "/" + include.Scalar());
                continue;
            }
            for (const char* key : {"art", "art_on"}) {
                const YAML::Node art = entry[key];
                std::string error;
                if (art && art.IsScalar()) art_.check(art.Scalar(), error);
            }
            nodes(entry["children"]);
        }
    }

    const std::string& sceneDir_;
    SceneFileCache& files_;
    ArtLibrary& art_;
    std::set<std::string> visited_;
};

}  // namespace

void prepareSceneFiles(const std::string& sceneDir, const std::string& name, SceneFileCache& files, ArtLibrary& art) {
    try {
        Preparer(sceneDir, files, art).file(sceneDir + "/" + name + ".yaml");
    } catch (const std::exception&) {
        // A tree of the wrong shape: the load will say where.
    }
}

}  // namespace gv
