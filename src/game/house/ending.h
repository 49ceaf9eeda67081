#pragma once

// The ending: the fade to the cleared screen and the fireworks.
#include <array>

#include "game/house/house.h"
#include "game/house/names.h"

// The way back to the title the cleared screen offers. The fireworks (hanabi1...hanabi6) are bound
// from their pattern.
#define ENDING_PICTURES(X) X(kuriakaratitlehebotan)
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

    // hanabi<n>, the n-th firework of a cycle.
    Node* hanabi(int n) const { return fireworks_[static_cast<size_t>(n - 1)]; }

    ENDING_PICTURES(GV_NODE_MEMBER)
    std::array<Node*, 6> fireworks_{};
};

}  // namespace gloamvale
