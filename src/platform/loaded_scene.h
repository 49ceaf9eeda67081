#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/script.h"
#include "platform/sequence.h"
#include "platform/stage.h"
#include "platform/string_map.h"

namespace gv {

// One script of a loaded scene with what it registered by name.
struct ScriptSlot {
    std::string className;
    std::unique_ptr<Script> script;
    StringMap<std::function<Sequence()>> sequences;
    StringMap<FieldRef> fields;  // behaviours: their scalar fields, "NODE.field" to the driver
    // Behaviours only: whether start() has run, and whether the node was shown last frame.
    bool started = false;
    bool wasShown = false;
};

// Everything a scene is while it runs; torn down as a whole on a scene change.
struct LoadedScene {
    LoadedScene(std::string name, const Stage& stage)
        : scene(std::make_unique<Scene>(std::move(name), stage.canvas)), sequences(stage.framesPerSecond) {}

    std::unique_ptr<Scene> scene;
    std::vector<ScriptSlot> controllers;  // file order
    std::vector<ScriptSlot> behaviours;   // draw order of their nodes
    StringMap<std::function<void()>> handlers;
    StringMap<FieldRef> fields;  // controllers' scalar fields
    std::unique_ptr<SoundPlayer> soundPlayer;
    SequenceRunner sequences;

    ScriptSlot* slotOf(const Script& script);
};

class SceneFileCache;

struct SceneSources {
    std::string sceneDir;
    std::string audioDir;
    const StringMap<ScriptFactory>* factories = nullptr;
    AudioBackend* audio = nullptr;
    ArtLibrary* art = nullptr;
    SceneFileCache* files = nullptr;  // parsed scene files; null: every file is parsed afresh
    Stage stage;                      // the canvas the scene fills and the clock its waits count on
};

// The most a scene may hold, counted over all its files: far above the game's own (1,346 nodes and
// 17 includes over every scene), low enough that a hostile file is refused before it costs much.
constexpr std::size_t kLargestSceneNodes = 20000;
constexpr std::size_t kLargestSceneIncludes = 500;

// Reads "<sceneDir>/<name>.yaml" and everything it includes, makes and binds its scripts.
// Throws SceneError naming the file, the line and the offending name; never returns half a scene.
std::unique_ptr<LoadedScene> readScene(const std::string& name, const SceneSources& sources);

// The same read a small step at a time, for a thread that must draw frames meanwhile (a browser
// page's only one): the scene's own file, then one node or include, then one script made and
// bound, then the last checks. Each step takes far less than a frame; the scene and what a step
// refuses are exactly readScene's. Nothing of it runs a script's code but its making and binding.
class SceneBuild {
public:
    SceneBuild(std::string name, SceneSources sources);
    ~SceneBuild();
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    // Takes the next step; true once the scene is read whole. Throws SceneError as readScene
    // does, after which the build is over and has nothing to give.
    bool step();
    bool done() const { return done_; }
    // The scene, once done (null before, after a refusal, and once taken).
    std::unique_ptr<LoadedScene> take();

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
    bool done_ = false;
};

}  // namespace gv
