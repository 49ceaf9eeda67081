#pragma once

// Saving the game into its slots, and continuing it from them.
#include "game/house/house.h"
#include "game/house/names.h"

// What a save says when it has landed, or not: both go at the next tap on the overlay.
#define SAVING_PICTURES(X) X(saveendtext) X(savesippaitext)
#define SAVING_HANDLERS(X) X(save)

namespace gloamvale {

class Saving : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);
    void readSaveSlots();
    void restoreSavedGame();
    // The tap on the overlay takes a save notice away, as it does a pop-up.
    void dismissNotices();

private:
    SAVING_HANDLERS(GV_HANDLER_MEMBER)

    void saved0();

    SAVING_PICTURES(GV_NODE_MEMBER)
};

}  // namespace gloamvale
