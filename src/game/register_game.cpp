#include "game/register_game.h"

#include "game/controller/gloamvalehomescript.h"
#include "platform/engine.h"
#include "title/continue_flag.h"

namespace gloamvale {

void registerGameScripts(gv::Engine& engine) {
    engine.registerScript("gloamvalehomescript", [] { return std::make_unique<gloamvalehomescript>(); });
}

void startScene(gv::Engine& engine, std::string_view how) {
    if (how == "title") {
        engine.loadScene("taitlegamen");
        return;
    }
    ContinueFlag::tudukikarahajimeru = how == "continue";
    engine.loadScene("gamegamen");
}

}  // namespace gloamvale
