#pragma once

// The ending: the fade to the cleared screen and the fireworks.
#include "game/house/house.h"
#include "game/house/names.h"

// Started by the hall's front door, the overlay's ending fade, and the fireworks themselves.
#define ENDING_STARTED_SEQUENCES(X) X(endhinguhe) X(endiroiro) X(hanabirenpatu)

namespace gloamvale {

namespace started {
ENDING_STARTED_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace started

class Ending : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    ENDING_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)

    // The scene objects this unit shows, hides and moves.
    Node *kuriakaratitlehebotan = nullptr, *hanabi1 = nullptr, *hanabi2 = nullptr, *hanabi3 = nullptr,
        *hanabi4 = nullptr, *hanabi5 = nullptr, *hanabi6 = nullptr;
};

}  // namespace gloamvale
