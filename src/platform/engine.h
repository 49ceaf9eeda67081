#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/script.h"
#include "platform/stage.h"
#include "platform/string_map.h"

namespace gv {

class Scene;
class Node;
class KeyValueStore;
class AudioBackend;
class SoundPlayer;
class AdvertService;
class ArtLibrary;
class Settings;
class SceneFileCache;
class SceneBuild;
class StepwisePreparation;
struct LoadedScene;
struct Rehearsal;
class RehearsalRun;

// A scene that cannot be loaded: the message names the file, the line and the offending name.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A controller's scalar field as the driver and tests see it.
using FieldRef = std::variant<bool*, int*, float*, std::string*>;

struct EngineServices {
    KeyValueStore* store = nullptr;
    AudioBackend* audio = nullptr;
    AdvertService* adverts = nullptr;
    const Settings* settings = nullptr;
    ArtLibrary* art = nullptr;
    std::string sceneDir;  // where "<name>.yaml" scene files live
    std::string audioDir;  // clip and music files named by scenes
    // Prepare scenes a step at a time on the caller's thread, as a build without threads must
    // (that build does so whatever this says).
    bool prepareInSteps = false;
    // Rehearse each scene when it first loads (or is prepared), on a thread of its own, or without
    // threads in steps (continueRehearsal), see scene_rehearsal.h: so that a front end that draws
    // can make what its sequences will show before they show it, and build a scene a sequence
    // will load while its wait runs. The rehearsal runs the scene's scripts on a private engine.
    bool rehearse = false;

    // The scene and sound folders of an asset folder laid out as the game's is (scenes/, audio/).
    void useAssetFolder(const std::string& assets) {
        sceneDir = assets + "/scenes";
        audioDir = assets + "/audio";
    }
};

using ScriptFactory = std::function<std::unique_ptr<Script>()>;

struct ReachedButton {
    Node* button = nullptr;
    Vec2 point;  // a canvas point where a tap runs it
};

// Runs one scene at a time: loading and teardown, taps, frames and sequences.
class Engine {
public:
    // Every scene fills the stage's canvas and counts its waits on its clock. Throws
    // std::invalid_argument (stageProblem's line) for a stage that cannot be played.
    Engine(EngineServices services, Stage stage);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Scripts by class name, as scene files name them.
    void registerScript(std::string className, ScriptFactory factory);
    bool knowsScript(std::string_view className) const;

    // Loads a scene now: the new one is read and bound completely first, then the old one ends
    // (its scripts' end(), its sequences and behaviours), then the new one's creation and start
    // steps run. Throws SceneError and keeps the old scene when the new one is bad.
    void loadScene(std::string_view name);
    // Reads a scene's files and checks its art on another thread while this scene runs, so that a
    // later loadScene(name) only builds and binds it. Purely a head start: the load still reads
    // every file (using a parse only while the file is unchanged) and refuses a bad scene exactly
    // as strictly. A load waits for a preparation still running; one preparation runs at a time.
    void prepareScene(std::string_view name);
    // Without threads a preparation waits for the caller: each call does one small step of it
    // (a file parsed, a picture checked, one script made and bound once ahead of the load, or
    // then a node or script of a scene built ahead) on the caller's thread. False when nothing
    // is waiting.
    bool continuePreparation();
    // From game code: the load happens between frames, and no step of this scene runs after it.
    void requestScene(std::string name);
    bool sceneRequested() const { return pendingScene_.has_value(); }

    Scene* scene() const;
    std::string sceneName() const;
    SoundPlayer* soundPlayer() const;

    // A tap at a canvas point (layout units, origin at the centre, y up), run at once.
    void tap(Vec2 canvasPoint);
    // Runs the advert notifications that are due (and a scene change they asked for).
    void deliverAdvertNotifications();
    // One frame: adverts' notifications, every script's per-frame step, then due sequence steps.
    // Out of sight, nothing at all.
    void runFrame();

