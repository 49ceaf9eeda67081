#pragma once

// Room 4: the letter dials (J, L, U) give the scissors; the scissors cut a leaf; laid on the tanuki,
// its five changes give the tails' order (the remote control); with the TV on, the colour bars
// (yellow, pink, white) give the screwdriver, which takes the mirror off the wall.
// heya4.cpp: the handlers and sequences; heya4_views.cpp: its views and its way in;
// heya4_motions.cpp: what moves frame by frame; heya4_panels.h: the panels' answers.
#include <array>

#include "game/areas/heya4/heya4_names.h"
#include "game/areas/heya4/heya4_panels.h"
#include "game/house/house.h"
#include "game/house/ordered_code.h"
#include "game/house/panels.h"

namespace gloamvale {

class UpperCorridor;

class Room4 : public HouseUnit {
public:
    // The upper corridor lies behind its door.
    Room4(House& home, UpperCorridor& corridor);

    void bind(gv::Binder& binder);

    // ---- Its way in (heya4_views.cpp) ----
    // Through the door from the upper corridor, or back from the opposite side: the door side as the
    // leaf left it, and — while the scissors are still to be found — three ghosts drifting through
    // the room under the overlay.
    void enterDoorSide();

    // ---- Its motions (heya4_motions.cpp) ----
    // The start places of what moves, read from the scene before the first frame.
    void recordMovingPictures();
    // One frame of every motion of the room, in this order: the three ghosts, the two lanterns.
    void motionSections();

private:
    HEYA4_HANDLERS(GV_HANDLER_MEMBER)
    HEYA4_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)

    void enterOppositeSide();
    void leaveDoorSide();
    void leaveOppositeSide();
    void ghost1Section();
    void ghost2Section();
    void ghost3Section();
    void leftLanternSection();
    void rightLanternSection();

    OrderedCode tailCode();

    UpperCorridor& corridor_;

    HEYA4_VIEWS(GV_NODE_MEMBER)
    HEYA4_CLOSE_UPS(GV_NODE_MEMBER)
    HEYA4_DRAWERS(GV_NODE_MEMBER)
    HEYA4_MOVING(GV_NODE_MEMBER)
    // alfabet<dial>a ... alfabet<dial>z, and tvbar<bar><colour>: bound from their patterns.
    std::array<std::array<Node*, 26>, 3> letters_{};
    std::array<std::array<Node*, heya4::kBarColours.size()>, 3> bars_{};
    const RingPanel letterDials_;
    const RingPanel colourBars_;
};

}  // namespace gloamvale
