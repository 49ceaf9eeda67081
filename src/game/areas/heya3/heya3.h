#pragma once

// Room 3: the kappa and the tengu on the sofa hop in the fan picture's order and fly off, leaving
// the painting; hung on the far wall, it lets the statue's walk be read.
// heya3.cpp: the handlers and sequences; heya3_views.cpp: its views and its way in and out;
// heya3_panels.h: the figures' order. Nothing of room 3 moves frame by frame: the two figures fly
// by their pictures' own motion and the statue walks in a sequence.
#include "game/areas/heya3/heya3_names.h"
#include "game/house/house.h"
#include "game/house/ordered_code.h"

namespace gloamvale {

class UpperCorridor;

class Room3 : public HouseUnit {
public:
    // The upper corridor lies behind its door.
    Room3(House& home, UpperCorridor& corridor) : HouseUnit(home), corridor_(corridor) {}

    void bind(gv::Binder& binder);

    // ---- Its way in (heya3_views.cpp) ----
    // Through the door from the upper corridor: the door side, the figures gone once the painting
    // has been found.
    void enterDoorSide();

    // The start places of the figures and the statue, read from the scene before the first frame.
    void recordMovingPictures();

private:
    HEYA3_HANDLERS(GV_HANDLER_MEMBER)
    HEYA3_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)

    void enterOppositeSide();
    void leaveDoorSide();
    void leaveOppositeSide();

    OrderedCode figureCode();
    void showPaintingCloseUp(Node* closeUp);
    void statueHalfStep(int direction, bool leaning);
    void statueFace(int direction);
    void resetStatue();

    UpperCorridor& corridor_;

    HEYA3_VIEWS(GV_NODE_MEMBER)
    HEYA3_CLOSE_UPS(GV_NODE_MEMBER)
    HEYA3_MOVING(GV_NODE_MEMBER)
};

}  // namespace gloamvale