    // A front end's word that the game went out of sight (minimised, hidden, in the background,
    // closing) or came back. Going out of sight, the scene's controllers are told at once
    // (Script::outOfSight) and every sound pauses; until it is back, no frame runs and no tap
    // lands, so no sequence advances and no timer counts. Back in sight it goes on from the same
    // frame, the music only if it was playing. Telling it twice is telling it once.
    void setInSight(bool inSight);
    bool inSight() const { return inSight_; }
    std::int64_t frame() const { return frame_; }

    // Hit-testing. The topmost shown node that takes taps at a point (null if none), and the
    // node whose handler a tap there would run (itself or its nearest ancestor with a handler).
    Node* tappableAt(Vec2 canvasPoint) const;
    Node* handlerNodeAt(Vec2 canvasPoint) const;
    // Whether the node itself would take a tap at the point, whatever lies over it: inside its
    // rectangle and, for a picture, where it draws something (a button's whole rectangle).
    bool takesTapAt(const Node& node, Vec2 canvasPoint) const;
    // The topmost shown, drawn node at a point, tappable or not.
    Node* drawnAt(Vec2 canvasPoint) const;
    // A canvas point inside `node` where a tap runs `handler`; none when unreachable.
    std::optional<Vec2> pointReachingHandler(std::string_view handler) const;
    // A canvas point inside `node` where it is topmost (among tappable nodes when it takes taps).
    std::optional<Vec2> pointOnNode(const Node& node) const;
    // Every shown button and toggle a tap can reach now, each with a point that reaches it, in
    // draw order; points under an advert do not count.
    std::vector<ReachedButton> reachableButtons() const;
    // Outlines them for `seconds` of frames (Scene::outlined); each outline goes as soon as its
    // point no longer reaches its button, so a view that changes or a curtain that comes down
    // takes the outlines with it.
    void outlineReachableButtons(double seconds);

    // Scalar fields of the scene's controllers by name, or "NODE.field" for a behaviour's;
    // null when there is none.
    FieldRef* field(std::string_view name) const;
    bool hasHandler(std::string_view name) const;
    bool sequenceRunning(std::string_view name) const;

    const Stage& stage() const { return stage_; }

    // What a front end that draws does between the steps of a load: shows the current scene's
    // frame again and waits for the next frame to be due, or less once `ready()` turns true. A
    // load waiting for a preparation still running takes such steps until it ends (`coming` is
    // null), so it never holds one frame for the whole preparation however soon the load comes;
    // without threads the load itself runs the preparation's steps, about half a frame of them
    // before each such step.
    // Then one more step with the new scene built but not yet started as `coming`, whose pictures
    // the front end may make meanwhile, over as many frames as it needs: building the scene,
    // making its pictures and drawing its first frame are never one frame. Without a step a load
    // simply runs through: the game sees the same frames either way, since no game frame runs
    // between the steps.
    using WaitingStep = std::function<void(const Scene* coming, const std::function<bool()>& ready)>;
    void whileLoadWaits(WaitingStep step) { whileLoadWaits_ = std::move(step); }

    // For a front end whose frames cannot show anything until they return (a browser page's
    // main loop): a scene the game asks for while another runs is then loaded over the next
    // frames, one step in each runFrame: the preparation's steps (half a frame of them a frame)
    // until it is done, then the build in a frame of its own, then `makePictures(coming)` once a
    // frame until it returns true, then the switch, with the new scene's start. Meanwhile the
    // old scene stays current and whole, takes no taps, gets no advert notifications and runs
    // no frame. A refused scene is thrown from runFrame and leaves the old one running.
    // loadScene itself still loads at once. `makePictures` must be callable.
    using PictureStep = std::function<bool(const Scene& coming)>;
    void loadAcrossFrames(PictureStep makePictures) { makePictures_ = std::move(makePictures); }
    // A load over frames is under way: what the scene shows is not to be drawn yet.
    bool loading() const { return frameLoad_ != nullptr; }
    // After a load's start steps and before the new scene's first frame or drawing, `step` is
    // given the scene until it returns true, so that a front end can make the pictures the start
    // showed instead of drawing them all in one frame (it shows nothing new meanwhile). Over
    // frames a call a frame, else all at once; not when the start asked for another scene.
    void beforeFirstFrame(PictureStep step) { beforeFirstFrame_ = std::move(step); }

