#pragma once

// The overlay: its start and ending fades, and the tap that takes pop-ups and notices away.
#include "game/house/house.h"

namespace gloamvale {

class Overlay : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);
    void startCurtain();
    void overlayFadeSection();

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void uwagakitap();

    void joinOrShow(Node* otherHalf, Node* found);

    // The scene objects this unit shows, hides and moves.
    Node *uwagaki = nullptr, *kuriagamen = nullptr, *saveendtext = nullptr, *savesippaitext = nullptr;
};

}  // namespace gloamvale
