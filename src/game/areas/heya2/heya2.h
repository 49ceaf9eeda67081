#pragma once

// Room 2: the pumpkins' hats open the curtain; the devils and the cutlery give the order of the
// upper drawer (the rag); the rag wipes the lower drawer, whose darts open it (the cracker); the
// cracker scares the birds, and their flight is the answer that sends the ghost away from the
// kitchen door. heya2.cpp: the handlers and sequences; heya2_views.cpp: its views and its way in
// and out; heya2_motions.cpp: the birds' start places; heya2_panels.h: the panels' answers.
#include <array>

#include "game/areas/heya2/heya2_names.h"
#include "game/areas/heya2/heya2_panels.h"
#include "game/house/house.h"
#include "game/house/ordered_code.h"
#include "game/house/panels.h"

namespace gloamvale {

class EntranceHall;
class Kitchen;

class Room2 : public HouseUnit {
public:
    // Its door opens on the entrance hall, its far side on the kitchen.
    Room2(House& home, EntranceHall& hall, Kitchen& kitchen);

    void bind(gv::Binder& binder);

    // ---- Its way in and out (heya2_views.cpp) ----
    // Through the door from the hall, or back from the kitchen side: the door side, its curtain as
    // the hats left it.
    void enterDoorSide();
    // Through the far door into the kitchen: nothing of the kitchen side is left shown.
    void leaveKitchenSide();

    // ---- Its motions (heya2_motions.cpp) ----
    // The start places of the flying birds, read from the scene before the first frame.
    void recordMovingPictures();

private:
    HEYA2_HANDLERS(GV_HANDLER_MEMBER)
    HEYA2_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)

    void enterKitchenSide();
    void leaveDoorSide();
    void tapHat(size_t pumpkin);
    OrderedCode cutleryCode();

    EntranceHall& hall_;
    Kitchen& kitchen_;

    HEYA2_VIEWS(GV_NODE_MEMBER)
    HEYA2_CLOSE_UPS(GV_NODE_MEMBER)
    HEYA2_DRAWERS(GV_NODE_MEMBER)
    HEYA2_MOVING(GV_NODE_MEMBER)
    // bousiumu<pumpkin>, darts<dart><picture> and <bird><corner>: bound from their patterns.
    std::array<Node*, heya2::kHatsOn.size()> hats_{};
    std::array<std::array<Node*, heya2::kDartPictures.size()>, heya2::kDartsAnswer.size()> darts_{};
    std::array<std::array<Node*, heya2::kBirdCorners.size()>, heya2::kBirds.size()> birds_{};
    const RingPanel dartDials_;
    const RingPanel birdDials_;
};

}  // namespace gloamvale
