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

// A sequence of the rehearsed scene, to be played.
struct SequenceToPlay {
    std::string name;
    std::function<Sequence()> make;
};

}  // namespace

// The private engine and everything it plays with, for one rehearsal.
struct RehearsalRun::Stand {
    std::unique_ptr<KeyValueStore> store = createMemoryStore();
    std::vector<SoundEvent> sounds;
    std::unique_ptr<AudioBackend> audio = createRecordingAudio(&sounds);
    std::unique_ptr<ScriptedAdvertService> adverts = createScriptedAdvertService();
    std::vector<std::string> started;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SceneBuild> building;  // its build, under way
    std::unique_ptr<LoadedScene> built;    // once built
    bool playing = false;                  // once its start has run
    std::vector<Node*> nodes;              // the scene's nodes, and which were active after the last step
    std::vector<char> before;
    std::vector<SequenceToPlay> sequences;  // those still to play, the next last
};

RehearsalRun::RehearsalRun(std::string name, const EngineServices& live, const Stage& stage, const StringMap<ScriptFactory>& factories,
                           RehearsalFiles files, const SceneFileCache* parsed)
    : name_(std::move(name)), stand_(std::make_unique<Stand>()), rehearsal_(std::make_shared<Rehearsal>()) {
    const bool inSteps = files == RehearsalFiles::InSteps;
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
        if (files == RehearsalFiles::Shared) {
            if (parsed != nullptr) parsed->shareWith(*stand_->engine->files_);
            else waitsForParse_ = true;
        }
        stand_->engine->rehearsalStarts_ = &stand_->started;
    } catch (const std::exception&) {
        stand_->engine.reset();
    }
}

RehearsalRun::~RehearsalRun() = default;

void RehearsalRun::useParse(const SceneFileCache& parsed) {
    if (!waitsForParse_) return;
    waitsForParse_ = false;
    if (stand_->engine != nullptr) parsed.shareWith(*stand_->engine->files_);
}

void RehearsalRun::build() {
    while (!buildStep()) {}
}

bool RehearsalRun::buildStep() {
    if (stand_->engine == nullptr || stand_->built != nullptr) return true;
    Engine& stand = *stand_->engine;
    try {
        if (stand_->building == nullptr) stand_->building = stand.beginBuild(name_);
        if (!stand_->building->step()) return false;
        stand_->built = stand_->building->take();
        stand_->building.reset();
        stand.endBuild();
    } catch (const std::exception&) {
        // A scene that cannot be rehearsed is loaded and played all the same; only the head start is lost.
        stand_->building.reset();
        stand_->engine.reset();
        return true;
    }
    while (stand.files_->freeOneRetired()) {}
    return true;
}

bool RehearsalRun::step() {
    if (stand_->engine == nullptr || waitsForParse_) return stand_->engine == nullptr;
    if (!stand_->playing) {
        if (stand_->engine->continuePreparation() || !buildStep()) return false;
        if (stand_->engine == nullptr) return true;
    }
    try {
        if (!stand_->playing) {
            playStart();
            return false;
        }
        if (!stand_->sequences.empty()) {
            playSequence();
            return false;
        }
    } catch (const std::exception&) {
        // As above: only the head start is lost.
    }
    followStarts(rehearsal_->sequences);
    stand_->engine.reset();
    return true;
}

void RehearsalRun::playStart() {
    Engine& stand = *stand_->engine;
    stand_->playing = true;
    stand_->built->scene->forEach([this](Node& node) { stand_->nodes.push_back(&node); });
    stand_->before = activeFlags(stand_->nodes);
    stand.switchTo(std::move(stand_->built));
    noteChanges(stand_->nodes, stand_->before, rehearsal_->shownByStart, nullptr);
    stand.pendingScene_.reset();
    stand_->started.clear();
    for (auto* list : {&stand.current_->controllers, &stand.current_->behaviours})
        for (ScriptSlot& slot : *list)
            for (auto& [sequenceName, makeSequence] : slot.sequences) stand_->sequences.push_back({sequenceName, makeSequence});
    std::reverse(stand_->sequences.begin(), stand_->sequences.end());
}

void RehearsalRun::playSequence() {
    Engine& stand = *stand_->engine;
    const SequenceToPlay next = std::move(stand_->sequences.back());
    stand_->sequences.pop_back();
    RehearsedSequence& record = rehearsal_->sequences[next.name];
    try {
        Sequence sequence = next.make();
        Sequence::Handle handle = sequence.release();
        for (int step = 0; handle && step < kMostSteps; ++step) {
            noteChanges(stand_->nodes, stand_->before, record.shows, &record.hides);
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
    appendNew(record.starts, stand_->started);
    stand_->started.clear();
    stand_->before = activeFlags(stand_->nodes);
}

}  // namespace gv
