#pragma once

#include <functional>
#include <string>

#include "platform/stage.h"
#include "platform/string_map.h"

namespace gv {

class Engine;

// What a game brings to the shared front end: its canvas and clock, its scripts, and the ways it
// can be started ("title", "game", "continue" for the script driver's `start`; the window opens
// "title").
struct GameDefinition {
    std::string windowTitle;
    Stage stage;
    // The word the game is known by on the player's machine: its saves' folder, its environment's
    // overrides and the page's storage are named from it (platform/product_names.h).
    std::string productId;
    std::function<void(Engine&)> registerScripts;
    StringMap<std::function<void(Engine&)>> starts;
    // The script `--demo` plays, a walkthrough of the whole game; empty when the program has none.
    std::string demoScript;
};

// Defined once per program: by the game, or by the engine's test bed.
GameDefinition defineGame();

}  // namespace gv
