#pragma once

#include <string_view>

namespace gv {
class Engine;
}

namespace gloamvale {

// Every script class of the game, by the name its scenes use.
void registerGameScripts(gv::Engine& engine);
// "title", "game" (a new game) or "continue" (the saved game), as the title's buttons would.
void startScene(gv::Engine& engine, std::string_view how);

}  // namespace gloamvale
