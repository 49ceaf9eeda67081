#include "app/game_definition.h"
#include "platform/engine.h"

namespace gv {

GameDefinition defineGame() {
    GameDefinition game;
    game.windowTitle = "Gloamvale Home";
    game.registerScripts = [](Engine&) {};
    game.starts["title"] = [](Engine& engine) { engine.loadScene("taitlegamen"); };
    game.starts["game"] = [](Engine& engine) { engine.loadScene("gamegamen"); };
    game.starts["continue"] = [](Engine& engine) { engine.loadScene("gamegamen"); };
    return game;
}

}  // namespace gv
