#include "platform/scene_preparation.h"

#include <SDL.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/renderer.h"
#include "platform/scene_file_cache.h"
#include "platform/threads.h"

namespace gv {

bool isSafeIncludePath(std::string_view relative) {
    return !relative.empty() && relative[0] != '/' && relative.find("..") == std::string_view::npos;
}

namespace {

// A parse makes many small blocks, and each thread that parses grows a heap of its own for them a
// page at a time; every growth takes the process's lock on its memory map, which every other
// thread's page faults need too. Past a handful of threads they mostly wait on each other (a
// thread per file made preparing the game scene a fifth slower than eight threads do).
constexpr size_t kMostParsingThreads = 8;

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
            const YAML::Node document = files_.prepare(path);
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
// prepared side by side: the scene's own file, then the files it includes, then theirs; a few
// threads share each wave's files.
void prepareWaves(const std::string& sceneDir, SceneFileCache& files, ArtLibrary& art, std::vector<std::string> wave) {
    std::set<std::string> visited;
    const size_t most = std::clamp<size_t>(usableCores(), 1, kMostParsingThreads);
    while (!wave.empty()) {
        std::vector<std::string> paths;
        for (const std::string& path : wave)
            if (visited.insert(path).second) paths.push_back(path);
        wave.clear();
        std::mutex lock;
        size_t next = 0;
        auto work = [&] {
            std::vector<std::string> found;
            while (true) {
                std::string path;
                {
                    std::lock_guard guard(lock);
                    if (next == paths.size()) break;
                    path = paths[next++];
                }
                for (std::string& include : FilePreparer(sceneDir, files, art).prepare(path)) found.push_back(std::move(include));
            }
            // Checking art may leave SDL's error text for this thread, which SDL frees only for
            // the threads it made itself.
            SDL_TLSCleanup();
            return found;
        };
        std::vector<std::future<std::vector<std::string>>> preparing;
        for (size_t i = 0; i < std::min(most, paths.size()); ++i) preparing.push_back(std::async(std::launch::async, work));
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
