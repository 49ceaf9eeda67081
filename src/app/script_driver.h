#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/game_definition.h"
#include "platform/audio.h"

namespace gv {

class Engine;
class KeyValueStore;
class ScriptedAdvertService;
class ArtLibrary;

struct DriverContext {
    Engine* engine = nullptr;
    const GameDefinition* game = nullptr;
    KeyValueStore* store = nullptr;
    ScriptedAdvertService* adverts = nullptr;
    ArtLibrary* art = nullptr;
    std::vector<SoundEvent>* sounds = nullptr;  // what the recording audio backend wrote down
    // Called after every frame the script runs; return false to stop (a window was closed).
    std::function<bool()> afterFrame;
    // The demo's pace: each tap comes no sooner than a watcher can follow (see the driver).
    bool watcherPace = false;
    // Called after every command that taps or runs frames, with the FILE:LINE it came from, so a
    // test can look at every moment a script plays through.
    std::function<void(const std::string& place)> atCheckpoint;
};

// Plays a script of driver commands. Prints a line for every failed check and, last,
// "N passed, N failed". Returns 0 when all passed, 1 when a check failed, 2 for a script or
// scene error (unknown command or name, bad value, missing file).
int runScript(const std::string& path, DriverContext& context);

// Every form of every script command, from the driver's own table, in its order.
std::vector<std::string> scriptCommandForms();
// The same forms with a word on each, as `--help` shows them.
std::string scriptCommandsText();

}  // namespace gv
