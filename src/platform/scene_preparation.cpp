#include "platform/scene_preparation.h"

#include <SDL.h>

#include <future>
#include <set>
#include <vector>

#include "platform/renderer.h"
#include "platform/scene_file_cache.h"

namespace gv {

bool isSafeIncludePath(std::string_view relative) {
    return !relative.empty() && relative[0] != '/' && relative.find("..") == std::string_view::npos;
}

namespace {

// Reads one scene file into the cache and checks the art its nodes name; returns the files it
// includes. Walks the tree only as far as that: everything else is the loader's to read.
class FilePreparer {
public:
    FilePreparer(const std::string& sceneDir, SceneFileCache& files, ArtLibrary& art) : sceneDir_(sceneDir), files_(files), art_(&art) {}
    // Notes the pictures the file names in `pictures` instead of checking them.
    FilePreparer(const std::string& sceneDir, SceneFileCache& files, std::deque<std::string>& pictures)
        : sceneDir_(sceneDir), files_(files), pictures_(&pictures) {}

    std::vector<std::string> prepare(const std::string& path) {
        try {
            const YAML::Node document = files_.load(path);
            nodes(document.IsMap() ? document["nodes"] : document);
        } catch (const std::exception&) {
            // Unreadable, not YAML or a tree of the wrong shape: the load will say where.
        }
        return std::move(includes_);
    }

private:
    void nodes(const YAML::Node& list) {
        // A key that is not there reads as an invalid node, which must not be asked its type.
        if (!list || !list.IsSequence()) return;
        for (const YAML::Node& entry : list) {
            if (!entry.IsMap()) continue;
            if (const YAML::Node include = entry["include"]; include && include.IsScalar()) {
                if (isSafeIncludePath(include.Scalar())) includes_.push_back(sceneDir_ + "/" + include.Scalar());
                continue;
            }
            for (const char* key : {"art", "art_on"}) {
                const YAML::Node art = entry[key];
                if (!art || !art.IsScalar()) continue;
                if (pictures_ != nullptr) {
                    pictures_->push_back(art.Scalar());
                } else {
                    std::string error;
                    art_->check(art.Scalar(), error);
                }
            }
            nodes(entry["children"]);
        }
    }

    const std::string& sceneDir_;
    SceneFileCache& files_;
    ArtLibrary* art_ = nullptr;
    std::deque<std::string>* pictures_ = nullptr;
    std::vector<std::string> includes_;
};

// Parsing is most of the work and each file parses on its own, so the files a scene includes are
// prepared side by side: the scene's own file, then the files it includes, then theirs.
void prepareWaves(const std::string& sceneDir, SceneFileCache& files, ArtLibrary& art, std::vector<std::string> wave) {
    std::set<std::string> visited;
    while (!wave.empty()) {
        std::vector<std::future<std::vector<std::string>>> preparing;
        for (const std::string& path : wave) {
            if (!visited.insert(path).second) continue;
            preparing.push_back(std::async(std::launch::async, [&sceneDir, &files, &art, path] {
                std::vector<std::string> includes = FilePreparer(sceneDir, files, art).prepare(path);
                // Checking art may leave SDL's error text for this thread, which SDL frees only
                // for the threads it made itself.
                SDL_TLSCleanup();
                return includes;
            }));
        }
        wave.clear();
        for (auto& prepared : preparing)
            for (std::string& include : prepared.get()) wave.push_back(std::move(include));
    }
}

}  // namespace

void prepareSceneFiles(const std::string& sceneDir, const std::string& name, SceneFileCache& files, ArtLibrary& art) {
    try {
        prepareWaves(sceneDir, files, art, {sceneDir + "/" + name + ".yaml"});
    } catch (const std::exception&) {
        // Out of threads or memory: what is left is read by the load.
    }
}

}  // namespace gv

namespace gv {

StepwisePreparation::StepwisePreparation(std::string sceneDir, const std::string& name, SceneFileCache& files, ArtLibrary& art)
    : sceneDir_(std::move(sceneDir)), cache_(files), art_(art) {
    files_.push_back(sceneDir_ + "/" + name + ".yaml");
}

bool StepwisePreparation::step() {
    try {
        if (!files_.empty()) {
            const std::string path = std::move(files_.front());
            files_.pop_front();
            if (visited_.insert(path).second)
                for (std::string& include : FilePreparer(sceneDir_, cache_, pictures_).prepare(path)) files_.push_back(std::move(include));
        } else if (!pictures_.empty()) {
            std::string error;
            art_.check(pictures_.front(), error);
            pictures_.pop_front();
        }
    } catch (const std::exception&) {
        // Out of memory: what is left is read by the load.
        files_.clear();
        pictures_.clear();
    }
    return !done();
}

}  // namespace gv
