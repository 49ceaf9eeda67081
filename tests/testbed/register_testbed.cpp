/*
 * Builds the definition the test bed runs from: its canvas, its scripts and its starts. The
 * scripts are given as factories, so nothing is created until registerScripts has an engine and a
 * script is asked for.
 */
#include "app/game_definition.h"
#include "platform/engine.h"
#include "testbed_scripts.h"

namespace gv {

GameDefinition defineGame() {
    GameDefinition game;
    game.windowTitle = "Gloamvale engine test bed";
    game.stage = testbed::kStage;
    game.productId = "gloamvale-testbed";  // never the game's own saves or overrides
    game.registerScripts = [](Engine& engine) {
        engine.registerScript("testbedcontroller", [] { return std::make_unique<testbed::TestbedController>(); });
        engine.registerScript("testtitlecontroller", [] { return std::make_unique<testbed::TestTitleController>(); });
        engine.registerScript("spinner", [] { return std::make_unique<testbed::Spinner>(); });
    };
    game.starts["title"] = [](Engine& engine) { engine.loadScene("testtitle"); };
    game.starts["game"] = [](Engine& engine) { engine.loadScene("testbed"); };
    // Reads nothing from the store, so continuing opens the same scene as a new game.
    game.starts["continue"] = [](Engine& engine) { engine.loadScene("testbed"); };
    game.demoScript = GLOAMVALE_TESTBED_DEMO;
    return game;
}

}  // namespace gv
