#include "app/game_definition.h"
#include "game/register_game.h"

namespace gv {

GameDefinition defineGame() {
    GameDefinition game;
    game.windowTitle = "Gloamvale Home";
    // A portrait phone screen; every wait and countdown of the house is counted at 30 frames a second.
    game.stage = {{720, 1280}, 30};
    game.productId = "gloamvale";  // every save, override and stored page so far is named from it
    game.registerScripts = gloamvale::registerGameScripts;
    for (const char* how : {"title", "game", "continue"}) game.starts[how] = [how](Engine& engine) { gloamvale::startScene(engine, how); };
#ifdef GLOAMVALE_DEMO_SCRIPT
    // `--demo` plays the tests' whole-game walkthrough (the page has no --demo and no scripts).
    game.demoScript = GLOAMVALE_DEMO_SCRIPT;
#endif
    return game;
}

}  // namespace gv
