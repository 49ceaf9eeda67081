#pragma once

// Room 5: the footprints' walk gives the right coffin's order (the matches); the matches light the
// ghost's lamps, whose colours open the left coffin; then the bats' 4, 3, 8 open the cupboard (the
// key), and the key opens the treasure box (the beans).
// heya5.cpp: the handlers and sequences; heya5_views.cpp: its views and its way in and out;
// heya5_motions.cpp: the lamps, frame by frame; heya5_panels.h: the panels' answers.
#include <array>

#include "game/areas/heya5/heya5_names.h"
#include "game/house/house.h"
#include "game/house/ordered_code.h"

namespace gloamvale {

class UpperCorridor;

class Room5 : public HouseUnit {
public:
    // The upper corridor lies behind its door.
    Room5(House& home, UpperCorridor& corridor) : HouseUnit(home), corridor_(corridor) {}

    void bind(gv::Binder& binder);

    // ---- Its way in (heya5_views.cpp) ----
    // Through the back door from the upper corridor, or back from the coffin side: the door side as
    // far as the footprints, the matches and the left coffin have brought it.
    void enterDoorSide();

    // ---- Its motions (heya5_motions.cpp) ----
    // The lamps' own opacity, read from the scene before the first frame.
    void recordMovingPictures();
    // One frame of every motion of the room: the ghost's two lamps.
    void motionSections();

private:
    HEYA5_HANDLERS(GV_HANDLER_MEMBER)
    HEYA5_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)

    void enterCoffinSide();
    void leaveDoorSide();
    void leaveCoffinSide();
    bool footprintsToAppear() const;
    void lampsSection();

    OrderedCode footprintCode();
    OrderedCode colourCode();
    OrderedCode cupboardCode();
    void cupboardKey(int key);

    UpperCorridor& corridor_;

    HEYA5_VIEWS(GV_NODE_MEMBER)
    HEYA5_CLOSE_UPS(GV_NODE_MEMBER)
    HEYA5_FIGURES(GV_NODE_MEMBER)
    // heya5doorgawaasiato1...6: the footprints appearing one by one on the door side, the last the
    // whole trail; asiatoup1...17: their walk in the close-up. Bound from their patterns.
    std::array<Node*, 6> trail_{};
    std::array<Node*, 17> walk_{};
};

}  // namespace gloamvale
