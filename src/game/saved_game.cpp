/*
 * Builds the slot keys and offers the resume point only when it exists and differs from the saved
 * game in at least one slot.
 */
#include "game/saved_game.h"

#include "platform/key_value_store.h"

namespace gloamvale::saved_game {

std::string savedKey(int slot) { return "saved" + std::to_string(slot); }
std::string resumeKey(int slot) { return "resume" + std::to_string(slot); }

bool resumeOffered(gv::KeyValueStore& store) {
    if (store.getInt(resumeKey(0), 0) != 2) return false;
    if (store.getInt(std::string(kKey), 0) != 2) return true;
    // Starts at 1 because both slot 0 markers are known to be 2 by now.
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (store.getInt(resumeKey(slot), 0) != store.getInt(savedKey(slot), 0)) return true;
    return false;
}

}  // namespace gloamvale::saved_game
