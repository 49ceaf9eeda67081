#pragma once

// Room 1: counting the ghosts' eyes opens the curtain; the wisps at the window open the upper
// drawer (the black pen); the face drawn on the faceless ghost opens the lower drawer (the
// five-colour pen). heya1.cpp: the handlers and sequences; heya1_views.cpp: its views and its way
// in and out; heya1_panels.h: the panels' answers.
#include <array>

#include "game/areas/heya1/heya1_names.h"
#include "game/areas/heya1/heya1_panels.h"
#include "game/house/house.h"
#include "game/house/panels.h"

namespace gloamvale {

class EntranceHall;

class Room1 : public HouseUnit {
public:
    // Its door opens on the entrance hall.
    Room1(House& home, EntranceHall& hall);

    void bind(gv::Binder& binder);

    // ---- Its way in (heya1_views.cpp) ----
    // Through the door from the hall, or back from the opposite side: the door side, its curtain
    // as the eye count left it.
    void enterDoorSide();

private:
    HEYA1_HANDLERS(GV_HANDLER_MEMBER)
    HEYA1_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)

    void enterOppositeSide();
    void leaveDoorSide();
    void leaveOppositeSide();

    EntranceHall& hall_;

    HEYA1_VIEWS(GV_NODE_MEMBER)
    HEYA1_CLOSE_UPS(GV_NODE_MEMBER)
    HEYA1_DRAWERS(GV_NODE_MEMBER)
    // menokazu<counter><digit>, hitodamaugoki<wisp><turn> and <part><shape>: bound from their patterns.
    std::array<std::array<Node*, 10>, heya1::kEyeCounters> eyeCounts_{};
    std::array<std::array<Node*, heya1::kWispTurns.size()>, 4> wisps_{};
    std::array<std::array<Node*, heya1::kFaceShapes.size()>, heya1::kFaceParts.size()> face_{};
    const RingPanel eyeCounters_;
    const RingPanel wispDials_;
    const RingPanel faceDials_;
};

}  // namespace gloamvale
