#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/string_map.h"

namespace gv {

class SceneFileCache;
class SceneBuild;
class Script;

// What one timed sequence's steps do to the scene, learned by running them (see Rehearsal).
struct RehearsedSequence {
    std::vector<std::string> shows;  // nodes its steps switch on, first shown first, with those of the sequences it starts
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

// How a rehearsal comes by its scene's parsed files.
enum class RehearsalFiles {
    AtItsBuild,  // its build reads them
    InSteps,     // it reads them a file a step, without threads
    Shared,      // the player's engine's parse, given at the start or, without threads, once that
                 // engine's preparation in steps is over (useParse): the scene is parsed once
};

// One rehearsal under way: a thread takes its steps one after another; without threads they are
// taken in the time frames leave over (Engine::continueRehearsal). The steps read the scene's
// files (or wait for a parse to share), build the scene a node or script at a time, play its start,
// then each of its sequences. Built from a shared parse, it makes no second copy of the trees.
class RehearsalRun {
public:
    RehearsalRun(std::string name, const EngineServices& live, const Stage& stage, const StringMap<ScriptFactory>& factories,
                 RehearsalFiles files, const SceneFileCache* parsed = nullptr);
    ~RehearsalRun();
    RehearsalRun(const RehearsalRun&) = delete;
    RehearsalRun& operator=(const RehearsalRun&) = delete;

    // Builds the rehearsal's scene now, the only part of it that reads the scene's files, and lets
    // go of them: whoever shares the trees may read them once this returns.
    void build();
    // Takes the next step; true once the rehearsal is finished (or could not be made).
    bool step();
    // Waiting for a parse to share: no step would do anything until useParse.
    bool waitsForParse() const { return waitsForParse_; }
    // Shares the parsed files `parsed` holds (the same trees, not copies); what it lacks, the
    // build reads itself. On the same thread as whoever else reads those trees.
    void useParse(const SceneFileCache& parsed);
    const std::string& name() const { return name_; }
    std::shared_ptr<const Rehearsal> rehearsal() const { return rehearsal_; }

private:
    struct Stand;
    // A step of the build; true once the scene is built (or could not be: the stand is gone).
    bool buildStep();
    // The play-through: the start, noting what it showed and which sequences there are to play.
    void playStart();
    // Then one sequence, its steps one after another with no wait between.
    void playSequence();

    std::string name_;
    std::unique_ptr<Stand> stand_;
    std::shared_ptr<Rehearsal> rehearsal_;
    bool waitsForParse_ = false;
};

}  // namespace gv
