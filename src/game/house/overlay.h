#pragma once

// The overlay: its start and ending fades, and the tap that takes pop-ups and notices away.
#include "game/house/house.h"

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
    // Called by name from the scene's buttons, and the timed sequences.
    void uwagakitap();

    void joinOrShow(Node* otherHalf, Node* found);

    Saving& saving_;
    // The scene objects this unit shows, hides and moves (the overlay itself is the house's).
    Node* kuriagamen = nullptr;
};

}  // namespace gloamvale
