#pragma once

// The upper corridor: the mirror frame, the right door (room 3, behind the fan picture), the left
// door's grave shapes (room 4), the ghost's arrows and the paper it drops, and the back door's item
// positions (room 5).
// rouka2kai.cpp: the handlers and sequences; rouka2kai_views.cpp: its views and its ways in and out;
// rouka2kai_motions.cpp: the ghost rising and the paper falling; rouka2kai_panels.h: the answers.
#include <array>

#include "game/areas/rouka2kai/rouka2kai_names.h"
#include "game/areas/rouka2kai/rouka2kai_panels.h"
#include "game/house/house.h"
#include "game/house/ordered_code.h"
#include "game/house/panels.h"

namespace gloamvale {

class LowerCorridor;
class Room3;
class Room4;
class Room5;

class UpperCorridor : public HouseUnit {
public:
    // Room 3 lies behind its right door, room 4 behind its left, room 5 behind its back door, the
    // ground-floor corridor down its ladder.
    UpperCorridor(House& home, Room3& room3, Room4& room4, Room5& room5, LowerCorridor& downstairs);

    void bind(gv::Binder& binder);

    // ---- Its ways in and out (rouka2kai_views.cpp) ----
    // Back from room 3 or room 4: the doors' side, with the mirror in its frame once it hangs there.
    void enterDoorsSide();
    // Back from room 5: its door opens only with the ghost's coded paper, so the ghost has gone.
    void enterFromBackDoor();
    // Down the ladder, out of its ladder side.
    void leaveLadderSide();

    // ---- Its motions (rouka2kai_motions.cpp) ----
    // The paper's start place, read from the scene before the first frame.
    void recordMovingPictures();
    // One frame of every motion of the corridor, in this order: the ghost rising, the paper falling.
    void motionSections();

private:
    ROUKA2KAI_HANDLERS(GV_HANDLER_MEMBER)
    ROUKA2KAI_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)

    void enterLadderSide();
    void leaveDoorsSide();
    void risingGhostSection();
    void fallingPaperSection();

    // Whether the ghost's paper has been picked up (crumpled, or read as the coded paper).
    bool paperTaken() const;
    OrderedCode graveCode();
    OrderedCode itemPositionsCode();
    void itemPositionTap(char position);

    Room3& room3_;
    Room4& room4_;
    Room5& room5_;
    LowerCorridor& downstairs_;

    ROUKA2KAI_VIEWS(GV_NODE_MEMBER)
    ROUKA2KAI_CLOSE_UPS(GV_NODE_MEMBER)
    ROUKA2KAI_MOVING(GV_NODE_MEMBER)
    // yajirusi<arrow><direction>: bound from their pattern.
    std::array<std::array<Node*, rouka2kai::kArrowDirections.size()>, 5> arrows_{};
    const RingPanel arrowPanel_;
};

}  // namespace gloamvale
