#pragma once

namespace gv {

// Whether this build can start threads of its own. A browser build has none, and there
// std::async(std::launch::async) does not fail cleanly: its future waits for ever.
bool threadsAvailable();

// How many CPUs this process may run on: those it is held to (taskset, a phone's big cores), not
// all the machine has. At least 1.
unsigned usableCores();

// Lowers the calling thread's priority below the game's own, for work that is only ever a head
// start (rehearsing a scene, rasterising ahead): it then takes what the frame leaves, not what
// the frame needs. Threads it starts afterwards inherit it. Does nothing where it cannot.
void yieldToTheGame();

}  // namespace gv
