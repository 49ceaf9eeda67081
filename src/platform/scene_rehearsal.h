#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/string_map.h"

namespace gv {

class SceneFileCache;

// What one timed sequence's steps do to the scene, learned by running them (see Rehearsal).
struct RehearsedSequence {
    std::vector<std::string> shows;   // nodes its steps switch on, first shown first, with those of the sequences it starts
    // How many of `shows` its steps had switched on by the end of each step: step 0 runs as it
    // starts, step k once its k-th wait is over.
    std::vector<size_t> shownByStep;
    std::vector<std::string> hides;   // nodes its steps switch off
    std::vector<std::string> starts;  // sequences its steps start by name
    std::string loads;                // a scene a step asks for; empty when none

    // What it has still to show once `stepsTaken` steps after its first have run.
    std::vector<std::string> stillToShow(int stepsTaken) const {
        const size_t step = static_cast<size_t>(std::max(stepsTaken, 0));
        const size_t from = step < shownByStep.size() ? shownByStep[step] : shownByStep.empty() ? 0 : shownByStep.back();
        return {shows.begin() + static_cast<std::ptrdiff_t>(std::min(from, shows.size())), shows.end()};
    }
};

// A scene played through once where nobody sees it, when it first loads: on a private engine with a
// store, sound and adverts of its own, its start steps, then every timed sequence of its scripts,
// step after step with no wait between (nothing it starts is followed, and no scene it asks for
// is loaded). What the steps switch on is what the player will be shown when the sequence plays,
// so its pictures can be made before then. Only ever a guess: a step that branches on the game's
// state follows the branch of the rehearsal's state.
struct Rehearsal {
    std::vector<std::string> shownByStart;  // nodes the start steps switched on
    StringMap<RehearsedSequence> sequences;
    const RehearsedSequence* find(std::string_view name) const {
        auto it = sequences.find(name);
        return it != sequences.end() ? &it->second : nullptr;
    }
};

// One rehearsal under way: a thread takes its steps one after another; without threads they are
// taken in the time frames leave over (Engine::continueRehearsal). Each step reads a file of the
// scene; the last builds it and plays it through. Given `parsed` (the player's engine's files read
// ahead), it builds from those trees instead of parsing the scene a second time.
class RehearsalRun {
public:
    RehearsalRun(std::string name, const EngineServices& live, const Stage& stage, const StringMap<ScriptFactory>& factories, bool inSteps,
                 const SceneFileCache* parsed = nullptr);
    ~RehearsalRun();
    RehearsalRun(const RehearsalRun&) = delete;
    RehearsalRun& operator=(const RehearsalRun&) = delete;

    // Builds the rehearsal's scene now, the only part of it that reads the scene's files, and lets
    // go of them: whoever shares the trees may read them once this returns.
    void build();
    // Takes the next step; true once the rehearsal is finished (or could not be made).
    bool step();
    const std::string& name() const { return name_; }
    std::shared_ptr<const Rehearsal> rehearsal() const { return rehearsal_; }

private:
    struct Stand;
    void playThrough(Engine& stand, std::unique_ptr<LoadedScene> built);

    std::string name_;
    std::unique_ptr<Stand> stand_;
    std::shared_ptr<Rehearsal> rehearsal_;
};

}  // namespace gv