    // The pictures the player is about to see, most urgent first, for a front end to make ahead:
    // those a running sequence will show, then those of a sequence the player can start from
    // what is shown (one that hides something shown now: the panel or view it is started from),
    // then what the start of a scene built ahead will show. Learned by rehearsal; empty without it.
    std::vector<const Node*> picturesComing() const;
    // Of those, only what running sequences are still to show: the most urgent.
    std::vector<const Node*> picturesRunningSequencesShow() const;
    // A scene a running sequence will load once its wait is over, built (not started) ahead, so
    // a front end can make its pictures meanwhile; null when there is none.
    const Scene* sceneBuiltAhead() const;
    // Blocks until every rehearsal under way has finished, starting first the current scene's if it
    // is still waiting for the scene's first frame to be out (for tests).
    void awaitRehearsals();
    // Without threads a rehearsal waits for the caller: each call takes one small step of it (a
    // file read, a node or script of its build, its start or one of its sequences played). A
    // rehearsal of a scene prepared in steps reads nothing itself: it shares the preparation's
    // parse once that is over, and waits till then. False when nothing is to be done now.
    bool continueRehearsal();

    const EngineServices& services() const { return services_; }

private:
    // The rehearsal of a scene plays it on a private engine of its own (scene_rehearsal.cpp).
    friend class RehearsalRun;
    // `prepared`: the scene is being prepared in steps, and its rehearsal shares that parse.
    void startRehearsal(const std::string& name, bool prepared = false);
    // Without threads, once the preparation in steps is over (or given up), its rehearsal takes a
    // share of what it parsed.
    void shareParseWithRehearsal();
    // On a preparation's thread, once its files are parsed: a rehearsal built from that parse,
    // then played through on a thread of its own that keeps its promise.
    static void rehearseFromParse(const std::string& name, const EngineServices& services, const Stage& stage,
                                  const StringMap<ScriptFactory>& factories, const SceneFileCache& parsed,
                                  const std::shared_ptr<std::promise<std::shared_ptr<const Rehearsal>>>& rehearsed);
    // picturesComing, or with `all` false picturesRunningSequencesShow.
    std::vector<const Node*> comingPictures(bool all) const;
    // The current scene's rehearsal once it is finished, else null.
    const Rehearsal* rehearsalOf(const std::string& name) const;
    // Builds, when a rehearsed sequence that loads a scene starts, that scene ahead of its load.
    void buildAheadFor(std::string_view sequence);
    // The scene built ahead for `name`, when there is one, its build finished now if it was still
    // under way; any other is let go of.
    std::unique_ptr<LoadedScene> takeBuiltAhead(std::string_view name);
    // Without threads a build ahead goes a step at a time, among the preparation's steps.
    bool buildsInSteps() const;
    void startBuildingAhead(std::string name);
    void continueBuildingAhead();
    bool buildingAhead(std::string_view name) const {
        return (buildingAhead_ != nullptr || builtAhead_ != nullptr) && builtAheadName_ == name;
    }
    friend class Script;
    void startSequence(Script& owner, std::string_view name);
    void stopSequence(Script& owner, std::string_view name);
    void requireFrameRate(int framesPerSecond) const;
    void applyPendingScene();
    // A load's parts: the new scene read and bound (throws SceneError), then the switch to it
    // (the old one ended, the new one's creation and start steps run). A build is begun, stepped
    // (SceneBuild) and ended; buildScene does it all at once.
    std::unique_ptr<LoadedScene> buildScene(std::string_view name);
    std::unique_ptr<SceneBuild> beginBuild(std::string_view name);
    void endBuild();
    void switchTo(std::unique_ptr<LoadedScene> next);
    // The next steps of a load over frames; a step, and whether the next may follow in its frame.
    void advanceFrameLoad();
    bool takeFrameLoadStep();
    // Whether this frame (from runFrame's start) has most of its time left.
    bool frameIsYoung() const;
    // Half a frame of a preparation's steps, taken on this thread.
    void takePreparationSteps();
    bool preparingInSteps() const { return stepwise_ != nullptr || !scriptsToWarm_.empty() || buildingAhead_ != nullptr; }
    // A preparation on another thread that has not finished yet.
    bool preparationRunning() const {
        return preparation_.valid() && preparation_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
    void endCurrentScene();
    void runUpdates();
    void awaitPreparation();
    // Before a load: a preparation still running is waited for frame by frame (whileLoadWaits).
    void awaitPreparationPresenting();
    // The same without threads: the load takes the preparation's steps itself, between frames.
    void continuePreparationPresenting();
    // Without threads: the preparation's steps, then the build's, between frames; the scene is then
    // built ahead (or refused: not built).
    void buildPresenting(std::string_view name);
    // Within a load, the new scene built: the frame shown again while the front end makes the
    // new scene's pictures (whileLoadWaits).
    void presentBeforeSwitching(const Scene& coming);
    void showPress(const Node* button);
    // Whether a node that takes taps takes this one, at a point of its rectangle in its own units.
    bool pictureTakesTapAt(const Node& node, Vec2 local) const;

    // How long a pressed button is drawn pressed: long enough to see, short enough not to linger.
    static constexpr int kPressFrames = 5;

    EngineServices services_;
    Stage stage_;
    // Scene files parsed by a preparation, held until the load that uses them.
    std::unique_ptr<SceneFileCache> files_;
    std::future<void> preparation_;
    WaitingStep whileLoadWaits_;
    std::unique_ptr<StepwisePreparation> stepwise_;  // a preparation without threads
    // After a preparation in steps, the scripts made and bound once ahead of the load, a step each.
    std::vector<std::string> scriptsToWarm_;
    std::set<std::string, std::less<>> warmedScripts_;
    StringMap<ScriptFactory> factories_;
    std::unique_ptr<LoadedScene> current_;
    std::optional<std::string> pendingScene_;
    std::int64_t frame_ = 0;
    bool inSight_ = true;
    struct FrameLoad;
    PictureStep makePictures_;  // set: loads over frames
    PictureStep beforeFirstFrame_;
    std::unique_ptr<FrameLoad> frameLoad_;
    std::chrono::steady_clock::time_point frameBegan_;
    // Rehearsals by scene name: a scene is rehearsed once per engine, as its art and scripts do not change.
    // On a thread: its future; without threads: what it found, once its steps are all taken.
    struct RehearsalSlot {
        std::shared_future<std::shared_ptr<const Rehearsal>> onItsThread;
        std::shared_ptr<const Rehearsal> stepped;
    };
    StringMap<RehearsalSlot> rehearsals_;
    // Without threads: the rehearsals waiting for their steps, the first one being taken.
    std::vector<std::unique_ptr<RehearsalRun>> steppedRehearsals_;
    // The current scene's rehearsal starts once its first frame is out, this many frames on.
    std::string rehearsalAfterFirstFrame_;
    int framesBeforeRehearsal_ = 0;
    std::string preparedScene_;  // the scene the last preparation read
    std::unique_ptr<LoadedScene> builtAhead_;
    std::unique_ptr<SceneBuild> buildingAhead_;  // without threads: a build ahead still under way
    std::string builtAheadName_;
    // A rehearsing engine only notes the sequences its steps start, and runs none of them.
    std::vector<std::string>* rehearsalStarts_ = nullptr;
};

}  // namespace gv
