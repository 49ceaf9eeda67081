/*
 * Gives the engine a factory for each script name, and opens a scene from a word, first setting
 * the flags that tell the game scene how to begin.
 */
#include "game/register_game.h"

#include "behaviours/register_behaviours.h"
#include "game/game_controller.h"
#include "game/house/adaptivebaner.h"
#include "game/saved_game.h"
#include "game/title/startscript.h"
#include "platform/engine.h"

namespace gloamvale {

void registerGameScripts(gv::Engine& engine) {
    engine.registerScript("gloamvalehomescript", makeGameController);
    engine.registerScript("startscript", [] { return std::make_unique<startscript>(); });
    engine.registerScript("adaptivebaner", [] { return std::make_unique<adaptivebaner>(); });
    registerBehaviours(engine);
}

void startScene(gv::Engine& engine, std::string_view how) {
    if (how == "title") {
        engine.loadScene("taitlegamen");
        return;
    }
    // Any word besides "title" and "continue" starts a new game.
    saved_game::continuing = how == "continue";
    // The flag outlives a scene, so one left from an earlier Resume would turn "continue" into
    // resuming.
    saved_game::resuming = false;
    engine.loadScene("gamegamen");
}

}  // namespace gloamvale
