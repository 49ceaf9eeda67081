// Room 1's two views, the variant of each that the curtain and the black pen call for, and its way
// in and out.
#include "game/areas/heya1/heya1.h"

#include "game/areas/genkan/genkan.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

void Room1::enterDoorSide() { showFirst({{state.heya1kartenaketa, heya1doorgawakartenopen}}, heya1doorgawa); }

// The ghosts on this wall are what the eye counters count: seeing them is the clue.
void Room1::enterOppositeSide() {
    show(heya1gyakugawa);
    state.obakenomemita = true;
    if (on(state.siyougokuropen)) {
        show(nopperaboukaoari);
        show(nopperabounamida);
    }
}

void Room1::leaveDoorSide() { hideAll({heya1doorgawa, heya1doorgawakartenopen}); }

void Room1::leaveOppositeSide() { hideAll({heya1gyakugawa, nopperaboukaoari, nopperabounamida}); }

void Room1::heya1doorgawahe() {
    leaveOppositeSide();
    enterDoorSide();
}

void Room1::heya1gyakugawahe() {
    leaveDoorSide();
    enterOppositeSide();
}

// Out through the door, into the hall.
void Room1::heya1doortap() {
    play(sounds.dooropen);
    leaveDoorSide();
    hall_.enter();
}

}  // namespace gloamvale
