#pragma once

// The real game and the bare SDL window as child processes, the way `make bench` runs them.
#include <cstddef>
#include <string>
#include <vector>

#include "child_process.h"

namespace gv::bench {

enum class Audio { Dummy, DefaultDevice };

// Where a run goes: which CPUs it is held to ("0-3"; empty: any), in a display of its own.
struct Pinning {
    std::string cores;
    bool ownDisplay = false;
};

// A bare SDL window of the game's window size (720x1280): init, window, renderer, one cleared
// frame presented. The baseline.
ChildRun runBareWindow(const Pinning& pinning = {});

// The game as a player starts it, quitting right after its first presented frame (the title).
ChildRun runTitleToFirstPresent(Audio audio, const Pinning& pinning = {});

// The game as a player starts it: after `waitSeconds` on the title, the probe taps the new-game
// button with a real mouse event; the run ends a second and a half later (the house fading in).
ChildRun runTitleTapToGame(double waitSeconds, const Pinning& pinning = {});

// The game's window playing a script of driver commands (`--script` without `--headless`: the
// demo's window and sound, without its pauses for a watcher), watched by the probe; with `fast` the
// pacer's sleeps are skipped, else it plays at the game's own pace. The script is written once
// per name.
ChildRun runScriptInWindow(const std::string& name, const std::string& script, bool fast, const Pinning& pinning = {});

// What a walkthrough in a window (runScriptInWindow) reported of its look-ahead at its end: the
// pictures its frames rasterised themselves, in the frame that showed them, and those they waited
// for the look-ahead to finish.
struct LookAheadMisses {
    bool reported = false;
    size_t rasterised = 0;
    size_t waitedFor = 0;
    std::vector<std::string> pictures;  // "path WxH (frame N)", the first of them
};
LookAheadMisses lookAheadMisses(const ChildRun& run);

// The whole-game walkthrough, `walks` times over in one process.
std::string wholeGameWalks(int walks);

// The whole-game walkthrough headless, as the tests play it.
ChildRun runHeadlessWholeGame();

// The seconds of game time the whole-game walkthrough plays (its waits and frames).
double wholeGameSeconds();

// Milliseconds.
inline double ms(double seconds) { return seconds * 1000.0; }

}  // namespace gv::bench
