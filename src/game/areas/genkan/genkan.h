#pragma once

// The entrance hall: the demon, scared off by the beans; the right door's bars (the talismans'
// heights) open room 1; the ghost at the left door, given a pen, draws the circles' order on the
// corridor wall, and the circles open room 2; the front door is the way out.
// genkan.cpp: the handlers and sequences; genkan_views.cpp: its view and its way in and out;
// genkan_motions.cpp: the demon hopping away; genkan_panels.h: the panels' answers.
#include <array>
#include <functional>

#include "game/areas/genkan/genkan_names.h"
#include "game/areas/genkan/genkan_panels.h"
#include "game/house/house.h"
#include "game/house/ordered_code.h"
#include "game/house/panels.h"

namespace gloamvale {

class LowerCorridor;
class Room1;
class Room2;

class EntranceHall : public HouseUnit {
public:
    EntranceHall(House& home, LowerCorridor& corridor, Room1& room1, Room2& room2);

    void bind(gv::Binder& binder);

    // ---- Its way in and out (genkan_views.cpp) ----
    // From any room or corridor, and at the start of a new or a continued game: the hall as the pen
    // and the beans have left it.
    void enter();
    // Every hall picture goes with the demon, so nothing of the hall is left shown under the next place.
    void leave();

    // ---- Its motions (genkan_motions.cpp) ----
    void recordMovingPictures();
    // One frame of the hall's motions: the demon hopping out.
    void motionSections();

private:
    GENKAN_HANDLERS(GV_HANDLER_MEMBER)
    GENKAN_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)

    // Through the right or left door, into the door side of room 1 or 2.
    void walkIntoRoom1();
    void walkIntoRoom2();
    // A hall door's lock giving way, then the walk from its panel into the room behind.
    Sequence doorOpens(bool& opened, Node* panel, std::function<void()> walkIn);
    OrderedCode circleCode();

    LowerCorridor& corridor_;
    Room1& room1_;
    Room2& room2_;

    GENKAN_VIEWS(GV_NODE_MEMBER)
    GENKAN_DEMON(GV_NODE_MEMBER)
    GENKAN_CLOSE_UPS(GV_NODE_MEMBER)
    // bar<bar>takasa<height>: bound from their pattern.
    std::array<std::array<Node*, genkan::kBarHeights>, genkan::kBarsAnswer.size()> bars_{};
    const RingPanel barPanel_;
};

}  // namespace gloamvale
