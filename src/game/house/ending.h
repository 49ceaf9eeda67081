#pragma once

// The ending: the fade to the cleared screen and the fireworks.
#include "game/house/house.h"

namespace gloamvale {

class Ending : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    // Called by name from the scene's buttons, and the timed sequences.
    Sequence endhinguhe();
    Sequence endiroiro();
    Sequence hanabirenpatu();

    // The scene objects this unit shows, hides and moves.
    Node *kuriakaratitlehebotan = nullptr, *hanabi1 = nullptr, *hanabi2 = nullptr, *hanabi3 = nullptr,
        *hanabi4 = nullptr, *hanabi5 = nullptr, *hanabi6 = nullptr;
};

}  // namespace gloamvale
