#include "app/game_definition.h"
#include "game/register_game.h"

namespace gv {

GameDefinition defineGame() {
    GameDefinition game;
    game.windowTitle = "Gloamvale Home";
    game.registerScripts = gloamvale::registerGameScripts;
    for (const char* how : {"title", "game", "continue"})
        game.starts[how] = [how](Engine& engine) { gloamvale::startScene(engine, how); };
    return game;
}

}  // namespace gv
