#pragma once

// The overlay: its start and ending fades, and the tap that takes pop-ups and notices away.
#include "game/house/house.h"
#include "game/house/names.h"

// The cleared screen the ending fade rises to. The overlay itself, uwagaki, is the house's (its
// holds); the save notices its tap takes away are saving's.
#define OVERLAY_PICTURES(X) X(kuriagamen)
#define OVERLAY_HANDLERS(X) X(uwagakitap)

namespace gloamvale {

class Saving;

class Overlay : public HouseUnit {
public:
    // Its tap takes the save notices away too.
    Overlay(House& home, Saving& saving) : HouseUnit(home), saving_(saving) {}

    void bind(gv::Binder& binder);
    void startCurtain();
    void overlayFadeSection();

private:
    OVERLAY_HANDLERS(GV_HANDLER_MEMBER)

    void joinOrShow(Node* otherHalf, Node* found);

    Saving& saving_;
    OVERLAY_PICTURES(GV_NODE_MEMBER)
};

}  // namespace gloamvale
