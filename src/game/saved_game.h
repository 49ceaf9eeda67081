#pragma once

// What the title and the game scene share, so neither has to include the other: the key that
// says a game has been saved, and whether the game scene about to start continues that game.
#include <atomic>
#include <string_view>

namespace gloamvale::saved_game {

// Holds 2 once a game has been saved.
inline constexpr std::string_view kKey = "saved0";

// The title's choice, read by the game scene's start step. Lives for the whole program. Atomic:
// the engine may rehearse the game scene's start on another thread while the title is shown.
inline std::atomic<bool> continuing{false};

}  // namespace gloamvale::saved_game
