#pragma once

// The kitchen: the owl's eyes open the fridge's upper door (the egg), the eye shapes behind the
// pumpkin panel open the lower door (the bacon); holding both as one, the lock under the stove
// gives the pan; fried on the stove, bacon and egg feeds the back door's ghost, who leaves the ladder.
// kitchen.cpp: the handlers and sequences; kitchen_views.cpp: its views and its way in and out;
// kitchen_panels.h: the panels' answers.
#include <array>

#include "game/areas/kitchen/kitchen_names.h"
#include "game/areas/kitchen/kitchen_panels.h"
#include "game/house/house.h"
#include "game/house/ordered_code.h"
#include "game/house/panels.h"

namespace gloamvale {

class Room2;

class Kitchen : public HouseUnit {
public:
    // Room 2 lies behind its door.
    Kitchen(House& home, Room2& room2);

    void bind(gv::Binder& binder);

    // ---- Its way out (kitchen_views.cpp) ----
    // Back into room 2: every view of the kitchen goes.
    void leave();

private:
    KITCHEN_HANDLERS(GV_HANDLER_MEMBER)
    KITCHEN_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)

    void enterDoorSide();
    void enterSinkSide();
    OrderedCode owlCode();
    OrderedCode eyeShapeCode();

    Room2& room2_;

    KITCHEN_VIEWS(GV_NODE_MEMBER)
    KITCHEN_CLOSE_UPS(GV_NODE_MEMBER)
    KITCHEN_CONTAINERS(GV_NODE_MEMBER)
    // awasesuuji<wheel><digit>: bound from their pattern.
    std::array<std::array<Node*, kitchen::kLockDigits>, kitchen::kLockAnswer.size()> lockWheels_{};
    const RingPanel lock_;
};

}  // namespace gloamvale
