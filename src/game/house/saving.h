#pragma once

// Saving the game into its slots, and continuing it from them.
#include "game/house/house.h"

namespace gloamvale {

class Saving : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);
    void readSaveSlots();
    void restoreSavedGame();

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void save();

    void saved0();

    // The scene objects this unit shows, hides and moves.
    Node *oni = nullptr, *saveendtext = nullptr, *savesippaitext = nullptr;
};

}  // namespace gloamvale
