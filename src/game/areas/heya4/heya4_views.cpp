// Room 4's two views, the one variant of each that the items call for, and its way in and out.
#include "game/areas/heya4/heya4.h"
#include "game/areas/rouka2kai/rouka2kai.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

void Room4::enterDoorSide() {
    show(heya4doorgawadai);
    showFirst({{on(state.siyougohasami), heya4doorgawahappakirigo}}, heya4doorgawa);
    if (on(state.hasamiaikon) || on(state.siyougohasami)) return;
    holdOverlay(Action);
    for (Node* ghost : {heya4obake1, heya4obake2, heya4obake3}) show(ghost);
}

void Room4::enterOppositeSide() {
    showFirst({{on(state.kagamiaikon) || on(state.siyougokagami), heya4gyakugawakagaminasi},
               {on(state.siyougohappa) && on(state.siyougorimokon), heya4gyakugawatvon},
               {on(state.siyougohappa), heya4gyakugawahappanose}},
              heya4gyakugawa);
}

void Room4::leaveDoorSide() { hideAll({heya4doorgawadai, heya4doorgawa, heya4doorgawahappakirigo, heya4obake1, heya4obake2, heya4obake3}); }

void Room4::leaveOppositeSide() { hideAll({heya4gyakugawa, heya4gyakugawahappanose, heya4gyakugawatvon, heya4gyakugawakagaminasi}); }

void Room4::heya4doorgawahe() {
    leaveOppositeSide();
    enterDoorSide();
}

void Room4::heya4gyakugawahe() {
    leaveDoorSide();
    enterOppositeSide();
}

// Out through the door, into the upper corridor.
void Room4::heya4doortap() {
    play(sounds.dooropen);
    leaveDoorSide();
    corridor_.enterDoorsSide();
}

}  // namespace gloamvale
