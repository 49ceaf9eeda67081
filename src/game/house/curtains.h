#pragma once

// A room's curtain, closed over its window until the panel beside it is answered: shared by the
// rooms that have one.
#include <vector>

#include "game/house/game_state.h"

namespace gloamvale {

class House;

// A picture that shows the curtain closed, and the one that takes its place once it is open.
struct CurtainView {
    Node* closed = nullptr;
    Node* open = nullptr;
};

// The curtain opens, as a sequence: 0.5 s, the chime; 1.3 s, the panel goes; 0.8 s, the curtain's
// sound, every view of it shows it open, `opened` is set and the player may go on.
Sequence curtainOpens(House& house, Node* panel, bool& opened, std::vector<CurtainView> views);

}  // namespace gloamvale
