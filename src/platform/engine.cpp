#include "platform/engine.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/adverts.h"
#include "platform/loaded_scene.h"
#include "platform/scene.h"
#include "platform/scene_file_cache.h"
#include "platform/scene_preparation.h"
#include "platform/scene_rehearsal.h"
#include "platform/threads.h"

namespace gv {

struct Engine::FrameLoad {
    enum class Step {
        Prepare,       // the preparation's steps, then the build
        MakePictures,  // the built scene's pictures
        Switch,        // to the built scene, and its start
        AfterStart,    // what the start showed
    };
    Step step = Step::Prepare;
    std::string name;
    std::unique_ptr<LoadedScene> built;
    bool builtInSteps = false;  // its build was begun in steps (a refused one is then built at once, to say why)
};

Engine::Engine(EngineServices services, Stage stage)
    : services_(std::move(services)), stage_(stage), files_(std::make_unique<SceneFileCache>()) {
    requirePlayableStage(stage_);
}

Engine::~Engine() {
    awaitPreparation();
    endCurrentScene();
    buildingAhead_.reset();
    builtAhead_.reset();
    // A rehearsal still running finishes before what it reads goes; one in steps just stops.
    steppedRehearsals_.clear();
    for (auto& [name, slot] : rehearsals_)
        if (slot.onItsThread.valid()) slot.onItsThread.wait();
}

void Engine::registerScript(std::string className, ScriptFactory factory) { factories_[std::move(className)] = std::move(factory); }

bool Engine::knowsScript(std::string_view className) const { return factories_.contains(className); }

void Engine::prepareScene(std::string_view name) {
    // A rehearsal loads nothing, so it reads nothing ahead either.
    if (rehearsalStarts_ != nullptr) return;
    awaitPreparation();
    if (services_.art == nullptr) return;
    preparedScene_ = std::string(name);
    // The scene is rehearsed while it is read: what its start will show is then known before its load.
    const bool rehearseIt = services_.rehearse && !rehearsals_.contains(preparedScene_);
    // Without threads the head start is taken in steps, in the time frames leave over.
    if (services_.prepareInSteps || !threadsAvailable()) {
        if (rehearseIt) startRehearsal(preparedScene_, true);
        stepwise_ = std::make_unique<StepwisePreparation>(services_.sceneDir, std::string(name), *files_, *services_.art);
        return;
    }
    // The rehearsal builds from this preparation's parse once it is done, on its thread and before
    // it ends: a load waits for the preparation, so the trees are never read by two builds at once,
    // and the scene is parsed once, not twice at the same time.
    std::shared_ptr<std::promise<std::shared_ptr<const Rehearsal>>> rehearsed;
    if (rehearseIt) {
        rehearsed = std::make_shared<std::promise<std::shared_ptr<const Rehearsal>>>();
        rehearsals_[preparedScene_].onItsThread = rehearsed->get_future().share();
    }
    try {
        preparation_ = std::async(std::launch::async, [this, name = preparedScene_, rehearsed, services = services_, stage = stage_,
                                                       factories = rehearseIt ? factories_ : StringMap<ScriptFactory>{}] {
            prepareSceneFiles(services.sceneDir, name, *files_, *services.art);
            if (rehearsed != nullptr) rehearseFromParse(name, services, stage, factories, *files_, rehearsed);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the load reads the scene itself, and nothing is rehearsed.
        if (rehearsed != nullptr) rehearsed->set_value(nullptr);
    }
}

namespace {

// Takes a script's bindings and keeps none of them.
class DiscardingBinder final : public Binder {
public:
    void node(std::string_view, Node*&) override {}
    void toggle(std::string_view, Node*&) override {}
    void flag(std::string_view, bool&) override {}
    void integer(std::string_view, int&) override {}
    void number(std::string_view, float&) override {}
    void text(std::string_view, std::string&) override {}
    void clip(std::string_view, Clip&) override {}
    void soundPlayer(std::string_view, SoundPlayer*&) override {}
    void handler(std::string_view, std::function<void()>) override {}
    void sequence(std::string_view, std::function<Sequence()>) override {}
    void startsSequence(std::string_view) override {}
};

}  // namespace

bool Engine::continuePreparation() {
    if (stepwise_ != nullptr) {
        if (!stepwise_->step()) {
            stepwise_.reset();
            shareParseWithRehearsal();
            // Then every script not yet made once is made and bound, to nothing. Without threads
            // this is a browser page, which compiles each function the first time it runs: a
            // game scene's scripts bind over a thousand names, and doing that for the first time
            // inside the load made its build three times slower.
            for (const auto& [className, factory] : factories_)
                if (!warmedScripts_.contains(className)) scriptsToWarm_.push_back(className);
        }
        return true;
    }
    if (scriptsToWarm_.empty()) {
        if (buildingAhead_ == nullptr) return false;
        continueBuildingAhead();
        return buildingAhead_ != nullptr;
    }
    const std::string className = std::move(scriptsToWarm_.back());
    scriptsToWarm_.pop_back();
    warmedScripts_.insert(className);
    try {
        if (auto it = factories_.find(className); it != factories_.end())
            if (std::unique_ptr<Script> script = it->second()) {
                DiscardingBinder binder;
                script->bind(binder);
            }
    } catch (const std::exception&) {
        // Only ever a head start: the load makes and binds the script itself, and says so if it fails.
    }
    return !scriptsToWarm_.empty() || buildingAhead_ != nullptr;
}

void Engine::awaitPreparation() {
    // What the steps have not reached yet, the load reads itself (and so does the rehearsal).
    if (stepwise_ != nullptr) {
        stepwise_.reset();
        shareParseWithRehearsal();
    }
    scriptsToWarm_.clear();
    if (!preparation_.valid()) return;
    try {
        preparation_.get();
    } catch (const std::exception&) {
        // A head start that failed (out of threads or memory) leaves the whole read to the load.
    }
}

void Engine::awaitPreparationPresenting() {
    if (whileLoadWaits_ && preparation_.valid()) {
        const std::function<bool()> ready = [this] { return !preparationRunning(); };
        while (!ready()) whileLoadWaits_(nullptr, ready);
    }
    if (whileLoadWaits_ && preparingInSteps()) continuePreparationPresenting();
    awaitPreparation();
}

void Engine::takePreparationSteps() {
    const auto share = std::chrono::duration<double>(0.5 / stage_.framesPerSecond);
    const auto began = std::chrono::steady_clock::now();
    while (continuePreparation() && std::chrono::steady_clock::now() - began < share) {}
}

void Engine::continuePreparationPresenting() {
    // Half a frame of steps, then the old scene shown again, so a frame holds the steps and its
    // drawing. The step after the last batch ends that frame too: building the scene starts a
    // frame of its own.
    const std::function<bool()> ready = [this] { return !preparingInSteps(); };
    do {
        takePreparationSteps();
        whileLoadWaits_(nullptr, ready);
    } while (preparingInSteps());
}

void Engine::buildPresenting(std::string_view name) {
    // Half a frame of the preparation's steps, then of the build's once the preparation is done,
    // the old scene shown again between. A build that fails ends the steps: the load builds the
    // scene again at once, and refuses it.
    bool begun = buildingAhead(name);
    const auto beginOncePrepared = [&] {
        if (begun || preparingInSteps()) return;
        begun = true;
        startBuildingAhead(std::string(name));
    };
    const std::function<bool()> ready = [&] { return begun && !preparingInSteps(); };
    beginOncePrepared();
    while (!ready()) {
        takePreparationSteps();
        beginOncePrepared();
        whileLoadWaits_(nullptr, ready);
    }
}

void Engine::presentBeforeSwitching(const Scene& coming) {
    if (whileLoadWaits_) whileLoadWaits_(&coming, [] { return true; });
}

void Engine::loadScene(std::string_view name) {
    // A load asked for now overtakes one under way over frames.
    frameLoad_.reset();
    if (whileLoadWaits_ && buildsInSteps()) buildPresenting(name);
    std::unique_ptr<LoadedScene> next = takeBuiltAhead(name);
    if (next == nullptr) {
        awaitPreparationPresenting();
        next = buildScene(name);
    }
    // Building the scene, making its pictures and drawing its first frame would together take
    // more than a frame.
    presentBeforeSwitching(*next->scene);
    switchTo(std::move(next));
    if (beforeFirstFrame_ && !sceneRequested())
        while (!beforeFirstFrame_(*current_->scene)) {}
    applyPendingScene();
}

std::unique_ptr<LoadedScene> Engine::buildScene(std::string_view name) {
    std::unique_ptr<SceneBuild> build = beginBuild(name);
    while (!build->step()) {}
    endBuild();
    return build->take();
}

std::unique_ptr<SceneBuild> Engine::beginBuild(std::string_view name) {
    // What the frames since the last load have not let go of yet goes now, so loads one after
    // another with no frame between them never hold more than one load's files.
    while (files_->freeOneRetired()) {}
    return std::make_unique<SceneBuild>(std::string(name), SceneSources{services_.sceneDir, services_.audioDir, &factories_,
                                                                        services_.audio, services_.art, files_.get(), stage_});
}

void Engine::endBuild() {
    files_->dropAll();
    preparedScene_.clear();
}

bool Engine::frameIsYoung() const {
    return std::chrono::steady_clock::now() - frameBegan_ < std::chrono::duration<double>(0.25 / stage_.framesPerSecond);
}

void Engine::advanceFrameLoad() {
    // A step whose work was done ahead (a scene built during a wait, its pictures made) lets the
    // next follow in the same frame while the frame is young: such a load ends within a frame or
    // two of its request instead of a step a frame.
    while (takeFrameLoadStep() && frameLoad_ != nullptr && frameIsYoung()) {}
}

bool Engine::takeFrameLoadStep() {
    FrameLoad& load = *frameLoad_;
    switch (load.step) {
        case FrameLoad::Step::Prepare: {
            if (preparationRunning()) return false;
            if (preparingInSteps()) {
                // Once the last steps are taken, the build starts a frame of its own.
                takePreparationSteps();
                return false;
            }
            awaitPreparation();
            // Without threads the build too goes a step at a time, in a share of each frame.
            if (buildsInSteps() && !load.builtInSteps) {
                load.builtInSteps = true;
                if (!buildingAhead(load.name)) startBuildingAhead(load.name);
                if (preparingInSteps()) return false;
            }
            const bool builtAhead = buildingAhead(load.name) && buildingAhead_ == nullptr;
            try {
                load.built = takeBuiltAhead(load.name);
                if (load.built == nullptr) load.built = buildScene(load.name);
            } catch (...) {
                frameLoad_.reset();
                throw;
            }
            load.step = FrameLoad::Step::MakePictures;
            return builtAhead;
        }
        case FrameLoad::Step::MakePictures:
            if (!makePictures_(*load.built->scene)) return false;
            load.step = FrameLoad::Step::Switch;
            return true;
        case FrameLoad::Step::Switch: {
            std::unique_ptr<LoadedScene> next = std::move(load.built);
            frameLoad_.reset();
            switchTo(std::move(next));
            // The frames until what the start showed is made are still the load's.
            if (beforeFirstFrame_ && !sceneRequested())
                frameLoad_ = std::make_unique<FrameLoad>(FrameLoad{FrameLoad::Step::AfterStart, "", nullptr});
            applyPendingScene();
            return true;
        }
        case FrameLoad::Step::AfterStart:
            if (beforeFirstFrame_(*current_->scene)) frameLoad_.reset();
            return false;
    }
    return false;
}

void Engine::switchTo(std::unique_ptr<LoadedScene> next) {
    pendingScene_.reset();
    endCurrentScene();
    current_ = std::move(next);
    // Not before the scene's first frame is out: on few cores it would compete with drawing it.
    if (services_.rehearse && rehearsalStarts_ == nullptr) {
        rehearsalAfterFirstFrame_ = current_->scene->name();
        framesBeforeRehearsal_ = 1;
    }
    for (auto* list : {&current_->controllers, &current_->behaviours})
        for (ScriptSlot& slot : *list) slot.script->attach(this, slot.script->node());
    if (services_.adverts != nullptr) services_.adverts->resetRequestCounts();
    for (ScriptSlot& slot : current_->controllers) slot.script->awake();
    for (ScriptSlot& slot : current_->behaviours) slot.script->awake();
    for (ScriptSlot& slot : current_->controllers) {
        if (sceneRequested()) break;
        slot.script->start();
    }
}

void Engine::requestScene(std::string name) {
    pendingScene_ = std::move(name);
    // A load not foreseen goes ahead as it is: a scene built ahead for another is let go of.
    if ((builtAhead_ != nullptr || buildingAhead_ != nullptr) && builtAheadName_ != *pendingScene_) takeBuiltAhead({});
}

void Engine::applyPendingScene() {
    // A scene's start step may ask for yet another scene; follow the chain, one load at a time.
    while (pendingScene_) {
        const std::string name = *pendingScene_;
        pendingScene_.reset();
        if (makePictures_ && current_) {
            if (frameLoad_ == nullptr) frameLoad_ = std::make_unique<FrameLoad>(FrameLoad{FrameLoad::Step::Prepare, name, nullptr});
            return;
        }
        loadScene(name);
    }
}

void Engine::endCurrentScene() {
    if (!current_) return;
    // Notifications from outside go first, so nothing reaches a script that is being torn down.
    for (auto* list : {&current_->controllers, &current_->behaviours})
        for (ScriptSlot& slot : *list) slot.script->end();
    current_->sequences.clear();
    current_.reset();
}

Scene* Engine::scene() const { return current_ ? current_->scene.get() : nullptr; }

std::string Engine::sceneName() const { return current_ ? current_->scene->name() : std::string(); }

SoundPlayer* Engine::soundPlayer() const { return current_ ? current_->soundPlayer.get() : nullptr; }

void Engine::tap(Vec2 canvasPoint) {
    if (!current_ || frameLoad_ != nullptr || !inSight_) return;
    if (services_.adverts != nullptr && services_.adverts->handleTap(canvasPoint)) return;
    for (ScriptSlot& slot : current_->controllers) slot.script->beforeTap();
    Node* hit = tappableAt(canvasPoint);
    if (hit == nullptr) return;
    Node* toggle = nullptr;
    for (Node* n = hit; n != nullptr && toggle == nullptr; n = n->parent())
        if (n->kind() == NodeKind::Toggle) toggle = n;
    Node* bound = handlerNodeAt(canvasPoint);
    showPress(bound != nullptr ? bound : toggle);
    if (bound != nullptr) {
        // The handler sees the toggle as it was before this tap.
        auto it = current_->handlers.find(bound->handler());
        if (it != current_->handlers.end()) it->second();
    }
    if (toggle != nullptr && current_) current_->scene->selectToggle(*toggle);
    applyPendingScene();
}

// A button the player pressed is drawn pressed for a moment. A button as large as the canvas
// (a curtain that catches every tap) is not something the player sees as a button, so it does
// not flash.
void Engine::showPress(const Node* button) {
    if (button == nullptr) return;
    const Vec2 size = button->size();
    if (size.x * size.y >= stage_.canvas.x * stage_.canvas.y * 0.9f) return;
    current_->scene->press(*button, kPressFrames);
}

void Engine::deliverAdvertNotifications() {
    if (!current_ || services_.adverts == nullptr || frameLoad_ != nullptr) return;
    services_.adverts->deliverNotifications();
    applyPendingScene();
}

void Engine::setInSight(bool inSight) {
    if (inSight == inSight_) return;
    inSight_ = inSight;
    if (!inSight && current_)
        for (ScriptSlot& slot : current_->controllers) slot.script->outOfSight();
    if (services_.audio != nullptr) services_.audio->setPaused(!inSight);
}

void Engine::runFrame() {
    if (!inSight_) return;
    frameBegan_ = std::chrono::steady_clock::now();
    // The files the last load read are let go of a file a frame, not all in the frame of the load.
    files_->freeOneRetired();
    if (!current_) return;
    if (frameLoad_ != nullptr) {
        advanceFrameLoad();
        return;
    }
    if (!rehearsalAfterFirstFrame_.empty() && framesBeforeRehearsal_-- <= 0) startRehearsal(std::exchange(rehearsalAfterFirstFrame_, {}));
    deliverAdvertNotifications();
    ++frame_;
    current_->scene->agePress();
    current_->scene->ageOutlines(
        [this](const Scene::Outline& outline) { return outline.button->shownInScene() && handlerNodeAt(outline.point) == outline.button; });
    if (services_.adverts != nullptr) services_.adverts->update();
    runUpdates();
    if (!sceneRequested()) current_->sequences.runDue(frame_, [this] { return !sceneRequested(); });
    applyPendingScene();
    // A load this frame asked for begins in it while it is young.
    if (frameLoad_ != nullptr && frameIsYoung()) advanceFrameLoad();
}

void Engine::runUpdates() {
    for (ScriptSlot& slot : current_->controllers) {
        if (sceneRequested()) return;
        slot.script->update();
    }
    for (ScriptSlot& slot : current_->behaviours) {
        if (sceneRequested()) return;
        const bool shown = slot.script->node()->shownInScene();
        if (!shown) {
            slot.wasShown = false;
            continue;
        }
        if (!slot.wasShown) {
            slot.wasShown = true;
            slot.script->onShown();
        }
        if (!slot.started) {
            slot.started = true;
            slot.script->start();
        }
        slot.script->update();
        // A behaviour that hid its own picture sees it become shown again, even within a frame.
        if (!slot.script->node()->shownInScene()) slot.wasShown = false;
    }
}

void Engine::startSequence(Script& owner, std::string_view name) {
    ScriptSlot* slot = current_ ? current_->slotOf(owner) : nullptr;
    if (slot == nullptr) throw std::logic_error("a script outside the current scene started " + std::string(name));
    auto it = slot->sequences.find(name);
    if (it == slot->sequences.end()) throw std::logic_error(slot->className + " has no timed sequence named " + std::string(name));
    if (rehearsalStarts_ != nullptr) {
        rehearsalStarts_->push_back(std::string(name));
        return;
    }
    // Runs the first step up to its first wait, inside this call.
    Sequence sequence = it->second();
    current_->sequences.adopt(std::string(name), &owner, std::move(sequence), frame_);
    buildAheadFor(name);
}

void Engine::stopSequence(Script& owner, std::string_view name) {
    if (current_) current_->sequences.stop(name, &owner);
}

bool Engine::sequenceRunning(std::string_view name) const { return current_ && current_->sequences.running(name); }

FieldRef* Engine::field(std::string_view name) const {
    if (!current_) return nullptr;
    auto it = current_->fields.find(name);
    if (it != current_->fields.end()) return &it->second;
    // "NODE.field": a field of a behaviour attached to NODE.
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const Node* node = current_->scene->find(name.substr(0, dot));
    for (ScriptSlot& slot : current_->behaviours) {
        if (slot.script->node() != node) continue;
        auto found = slot.fields.find(name.substr(dot + 1));
        if (found != slot.fields.end()) return &found->second;
    }
    return nullptr;
}

// The game's clock is its definition's: a script that expects another one is wrong about every
// wait it counts, so it is stopped at once rather than left to run at the wrong pace.
void Engine::requireFrameRate(int framesPerSecond) const {
    if (framesPerSecond != stage_.framesPerSecond)
        throw std::logic_error("a script asked for " + std::to_string(framesPerSecond) + " frames a second, but the game's clock runs at " +
                               std::to_string(stage_.framesPerSecond));
}

bool Engine::hasHandler(std::string_view name) const { return current_ && current_->handlers.contains(name); }

}  // namespace gv
