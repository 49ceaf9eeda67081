#pragma once

// What the title and the game scene share, so neither has to include the other: the key that
// says a game has been saved, the resume point's keys, and how the game scene about to start
// begins.
#include <atomic>
#include <string>
#include <string_view>

namespace gv {
class KeyValueStore;
}

namespace gloamvale::saved_game {

// Holds 2 once a game has been saved.
inline constexpr std::string_view kKey = "saved0";

// The title's choice, read by the game scene's start step. Lives for the whole program. Atomic:
// the engine may rehearse the game scene's start on another thread while the title is shown.
inline std::atomic<bool> continuing{false};

// The resume point: the values a save would write ("saved0" .. "saved40", in that order), kept
// as the player goes under keys of their own, "resume0" .. "resume40", so it never touches the
// saved game. "resume0" holds 2 while there is one.
inline constexpr int kSlotCount = 41;
std::string savedKey(int slot);
std::string resumeKey(int slot);

// With `continuing`: the game continues from the resume point instead of the saved game. Atomic
// for the same reason.
inline std::atomic<bool> resuming{false};

// The title offers the resume point when there is one and it is not the saved game.
bool resumeOffered(gv::KeyValueStore& store);

}  // namespace gloamvale::saved_game
