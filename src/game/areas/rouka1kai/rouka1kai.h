#pragma once

// The ground-floor corridor: the talismans on its wall (the hall's bars), the ghost's drawing of the
// circles (the hall's left door), and the place for the ladder up to the upper corridor.
// rouka1kai.cpp: the handlers; rouka1kai_views.cpp: its view and its way in and out.
#include "game/areas/rouka1kai/rouka1kai_names.h"
#include "game/house/house.h"

namespace gloamvale {

class EntranceHall;
class UpperCorridor;

class LowerCorridor : public HouseUnit {
public:
    LowerCorridor(House& home, EntranceHall& hall, UpperCorridor& upstairs) : HouseUnit(home), hall_(hall), upstairs_(upstairs) {}

    void bind(gv::Binder& binder);

    // ---- Its way in and out (rouka1kai_views.cpp) ----
    // From the hall or down the ladder: the corridor as the ghost and the ladder have left it.
    void enter();
    // Led out of the hall by the ghost, who then draws on the wall, and has drawn.
    void enterAsTheGhostDraws();
    void ghostHasDrawn();
    void leave();

private:
    ROUKA1KAI_HANDLERS(GV_HANDLER_MEMBER)

    EntranceHall& hall_;
    UpperCorridor& upstairs_;

    ROUKA1KAI_VIEWS(GV_NODE_MEMBER)
    ROUKA1KAI_CLOSE_UPS(GV_NODE_MEMBER)
};

}  // namespace gloamvale
