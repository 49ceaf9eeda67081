#pragma once

#include "app/game_definition.h"

namespace gv {

// The whole program: reads the command line, sets up the services and runs the game in a
// window, or a script headless. Returns the process exit status.
int runProgram(int argc, char** argv, const GameDefinition& game);

}  // namespace gv
