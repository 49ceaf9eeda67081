// The synthetic scene as a program of its own, for start-up and memory figures.
#include "app/game_definition.h"
#include "platform/engine.h"
#include "synthetic_scene.h"

namespace gv {

GameDefinition defineGame() {
    GameDefinition game;
    game.windowTitle = "Gloamvale benchmark scene";
    game.registerScripts = [](Engine& engine) { engine.registerScript("synthetic", bench::makeSyntheticController); };
    game.starts["title"] = [](Engine& engine) { engine.loadScene("synthetic"); };
    return game;
}

}  // namespace gv
