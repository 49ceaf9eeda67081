#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>

namespace gv {

class ArtLibrary;
class SceneFileCache;

// Whether an include names a file below the scene folder (no absolute path, no "..").
bool isSafeIncludePath(std::string_view relative);

// Ahead of a load, and on any thread: parses "<sceneDir>/<name>.yaml" and the files it includes
// into `files`, and checks the art its nodes name into `art`'s answers. Never throws and reports
// nothing: whatever is wrong with the scene is for its load to refuse, with file, line and name.
void prepareSceneFiles(const std::string& sceneDir, const std::string& name, SceneFileCache& files, ArtLibrary& art);

// The same head start on the caller's own thread, a small step at a time (one file parsed, or
// one picture checked), for a build with no threads: the caller runs steps in the time a frame
// leaves over, and a load that comes first reads the rest itself.
class StepwisePreparation {
public:
    StepwisePreparation(std::string sceneDir, const std::string& name, SceneFileCache& files, ArtLibrary& art);
    // Does one step; false once there is nothing left to do.
    bool step();
    bool done() const { return files_.empty() && pictures_.empty(); }

private:
    std::string sceneDir_;
    SceneFileCache& cache_;
    ArtLibrary& art_;
    std::deque<std::string> files_;
    std::deque<std::string> pictures_;
    std::set<std::string> visited_;
};

}  // namespace gv
