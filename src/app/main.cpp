/*
 * Runs the linked game definition; the program's result is the exit status.
 */
#include "app/game_definition.h"
#include "app/program.h"

int main(int argc, char** argv) { return gv::runProgram(argc, argv, gv::defineGame()); }
