// The rehearsal of a scene (scene_rehearsal.h): a private engine plays its start and then each of
// its sequences through, and what each step switched on or off is written down by node name.
#include "platform/scene_rehearsal.h"

#include <algorithm>
#include <unordered_set>

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/loaded_scene.h"
#include "platform/scene.h"
#include "platform/scene_file_cache.h"

namespace gv {

namespace {

// More steps than any sequence of a game has; a loop that waits for ever stops here.
constexpr int kMostSteps = 200;
// How deep sequences started by sequences are followed for what they show.
constexpr int kMostStartsFollowed = 4;

std::vector<char> activeFlags(const std::vector<Node*>& nodes) {
    std::vector<char> flags(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) flags[i] = nodes[i]->activeSelf() ? 1 : 0;
    return flags;
}

// What changed since `before`, which becomes now.
void noteChanges(const std::vector<Node*>& nodes, std::vector<char>& before, std::vector<std::string>& shows,
                 std::vector<std::string>* hides) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        const char now = nodes[i]->activeSelf() ? 1 : 0;
        if (now == before[i]) continue;
        if (now) shows.push_back(nodes[i]->name());
        else if (hides != nullptr) hides->push_back(nodes[i]->name());
        before[i] = now;
    }
}

void appendNew(std::vector<std::string>& to, const std::vector<std::string>& from) {
    for (const std::string& name : from)
        if (std::find(to.begin(), to.end(), name) == to.end()) to.push_back(name);
}

// What a sequence shows includes what the sequences it starts show, a few starts deep.
void followStarts(StringMap<RehearsedSequence>& sequences) {
    StringMap<std::vector<std::string>> own;
    for (const auto& [name, sequence] : sequences) own[name] = sequence.shows;
    for (auto& [name, sequence] : sequences) {
        std::vector<std::string> frontier = sequence.starts;
        std::unordered_set<std::string> seen{name};
        for (int depth = 0; depth < kMostStartsFollowed && !frontier.empty(); ++depth) {
            std::vector<std::string> next;
            for (const std::string& started : frontier) {
                if (!seen.insert(started).second) continue;
                auto it = sequences.find(started);
                if (it == sequences.end()) continue;
                appendNew(sequence.shows, own[started]);
                next.insert(next.end(), it->second.starts.begin(), it->second.starts.end());
            }
            frontier = std::move(next);
        }
    }
}

}  // namespace

// The private engine and everything it plays with, for one rehearsal.
struct RehearsalRun::Stand {
    std::unique_ptr<KeyValueStore> store = createMemoryStore();
    std::vector<SoundEvent> sounds;
    std::unique_ptr<AudioBackend> audio = createRecordingAudio(&sounds);
    std::unique_ptr<ScriptedAdvertService> adverts = createScriptedAdvertService();
    std::vector<std::string> started;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<LoadedScene> built;  // once build() has run
};

RehearsalRun::RehearsalRun(std::string name, const EngineServices& live, const Stage& stage, const StringMap<ScriptFactory>& factories,
                           bool inSteps, const SceneFileCache* parsed)
    : name_(std::move(name)), stand_(std::make_unique<Stand>()), rehearsal_(std::make_shared<Rehearsal>()) {
    // Nothing of the player's: a store, sound and adverts of the rehearsal's own.
    EngineServices services;
    services.store = stand_->store.get();
    services.audio = stand_->audio.get();
    services.adverts = stand_->adverts.get();
    services.settings = live.settings;
    services.art = live.art;
    services.sceneDir = live.sceneDir;
    services.audioDir = live.audioDir;
    services.prepareInSteps = inSteps;
    try {
        stand_->engine = std::make_unique<Engine>(services, stage);
        stand_->engine->factories_ = factories;
        // Read a file a step; without steps the build reads them itself, or takes those shared.
        if (inSteps) stand_->engine->prepareScene(name_);
        else if (parsed != nullptr) parsed->shareWith(*stand_->engine->files_);
        stand_->engine->rehearsalStarts_ = &stand_->started;
    } catch (const std::exception&) {
        stand_->engine.reset();
    }
}

RehearsalRun::~RehearsalRun() = default;

void RehearsalRun::build() {
    if (stand_->engine == nullptr || stand_->built != nullptr) return;
    Engine& stand = *stand_->engine;
    try {
        stand_->built = stand.buildScene(name_);
    } catch (const std::exception&) {
        // A scene that cannot be rehearsed is loaded and played all the same; only the head start is lost.
        stand_->engine.reset();
        return;
    }
    while (stand.files_->freeOneRetired()) {
    }
}

bool RehearsalRun::step() {
    if (stand_->engine == nullptr) return true;
    if (stand_->engine->continuePreparation()) return false;
    build();
    if (stand_->engine == nullptr) return true;
    try {
        playThrough(*stand_->engine, std::move(stand_->built));
    } catch (const std::exception&) {
        // As above: only the head start is lost.
    }
    followStarts(rehearsal_->sequences);
    stand_->engine.reset();
    return true;
}

void RehearsalRun::playThrough(Engine& stand, std::unique_ptr<LoadedScene> built) {
    std::vector<std::string>& started = stand_->started;
    std::vector<Node*> nodes;
    built->scene->forEach([&nodes](Node& node) { nodes.push_back(&node); });
    std::vector<char> before = activeFlags(nodes);
    stand.switchTo(std::move(built));
    noteChanges(nodes, before, rehearsal_->shownByStart, nullptr);
    stand.pendingScene_.reset();
    started.clear();
    for (auto* list : {&stand.current_->controllers, &stand.current_->behaviours}) {
        for (ScriptSlot& slot : *list) {
            for (auto& [sequenceName, makeSequence] : slot.sequences) {
                RehearsedSequence& record = rehearsal_->sequences[sequenceName];
                try {
                    Sequence sequence = makeSequence();
                    Sequence::Handle handle = sequence.release();
                    for (int step = 0; handle && step < kMostSteps; ++step) {
                        noteChanges(nodes, before, record.shows, &record.hides);
                        record.shownByStep.push_back(record.shows.size());
                        if (stand.pendingScene_) record.loads = *stand.pendingScene_;
                        stand.pendingScene_.reset();
                        if (handle.done() || handle.promise().error) break;
                        handle.resume();
                    }
                    if (handle) handle.destroy();
                } catch (const std::exception&) {
                    // A step that fails here fails in play too, and says so there.
                }
                appendNew(record.starts, started);
                started.clear();
                before = activeFlags(nodes);
            }
        }
    }
}

}  // namespace gv
