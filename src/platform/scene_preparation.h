#pragma once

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

}  // namespace gv
