#pragma once

// The resume point (saved_game.h): what a save would write, kept without the player asking, so
// that a phone that takes the game away takes no progress with it. The saved game and the save
// button are untouched by it.
#include <array>

#include "game/saved_game.h"

namespace gloamvale {

class House;

class ResumePoint {
public:
    explicit ResumePoint(House& house) : house_(house) {}

    // The game scene has set up its start (new, continued or resumed): that is no progress yet,
    // so an older resume point stays until the game moves on from here.
    void startHere();
    // Keeps the resume point when what a save would write has changed since it was last kept,
    // all of it in one transaction. Silent: no sound, nothing shown. Reaching the ending drops it.
    void keep();
    // The player left for the title, warned that unsaved progress is lost: nothing to resume, and
    // nothing kept from here on.
    void drop();
    // For resuming: the save slots' mirrors filled from the resume point, for the restore to read.
    void readIntoMirrors();

private:
    using Values = std::array<int, saved_game::kSlotCount>;  // as progress::SlotValues
    Values valuesNow() const;

    House& house_;
    Values kept_{};  // what was last kept, or the start's values before that
    bool started_ = false;
    bool dropped_ = false;
};

}  // namespace gloamvale
