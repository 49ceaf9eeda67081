#pragma once

// The real game and the bare SDL window as child processes, the way `make bench` runs them.
#include <string>

#include "child_process.h"

namespace gv::bench {

enum class Audio { Dummy, DefaultDevice };

// A bare SDL window: init, window, renderer, one cleared frame presented. The baseline.
ChildRun runBareWindow();

// The game as a player starts it, quitting right after its first presented frame (the title).
ChildRun runTitleToFirstPresent(Audio audio);

// The game's window playing a script of driver commands (its walkthrough mode), watched by the
// probe; with `fast` the pacer's sleeps are skipped. An asset folder of links to the real assets
// is made once per script.
ChildRun runScriptInWindow(const std::string& name, const std::string& script, bool fast);

// The whole-game walkthrough, `walks` times over in one process.
std::string wholeGameWalks(int walks);

// The whole-game walkthrough headless, as the tests play it.
ChildRun runHeadlessWholeGame();

// The seconds of game time the whole-game walkthrough plays (its waits and frames).
double wholeGameSeconds();

// Milliseconds.
inline double ms(double seconds) { return seconds * 1000.0; }

}  // namespace gv::bench
