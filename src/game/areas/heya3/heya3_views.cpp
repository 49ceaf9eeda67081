// Room 3's two views, the one variant of each that the painting calls for, and its way in and out.
// The statue walks for as long as the opposite side is shown.
#include "game/areas/heya3/heya3.h"
#include "game/areas/rouka2kai/rouka2kai.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

void Room3::enterDoorSide() { showFirst({{found(state.kaigaaikon, state.siyougokaiga), heya3doorgawakappatengunasi}}, heya3doorgawa); }

void Room3::enterOppositeSide() {
    show(sekizou);
    startSequence(started::sekizouugoki);
    showFirst({{on(state.siyougokaiga), heya3gyakugawakaigaari}}, heya3gyakugawa);
}

void Room3::leaveDoorSide() { hideAll({heya3doorgawa, heya3doorgawakappatengunasi}); }

// Leaving the opposite side stops the statue and puts it back.
void Room3::leaveOppositeSide() {
    hideAll({heya3gyakugawa, heya3gyakugawakaigaari, sekizou});
    stopSequence(started::sekizouugoki);
    resetStatue();
}

void Room3::heya3doorgawahe() {
    leaveOppositeSide();
    enterDoorSide();
}

void Room3::heya3gyakugawahe() {
    leaveDoorSide();
    enterOppositeSide();
}

// Out through the door, into the upper corridor.
void Room3::heya3doortap() {
    play(sounds.dooropen);
    leaveDoorSide();
    corridor_.enterDoorsSide();
}

}  // namespace gloamvale
