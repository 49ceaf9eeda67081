// What the engine tells a front end about what comes next: the pictures its scene's sequences are
// about to show, learned by rehearsing the scene, and a scene a sequence will load, built ahead.
#include <algorithm>
#include <future>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>

#include "platform/engine.h"
#include "platform/loaded_scene.h"
#include "platform/pixel_memory.h"
#include "platform/scene.h"
#include "platform/scene_file_cache.h"
#include "platform/scene_rehearsal.h"
#include "platform/threads.h"

namespace gv {

namespace {

// The rest of a rehearsal, on the thread that runs it, below the game's priority.
std::shared_ptr<const Rehearsal> finish(std::unique_ptr<RehearsalRun> run) {
    yieldToTheGame();
    while (!run->step()) {}
    std::shared_ptr<const Rehearsal> found = run->rehearsal();
    run.reset();
    // Its whole scene (parsed files, nodes, scripts) was freed in this thread's heap, which would
    // keep the pages.
    returnFreedPages();
    return found;
}

}  // namespace

void Engine::startRehearsal(const std::string& name, bool prepared) {
    if (rehearsals_.contains(name)) return;
    if (buildsInSteps()) {
        rehearsals_[name] = {};
        steppedRehearsals_.push_back(std::make_unique<RehearsalRun>(name, services_, stage_, factories_,
                                                                    prepared ? RehearsalFiles::Shared : RehearsalFiles::InSteps));
        return;
    }
    try {
        rehearsals_[name].onItsThread =
            std::async(std::launch::async, [services = services_, stage = stage_, factories = factories_, name] {
                return finish(std::make_unique<RehearsalRun>(name, services, stage, factories, RehearsalFiles::AtItsBuild));
            }).share();
    } catch (const std::system_error&) {
        // No thread to be had: nothing is made ahead, and everything plays the same.
        rehearsals_.erase(name);
    }
}

void Engine::rehearseFromParse(const std::string& name, const EngineServices& services, const Stage& stage,
                               const StringMap<ScriptFactory>& factories, const SceneFileCache& parsed,
                               const std::shared_ptr<std::promise<std::shared_ptr<const Rehearsal>>>& rehearsed) {
    std::unique_ptr<RehearsalRun> run;
    try {
        run = std::make_unique<RehearsalRun>(name, services, stage, factories, RehearsalFiles::Shared, &parsed);
        run->build();
        // Played through on a thread of its own, so the preparation (and a load waiting for it)
        // waits only for the build. The engine waits for the promise before it goes.
        std::thread([run = std::move(run), rehearsed]() mutable {
            std::shared_ptr<const Rehearsal> found;
            try {
                found = finish(std::move(run));
            } catch (const std::exception&) {
                // Only the head start is lost.
            }
            rehearsed->set_value(std::move(found));
        }).detach();
    } catch (const std::exception&) {
        // Out of threads or memory: nothing is made ahead, and everything plays the same.
        run.reset();
        rehearsed->set_value(nullptr);
    }
}

void Engine::shareParseWithRehearsal() {
    for (const std::unique_ptr<RehearsalRun>& run : steppedRehearsals_)
        if (run->name() == preparedScene_) run->useParse(*files_);
}

bool Engine::continueRehearsal() {
    // The first that can go on: one waiting for its preparation's parse holds up no other (the
    // title's own rehearsal comes after the game scene's, which waits while the title is shown).
    auto next = std::find_if(steppedRehearsals_.begin(), steppedRehearsals_.end(), [](const auto& run) { return !run->waitsForParse(); });
    if (next == steppedRehearsals_.end()) return false;
    RehearsalRun& run = **next;
    if (run.step()) {
        rehearsals_[run.name()].stepped = run.rehearsal();
        steppedRehearsals_.erase(next);
    }
    return std::any_of(steppedRehearsals_.begin(), steppedRehearsals_.end(), [](const auto& waiting) { return !waiting->waitsForParse(); });
}

const Rehearsal* Engine::rehearsalOf(const std::string& name) const {
    auto it = rehearsals_.find(name);
    if (it == rehearsals_.end()) return nullptr;
    const RehearsalSlot& slot = it->second;
    if (slot.stepped != nullptr) return slot.stepped.get();
    if (!slot.onItsThread.valid() || slot.onItsThread.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    return slot.onItsThread.get().get();
}

void Engine::buildAheadFor(std::string_view sequence) {
    if (!current_ || builtAhead_ != nullptr || buildingAhead_ != nullptr || frameLoad_ != nullptr) return;
    const Rehearsal* rehearsal = rehearsalOf(current_->scene->name());
    const RehearsedSequence* rehearsed = rehearsal != nullptr ? rehearsal->find(sequence) : nullptr;
    if (rehearsed == nullptr || rehearsed->loads.empty()) return;
    // Only from files read ahead: reading them here would hold up this frame for longer than the
    // wait the build is meant to fill.
    if (preparedScene_ != rehearsed->loads) return;
    // Without threads it is built in steps, in the time the frames of the wait leave over, after
    // those of the preparation still to take (continuePreparation takes them first).
    if (buildsInSteps()) {
        startBuildingAhead(rehearsed->loads);
        return;
    }
    if (preparationRunning()) return;
    awaitPreparation();
    try {
        builtAhead_ = buildScene(rehearsed->loads);
        builtAheadName_ = rehearsed->loads;
    } catch (const std::exception&) {
        // The load itself builds the scene again and refuses it as it always does.
        builtAhead_.reset();
    }
}

bool Engine::buildsInSteps() const { return services_.prepareInSteps || !threadsAvailable(); }

void Engine::startBuildingAhead(std::string name) {
    builtAhead_.reset();
    buildingAhead_ = beginBuild(name);
    builtAheadName_ = std::move(name);
}

void Engine::continueBuildingAhead() {
    try {
        if (!buildingAhead_->step()) return;
        builtAhead_ = buildingAhead_->take();
        endBuild();
    } catch (const std::exception&) {
        // The load itself builds the scene again and refuses it as it always does.
        builtAheadName_.clear();
    }
    buildingAhead_.reset();
}

std::unique_ptr<LoadedScene> Engine::takeBuiltAhead(std::string_view name) {
    const bool wanted = buildingAhead(name);
    // Still under way when its load comes: finished now.
    while (wanted && buildingAhead_ != nullptr) continueBuildingAhead();
    std::unique_ptr<LoadedScene> built = std::move(builtAhead_);
    buildingAhead_.reset();
    builtAheadName_.clear();
    return wanted ? std::move(built) : nullptr;
}

void Engine::awaitRehearsals() {
    if (!rehearsalAfterFirstFrame_.empty()) startRehearsal(std::exchange(rehearsalAfterFirstFrame_, {}));
    // Stepped ones are finished by the caller's steps (continueRehearsal).
    for (const auto& [name, slot] : rehearsals_)
        if (slot.onItsThread.valid()) slot.onItsThread.wait();
}

const Scene* Engine::sceneBuiltAhead() const { return builtAhead_ != nullptr ? builtAhead_->scene.get() : nullptr; }

std::vector<const Node*> Engine::picturesComing() const { return comingPictures(true); }

std::vector<const Node*> Engine::picturesRunningSequencesShow() const { return comingPictures(false); }

std::vector<const Node*> Engine::comingPictures(bool all) const {
    std::vector<const Node*> coming;
    std::unordered_set<const Node*> seen;
    auto add = [&](const Scene& scene, const std::vector<std::string>& names) {
        for (const std::string& name : names)
            if (const Node* node = scene.find(name); node != nullptr && seen.insert(node).second) coming.push_back(node);
    };
    if (current_ != nullptr && frameLoad_ == nullptr) {
        if (const Rehearsal* rehearsal = rehearsalOf(current_->scene->name())) {
            const Scene& scene = *current_->scene;
            // What a running sequence has shown already is not wanted again: a run of frames
            // would otherwise fill the look-ahead with those gone by.
            for (const auto& [name, sequence] : rehearsal->sequences)
                if (const int steps = current_->sequences.stepsTaken(name); steps >= 0) add(scene, sequence.stillToShow(steps));
            if (!all) return coming;
            for (const auto& [name, sequence] : rehearsal->sequences) {
                for (const std::string& hidden : sequence.hides) {
                    const Node* node = scene.find(hidden);
                    if (node == nullptr || !node->shownInScene()) continue;
                    add(scene, sequence.shows);
                    break;
                }
            }
        }
    }
    if (all && builtAhead_ != nullptr)
        if (const Rehearsal* rehearsal = rehearsalOf(builtAheadName_)) add(*builtAhead_->scene, rehearsal->shownByStart);
    return coming;
}

}  // namespace gv
